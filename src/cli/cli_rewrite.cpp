/*
 * Implements the rewrite command, which prints a local HTML page as the link rewriter turns it
 * when stored under a given name inside a publication. RunRewrite normalises that name, reads the
 * page whole through ReadPage, loads the stored program settings and passes all three to
 * RewriteHtmlForPakName. The resulting text always goes to standard output; a failed rewrite adds
 * a message on standard error and exits with 1.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"

#include "html/link_rewriter.h"
#include "model/program_settings.h"
#include "model/text_case.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

const char kUsage[] =
    "Usage: tomebind3-cli rewrite --pak-name NAME FILE\n"
    "\n"
    "Prints FILE as the link rewriter turns it when it is packed under NAME\n"
    "(book\\texts\\page.htm; \"/\" works too), with the stored rewriter settings.\n";

// Pages are read whole; anything bigger is not a page.
constexpr std::uintmax_t kMaxPageSize = 256u << 20;

// Checks type and size before opening, so a folder or an oversized file fails with its own
// message. The error_code overloads do not throw; when file_size fails it returns the all-ones
// value, which is above the limit, so the "too big" message is given.
std::string ReadPage(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ECommandError(path + ": no such file");
    if (std::filesystem::file_size(path, error) > kMaxPageSize)
        throw ECommandError(path + ": too big for an HTML page");
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // Catches a stream left in a failed state other than end of file, such as one that could not
    // be opened.
    if (!in && !in.eof())
        throw ECommandError(path + ": cannot be read");
    return text;
}

} // namespace

int RunRewrite(const Args& args) {
    const ParsedArgs parsed = ParseArgs(args, {{"--pak-name", true}}, 1, 1);
    if (parsed.help) {
        std::cout << kUsage;
        return kExitOk;
    }
    // An absent option and an empty one are treated alike: both are usage errors, exit 2.
    std::string pakName = parsed.Value("--pak-name").value_or("");
    if (pakName.empty())
        throw EUsageError("rewrite needs the name inside the publication: --pak-name NAME");
    // The builder hands the rewriter upper-case names with "\" between folders.
    std::replace(pakName.begin(), pakName.end(), '/', '\\');
    pakName = ToUpperText(pakName);
    const std::string page = ReadPage(parsed.positional[0]);
    // An empty language keeps the stored one; the defaults and stored settings fill
    // ProgramSettings before the rewriter reads it.
    LoadCliSettings("");
    const RewriteResult result = RewriteHtmlForPakName(page, pakName, ProgramSettings);
    // Flushed before anything goes to standard error, so the page text comes before the error
    // message when both streams share a terminal.
    std::cout << result.Text << std::flush;
    if (result.Failed) {
        std::cerr << "tomebind3-cli: " << parsed.positional[0]
                  << ": the page could not be rewritten and is shown unchanged: " << result.Error
                  << '\n';
        return kExitFailure;
    }
    return kExitOk;
}
