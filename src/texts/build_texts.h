// Texts of the build engine's own safety checks, which the shared message
// catalogue does not carry. Each follows the interface language at the
// moment of use, like the catalogue's entries.
#pragma once

#include <string>

// The program's banner, the first line of every build log.
std::string TextBanner();
// "%s" is the disk path of something in the project tree that is not a
// regular file (a FIFO, a device, a folder): logged and left out.
std::string TextNotRegularFile();
// "%s" three times: a name inside the publication that two files share
// once upper-cased, the disk file the publication shows under it (the
// first) and the one it never shows.
std::string TextNameCollision();
// "%s" is the output path; it names a folder.
std::string TextOutputIsFolder();
// "%s" is the output path; it is one of the project's own files.
std::string TextOutputIsProjectFile();
// "%s" is the output path; it is the open project file.
std::string TextOutputIsProjectItself();
// "%s" is the package name of a file larger than the format can record.
std::string TextFileTooBig();
// The whole publication would pass the format's 4 GiB offsets.
std::string TextPublicationTooBig();
// "%s" is the output path, "%s" the system's reason.
std::string TextCannotWriteOutput();
// The button caption while a build runs: "BREAK!" or "STORNO".
std::string TextBreakButton();
