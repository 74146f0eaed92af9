#include "html/link_rewriter.h"

#include "html/style_rewriting.h"
#include "model/text_trim.h"

#include "model/atomic_file.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

using namespace std::string_view_literals;

namespace {

// The debug-copy box names itself with this caption, not with one of the
// catalogue's.
constexpr const char* kDebugSaveCaption = "Info";

std::string UpperName(std::string_view name) {
    return UpperText(TrimBlanks(name));
}

// The attribute that carries the link of a tag with upper-case name `tag`.
std::string_view LinkAttributeOf(std::string_view tag) {
    if (tag == "A" || tag == "LINK" || tag == "AREA")
        return "HREF";
    if (tag == "BODY" || tag == "TABLE" || tag == "TD")
        return "BACKGROUND";
    return "SRC";
}

bool IsSingleQuoted(std::string_view s) {
    return s.size() >= 2 && s.front() == '\'' && s.back() == '\'';
}

class PageRewriter {
public:
    PageRewriter(const TSoubor& item, const TProgramSettings& settings, const RewriteReport& report)
        : item_(item), settings_(settings), report_(report) {}

    RewriteCounts Run(ElementList& elements);

private:
    std::size_t SheetEnd(const ElementList& elements, std::size_t first);
    void StyleElement(tag_t& element) const;
    void TagRule(tag_t& tag, const std::string& name);
    void LinkValue(std::string& value);
    void RefreshRule(tag_t& tag);

    const TSoubor& item_;
    const TProgramSettings& settings_;
    const RewriteReport& report_;
    RewriteCounts counts_;
    // No closing STYLE tag stands at or after this element.
    std::size_t noSheetCloseFrom_ = std::string::npos;
};

RewriteCounts PageRewriter::Run(ElementList& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        tag_t& element = elements[i];
        if (!element.IsTag)
            continue;
        const std::string name = UpperName(element.Text);
        if (name == "STYLE"sv) {
            if (i + 1 == elements.size())
                throw EHtmlRewriteError("a STYLE tag ends the page");
            const std::size_t end = SheetEnd(elements, i + 1);
            for (std::size_t k = i + 1; k < end; ++k)
                StyleElement(elements[k]);
            TagRule(element, name);
            i = end - 1; // the style sheet has been rewritten already
            continue;
        }
        TagRule(element, name);
    }
    if (report_ && settings_.Info_About_Parsing)
        report_(FormatMessage(FmtFileTagsChanged, item_.PakName, counts_.Entries, counts_.Changes));
    return counts_;
}

// The style sheet after a STYLE tag is everything up to the closing STYLE
// tag, however the scanner has cut it: "<style>", a line break and a
// comment holding the sheet are three elements, and a ">" inside the
// comment cuts it once more. Without a closing tag only the element right
// after the STYLE tag is taken for the sheet. Returns the element after
// the sheet.
std::size_t PageRewriter::SheetEnd(const ElementList& elements, std::size_t first) {
    if (first < noSheetCloseFrom_)
        for (std::size_t k = first; k < elements.size(); ++k)
            if (elements[k].IsTag && IsNamed(elements[k].Text, "/STYLE"))
                return k;
    noSheetCloseFrom_ = std::min(noSheetCloseFrom_, first);
    return first + 1;
}

// One element of a style sheet. A tag there is normally the comment that
// hides the sheet from old browsers; it is kept whole, comment brackets
// included, with its declarations rewritten, and becomes a text run.
// (Rewriting only the comment's entries and dropping its brackets would
// leave a stray "--" in the page, lose a sheet written without blanks, and
// swallow an immediate "</style>".) A sheet is not an attribute value: the
// quotes at its ends are its own.
void PageRewriter::StyleElement(tag_t& element) const {
    if (!element.IsTag) {
        element.Text = RewriteStyleDeclarations(element.Text, item_, report_);
        return;
    }
    std::string written;
    SerializeTag(element, written);
    const std::string_view inside = std::string_view(written).substr(1, written.size() - 2);
    tag_t run;
    run.Text = '<' + RewriteStyleDeclarations(inside, item_, report_) + '>';
    element = std::move(run);
}

void PageRewriter::TagRule(tag_t& tag, const std::string& name) {
    if (name == "META"sv && settings_.Parser_dometas) {
        RefreshRule(tag);
        return;
    }
    if (!tag.Attributes)
        return;
    const std::string_view linkAttribute = LinkAttributeOf(name);
    for (val_t& entry : *tag.Attributes) {
        if (entry.AttrName.empty() && entry.AttrValue.empty())
            continue;
        ++counts_.Entries;
        if (!tag.Parsed || entry.AttrName.empty())
            continue;
        if (IsNamed(entry.AttrName, "STYLE"))
            entry.AttrValue = RewriteStyleText(entry.AttrValue, item_, report_);
        else if (IsNamed(entry.AttrName, linkAttribute) && !entry.AttrValue.empty())
            LinkValue(entry.AttrValue);
    }
}

// A link value is written back in double quotes. A single-quoted value
// that RewriteLink leaves as it is (an absolute URL, a script) keeps its
// single quotes and gets no double quotes around them: enclosed in both,
// the quotes would become part of the link the browser follows.
void PageRewriter::LinkValue(std::string& value) {
    std::string_view link = value;
    const bool doubleQuoted = link.front() == '"';
    if (doubleQuoted)
        link.remove_prefix(1);
    if (link.empty()) {
        value.clear();
        return;
    }
    if (link.back() == '"')
        link.remove_suffix(1);
    ++counts_.Changes;
    const std::string rewritten = RewriteLink(link, item_, report_);
    if (!doubleQuoted && rewritten == link && IsSingleQuoted(link)) {
        value = rewritten;
        return;
    }
    std::string quoted;
    quoted.reserve(rewritten.size() + 2);
    quoted += '"';
    quoted += rewritten;
    quoted += '"';
    value = std::move(quoted);
}

