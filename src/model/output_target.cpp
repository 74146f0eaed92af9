/*
 * Decides what may receive a written file: it classifies what stands at a path, makes temporary
 * files with unguessable names created exclusively, and renames a finished temporary onto a target
 * only when that target is missing or a regular file. Refusals are built from Czech and English
 * text pairs picked by a language index, with their "%s" filled in and the path placed in front.
 */
#include "model/output_target.h"

#include "texts/bilingual.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Names of file kinds for FileKindText, placed into the "%s" of kNotRegular.
constexpr BiText kDevice{"zařízení", "a device"};
constexpr BiText kFifo{"pojmenovaná roura (FIFO)", "a named pipe (FIFO)"};
constexpr BiText kSocket{"soket", "a socket"};
constexpr BiText kFolder{"složka", "a folder"};
constexpr BiText kLink{"symbolický odkaz", "a symbolic link"};
constexpr BiText kOther{"zvláštní soubor", "a special file"};

constexpr BiText kNotRegular{" je %s, ne obyčejný soubor - nic do něj nebylo zapsáno",
                             " is %s, not a regular file: nothing was written to it"};
constexpr BiText kLeadsNowhere{" je symbolický odkaz, který nevede k žádnému souboru (%s) - nic "
                               "nebylo zapsáno",
                               " is a symbolic link that leads to no file (%s): nothing was "
                               "written"};
constexpr BiText kCannotReplace{" nelze nahradit: %s", " cannot be replaced: %s"};

// Fill replaces the first "%s". kCannotReplace with "Permission denied" gives " cannot be
// replaced: Permission denied", which the caller appends to the path.
std::string Fill(const BiText& text, const std::string& what, std::int32_t language = Language) {
    std::string pattern = Choose(text, language);
    const std::size_t at = pattern.find("%s");
    return pattern.replace(at, 2, what);
}

std::string NotRegular(const std::string& path, mode_t mode, std::int32_t language = Language) {
    return path + Fill(kNotRegular, FileKindText(mode, language), language);
}

// Letters for temporary names; the kernel's random bytes make them
// unguessable, which matters where others may write into the folder.
std::string RandomLetters() {
    // The alphabet has 36 characters; sizeof counts the closing NUL, hence the minus one below.
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[12];
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked for or be interrupted, so the loop repeats
    // until all 12 are filled.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            std::abort(); // no kernel randomness: nothing safe can be named
    }
    std::string letters;
    for (unsigned char b : bytes)
        letters += kAlphabet[b % (sizeof kAlphabet - 1)];
    return letters;
}

} // namespace

std::string FileKindText(mode_t mode, std::int32_t language) {
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Choose(kDevice, language);
    if (S_ISFIFO(mode))
        return Choose(kFifo, language);
    if (S_ISSOCK(mode))
        return Choose(kSocket, language);
    if (S_ISDIR(mode))
        return Choose(kFolder, language);
    if (S_ISLNK(mode))
        return Choose(kLink, language);
    return Choose(kOther, language);
}

OutputTarget ResolveOutputTarget(const std::string& path) {
    // The result starts as the path itself, not existing and not refused; that is what comes back
    // when lstat fails.
    OutputTarget target{path, false, {}};
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return target; // nothing there yet (or unreachable: creating it will say why)
    // realpath resolves the whole chain of links, so the write replaces the final file and the
    // link itself stays.
    if (S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            target.refusal = path + Fill(kLeadsNowhere, std::strerror(errno));
            return target;
        }
        target.path = resolved;
        std::free(resolved);
        // The resolved file is checked again so that the regular-file test below judges the file,
        // not the link.
        if (::stat(target.path.c_str(), &st) != 0) {
            target.refusal = path + Fill(kLeadsNowhere, std::strerror(errno));
            return target;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        target.refusal = NotRegular(path, st.st_mode);
        return target;
    }
    target.exists = true;
    return target;
}

int CreateTemporaryAt(int dirFd, const std::string& stem, const std::string& suffix, mode_t mode,
                      std::string& name) {
    // Only a name collision (EEXIST) tries new letters; any other error returns at once with errno
    // set.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + RandomLetters() + suffix;
        const int fd = ::openat(dirFd, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string ReplaceRegularAt(int dirFd, const std::string& from, const std::string& to,
                             const std::string& shownAs, std::int32_t language) {
    // Most targets are new: then nothing at all may be replaced, and
    // whatever appeared there since the check stays.
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // EEXIST means something stands at the target. EINVAL and ENOSYS mean the file system or
    // kernel lacks RENAME_NOREPLACE. All three fall back to checking and then renaming.
    if (errno != EEXIST && errno != EINVAL && errno != ENOSYS)
        return shownAs + Fill(kCannotReplace, std::strerror(errno), language);
    struct stat st {};
    // A link at the target is refused as a link. When fstatat fails because nothing is there, the
    // rename goes ahead.
    if (::fstatat(dirFd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return NotRegular(shownAs, st.st_mode, language);
    // A plain renameat replaces the existing regular file in a single step.
    if (::renameat(dirFd, from.c_str(), dirFd, to.c_str()) != 0)
        return shownAs + Fill(kCannotReplace, std::strerror(errno), language);
    return {};
}
