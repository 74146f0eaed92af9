/*
 * Implements the build subcommand. It parses and checks the options, loads the stored settings and
 * the project, and refuses a project whose first-viewed page is unset or missing on disk. It then
 * lays the command-line choices over the stored build settings and runs a BuildEngine with a
 * console observer and notifier. The report's end state picks the exit code. For any end but Done,
 * EndText turns that state into a single stderr line.
 */
#include "builder/build_engine.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_console.h"

#include "model/project_model.h"
#include "texts/messages.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// Printed for --help; it is the only output in that case.
const char kUsage[] = "Usage: tomebind3-cli build PROJECT.vlp -o OUT [--threads N] [--no-parser]\n"
                      "                           [--memory 0|1|2] [--lang cs|en] [--yes|--no]\n"
                      "\n"
                      "Builds the publication of a project, as the window's build command does.\n"
                      "The build log goes to stdout; an existing OUT is replaced only when the\n"
                      "new publication is complete.\n"
                      "\n"
                      "  -o, --output OUT  the publication file to write\n"
                      "  --threads N       files compressed at once (default: hardware threads)\n"
                      "  --no-parser       pack HTML files without rewriting their links\n"
                      "  --memory 0|1|2    memory strategy: heap, in-place block, reserved region\n"
                      "                    (default: the stored setting)\n"
                      "  --lang cs|en      language of the log (default: the stored setting)\n"
                      "  --yes, --no       answer to the question asked when the project's own\n"
                      "                    skin INI files are all invalid (default: no, stop)\n"
                      "\n"
                      "With SOURCE_DATE_EPOCH set, generated skin file names are seeded from it,\n"
                      "so two builds of the same project give identical files.\n";

// Returns nullopt when the variable is unset or empty. Otherwise it must be only decimal digits
// that fit in uint64: "12" parses, while " 12", "-1" and "12s" throw EUsageError.
std::optional<std::uint64_t> SeedFromEnvironment() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0')
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = epoch + std::char_traits<char>::length(epoch);
    auto [ptr, ec] = std::from_chars(epoch, end, value);
    if (ec != std::errc() || ptr != end)
        throw EUsageError("SOURCE_DATE_EPOCH must be a whole number of seconds, not \"" +
                          std::string(epoch) + "\"");
    return value;
}

// Why a build that did not write the publication ended, for stderr.
std::string EndText(const BuildReport& report) {
    // RunBuild returns before calling this for Done, so that empty text is not printed. For
    // Refused and Failed, the engine's own message in report.error is passed on.
    switch (report.end) {
    case BuildEnd::Done:
        return {};
    case BuildEnd::Refused:
    case BuildEnd::Failed:
        return report.error;
    case BuildEnd::Terminated:
        // refusedSkin tells a stop at the skin question apart from other terminations. Without
        // --yes that question is answered No.
        return report.refusedSkin
                   ? "the project has no valid skin INI file; fix its settings, or build with "
                     "--yes to use the manual window settings"
                   : "the build was stopped";
    case BuildEnd::Abandoned:
        return "the build was stopped; no publication was written";
    case BuildEnd::NothingPacked:
        return "no file of the project could be packed";
    case BuildEnd::MemoryError:
        return "the memory strategy could not hold the data; try another --memory";
    case BuildEnd::StubFailed:
        return "the viewer stub could not be written; no publication was written";
    }
    // Reached only when report.end holds a value that none of the cases list.
    return "the build failed";
}

} // namespace

int RunBuild(const Args& args) {
    // Exactly one positional argument is allowed: the project file.
    const ParsedArgs parsed = ParseArgs(args,
                                        {{"--output", true, "-o"},
                                         {"--threads", true},
                                         {"--no-parser"},
                                         {"--memory", true},
                                         {"--lang", true},
                                         {"--yes"},
                                         {"--no"}},
                                        1, 1);
    if (parsed.help) {
        std::cout << kUsage;
        return kExitOk;
    }
    const std::optional<std::string> output = parsed.Value("--output");
    // "-o=" stores an empty value, which is refused here the same as a missing -o.
    if (!output || output->empty())
        throw EUsageError("build needs the output file: -o OUT");
    // All option checks come before any file is read, so usage errors cost no I/O.
    if (parsed.Has("--yes") && parsed.Has("--no"))
        throw EUsageError("give either --yes or --no, not both");
    // Stays 0 when --threads is absent. It is still copied into settings.threads below.
    unsigned threads = 0;
    if (auto text = parsed.Value("--threads"))
        threads = static_cast<unsigned>(ParseIntOption("--threads", *text, 1, 256));
    std::optional<int> memory;
    if (auto text = parsed.Value("--memory"))
        memory = ParseIntOption("--memory", *text, 0, 2);
    // Read before the project is opened, so a malformed SOURCE_DATE_EPOCH fails as a usage error
    // first.
    const std::optional<std::uint64_t> seed = SeedFromEnvironment();

    // An empty --lang keeps the stored interface language.
    LoadCliSettings(parsed.Value("--lang").value_or(""));
    TVLProject project;
    OpenProjectFile(project, parsed.positional[0]);
    // The window refuses the same way before it asks for the output file.
    std::error_code error;
    const std::string firstShown = project.FirstShownDiskPath;
    // A pak path that is empty or only spaces counts as unset. The error_code form of exists does
    // not throw, and it returns false when it fails, so an unreadable path is refused the same
    // way.
    if (project.FirstShownPakPath.find_first_not_of(' ') == std::string::npos ||
        !std::filesystem::exists(firstShown, error))
        throw ECommandError(parsed.positional[0] + ": " + MsgFirstViewedMissing);

    // Starts from the stored settings and overrides only what was given; threads and skinSeed are
    // always overwritten, with 0 or nullopt when absent.
    BuildSettings settings = CurrentBuildSettings();
    if (memory)
        settings.memory = HunkStrategyOf(*memory);
    if (parsed.Has("--no-parser"))
        settings.allowParser = false;
    settings.threads = threads;
    settings.skinSeed = seed;

    // --yes and --no were made exclusive above, so at most one of these sets answer.
    std::optional<bool> answer;
    if (parsed.Has("--yes"))
        answer = true;
    if (parsed.Has("--no"))
        answer = false;
    // The progress line is drawn only when stderr is a terminal, so piped output gets no control
    // sequences. The observer handles Ctrl+C while it lives, through Run.
    ConsoleObserver observer(std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
    ConsoleNotifier notifier(std::cerr, answer);
    BuildEngine engine(project, observer, notifier, settings);
    const BuildReport report = engine.Run(*output);
    if (report.end == BuildEnd::Done)
        return kExitOk;
    // ConsoleText escapes control characters, since the message may quote names taken from the
    // project.
    std::cerr << "tomebind3-cli: " << ConsoleText(EndText(report)) << '\n';
    return kExitFailure;
}
