// tomebind3-cli: scripted builds and a look inside projects and
// publications, sharing the engine and the settings with the window.
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_console.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

const char kUsage[] =
    "Usage: tomebind3-cli COMMAND [ARGS...]   (COMMAND --help for details)\n"
    "\n"
    "  build PROJECT.vlp -o OUT [--threads N] [--no-parser] [--memory 0|1|2]\n"
    "                           [--lang cs|en] [--yes|--no]\n"
    "                      build the publication of a project\n"
    "  new SOURCE_DIR -o PROJECT.vlp [--name NAME] [--first PATH] [--dll PATH]\n"
    "                      make a project from a disk folder\n"
    "  set PROJECT.vlp KEY=VALUE...     change publication settings of a project\n"
    "  info PROJECT.vlp [--json]        show a project's settings and tree\n"
    "  list PUBLICATION [--json]        show a publication's header and entries\n"
    "  check PUBLICATION                check every stream of a publication\n"
    "  extract PUBLICATION DIR          write every entry below DIR\n"
    "  rewrite --pak-name NAME FILE     show a page as the link rewriter turns it\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage.\n";

using Command = int (*)(const Args&);

// Pairs a command word with its handler; kCommands is searched in order and names are compared
// exactly, so case matters.
struct Entry {
    std::string_view name;
    Command run;
};

constexpr Entry kCommands[] = {
    {"build", RunBuild},     {"new", RunNew},     {"set", RunSet},
    {"info", RunInfo},       {"list", RunList},   {"check", RunCheck},
    {"extract", RunExtract}, {"rewrite", RunRewrite},
};

} // namespace

int main(int argc, char** argv) {
    // No command at all is wrong usage: the usage goes to standard error with exit 2.
    if (argc < 2) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    // Asking for help is a success, so this usage goes to standard output with exit 0.
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    // Only the arguments after the command word reach the command.
    const Args args(argv + 2, argv + argc);
    for (const Entry& command : kCommands) {
        if (command.name != name)
            continue;
        try {
            return command.run(args);
        } catch (const EUsageError& error) {
            std::cerr << "tomebind3-cli " << name << ": " << error.what() << "\n"
                      << "Try: tomebind3-cli " << name << " --help\n";
            return kExitUsage;
        } catch (const std::exception& error) {
            // Any other exception thrown by a command means failure, exit 1.
            std::cerr << "tomebind3-cli " << name << ": " << ConsoleText(error.what()) << '\n';
            return kExitFailure;
        }
    }
    // An unknown command word is wrong usage: message and usage on standard error, exit 2.
    std::cerr << "tomebind3-cli: unknown command \"" << name << "\"\n\n" << kUsage;
    return kExitUsage;
}
