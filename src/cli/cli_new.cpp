/*
 * Implements the new subcommand: builds a project from a disk folder and writes it as a project
 * file. It checks the options, then that the source is a folder, then that the output target is
 * usable, before it inserts the folder into a fresh root with the stored defaults. After that, the
 * --first and --dll entries get their roles, a work-list pass prints name warnings to stderr, and
 * the project is saved. A failure before saving throws and leaves no project file.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_console.h"

#include "builder/work_list.h"

#include "model/output_target.h"
#include "model/project_file.h"
#include "model/project_model.h"
#include "project_edit/entry_roles.h"
#include "project_edit/folder_insertion.h"
#include "project_settings/chosen_entries.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "Usage: tomebind3-cli new SOURCE_DIR -o PROJECT.vlp [--name NAME]\n"
    "                         [--first PATH_IN_PUBLICATION] [--dll PATH_IN_PUBLICATION]\n"
    "\n"
    "Makes a project from a disk folder: its content becomes the content of the\n"
    "project's root folder, filtered by the stored admission rules, as the\n"
    "new-project wizard inserts it.\n"
    "\n"
    "  -o, --output PROJECT.vlp  the project file to write\n"
    "  --name NAME               the project's name (default: the folder's name)\n"
    "  --first PATH              the first-viewed page, as named inside the\n"
    "                            publication: book\\texts\\index.htm (\"/\" works too)\n"
    "  --dll PATH                the extending DLL, named the same way\n";

// Counts files through all subfolders; folders themselves are not counted.
int CountFiles(const TDirData& dir) {
    int count = dir.Files ? static_cast<int>(dir.Files->size()) : 0;
    if (dir.Dirs)
        for (const auto& sub : *dir.Dirs)
            count += CountFiles(*sub);
    return count;
}

// Gives the entry named by --first or --dll its role.
void Choose(TVLProject& project, const std::string& option, const std::string& pakPath,
            EntryRole role) {
    // The entry is looked up by its name inside the publication, after insertion has created the
    // tree.
    TFileData* entry = FindEntryByPakPath(*project.Root, pakPath);
    if (entry == nullptr)
        throw ECommandError(option + " \"" + pakPath +
                           "\" names no file of the project (see `tomebind3-cli info` for the "
                           "names, e.g. book\\texts\\index.htm)");
    ChooseRole(project, *entry, role);
}

std::string FolderName(const std::string& folder) {
    // lexically_normal keeps a trailing separator as an empty file name. "./books/" becomes
    // "<cwd>/books/", whose filename is empty, so the parent step gives "books". For a root path
    // such as "/", has_relative_path is false and the result is empty.
    fs::path path = fs::absolute(folder).lexically_normal();
    if (path.has_relative_path() && path.filename().empty())
        path = path.parent_path();
    return path.filename().string();
}

} // namespace

int RunNew(const Args& args) {
    const ParsedArgs parsed = ParseArgs(
        args, {{"--output", true, "-o"}, {"--name", true}, {"--first", true}, {"--dll", true}}, 1,
        1);
    if (parsed.help) {
        std::cout << kUsage;
        return kExitOk;
    }
    const std::optional<std::string> output = parsed.Value("--output");
    if (!output || output->empty())
        throw EUsageError("new needs the project file: -o PROJECT.vlp");
    const std::string source = parsed.positional[0];
    std::error_code error;
    // The error_code form does not throw, and a path that cannot be examined gives false, so it is
    // reported as "not a folder" too.
    if (!fs::is_directory(source, error))
        throw ECommandError(source + ": not a folder");
    LoadCliSettings("");
    // Refused before the folder is read, so nothing is done for an output
    // that could never receive the project.
    if (const OutputTarget target = ResolveOutputTarget(*output); !target.Ok())
        throw ECommandError(target.refusal);
    TVLProject project;
    // Defaults first, then the new-project mark and an empty root for the folder's content.
    ResetProject(project, ProjectDefaults);
    project.IsNew = 1;
    project.Root = std::make_unique<TDirData>();
    // No reply is set, so any question during insertion, the work-list pass or saving is answered
    // No.
    ConsoleNotifier notifier(std::cerr, std::nullopt);
    const std::string folder = fs::absolute(source).lexically_normal().string();
    // ContentIntoRoot puts the folder's entries directly in the root, not under a folder of its
    // own.
    const InsertResult inserted = InsertDiskFolder(project, nullptr, FolderName(source), folder,
                                                   InsertMode::ContentIntoRoot, notifier);
    if (inserted.status != InsertStatus::Inserted)
        throw ECommandError(source + ": the folder could not be inserted");
    // Entries left out by the admission rules or by problems are only warned about; the project is
    // still written.
    for (const std::string& problem : inserted.problems)
        std::cerr << "warning: left out " << problem << '\n';
    project.ProjName = parsed.Value("--name").value_or(FolderName(source));
    // Roles are assigned only after insertion, because the entries must exist to be found.
    if (auto first = parsed.Value("--first"))
        Choose(project, "--first", *first, EntryRole::FirstShown);
    if (auto dll = parsed.Value("--dll"))
        Choose(project, "--dll", *dll, EntryRole::UserDll);

    {
        // The build's own walk warns, on stderr, of files whose names are
        // one once upper-cased: the publication would show only the first.
        ConsoleObserver warnings(std::cerr, std::cerr, false);
        // Only its warnings are used; the work list it returns is discarded. Closing the block
        // destroys the observer, which puts Ctrl+C back to default before saving.
        CollectWorkList(project, warnings, notifier);
    }
    const ProjectSaveResult saved =
        WriteProjectFile(project, fs::absolute(*output, error).string(), notifier);
    // A missing folder gets its own message. Other failures use saved.Error when it is set, and a
    // generic text otherwise.
    if (saved.Status == ProjectSaveStatus::FolderMissing)
        throw ECommandError(*output + ": its folder does not exist");
    if (!saved.Saved())
        throw ECommandError(saved.Error.empty() ? *output + ": cannot write the project file"
                                                : saved.Error);
    // The file count is taken from the tree as inserted, after filtering.
    std::cout << "Project \"" << project.ProjName << "\" written to " << *output << ": "
              << CountFiles(*project.Root) << " files";
    if (!project.FirstShownPakPath.empty())
        std::cout << ", first viewed " << project.FirstShownPakPath;
    std::cout << '\n';
    return kExitOk;
}