// <META HTTP-EQUIV="Refresh" CONTENT="5; URL=next.htm">: the target after
// "URL=" is a link like any other.
void PageRewriter::RefreshRule(tag_t& tag) {
    if (!tag.Attributes)
        return;
    std::vector<val_t>& entries = *tag.Attributes;
    const auto isRefresh = [](const val_t& v) {
        return IsNamed(v.AttrName, "HTTP-EQUIV") &&
               UpperText(v.AttrValue).find("REFRESH") != std::string::npos;
    };
    if (std::none_of(entries.begin(), entries.end(), isRefresh))
        return;
    const auto content = std::find_if(entries.begin(), entries.end(), [](const val_t& v) {
        return IsNamed(v.AttrName, "CONTENT");
    });
    if (content == entries.end())
        return;

    // A single-quoted value is read like a double-quoted one; the new value
    // is written in double quotes either way.
    std::string_view value = content->AttrValue;
    const bool quoted = value.starts_with('"') || value.starts_with('\'');
    const char closingQuote = quoted ? value.front() : '"';
    if (quoted)
        value.remove_prefix(1);
    const std::size_t semicolon = value.find(';');
    std::string_view delay = value.substr(0, semicolon);
    // Without a ";" the delay runs to the end and would carry the closing
    // quote into the middle of the new value.
    if (quoted && semicolon == std::string_view::npos && delay.ends_with(closingQuote))
        delay.remove_suffix(1);

    std::size_t pos = std::min(semicolon, value.size());
    while (pos + 3 < value.size()) {
        const std::string_view three = value.substr(pos, 3);
        if (UpperText(three) == "URL"sv)
            break;
        ++pos;
    }
    std::string_view target = value.substr(std::min(pos, value.size()));
    const std::size_t equals = target.find('=');
    target = equals == std::string_view::npos ? std::string_view() : target.substr(equals);
    target = TrimBlanks(target);
    if (target.starts_with('='))
        target.remove_prefix(1);
    target = TrimBlanks(target);
    if (target.ends_with(closingQuote))
        target.remove_suffix(1);
    target = TrimBlanks(target);

    ++counts_.Changes;
    // Always quoted: the blank after ";" would end an unquoted value and
    // leave the refresh without its target.
    content->AttrValue =
        '"' + std::string(delay) + "; URL=" + RewriteLink(target, item_, report_) + '"';
}

// Written beside the target first and renamed over it, so that a failed
// write never leaves a cut-off copy under the final name; whatever is not
// a regular file at that name is left alone.
bool WriteWholeFile(const std::filesystem::path& target, std::string_view text,
                    std::string& error) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileWriteResult written = WriteFileAtomically(target.string(), {bytes, text.size()});
    if (written.Status == FileWriteStatus::Written)
        return true;
    error = "Cannot write \"" + target.string() + "\": " + written.Error;
    return false;
}

void SaveDebugCopy(std::string_view text, const TSoubor& item, Notifier& notifier) {
    if (item.Source.empty())
        return; // made in memory: there is no folder to put the copy in
    std::string error;
    if (WriteWholeFile(DebugCopyPath(item.Source), text, error))
        return;
    notifier.Show(kDebugSaveCaption, MsgDebugSaveError, MsgIcon::Error);
    notifier.Show(MsgErrorCaption, error, MsgIcon::Error);
}

} // namespace

RewriteCounts RewriteLinks(ElementList& elements, const TSoubor& item,
                           const TProgramSettings& settings, const RewriteReport& report) {
    return PageRewriter(item, settings, report).Run(elements);
}

RewriteResult RewriteHtmlText(std::string_view text, const TSoubor& item,
                              const TProgramSettings& settings, const RewriteReport& report) {
    RewriteResult result;
    try {
        ElementList elements = ScanHtml(text);
        result.Counts = RewriteLinks(elements, item, settings, report);
        result.Text = SerializeHtml(elements);
        FreeElements(elements);
    } catch (const std::exception& e) {
        result.Failed = true;
        result.Error = e.what();
        result.Counts = {};
        result.Text = std::string(text);
    }
    return result;
}

RewriteResult RewriteHtmlForPakName(std::string_view text, const std::string& pakName,
                                    const TProgramSettings& settings) {
    TSoubor item;
    item.PakName = pakName;
    return RewriteHtmlText(text, item, settings);
}

void RewriteHtml(Bytes& content, const TSoubor& item, const TProgramSettings& settings,
                 Notifier& notifier, const RewriteReport& report) {
    const std::string source(content.begin(), content.end());
    Bytes().swap(content);
    const RewriteResult result = RewriteHtmlText(source, item, settings, report);
    if (result.Failed)
        notifier.Show(MsgErrorCaption, MsgParserError, MsgIcon::Error);
    content.assign(result.Text.begin(), result.Text.end());
    if (settings.Parser_debugsave)
        SaveDebugCopy(result.Text, item, notifier);
}

std::string DebugCopyPath(const std::string& source) {
    const std::filesystem::path path(source);
    return (path.parent_path() / ("VLMOD_" + path.filename().string())).string();
}
