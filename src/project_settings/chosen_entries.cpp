/*
 * Each EntryRole maps to two string fields of the project. PathsOf returns references to them, so
 * ChooseEntry and ClearEntry write the project directly. FirstShown and UserDll also own an entry
 * mark, which is kept on at most one entry by clearing it across the whole tree before setting it.
 * Skin roles have mark 0 and touch paths only. ForEachEntry walks files first and then subfolders,
 * depth-first, for both mark clearing and FindEntryByPakPath.
 */
#include "project_settings/chosen_entries.h"

#include "model/text_case.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace {

// For skin roles the result is 0, which DropMark ignores and `|=` leaves without effect.
std::uint32_t MarkOf(EntryRole role) {
    switch (role) {
    case EntryRole::FirstShown:
        return kMarkFirstShown;
    case EntryRole::UserDll:
        return kMarkUserDll;
    default:
        return 0;
    }
}

int BandOf(EntryRole role) {
    // SkinIni1 gives 0 and SkinIni4 gives 3, the index into the SkinIniDisk and SkinIniPak arrays.
    // PathsOf uses it only in its default branch.
    return static_cast<int>(role) - static_cast<int>(EntryRole::SkinIni1);
}

void ForEachEntry(TDirData& dir, const std::function<void(TFileData&)>& visit) {
    if (dir.Files)
        for (auto& file : *dir.Files)
            if (file)
                visit(*file);
    if (dir.Dirs)
        for (auto& sub : *dir.Dirs)
            if (sub)
                ForEachEntry(*sub, visit);
}

void DropMark(TVLProject& project, std::uint32_t mark) {
    if (mark != 0 && project.Root)
        ForEachEntry(*project.Root, [mark](TFileData& file) { file.Marks &= ~mark; });
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // This is false for an empty path, a missing path or a directory.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

EntryRole SkinIniRole(int band) {
    // This is the inverse of BandOf: band 2 gives SkinIni3. The band is not range-checked here.
    return static_cast<EntryRole>(static_cast<int>(EntryRole::SkinIni1) + band);
}

ChosenPaths PathsOf(TVLProject& project, EntryRole role) {
    switch (role) {
    case EntryRole::FirstShown:
        return {project.FirstShownDiskPath, project.FirstShownPakPath};
    case EntryRole::UserDll:
        return {project.UserDllDiskPath, project.UserDllPakPath};
    default:
        return {project.Window.SkinIniDisk[BandOf(role)], project.Window.SkinIniPak[BandOf(role)]};
    }
}

std::pair<const std::string&, const std::string&> PathsOf(const TVLProject& project,
                                                          EntryRole role) {
    // Reading only: the one switch above serves both.
    const ChosenPaths paths = PathsOf(const_cast<TVLProject&>(project), role);
    return {paths.disk, paths.pak};
}

std::pair<std::string, std::string> RoleExtensions(EntryRole role) {
    switch (role) {
    case EntryRole::FirstShown:
        return {".HTM", ".HTML"};
    case EntryRole::UserDll:
        return {".DLL", ""};
    default:
        return {".INI", ""};
    }
}

bool FitsRole(const std::string& name, EntryRole role) {
    const std::string upper = ToUpperText(name);
    const auto endsWith = [&upper](const std::string& extension) {
        return !extension.empty() && upper.size() >= extension.size() &&
               upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0;
    };
    const auto [first, second] = RoleExtensions(role);
    return endsWith(first) || endsWith(second);
}

void ChooseEntry(TVLProject& project, EntryRole role, TFileData& entry) {
    const std::uint32_t mark = MarkOf(role);
    // The mark is dropped before it is set, so an entry that already held it ends up holding it
    // again rather than losing it.
    DropMark(project, mark);
    entry.Marks |= mark;
    // ChosenPaths holds references, so assigning through this const copy writes the project's own
    // fields.
    const ChosenPaths paths = PathsOf(project, role);
    paths.disk = entry.Path;
    // The name inside the publication is computed now, from the entry's place at this call.
    paths.pak = PakPathOf(&entry);
}

void ClearEntry(TVLProject& project, EntryRole role) {
    DropMark(project, MarkOf(role));
    const ChosenPaths paths = PathsOf(project, role);
    paths.disk.clear();
    paths.pak.clear();
}

std::string ShownEntryText(const TVLProject& project, EntryRole role,
                           const std::string& notSelected) {
    const auto [disk, pak] = PathsOf(project, role);
    // Both tests must pass: a recorded name whose disk file is gone shows `notSelected`.
    return !pak.empty() && FileExists(disk) ? pak : notSelected;
}

TFileData* FindEntryByPakPath(TDirData& root, std::string_view pakPath) {
    std::string wanted(pakPath);
    // "/docs/a.htm" becomes "docs\a.htm". Only one leading separator is removed.
    std::replace(wanted.begin(), wanted.end(), '/', '\\');
    if (!wanted.empty() && wanted.front() == '\\')
        wanted.erase(0, 1);
    const std::string wantedUpper = ToUpperText(wanted);
    TFileData* exact = nullptr;
    TFileData* caseless = nullptr;
    ForEachEntry(root, [&](TFileData& file) {
        const std::string path = PakPathOf(&file);
        // Each pointer keeps the first hit in walk order. An exact hit wins even when a caseless
        // hit came earlier in the walk.
        if (!exact && path == wanted)
            exact = &file;
        if (!caseless && ToUpperText(path) == wantedUpper)
            caseless = &file;
    });
    return exact ? exact : caseless;
}
