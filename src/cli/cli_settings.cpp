#include "cli/cli_args.h"
#include "cli/cli_commands.h"

#include "model/notifier.h"
#include "model/project_file.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

#include <filesystem>

void LoadCliSettings(const std::string& lang) {
    // The built-in defaults first, as the window does at start: the store
    // only overrides what it holds.
    InitProgramDefaults(ProjectDefaults);
    LoadSettings();
    if (lang == "en")
        Language = 1;
    else if (lang == "cs")
        Language = 0;
    else if (!lang.empty())
        throw EUsageError("--lang expects cs or en, not \"" + lang + "\"");
    AssignMessages();
}

namespace {

// Message boxes of the project reader become the command's error.
class CollectingNotifier : public Notifier {
public:
    std::string text;
    void Show(const std::string&, const std::string& message, MsgIcon) override { text = message; }
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::No;
    }
};

} // namespace

void OpenProjectFile(TVLProject& project, const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ECommandError(path + ": no such project file");
    CollectingNotifier notifier;
    bool opened = false;
    try {
        // Commands that care about files missing on disk look for themselves.
        opened = ReadProjectFile(project, path, notifier);
    } catch (const std::exception& failure) {
        throw ECommandError(failure.what());
    }
    if (!opened)
        throw ECommandError(path + ": " +
                            (notifier.text.empty() ? MsgCannotOpenProject : notifier.text));
    project.FileName = std::filesystem::absolute(path, error).string();
}
