// The publication build: turns a project into a runnable publication file
// (viewer stub, header, compressed lumpinfo, compressed files), reporting
// every step to a BuildObserver and asking its questions through a
// Notifier. The build progress window, the command line and the tests
// drive the same engine.
//
// Files are read, rewritten and compressed on the build's own thread and
// its helper threads. Each stream goes into the hunk as soon as it is
// ready, on the thread that made it, so only the files being packed are
// held besides the hunk. The log, the message boxes, the gauges and the
// package entries follow the work-list order, so the log and the package
// bytes are the same for any number of threads.
#pragma once

#include "builder/build_figures.h"
#include "builder/file_packer.h"
#include "builder/memory_hunk.h"
#include "model/bz_stream.h"
#include "model/project_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class BuildObserver;
class Notifier;

struct BuildSettings {
    HunkStrategy memory = HunkStrategy::Heap; // Memory_allocation_type
    bool allowParser = true;                  // Allow_parser
    // Worker threads; 0 means one per hardware thread.
    unsigned threads = 0;
    // Seeds the generated skin names instead of the clock, so that two
    // builds of one project give the same bytes (SOURCE_DATE_EPOCH).
    std::optional<std::uint64_t> skinSeed;
};

// The settings the program holds now (ProgramSettings).
BuildSettings CurrentBuildSettings();

// Where the engine finds the program's own data and the link rewriter.
// The defaults are the embedded resources and the HTML rewriter with the
// program settings as they are when the services are made; tests put
// their own in.
struct BuildServices {
    ResourceFn rcData;         // raw resources: "VELLUMO_STUB"
    ResourceFn packedResource; // compressed resources: "STDSKIN"
    HtmlRewriteFn rewriteHtml;
};
BuildServices DefaultBuildServices();

enum class BuildEnd {
    Done,          // the publication was written
    Refused,       // the output path was refused before any work
    Terminated,    // stopped before packing (cancel, or the skin check said no)
    Abandoned,     // the user stopped it at a stop point
    NothingPacked, // no file could be packed
    MemoryError,   // the hunk could not hold the data
    StubFailed,    // the viewer stub is missing or could not be written
    Failed,        // an error escaped: unreadable file, compression, writing
};

struct BuildReport {
    BuildEnd end = BuildEnd::Failed;
    // The done flag of the progress window: its button now closes it and
    // reads "Close this window...".
    bool done = false;
    // The author declined the manual window look in the skin check; the
    // caller opens the publication settings.
    bool refusedSkin = false;
    // Refused and Failed: what went wrong, naming the file.
    std::string error;
    std::uint64_t outputSize = 0;
};

class BuildEngine {
public:
    BuildEngine(TVLProject& project, BuildObserver& observer, Notifier& notifier,
                BuildSettings settings, BuildServices services = DefaultBuildServices());

    // Runs one build into `outputPath`. Only one build runs at a time per
    // engine; the project is read, and its build-time skin fields written.
    BuildReport Run(const std::string& outputPath);

    // Read by the observer when it is told the figures changed.
    BuildFigures Figures() const { return figures_; }

private:
    class BuildRun;
    TVLProject& project_;
    BuildObserver& observer_;
    Notifier& notifier_;
    BuildSettings settings_;
    BuildServices services_;
    BuildFigures figures_;
};
