/*
 * Writes files below a root folder that is opened once when the object is built. Create walks the
 * folder steps from a copy of the root descriptor, opening each level relative to the one before,
 * checks the free space, and makes a temporary file in the last folder. The returned File owns
 * that folder's descriptor and the temporary's descriptor. Write fills the temporary, and Commit
 * closes it and renames it onto the final name through ReplaceRegularAt. A failure or a
 * destruction before Commit removes the temporary, and every error is a ConfinedWriteError that
 * names the path reached so far.
 */
#include "model/confined_folder.h"

#include "model/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Extraction speaks English, like the rest of the viewer's command line.
constexpr std::int32_t kEnglish = static_cast<std::int32_t>(UiLanguage::English);

// The message joins the shown path and the reason, for example "out/a/x.txt: no file name".
[[noreturn]] void Throw(const std::string& what, const std::string& why) {
    throw ConfinedWriteError(what + ": " + why);
}

// Why `name` in `dirFd` cannot be walked into as a folder.
std::string NotAFolder(int dirFd, const std::string& name, int error) {
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a planted link report itself as a link rather than as what it
    // leads to. When fstatat fails, or the entry really is a folder, the openat errno is the
    // reason.
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
        return "a folder is needed there, but it is " + FileKindText(st.st_mode, kEnglish) +
               (S_ISREG(st.st_mode) ? std::string(" file") : std::string());
    return std::strerror(error);
}

int OpenFolderAt(int dirFd, const std::string& name, const std::string& shown) {
    // EEXIST is accepted so that an entry of any kind goes on to openat, which decides whether it
    // can be walked into.
    if (::mkdirat(dirFd, name.c_str(), 0777) != 0 && errno != EEXIST)
        Throw(shown, std::string("cannot create the folder: ") + std::strerror(errno));
    // O_NOFOLLOW makes a link in a folder's place fail, and O_DIRECTORY does the same for a file,
    // so the walk stops instead of leaving the root.
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Throw(shown, NotAFolder(dirFd, name, errno));
    return fd;
}

std::string Human(std::uint64_t bytes) {
    return std::to_string(bytes) + " bytes";
}

void CheckRoom(int dirFd, std::uint64_t size, const std::string& shown) {
    struct statvfs vfs {};
    if (::fstatvfs(dirFd, &vfs) != 0)
        return; // unknown: the writes will tell
    // f_bavail counts the blocks free to unprivileged users in units of f_frsize; 1000 blocks of
    // 4096 bytes give 4,096,000 bytes.
    const std::uint64_t room = std::uint64_t{vfs.f_bavail} * vfs.f_frsize;
    if (size > room)
        Throw(shown, "needs " + Human(size) + ", the disk has " + Human(room) + " free");
}

} // namespace

ConfinedFolder::ConfinedFolder(const std::string& path) : path_(path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The root is opened without O_NOFOLLOW, so a path through links is accepted. The
    // create_directories error only serves to explain a failed open.
    fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        Throw(path, std::string("cannot open the folder: ") +
                        (ec ? ec.message() : std::string(std::strerror(errno))));
}

ConfinedFolder::~ConfinedFolder() {
    ::close(fd_);
}

ConfinedFolder::File ConfinedFolder::Create(const std::vector<std::string>& steps,
                                            std::uint64_t size) {
    if (steps.empty())
        Throw(path_, "no file name");
    std::string shown = path_;
    // Duplicating the root lets the walk close each descriptor it leaves, the first one included,
    // without closing fd_.
    int dirFd = ::dup(fd_);
    if (dirFd < 0)
        Throw(path_, std::strerror(errno));
    try {
        // Every step but the last is a folder. For {"a", "b", "x.txt"} the loop opens a, then b,
        // and x.txt stays as the file name.
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            shown += "/" + steps[i];
            const int next = OpenFolderAt(dirFd, steps[i], shown);
            ::close(dirFd);
            dirFd = next;
        }
        const std::string& name = steps.back();
        shown += "/" + name;
        // Room is checked on the final folder's file system, before anything is created there.
        CheckRoom(dirFd, size, shown);
        // The name is only a prefix of the temporary one; a short piece of
        // it keeps the whole within the 255 bytes a name may have.
        const std::string stem = "." + name.substr(0, 200) + ".";
        std::string temp;
        // With name "x.txt" the temporary is ".x.txt." plus 12 random letters plus
        // ".vellumo-part", a hidden name in the same folder.
        const int fd = CreateTemporaryAt(dirFd, stem, ".vellumo-part", 0666, temp);
        if (fd < 0)
            Throw(shown, std::string("cannot create a temporary file: ") + std::strerror(errno));
        // File takes over dirFd, so the catch below runs only when the walk or a check throws.
        return File(dirFd, fd, temp, name, shown);
    } catch (...) {
        ::close(dirFd);
        throw;
    }
}

ConfinedFolder::File::File(int dirFd, int fd, std::string temp, std::string name, std::string shown)
    : dirFd_(dirFd), fd_(fd), temp_(std::move(temp)), name_(std::move(name)),
      shown_(std::move(shown)) {}

// The source is left holding -1 descriptors, so its destructor closes nothing.
ConfinedFolder::File::File(File&& other) noexcept
    : dirFd_(std::exchange(other.dirFd_, -1)), fd_(std::exchange(other.fd_, -1)),
      temp_(std::move(other.temp_)), name_(std::move(other.name_)),
      shown_(std::move(other.shown_)) {
    // A moved-from string is not guaranteed to be empty; clearing it keeps the source's Discard
    // from unlinking the temporary.
    other.temp_.clear();
}

ConfinedFolder::File::~File() {
    // Discard runs first because unlinkat needs the folder descriptor that is closed after it.
    Discard();
    if (dirFd_ >= 0)
        ::close(dirFd_);
}

void ConfinedFolder::File::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // temp_ is empty after a successful Commit or a move, so a committed file is never unlinked.
    if (!temp_.empty()) {
        ::unlinkat(dirFd_, temp_.c_str(), 0);
        temp_.clear();
    }
}

void ConfinedFolder::File::Write(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // Writes go in chunks of at most 1 MiB (1 << 20 bytes), and a partial write only advances
        // the pointer.
        const ssize_t n = ::write(fd_, data, std::min<std::size_t>(size, std::size_t{1} << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes when more remain is reported as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            Discard();
            Throw(shown_, std::string("cannot write: ") + std::strerror(error));
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void ConfinedFolder::File::Commit() {
    // fd_ is set to -1 before close, so a later Discard does not close it again. A close can still
    // report an error from an earlier write.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int error = errno;
        Discard();
        Throw(shown_, std::string("cannot write: ") + std::strerror(error));
    }
    // The rename stays within dirFd_, and its refusal is worded in English.
    const std::string refused = ReplaceRegularAt(dirFd_, temp_, name_, shown_, kEnglish);
    if (!refused.empty()) {
        Discard();
        throw ConfinedWriteError(refused);
    }
    // With temp_ cleared, the destructor leaves the renamed file in place.
    temp_.clear();
}
