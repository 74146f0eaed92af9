// Replacing a file so that it is either the old file or the whole new one,
// never a partial mix: the data goes to a temporary file in the same
// folder, is flushed to disk and only then renamed over the target.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class FileWriteStatus { Written, DiskFull, Failed };

struct FileWriteResult {
    FileWriteStatus Status = FileWriteStatus::Written;
    std::string Error; // the file and the system's reason when not written
};

// The system call that moves bytes to the temporary file; tests put a
// failing one in its place to show what a full disk does.
using RawWriteFn = ssize_t (*)(int fd, const void* data, std::size_t size);

// A target that is a symbolic link is written through: the regular file
// it points at is replaced and the link stays. A target that is not a
// regular file (device, FIFO, socket, folder, a link leading nowhere) is
// refused before anything is written. An existing target keeps its
// permission bits; a new one gets the usual ones (0666 less the umask).
FileWriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                                    RawWriteFn rawWrite = nullptr);
