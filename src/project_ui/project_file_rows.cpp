/*
 * Flattens a project's folder tree into caption rows for the file list and decides which entries a
 * picker's extension filter offers. CollectFileListRows starts at the root with an empty prefix,
 * and CollectFolder refreshes each offered entry from disk before descending into subfolders with
 * the prefix FileListPrefix builds.
 */
#include "project_ui/project_file_rows.h"

#include "model/admission_filters.h"
#include "model/text_case.h"
#include "model/text_trim.h"

namespace {

std::string TrimmedUpper(const std::string& text) {
    return ToUpperText(TrimBlanksAndDelete(text));
}

void RefreshFromDisk(TFileData& entry) {
    TMyFileInfo info = GetFileDetails(entry.Path);
    // The details have a date exactly when the path names a file on disk.
    entry.Size = info.Date.empty() ? -1 : info.Size;
    entry.Date = std::move(info.Date);
}

void CollectFolder(TDirData& folder, const std::string& prefix, const ExtensionFilter& filter,
                   std::vector<FileListRow>& rows) {
    if (folder.Files)
        for (const auto& file : *folder.Files) {
            // The filter is checked first, so entries it does not offer are neither read from disk
            // nor listed.
            if (!file || !filter.Offers(*file))
                continue;
            RefreshFromDisk(*file);
            rows.push_back({file.get(), prefix + file->Name});
        }
    if (folder.Dirs)
        for (const auto& sub : *folder.Dirs)
            if (sub)
                CollectFolder(*sub, FileListPrefix(prefix, *sub, false), filter, rows);
}

} // namespace

ExtensionFilter::ExtensionFilter(const std::string& first, const std::string& second)
    : First(TrimmedUpper(first)), Second(TrimmedUpper(second)) {}

bool ExtensionFilter::Offers(const TFileData& entry) const {
    if (First.empty() && Second.empty())
        return true;
    const std::string ext = TrimmedUpper(ExtensionOf(entry.Name));
    // An empty side never matches: with {".DLL", ""} a name without an extension gives "" and is
    // not offered.
    return (!First.empty() && ext == First) || (!Second.empty() && ext == Second);
}

ExtensionFilter FilterFor(FilePickKind kind) {
    switch (kind) {
    case FilePickKind::FirstViewed:
        return {".HTM", ".HTML"};
    case FilePickKind::ExtendingDll:
        return {".DLL", ""};
    case FilePickKind::SkinIni:
        // SkinIni falls through to the INI filter after the switch, as does any value outside the
        // enum.
        break;
    }
    return {".INI", ""};
}

std::string ExtensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t folder = name.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: "a.b\c" gives "", while "img\logo.gif"
    // gives ".gif" with its case kept.
    if (dot == std::string::npos || (folder != std::string::npos && folder > dot))
        return {};
    return name.substr(dot);
}

std::string FileListPrefix(const std::string& parentPrefix, const TDirData& folder, bool isRoot) {
    if (isRoot)
        return {};
    std::string prefix = parentPrefix;
    // For "Images" under the root, "" gains a "\" and the result is "\Images\"; "Sub" under it
    // gives "\Images\Sub\", with no doubled "\".
    if (prefix.empty() || prefix.back() != '\\')
        prefix += '\\';
    return prefix + folder.Name + '\\';
}

std::vector<FileListRow> CollectFileListRows(TDirData* root, const ExtensionFilter& filter) {
    std::vector<FileListRow> rows;
    // A null root yields no rows.
    if (root)
        CollectFolder(*root, FileListPrefix({}, *root, true), filter, rows);
    return rows;
}
