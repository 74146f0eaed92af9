// One disk folder read for the editing core: its entries in name order
// with their details, links followed, so that a link to a folder is a
// folder and a link to a file has the file's size and time.
#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

struct DiskEntry {
    std::string name; // as on disk, untrimmed
    struct stat st {};

    bool IsFolder() const { return S_ISDIR(st.st_mode); }
    bool IsRegularFile() const { return S_ISREG(st.st_mode); }
};

struct DiskListing {
    bool read = false;
    std::string error; // why the folder itself could not be read
    std::vector<DiskEntry> entries; // "." and ".." left out, sorted by name
    // Entries left out, one line each naming the path and the reason
    // (dangling links, entries whose details cannot be read).
    std::vector<std::string> problems;
};

DiskListing ListDiskFolder(const std::string& path);

// The current local date and time as an entry's `Added` text: the
// locale's short date, a blank, the locale's long time.
std::string LocalNowText();
