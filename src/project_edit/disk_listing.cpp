/*
 * Reads one disk folder into a DiskListing, following links through fstatat so each entry carries
 * its target's details. It also gives the current local time as text for new entries' Added field.
 * An entry whose details cannot be read is left out with a problem line. A failure of readdir
 * itself drops every entry and reports the error instead.
 */
#include "project_edit/disk_listing.h"

#include "project_edit/edit_texts.h"
#include "project_edit/folder_lookup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

std::string ReasonOf(int error) {
    return std::strerror(error);
}

} // namespace

DiskListing ListDiskFolder(const std::string& path) {
    DiskListing listing;
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir) {
        listing.error = ReasonOf(errno);
        return listing;
    }
    // Details are read relative to the open folder's descriptor, so names need no joining and stay
    // tied to the folder that was opened.
    const int fd = dirfd(dir.get());
    // readdir returns null both at the end and on error, so errno is zeroed before each call and
    // only a nonzero value after the loop means a failure.
    errno = 0;
    while (const dirent* raw = readdir(dir.get())) {
        const std::string name = raw->d_name;
        if (name == "." || name == "..")
            continue;
        DiskEntry entry{name, {}};
        if (fstatat(fd, name.c_str(), &entry.st, 0) != 0) {
            const int error = errno;
            struct stat own {};
            // A second look without following links tells a dangling link apart from other
            // failures, which keep the system's reason.
            const bool dangling = fstatat(fd, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
                                  S_ISLNK(own.st_mode);
            listing.problems.push_back(JoinDiskPath(path, name) + ": " +
                                       (dangling ? std::string(Choose(kTextDanglingLink)) : ReasonOf(error)));
            errno = 0;
            continue;
        }
        listing.entries.push_back(std::move(entry));
        errno = 0;
    }
    if (errno != 0) {
        listing.error = ReasonOf(errno);
        listing.entries.clear();
        return listing;
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const DiskEntry& a, const DiskEntry& b) { return a.name < b.name; });
    listing.read = true;
    return listing;
}

std::string LocalNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}
