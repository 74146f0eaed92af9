/*
 * Writes data to a temporary file beside the resolved target and renames it over the target only
 * after every step has succeeded, turning system errors into a FileWriteResult.
 * ResolveOutputTarget first settles the real path. WriteAll then pushes the bytes through the
 * replaceable raw write, and the permission bits, fsync and close follow in that order. Any
 * failure removes the temporary file.
 */
#include "model/atomic_file.h"

#include "model/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

FileWriteResult Failure(int error, const std::string& path) {
    // A full quota and a file too large for the file system are reported the same way as a full
    // disk.
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    return {full ? FileWriteStatus::DiskFull : FileWriteStatus::Failed,
            path + ": " + std::strerror(error)};
}

// Bytes of the target's name that the temporary name repeats. A name may
// be up to 255 bytes long; the leading dot and the ".tmp-<random>" suffix
// must still fit beside what is kept.
constexpr std::size_t kTemporaryStem = 200;

int WriteAll(int fd, std::span<const std::uint8_t> data, RawWriteFn rawWrite) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = rawWrite(fd, data.data() + done, data.size() - done);
        // A write interrupted by a signal is retried. A short write continues from where it
        // stopped.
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
    const OutputTarget target = ResolveOutputTarget(path);
    if (!target.Ok())
        return {FileWriteStatus::Failed, target.refusal};
    const fs::path where(target.path);
    // The temporary name sits in the resolved target's folder so the final rename stays on one
    // file system. For example, "/data/site/index.html" gives the stem
    // "/data/site/.index.html.tmp-".
    const std::string stem = (where.parent_path() /
                              ("." + where.filename().string().substr(0, kTemporaryStem) + ".tmp-"))
                                 .string();
    std::string temp;
    const int fd = CreateTemporaryAt(AT_FDCWD, stem, "", 0666, temp);
    if (fd < 0)
        return Failure(errno, path);

    int error = WriteAll(fd, data, rawWrite);
    struct stat old {};
    // The old permission bits are put on the open temporary file before the rename, so the
    // replaced file never appears with the default mode. When stat fails, the default mode stays.
    if (error == 0 && target.exists && stat(target.path.c_str(), &old) == 0 &&
        fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    // fsync comes before close and rename so that the contents are on disk before they take the
    // target's name. A failed close counts as an error too, but never replaces an earlier one.
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        return Failure(error, path);
    }
    // Messages name the caller's path, not the resolved one, in the same way as Failure.
    const std::string refused = ReplaceRegularAt(AT_FDCWD, temp, target.path, path);
    if (!refused.empty()) {
        unlink(temp.c_str());
        return {FileWriteStatus::Failed, refused};
    }
    return {};
}
