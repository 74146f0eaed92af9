/*
 * Turns one project file into what the viewer shows. LoadFileForViewing reads the bytes through
 * ReadWholeFile, which checks existence, kind and size with stat before reading and reports every
 * refusal through the notifier. A non-empty HTML page then passes through RewrittenForPackage.
 * Finally the line breaks become "\n" and the text is paired with the caption.
 */
#include "project_ui/file_view_text.h"

#include "html/link_rewriter.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "project_ui/project_file_rows.h"
#include "texts/bilingual.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

// The viewer's refusal of a missing file is Czech in both languages.
constexpr const char* kMissingCaption = "Chyba!";
// The caption and this text are shown as they stand, not through Choose, so the language setting
// does not change them.
constexpr const char* kMissingText = "Soubor nebyl nalezen na disku, nelze jej zobrazit!";

constexpr BiText kUnreadable{"Soubor %s nelze přečíst: %s", "Cannot read file %s: %s"};
constexpr BiText kIsFolder{"%s je složka, ne soubor; nelze ji zobrazit.",
                           "%s is a folder, not a file; it cannot be shown."};
constexpr BiText kTooBig{"Soubor %s je pro zobrazení příliš velký (%s B, nejvýše %s B).",
                         "File %s is too big to be shown (%s B, %s B at most)."};

// Choose picks the text for the current language, and its %s places are filled with the arguments
// in order, under the shared error caption.
template <class... Args> void Refuse(Notifier& notifier, const BiText& text, const Args&... args) {
    notifier.Show(MsgErrorCaption, FormatMessage(Choose(text), args...), MsgIcon::Error);
}

std::optional<std::string> ReadWholeFile(const std::string& path, Notifier& notifier) {
    struct stat st {};
    // An empty path never reaches stat. It counts as missing, as do ENOENT and ENOTDIR; any other
    // stat failure is reported as unreadable with the system's reason.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        if (path.empty() || errno == ENOENT || errno == ENOTDIR) {
            notifier.Show(kMissingCaption, kMissingText, MsgIcon::Error);
            return std::nullopt;
        }
        Refuse(notifier, kUnreadable, path, std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        Refuse(notifier, kIsFolder, path);
        return std::nullopt;
    }
    // The size is compared as an unsigned value against kMaxViewedFileSize before any byte is
    // read.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxViewedFileSize) {
        Refuse(notifier, kTooBig, path, std::to_string(st.st_size),
               std::to_string(kMaxViewedFileSize));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        // The file is read in binary mode so CR bytes reach WithUnixLineBreaks untouched. Reaching
        // end of file is not a failure; only bad() leads to a refusal.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.bad())
            return bytes;
    }
    Refuse(notifier, kUnreadable, path, std::strerror(errno));
    return std::nullopt;
}

std::string RewrittenForPackage(const std::string& page, const TFileData& entry,
                                const TProgramSettings& settings, Notifier& notifier) {
    // The rewriter works on a package item built here from the source path, the upper-cased path
    // inside the package and the page size. The page is copied into a byte buffer that the
    // rewriter changes in place.
    TSoubor item;
    item.Source = entry.Path;
    item.PakName = ToUpperText(PakPathOf(&entry));
    item.Size = static_cast<std::int32_t>(page.size());
    Bytes content(page.begin(), page.end());
    RewriteHtml(content, item, settings, notifier);
    return std::string(content.begin(), content.end());
}

} // namespace

bool IsViewedAsHtml(const TFileData& entry) {
    // The extension is trimmed and upper-cased before comparing, so "Index.Html" counts as HTML.
    const std::string ext = ToUpperText(TrimBlanksAndDelete(ExtensionOf(entry.Path)));
    return ext == ".HTM" || ext == ".HTML";
}

std::string ViewerCaption(const TFileData& entry) {
    return PakPathOf(&entry) + " [" + entry.Path + "]";
}

std::string WithUnixLineBreaks(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
            continue;
        }
        // A CR becomes "\n" and swallows a following LF: "a\r\nb\rc\n" becomes "a\nb\nc\n".
        lines += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return lines;
}

std::optional<FileViewContent>
LoadFileForViewing(const TFileData& entry, const TProgramSettings& settings, Notifier& notifier) {
    std::optional<std::string> bytes = ReadWholeFile(entry.Path, notifier);
    if (!bytes)
        return std::nullopt;
    FileViewContent content;
    content.Caption = ViewerCaption(entry);
    content.Html = IsViewedAsHtml(entry);
    // An empty page skips the rewriter but still gets its caption and the HTML flag.
    if (content.Html && !bytes->empty())
        *bytes = RewrittenForPackage(*bytes, entry, settings, notifier);
    content.Text = WithUnixLineBreaks(*bytes);
    return content;
}
