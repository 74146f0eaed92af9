/*
 * Walks the project tree, a folder's files before its subfolders, and builds each package name
 * from the folder prefixes. It keeps only disk paths that stat as regular files and sums their
 * recorded sizes. Duplicate package names found after the walk are logged but not removed. The
 * name, prefix, collision and HTML-extension helpers are exposed for other build steps.
 */
#include "builder/work_list.h"

#include "builder/build_observer.h"
#include "model/notifier.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/build_texts.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <sys/stat.h>

#include <unordered_map>

namespace {

enum class DiskKind { Missing, Regular, Other };

DiskKind KindOnDisk(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts as Regular. Any stat failure
    // counts as Missing, and an empty path is Missing without a call.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return DiskKind::Missing;
    return S_ISREG(st.st_mode) ? DiskKind::Regular : DiskKind::Other;
}

struct Walk {
    const TVLProject& project;
    BuildObserver& observer;
    Notifier& notifier;
    WorkList& list;
    // Held upper-cased so that File compares paths case-insensitively; left empty when the project
    // has no first-shown path, which turns the check off.
    std::string firstShownUpper;

    void File(const TFileData& file, const std::string& prefix) {
        const std::string path = TrimBlanksAndDelete(file.Path);
        switch (KindOnDisk(path)) {
        case DiskKind::Regular:
            list.items.push_back({path, PackageNameOf(prefix, file.Name), 0});
            // The item carries size 0. approxTotal adds the size recorded in the project, and a
            // size of zero or less adds nothing.
            if (file.Size > 0)
                list.approxTotal += static_cast<std::uint64_t>(file.Size);
            return;
        case DiskKind::Other:
            observer.LogLine(FormatMessage(TextNotRegularFile(), path));
            return;
        case DiskKind::Missing:
            observer.LogLine(FormatMessage(FmtFileNotOnDisc, path));
            // Only a missing path triggers this. A first-shown path that is a folder or device
            // gets only the not-regular line.
            if (!firstShownUpper.empty() && ToUpperText(path) == firstShownUpper) {
                observer.LogLine(MsgFirstViewedLost);
                notifier.Beep();
            }
            return;
        }
    }

    void Folder(const TDirData& dir, const std::string& parentPrefix) {
        const std::string prefix = FolderPrefixOf(parentPrefix, dir.Name);
        // Null entries are skipped. Files come before subfolders, which sets the packing order.
        if (dir.Files)
            for (const auto& file : *dir.Files)
                if (file)
                    File(*file, prefix);
        if (dir.Dirs)
            for (const auto& sub : *dir.Dirs)
                if (sub)
                    Folder(*sub, prefix);
    }
};

} // namespace

std::string FolderPrefixOf(const std::string& parentPrefix, const std::string& folderName) {
    // Examples: ("", "Docs ") gives "Docs\", and ("Docs\", "Img") gives "Docs\Img\". A root with
    // an empty name gives "\", which PackageNameOf later strips.
    if (parentPrefix.empty())
        return TrimBlanksAndDelete(folderName) + '\\';
    std::string prefix = TrimBlanksAndDelete(parentPrefix);
    if (prefix.empty() || prefix.back() != '\\')
        prefix += '\\';
    prefix += TrimBlanksAndDelete(folderName);
    if (prefix.back() != '\\')
        prefix += '\\';
    return prefix;
}

std::string PackageNameOf(const std::string& prefix, const std::string& fileName) {
    // Only one leading character is dropped. For example, prefix "\IMG\" and file "a.gif" give
    // "\IMG\A.GIF", which becomes "IMG\A.GIF".
    std::string name = ToUpperText(TrimBlanksAndDelete(prefix) + TrimBlanksAndDelete(fileName));
    if (!name.empty() && (name[0] == ' ' || name[0] == '/' || name[0] == '\\'))
        name.erase(0, 1);
    return name;
}

WorkList CollectWorkList(const TVLProject& project, BuildObserver& observer, Notifier& notifier) {
    WorkList list;
    const std::string firstShown = TrimBlanksAndDelete(project.FirstShownDiskPath);
    Walk walk{project, observer, notifier, list, firstShown.empty() ? "" : ToUpperText(firstShown)};
    if (project.Root)
        walk.Folder(*project.Root, "");
    for (const NameCollision& collision : NameCollisions(list.items))
        observer.LogLine(CollisionText(collision));
    return list;
}

std::vector<NameCollision> NameCollisions(const std::vector<TSoubor>& items) {
    // Maps each name to its first item, so every later duplicate is reported with the first source
    // as shown and itself as hidden; three items of one name give two collisions. The pointers
    // stay valid because items is not changed during the loop.
    std::unordered_map<std::string, const TSoubor*> first;
    std::vector<NameCollision> collisions;
    for (const TSoubor& item : items) {
        const auto [at, fresh] = first.emplace(item.PakName, &item);
        if (!fresh)
            collisions.push_back({item.PakName, at->second->Source, item.Source});
    }
    return collisions;
}

std::string CollisionText(const NameCollision& collision) {
    return FormatMessage(TextNameCollision(), collision.pakName, collision.shown, collision.hidden);
}

bool IsRewrittenHtmlName(const std::string& pakName) {
    const std::string name = ToUpperText(TrimBlanksAndDelete(pakName));
    // rfind takes the last dot. "index.Htm " gives ".HTM" and is true; "A.HTML.BAK" gives ".BAK"
    // and is false; a name without a dot is false.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string ext = name.substr(dot);
    return ext == ".HTM" || ext == ".HTML";
}
