#include "builder/publication_output.h"

#include "builder/work_list.h"
#include "model/text_trim.h"
#include "texts/build_texts.h"
#include "texts/message_format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
};

bool IdOf(const std::string& path, FileId& id) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

bool SameFile(const FileId& a, const std::string& path) {
    FileId b;
    return IdOf(path, b) && a.dev == b.dev && a.ino == b.ino;
}

bool TreeHolds(const TDirData& dir, const FileId& id) {
    if (dir.Files)
        for (const auto& file : *dir.Files)
            if (file && SameFile(id, TrimBlanksAndDelete(file->Path)))
                return true;
    if (dir.Dirs)
        for (const auto& sub : *dir.Dirs)
            if (sub && TreeHolds(*sub, id))
                return true;
    return false;
}

bool ListedAsSkin(const TVLProject& project, const FileId& id) {
    for (const std::string& disk : project.Window.SkinIniDisk)
        if (SameFile(id, TrimBlanksAndDelete(disk)))
            return true;
    return false;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A target that is a symbolic link is written through: the file it points
// at is replaced and the link stays.
std::string ThroughLinks(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

} // namespace

std::string RefusedOutputReason(const TVLProject& project, const std::string& outputPath) {
    struct stat st {};
    if (::stat(outputPath.c_str(), &st) != 0)
        return {}; // nothing there yet: nothing of the author's can be replaced
    if (S_ISDIR(st.st_mode))
        return FormatMessage(TextOutputIsFolder(), outputPath);
    const FileId id{st.st_dev, st.st_ino};
    if (SameFile(id, project.FileName))
        return FormatMessage(TextOutputIsProjectItself(), outputPath);
    if ((project.Root && TreeHolds(*project.Root, id)) || ListedAsSkin(project, id))
        return FormatMessage(TextOutputIsProjectFile(), outputPath);
    return {};
}

PublicationFile::PublicationFile(std::string targetPath) : target_(ThroughLinks(targetPath)) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = FolderOf(target_) + "/." + NameOf(target_) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath_ = stem + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0777);
        if (fd_ >= 0)
            return;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    tempPath_.clear();
    Fail(target_, error);
}

PublicationFile::~PublicationFile() {
    if (!committed_)
        Discard();
}

void PublicationFile::Write(const std::uint8_t* data, std::size_t size) {
    // One write of tens of megabytes goes through the page cache about ten
    // times slower on Linux than the same bytes in pieces of a megabyte.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, std::min(size, kPiece));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(target_, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
}

void PublicationFile::Commit() {
    // A publication that reached the disk only in part after a crash would
    // be worse than the old one, so the data is flushed before the rename.
    if (::fsync(fd_) != 0)
        Fail(target_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        Fail(target_, errno);
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        Fail(target_, errno);
    committed_ = true;
}

void PublicationFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

void PublicationFile::Fail(const std::string& what, int error) {
    Discard();
    throw EOutputFileError(FormatMessage(TextCannotWriteOutput(), what, std::strerror(error)));
}
