// Writing files below one folder so that nothing already inside it can
// send a byte elsewhere. What a hostile archive or a local user may have
// planted there (a link where a folder or a temporary file is expected, a
// device or a folder where a file is expected) ends in a refusal:
//
// - every folder below the root is opened from its parent's descriptor
//   with O_NOFOLLOW|O_DIRECTORY, so a link or a file in its place stops
//   the walk instead of being followed;
// - the content goes to a temporary file created with
//   O_CREAT|O_EXCL|O_NOFOLLOW under a name nobody can guess;
// - the final rename replaces only a regular file, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// What() names the file or folder and the reason.
class ConfinedWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfinedFolder {
public:
    // Creates the folder (and its parents) when missing and opens it; the
    // root itself is the caller's choice and may be reached through links.
    explicit ConfinedFolder(const std::string& path);
    ~ConfinedFolder();
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;

    const std::string& Path() const { return path_; }

    // One file on its way in; the old file of its name (if any) stays
    // until Commit.
    class File {
    public:
        ~File();
        File(File&& other) noexcept;
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        File& operator=(File&&) = delete;

        void Write(const std::uint8_t* data, std::size_t size);
        // Flushes and renames the file into place.
        void Commit();

    private:
        friend class ConfinedFolder;
        File(int dirFd, int fd, std::string temp, std::string name, std::string shown);
        void Discard();

        int dirFd_ = -1;
        int fd_ = -1;
        std::string temp_, name_, shown_;
    };

    // Starts the file at `steps` (folder names, then the file name) below
    // the root, making the folders that are missing. `size` is what will
    // be written; a disk without that much room is refused up front.
    File Create(const std::vector<std::string>& steps, std::uint64_t size);

private:
    std::string path_;
    int fd_ = -1;
};
