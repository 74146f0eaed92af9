#include "builder/publication_output.h"

#include "builder/work_list.h"
#include "model/output_target.h"
#include "model/text_trim.h"
#include "texts/build_texts.h"
#include "texts/message_format.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

// Temporary files are named ".<output name>.<pid>-<random>.part": the
// process id lets a later build tell the leftovers of a killed one.
std::string TemporaryStem(const std::string& target) {
    return FolderOf(target) + "/." + NameOf(target) + "." + std::to_string(::getpid()) + "-";
}

constexpr char kTemporarySuffix[] = ".part";

// A leftover of this output's own naming whose process is gone and which
// nobody has written to for a while (a build in another process namespace
// keeps writing its file, so its pid alone does not prove it dead).
bool IsStaleTemporary(const std::string& folder, const std::string& name,
                      const std::string& prefix) {
    if (name.size() <= prefix.size() + std::strlen(kTemporarySuffix) ||
        name.compare(0, prefix.size(), prefix) != 0 || !name.ends_with(kTemporarySuffix))
        return false;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash)
        return false;
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
        return false;
    struct stat st {};
    if (::lstat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
        return false;
    constexpr time_t kQuietSeconds = 60;
    return st.st_mtime + kQuietSeconds < ::time(nullptr);
}

} // namespace

std::string RefusedOutputReason(const TVLProject& project, const std::string& outputPath) {
    struct stat st {};
    if (::stat(outputPath.c_str(), &st) != 0)
        return {}; // nothing there yet: nothing of the author's can be replaced
    if (S_ISDIR(st.st_mode))
        return FormatMessage(TextOutputIsFolder(), outputPath);
    const OutputTarget target = ResolveOutputTarget(outputPath);
    if (!target.Ok())
        return target.refusal;
    const FileId id{st.st_dev, st.st_ino};
    if (SameFile(id, project.FileName))
        return FormatMessage(TextOutputIsProjectItself(), outputPath);
    if ((project.Root && TreeHolds(*project.Root, id)) || ListedAsSkin(project, id))
        return FormatMessage(TextOutputIsProjectFile(), outputPath);
    return {};
}

std::size_t RemoveStaleTemporaries(const std::string& outputPath) {
    const OutputTarget target = ResolveOutputTarget(outputPath);
    const std::string folder = FolderOf(target.path);
    const std::string prefix = "." + NameOf(target.path) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir))
        if (IsStaleTemporary(folder, entry->d_name, prefix) &&
            ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    ::closedir(dir);
    return removed;
}

PublicationFile::PublicationFile(const std::string& targetPath) : shown_(targetPath) {
    const OutputTarget target = ResolveOutputTarget(targetPath);
    if (!target.Ok())
        throw EOutputFileError(target.refusal);
    target_ = target.path;
    fd_ = CreateTemporaryAt(AT_FDCWD, TemporaryStem(target_), kTemporarySuffix, 0777, tempPath_);
    if (fd_ >= 0)
        return;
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
    const std::string refused = ReplaceRegularAt(AT_FDCWD, tempPath_, target_, shown_);
    if (!refused.empty()) {
        Discard();
        throw EOutputFileError(refused);
    }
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
