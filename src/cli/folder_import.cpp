/*
 * Fills a project folder from a disk folder. ImportDiskFolder lists the disk folder in sorted
 * order, adds its admitted files to the target folder, then creates one subfolder per disk folder
 * and recurses into it; the files added by one call share one Added time taken when that call
 * starts. FindByPakPath walks the whole project tree once, remembering the first exact and the
 * first case-insensitive match of the normalised path.
 */
#include "cli/folder_import.h"

#include "builder/work_list.h"
#include "model/admission_filters.h"
#include "model/text_case.h"
#include "model/text_trim.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Local date and time in the locale's own formats (%x %X); localtime_r is the reentrant POSIX
// form.
std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}

// Compares names after TrimBlanksAndDelete and upper-casing, so "Docs" clashes with an existing
// "DOCS". Null entries in Dirs are skipped.
bool HasSubfolderNamed(const TDirData& parent, const std::string& name) {
    if (!parent.Dirs)
        return false;
    const std::string wanted = ToUpperText(TrimBlanksAndDelete(name));
    return std::any_of(parent.Dirs->begin(), parent.Dirs->end(), [&](const auto& dir) {
        return dir && ToUpperText(TrimBlanksAndDelete(dir->Name)) == wanted;
    });
}

struct DiskEntry {
    std::string name;
    bool folder;
};

// A folder that cannot be opened leaves error set and gives an empty list instead of throwing.
// Errors while asking an entry's type are ignored, and such an entry counts as a file. Names are
// sorted by byte value.
std::vector<DiskEntry> SortedEntries(const std::string& diskFolder) {
    std::vector<DiskEntry> entries;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(diskFolder, error)) {
        std::error_code ignored;
        // is_directory follows links, so a link to a folder reports true; is_symlink then excludes
        // it and it is treated as a file.
        const bool folder = entry.is_directory(ignored) && !entry.is_symlink(ignored);
        entries.push_back({entry.path().filename().string(), folder});
    }
    std::sort(entries.begin(), entries.end(),
              [](const DiskEntry& a, const DiskEntry& b) { return a.name < b.name; });
    return entries;
}

} // namespace

void ImportDiskFolder(TVLProject& project, TDirData& target, const std::string& diskFolder) {
    // Creates the file list on first use so AddFile has one to add to.
    if (!target.Files)
        target.Files.emplace();
    const std::vector<DiskEntry> entries = SortedEntries(diskFolder);
    const std::string added = NowText();
    for (const DiskEntry& entry : entries) {
        const std::string name = TrimBlanksAndDelete(entry.name);
        // Folders wait for the second pass; a name that trims to nothing is dropped.
        if (entry.folder || name.empty() || IsSkippedFile(project, name))
            continue;
        // The disk path uses the untrimmed name; the trim applies only to the name stored in the
        // project.
        const std::string path = (fs::path(diskFolder) / entry.name).string();
        const TMyFileInfo details = GetFileDetails(path);
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Size = details.Size;
        file->Date = details.Date;
        file->Added = added;
        file->Path = path;
        target.AddFile(std::move(file));
    }
    // Second pass over the same sorted list, so all files of a folder come before its subfolders.
    for (const DiskEntry& entry : entries) {
        if (!entry.folder)
            continue;
        std::string name = entry.name;
        // A name already taken in target gets "$" appended until it is free: with "Docs" already
        // added, "docs" becomes "docs$", and a third clash would give "docs$$".
        while (HasSubfolderNamed(target, name))
            name += '$';
        auto dir = std::make_unique<TDirData>();
        dir->Name = name;
        TDirData* sub = target.AddDir(std::move(dir));
        // Recurses with the name found on disk, not the one possibly extended by "$".
        ImportDiskFolder(project, *sub, (fs::path(diskFolder) / entry.name).string());
    }
}

// Slashes become backslashes and one leading backslash is dropped, so "/book/a.htm" and
// "book\a.htm" look up the same path. The walk visits every file even after matches; an exact
// match wins over any caseless one, else the first caseless match in tree order is returned.
TFileData* FindByPakPath(TDirData& root, const std::string& pakPath) {
    std::string wanted = pakPath;
    std::replace(wanted.begin(), wanted.end(), '/', '\\');
    if (!wanted.empty() && wanted.front() == '\\')
        wanted.erase(0, 1);
    const std::string wantedUpper = ToUpperText(wanted);
    TFileData* exact = nullptr;
    TFileData* caseless = nullptr;
    std::function<void(TDirData&)> walk = [&](TDirData& dir) {
        if (dir.Files)
            for (auto& file : *dir.Files) {
                const std::string path = PakPathOf(file.get());
                if (!exact && path == wanted)
                    exact = file.get();
                if (!caseless && ToUpperText(path) == wantedUpper)
                    caseless = file.get();
            }
        if (dir.Dirs)
            for (auto& sub : *dir.Dirs)
                walk(*sub);
    };
    walk(root);
    return exact ? exact : caseless;
}
