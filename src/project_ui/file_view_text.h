// What the file viewer shows for one project file: the caption, and the
// file's text as read, or for an HTML page as the publication will carry
// it after the link rewriter. UI-free; the viewer window only displays it.
#pragma once

#include "model/notifier.h"
#include "model/program_settings.h"
#include "model/project_model.h"

#include <cstdint>
#include <optional>
#include <string>

// Files larger than this are refused instead of loaded into a text box
// that could no longer be scrolled.
inline constexpr std::uintmax_t kMaxViewedFileSize = 64u * 1024 * 1024;

struct FileViewContent {
    std::string Caption; // the path inside the publication and, in brackets, the disk path
    std::string Text;    // lines separated by "\n"
    bool Html = false;
};

// True when the entry's disk path ends in ".HTM" or ".HTML" (any case).
bool IsViewedAsHtml(const TFileData& entry);

// "PATH\IN\PUBLICATION [disk path]".
std::string ViewerCaption(const TFileData& entry);

// Line breaks of any convention (CR LF, LF, a lone CR) as "\n".
std::string WithUnixLineBreaks(const std::string& text);

// Reads the entry's file for viewing. A missing file is refused with the
// viewer's own message, a folder, an unreadable or an oversized file with
// a message naming it; nothing comes back then. HTML is rewritten for the
// entry's name inside the package (upper case, as the build names it)
// whatever "Allow_parser" says; the rewriter reports its own errors
// through `notifier` and then the text stays as read.
std::optional<FileViewContent>
LoadFileForViewing(const TFileData& entry, const TProgramSettings& settings, Notifier& notifier);
