/*
 * Decides from a file name's extension whether a project's skip rules refuse the file, turns the
 * ";"-separated skip list into the project's fixed SkipExt array, and reads size and modification
 * time from stat into a TMyFileInfo. IsSkippedFile compares upper-cased extensions, and
 * ParseSkipList upper-cases each entry as it stores it, so the two match without regard to case.
 */
#include "model/admission_filters.h"

#include "model/text_case.h"
#include "model/text_trim.h"

#include <ctime>
#include <sys/stat.h>

namespace {

// The characters after the last dot that follows the last path delimiter
// or drive colon, upper-cased, leading dots removed.
std::string ExtensionOf(const std::string& rawName) {
    // Blanks are trimmed first so a trailing space cannot hide the extension. A dot before the
    // last "/", "\" or ":" belongs to a folder or drive, so "old.d/readme" has no extension while
    // "C:\docs\notes.txt" gives "TXT".
    const std::string name = TrimBlanks(rawName);
    const auto delim = name.find_last_of("/\\:");
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || (delim != std::string::npos && dot < delim))
        return {};
    std::string ext = ToUpperText(name.substr(dot + 1));
    const auto firstNonDot = ext.find_first_not_of('.');
    return firstNonDot == std::string::npos ? std::string{} : ext.substr(firstNonDot);
}

} // namespace

void ParseSkipList(TVLProject& project, const std::string& text) {
    project.SkipCount = 0;
    project.SkipExt.fill({});
    std::size_t start = 0;
    // The <= bound lets the piece after the last ";" be read. Empty pieces, such as the one after
    // a trailing ";" or between ";;", are skipped, and entries past kMaxSkipExt are dropped.
    // Entries are upper-cased but not trimmed.
    while (start <= text.size() && project.SkipCount < kMaxSkipExt) {
        auto end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            project.SkipExt[project.SkipCount++] = ToUpperText(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsSkippedFile(const TVLProject& p, const std::string& name) {
    const std::string ext = ExtensionOf(name);
    // A name without an extension is never skipped, whatever the list holds.
    if (ext.empty())
        return false;
    if (ext == "BAK" && p.SkipBak)
        return true;
    // "file.bak~" gives "BAK~", which the last-tilde rule refuses before the list is consulted.
    if (ext.back() == '~' && p.SkipTildeLast)
        return true;
    if (ext.front() == '~' && p.SkipTildeFirst)
        return true;
    if (p.SkipListed) {
        for (int i = 0; i < p.SkipCount; ++i)
            if (p.SkipExt[i] == ext)
                return true;
    }
    return false;
}

bool IsSkippedFile(const std::string& name) {
    return IsSkippedFile(CurrentProject, name);
}

TMyFileInfo FileDetailsOf(const struct stat& st) {
    TMyFileInfo info;
    // Sizes past the signed 32-bit field saturate rather than wrap negative.
    info.Size = st.st_size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(st.st_size);
    std::tm local{};
    // The time is taken in the local zone. The hour is appended without a leading zero, so seven
    // o'clock reads "7", while minutes and seconds keep two digits.
    localtime_r(&st.st_mtime, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%y ", &local);
    info.Date = std::string(buf) + std::to_string(local.tm_hour);
    std::strftime(buf, sizeof buf, ":%M:%S", &local);
    info.Date += buf;
    return info;
}

TMyFileInfo GetFileDetails(const std::string& path) {
    struct stat st {};
    // An empty path, a failing stat or a folder gives a default TMyFileInfo. stat follows symbolic
    // links, so a link reports its target's details.
    if (path.empty() || stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return {};
    return FileDetailsOf(st);
}
