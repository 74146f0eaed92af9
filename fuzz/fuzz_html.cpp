// Scanning must account for every input byte in order (text runs byte for
// byte, each tag from its "<" to the first ">"), writing a tag back may
// only change its blanks and lone "=" signs, and rewriting must come back
// with some text for any page: the page itself when it cannot be rewritten.
#include "html/html_scanner.h"
#include "html/link_rewriter.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckScanCoversInput(std::string_view input, const ElementList& list) {
    std::size_t pos = 0;
    bool lastWasText = false;
    for (const tag_t& e : list) {
        if (!e.IsTag) {
            Require(!e.Text.empty() && !lastWasText);
            Require(input.substr(pos, e.Text.size()) == e.Text);
            pos += e.Text.size();
        } else {
            Require(pos < input.size() && input[pos] == '<');
            const std::size_t close = input.find('>', pos + 1);
            Require(close != std::string_view::npos && close > pos + 1);
            Require(input.substr(pos + 1, close - pos - 1).find(e.Text) != std::string_view::npos);
            pos = close + 1;
        }
        lastWasText = !e.IsTag;
    }
    Require(pos == input.size());
}

// A tag's bytes without blanks and "=": writing a tag back may change its
// blanks and drop an "=" that joins nothing, but never loses, adds or
// reorders anything else.
std::string Essence(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!IsHtmlBlank(c) && c != '=')
            out += c;
    return out;
}

void CheckTagsKeepTheirBytes(std::string_view input, const ElementList& list) {
    std::size_t pos = 0;
    for (const tag_t& e : list) {
        if (!e.IsTag) {
            pos += e.Text.size();
            continue;
        }
        const std::size_t close = input.find('>', pos + 1);
        std::string written;
        SerializeTag(e, written);
        Require(Essence(written) == "<" + Essence(input.substr(pos + 1, close - pos - 1)) + ">");
        pos = close + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the settings and the page's folder.
    const std::uint8_t flags = data[0];
    const std::string_view html(reinterpret_cast<const char*>(data + 1), size - 1);

    ElementList list = ScanHtml(html);
    CheckScanCoversInput(html, list);
    CheckTagsKeepTheirBytes(html, list);
    FreeElements(list);
    Require(list.empty());

    TProgramSettings settings;
    settings.Parser_dometas = (flags & 1) != 0;
    settings.Info_About_Parsing = (flags & 2) != 0;
    const char* const folders[] = {"PAGE.HTM", "SUB\\PAGE.HTM", "A\\B\\C\\PAGE.HTM", "\\X\\P.HTM"};
    TSoubor item;
    item.PakName = folders[(flags >> 2) & 3];
    std::string lastLine;
    const RewriteResult r =
        RewriteHtmlText(html, item, settings, [&](const std::string& line) { lastLine = line; });
    if (r.Failed)
        Require(r.Text == html);
    else if (settings.Info_About_Parsing)
        Require(lastLine == FormatMessage(FmtFileTagsChanged, item.PakName, r.Counts.Entries,
                                          r.Counts.Changes));
    return 0;
}
