#include "model/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

FileWriteResult Failure(int error, const std::string& path) {
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    return {full ? FileWriteStatus::DiskFull : FileWriteStatus::Failed,
            path + ": " + std::strerror(error)};
}

// The file the caller means: a symbolic link is followed to its target so
// that the link itself survives the rename.
fs::path ResolveTarget(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}

// Bytes of the target's name that the temporary name repeats. A name may
// be up to 255 bytes long; the leading dot and the ".tmp-<pid>-<counter>"
// suffix (24 bytes at most) must still fit beside what is kept.
constexpr std::size_t kTemporaryStem = 200;

// A name in the target's folder that no other writer uses: the process id
// and a counter keep threads and processes apart, O_EXCL settles the rest.
int CreateTemporary(const fs::path& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = target.filename().string().substr(0, kTemporaryStem);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (target.parent_path() / ("." + stem + ".tmp-" + std::to_string(getpid()) + "-" +
                                            std::to_string(counter++)))
                       .string();
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int WriteAll(int fd, std::span<const std::uint8_t> data, RawWriteFn rawWrite) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = rawWrite(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC; // a write that makes no progress on a regular file
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

FileWriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                                    RawWriteFn rawWrite) {
    if (rawWrite == nullptr)
        rawWrite = ::write;
    const fs::path target = ResolveTarget(path);
    std::string temp;
    const int fd = CreateTemporary(target, temp);
    if (fd < 0)
        return Failure(errno, path);

    int error = WriteAll(fd, data, rawWrite);
    struct stat old {};
    if (error == 0 && stat(target.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        return Failure(error, path);
    }
    return {};
}
