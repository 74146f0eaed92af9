// Project files (.vlp): the publication settings and the folder tree of a
// project. docs/FORMAT.md gives the layout byte by byte.
#pragma once

#include "model/bz_stream.h"
#include "model/notifier.h"
#include "model/project_model.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlp {
inline constexpr char kMagic[4] = {'V', 'L', 'P', 'R'};
inline constexpr std::uint32_t kVersion = 24;
inline constexpr std::uint32_t kMethodBzip2 = 2;

// Offsets in the file.
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kTreeFlagOffset = 8;
inline constexpr std::size_t kMethodOffset = 9;
inline constexpr std::size_t kReservedOffset = 13;
inline constexpr std::size_t kHeaderSize = 45;
inline constexpr std::size_t kViewerOptionsOffset = 45;
inline constexpr std::size_t kWindowBlockOffset = 220;
inline constexpr std::size_t kBodySizeOffset = 278;
inline constexpr std::size_t kBodyOffset = 282;

// The smallest stored body that is worth decompressing.
inline constexpr std::uint32_t kMinBodySize = 2;

// Largest decompressed body the reader accepts. An entry costs its name,
// path and two date texts plus 20 bytes, typically 150 to 300 bytes, so a
// project of a million files fits; a tree of paths at the 4,096-byte Linux
// limit still fits 60,000 entries. Past that a body is a decompression
// bomb, not a project, and the reader stops before allocating it.
inline constexpr std::size_t kMaxBodySize = 256u * 1024 * 1024;

// Folders nested deeper than this are refused by the reader. Disk paths
// cannot nest half as deep; the limit keeps the recursive reading and
// freeing of a hostile tree off the end of the stack. The writer refuses
// such a tree, and bodies over kMaxBodySize, so that it never writes a
// file the reader would refuse.
inline constexpr int kMaxFolderDepth = 1024;

// Most folder and file records, together, a project may hold: a million
// entries is far beyond any publication, and a body of empty records
// could otherwise announce tens of millions in a few hundred bytes. The
// writer refuses a bigger tree too.
inline constexpr std::uint64_t kMaxRecords = 1'000'000;
} // namespace vlp

enum class ProjectSaveStatus {
    Saved,
    FolderMissing, // the path's folder does not exist: nothing written, nothing said
    PrepareFailed, // the body could not be built or compressed; the user was told
    DiskFull,      // the disk (or the user's quota) ran out while writing
    WriteFailed,   // any other failure to create, write or replace the file
};

struct ProjectSaveResult {
    ProjectSaveStatus Status = ProjectSaveStatus::Saved;
    // For DiskFull and WriteFailed: the file and the system's reason.
    std::string Error;

    bool Saved() const { return Status == ProjectSaveStatus::Saved; }
};

// Writes the project to `path`, replacing any file of that name only once
// the new file is complete: on any failure an existing file stays as it
// was and no temporary file is left. Shows MsgSavePrepareError when the
// body cannot be prepared; write errors are only returned, for the caller
// to show.
ProjectSaveResult WriteProjectFile(const TVLProject& project, const std::string& path,
                                   Notifier& notifier);

// A project file that cannot be read as far as its header and body say
// (cut short, or a body that does not decompress); the text names the
// file and the problem.
class EProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the project file at `path` into `project`.
// - No file there: false, nothing said.
// - Wrong version, header or compression method, or a body size below 2:
//   the catalogue's message in an error box, false.
// - A file shorter than its header or body says, or a body that does not
//   decompress (or would decompress past vlp::kMaxBodySize): raises
//   EProjectFileError.
// - A body that decompresses to under 2 bytes, or whose strings and
//   counts run past its end or nest folders too deep: false, nothing said.
// On true `project` is replaced as a whole (it starts from ResetProject
// with `defaults`, so the fields the file does not hold take their reset
// values); on false or an error it is left untouched. The caller frees
// the project's old tree first. Nothing but the project file is looked at
// on disk.
//
// A file whose tree flag is 0 carries no folder record; it opens as a
// project with an empty root folder, the state every open project is in.
bool ReadProjectFile(TVLProject& project, const std::string& path, Notifier& notifier,
                     const TProjDef& defaults = ProjectDefaults);

// The same, and on true `missing` becomes MissingFilesOf(project); on
// false or an error it is left untouched.
bool ReadProjectFile(TVLProject& project, std::vector<TFileData*>& missing, const std::string& path,
                     Notifier& notifier, const TProjDef& defaults = ProjectDefaults);

// Both for a file image already in memory. `name` stands for the file in
// error texts; `maxBody` bounds the decompressed body.
bool ReadProjectImage(TVLProject& project, const std::uint8_t* data, std::size_t size,
                      const std::string& name, Notifier& notifier,
                      std::size_t maxBody = vlp::kMaxBodySize,
                      const TProjDef& defaults = ProjectDefaults);
bool ReadProjectImage(TVLProject& project, std::vector<TFileData*>& missing,
                      const std::uint8_t* data, std::size_t size, const std::string& name,
                      Notifier& notifier, std::size_t maxBody = vlp::kMaxBodySize,
                      const TProjDef& defaults = ProjectDefaults);

// The entries of the project's tree whose disk files do not exist (or are
// folders), depth first: a folder's files, then its subfolders.
std::vector<TFileData*> MissingFilesOf(const TVLProject& project);

// The uncompressed body: the 21 strings, then the root's folder record
// when the project has a root. Gives nothing for a tree nested deeper
// than vlp::kMaxFolderDepth or a body larger than vlp::kMaxBodySize.
std::optional<Bytes> EncodeProjectBody(const TVLProject& project);
