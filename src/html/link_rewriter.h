// Rewrites the links of one HTML page so that they resolve inside the
// publication: link attributes, refresh META tags, STYLE attributes and
// style sheets. The builder calls RewriteHtml for every HTML file it packs,
// the file viewer to show a page as it would be packed, the command line
// through RewriteHtmlForPakName. Nothing here keeps state between calls.
#pragma once

#include "html/html_scanner.h"
#include "html/path_rewriting.h"

#include "model/bz_stream.h"
#include "model/notifier.h"
#include "model/program_settings.h"
#include "model/project_model.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Attribute entries looked at, and links handed to RewriteLink.
struct RewriteCounts {
    int Entries = 0;
    int Changes = 0;
};

struct RewriteResult {
    std::string Text;
    RewriteCounts Counts;
    // The page could not be rewritten; Text is the source unchanged and
    // Error says why.
    bool Failed = false;
    std::string Error;
};

// Raised by RewriteLinks for a page it cannot rewrite.
class EHtmlRewriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rewrites the scanned page in place and, when "Info_About_Parsing" is on,
// reports the per-file line. Reads "Parser_dometas" and
// "Info_About_Parsing" from `settings`.
RewriteCounts RewriteLinks(ElementList& elements, const TSoubor& item,
                           const TProgramSettings& settings, const RewriteReport& report);

// Scans, rewrites and writes the page back. Never throws: a page that
// cannot be rewritten comes back unchanged with Failed set.
RewriteResult RewriteHtmlText(std::string_view text, const TSoubor& item,
                              const TProgramSettings& settings, const RewriteReport& report = {});

// The same for a page named `pakName` inside the package ("SUB\PAGE.HTM").
RewriteResult RewriteHtmlForPakName(std::string_view text, const std::string& pakName,
                                    const TProgramSettings& settings = {});

// The builder's entry: replaces `content` with the rewritten page. A page
// that cannot be rewritten is kept as it was and the parser error box is
// shown. With "Parser_debugsave" on, the result is also written beside
// item.Source as "VLMOD_" + its file name.
void RewriteHtml(Bytes& content, const TSoubor& item, const TProgramSettings& settings,
                 Notifier& notifier, const RewriteReport& report = {});

// Where the debug copy of the page read from `source` goes.
std::string DebugCopyPath(const std::string& source);
