// Vellumo: shows the publication it is the front of, or the one named with
// --open. Listing, checking and extracting need no display.
#include "model/printable_text.h"
#include "package/publication.h"
#include "package/publication_commands.h"
#include "viewer/viewer_language.h"
#include "viewer/viewer_window.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

// View is the default. The other actions come from flags, and Help and Version end parsing at
// once.
enum class Action { View, List, Check, Extract, Help, Version };

struct Options {
    Action action = Action::View;
    std::string open;
    std::string extractDir;
};

// This is the exit status for unusable arguments and for a program with no publication; other
// failures give 1.
constexpr int kExitUsage = 2;

void PrintHelp(std::ostream& out) {
    out << "Usage: vellumo [--open FILE] [--list | --check | --extract DIR]\n"
           "Shows the publication this program is the front of, or FILE.\n"
           "  --open FILE     view (or list, check, extract) another publication\n"
           "  --list          list the entries, viewer strings and options\n"
           "  --check         check that every entry decompresses to its recorded size\n"
           "  --extract DIR   write every entry below DIR (names that would leave it are refused)\n"
           "  --help          this text\n"
           "  --version       the viewer's version\n"
           "The viewer never runs code from a publication: an extending DLL is listed, not "
           "loaded.\n";
}

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    // A second, different action flag is refused, so "--list --check" fails, while repeating the
    // same flag is accepted.
    const auto setAction = [&](Action action) {
        if (options.action != Action::View && options.action != action)
            return false;
        options.action = action;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that takes a value falls through to the error branch when it comes last, so a
        // bare "--extract" is reported as incomplete.
        const bool hasValue = i + 1 < argc;
        // A repeated --open keeps the last file.
        if (arg == "--open" && hasValue)
            options.open = argv[++i];
        else if (arg == "--list" && setAction(Action::List))
            continue;
        else if (arg == "--check" && setAction(Action::Check))
            continue;
        else if (arg == "--extract" && hasValue && setAction(Action::Extract))
            options.extractDir = argv[++i];
        else if (arg == "--help" || arg == "-h")
            options.action = Action::Help;
        else if (arg == "--version")
            options.action = Action::Version;
        else {
            std::cerr << "vellumo: unknown or incomplete argument \"" << arg << "\"\n";
            return std::nullopt;
        }
        // Help or version returns at once, so arguments after it are not checked; arguments before
        // it already were.
        if (options.action == Action::Help || options.action == Action::Version)
            return options;
    }
    return options;
}

// A set QT_QPA_PLATFORM counts as a display, so the viewer can run on the offscreen platform.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// A box needs someone to close it: the offscreen and minimal platforms
// have nobody looking, and a box there would wait forever.
bool CanShowBoxes() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform ? platform : "";
    return HasDisplay() && name != "offscreen" && name != "minimal";
}

// Tells the reader in a box when there is a display, always on stderr.
int Fail(const std::string& text, int status, int argc, char** argv, bool window) {
    // Only the stderr copy goes through PrintableText; the box gets the text as given.
    std::cerr << "vellumo: " << PrintableText(text) << '\n';
    // No application exists yet at this point, so one is made just for the box.
    if (window && CanShowBoxes()) {
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Vellumo"), QString::fromStdString(text));
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseArguments(argc, argv);
    if (!options) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (options->action == Action::Help) {
        PrintHelp(std::cout);
        return 0;
    }
    if (options->action == Action::Version) {
        std::cout << "vellumo " << VELLUMO_VERSION << '\n';
        return 0;
    }
    // Only viewing shows boxes. Failures of list, check and extract are reported on stderr alone.
    const bool window = options->action == Action::View;

    std::optional<Publication> publication;
    try {
        // Without --open the program's own publication is opened. An opening that throws is a
        // failure with status 1, while an empty result means no publication was found.
        publication =
            options->open.empty() ? Publication::OpenSelf() : Publication::Open(options->open);
    } catch (const std::exception& error) {
        return Fail(error.what(), 1, argc, argv, window);
    }
    if (!publication)
        return Fail(
            "no publication is attached to this program; give one with --open FILE (see --help)",
            kExitUsage, argc, argv, window);

    switch (options->action) {
    case Action::List:
        return ListPublication(*publication, std::cout);
    case Action::Check:
        return CheckPublication(*publication, std::cout, std::cerr);
    case Action::Extract:
        return ExtractPublication(*publication, options->extractDir, std::cout, std::cerr);
    default:
        break;
    }
    // The display is checked only after the actions that need none have returned.
    if (!HasDisplay()) {
        std::cerr
            << "vellumo: no display to show the publication on; --list, --check and --extract work "
               "without one\n";
        return 1;
    }
    QApplication app(argc, argv);
    SpeakViewerLanguage(app, publication->Options().ViewerLanguage);
    try {
        // The window is made inside a scope nested below the QApplication, so it is destroyed
        // before the application.
        ViewerWindow viewer(*publication);
        // A start page that cannot be shown ends the program with status 1 before the event loop
        // starts.
        if (!viewer.ShowStartPage())
            return 1;
        viewer.Present();
        return app.exec();
    } catch (const std::exception& error) {
        // Whatever the publication holds, the reader gets a message, not a
        // crash.
        std::cerr << "vellumo: " << PrintableText(publication->Path() + ": " + error.what())
                  << '\n';
        if (ScreenForBoxes())
            QMessageBox::critical(nullptr, QStringLiteral("Vellumo"),
                                  QString::fromStdString(error.what()));
        return 1;
    }
}
