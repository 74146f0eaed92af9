// Where a publication is written. The bytes go to a temporary file beside
// the target, which replaces the target by a rename only once it is
// complete: a cancelled or failed build, or a full disk, leaves no partial
// file and leaves an earlier publication of the same name untouched.
#pragma once

#include "model/project_model.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// A failure to create, write or finish the output file; what() names the
// file and the system's reason.
class EOutputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Empty when `outputPath` may receive the publication; otherwise the error
// text (interface language): the path names a folder, a device, a FIFO, a
// socket or a link leading to none of these but a regular file, the open project
// file, or one of the project's own files (same device and inode, so hard
// and symbolic links count). An atomic rename onto such a file would
// silently replace the author's source.
std::string RefusedOutputReason(const TVLProject& project, const std::string& outputPath);

// Removes what killed builds of `outputPath` left beside it: temporary
// files of this writer's naming whose process is gone and that nobody
// wrote to for a minute. Gives how many went.
std::size_t RemoveStaleTemporaries(const std::string& outputPath);

class PublicationFile {
public:
    // Creates the temporary file in the target's folder, under a name
    // nobody can guess, never through a link. The publication is a
    // program: it is created executable (as far as the umask allows).
    // A target that is not a regular file (or a link to one) is refused
    // with EOutputFileError before anything is written.
    explicit PublicationFile(const std::string& targetPath);
    // Removes the temporary file unless Commit succeeded.
    ~PublicationFile();
    PublicationFile(const PublicationFile&) = delete;
    PublicationFile& operator=(const PublicationFile&) = delete;

    void Write(const std::uint8_t* data, std::size_t size);
    // Bytes written so far.
    std::uint64_t Size() const { return written_; }
    // Flushes the file to disk and renames it onto the target, which must
    // still be missing or a regular file.
    void Commit();
    // Closes and removes the temporary file; the target is left as it was.
    void Discard();

    const std::string& TemporaryPath() const { return tempPath_; }

private:
    [[noreturn]] void Fail(const std::string& what, int error);

    std::string shown_; // the path as the caller gave it, for messages
    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    std::uint64_t written_ = 0;
    bool committed_ = false;
};
