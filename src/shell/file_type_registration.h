// Makes project files (*.vlp, type application/vellumobook) open in this
// program, the freedesktop way: a desktop entry and a MIME package in the
// user's data folder. `cmake --install` puts the same two files into the
// system folders; this per-user copy is written when missing and repaired
// when it names a program that no longer exists, so a moved or rebuilt
// program keeps opening project files.
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* kProjectMimeType = "application/vellumobook";

struct RegistrationFiles {
    std::filesystem::path desktopEntry; // <data>/applications/tomebind3.desktop
    std::filesystem::path mimePackage;  // <data>/mime/packages/tomebind3-vellumobook.xml
};

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
std::filesystem::path UserDataHome();
RegistrationFiles RegistrationFilesIn(const std::filesystem::path& dataHome);

// The program named by a desktop entry's Exec line (first word, quotes
// removed); empty when there is none.
std::string ProgramOfExecLine(const std::string& exec);

struct RegistrationOutcome {
    bool desktopEntryWritten = false;
    bool mimePackageWritten = false;
};

// Writes or repairs the per-user registration for `program` below
// `dataHome`; the texts of new files follow `language` (0 Czech, 1
// English). An entry that names an existing program is left alone. Files
// are replaced whole, never left half written. Raises std::runtime_error
// naming the file when one cannot be read or written.
RegistrationOutcome RegisterFileType(const std::filesystem::path& dataHome,
                                     const std::string& program, int language);
