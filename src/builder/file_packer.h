// The work done for one item of the work list, on one of the build's
// threads: get its content (disk file or generated skin data), rewrite it
// when it is an HTML page, compress it. Everything the item has to say (log
// lines, message boxes of the rewriter) is recorded in the result and told
// by the build in work-list order, so the log does not depend on the number
// of threads.
#pragma once

#include "model/bz_stream.h"
#include "model/notifier.h"
#include "model/project_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The largest file a package can hold: its sizes are 32-bit.
inline constexpr std::uint64_t kMaxPackedFileSize = 0xFFFFFFFFu;

// A message box asked for while the item was packed, shown later.
struct DeferredNotice {
    std::string caption;
    std::string text;
    MsgIcon icon = MsgIcon::None;
};

// Records message boxes instead of showing them. Questions cannot wait, so
// none is expected here; one is recorded as a notice and answered with the
// safe choice (No, Cancel or Ok).
class DeferredNotifier : public Notifier {
public:
    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override;
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override;
    std::vector<DeferredNotice> notices;
};

// Rewrites the links of an HTML page in place. `report` receives the
// rewriter's log lines, `notifier` its message boxes.
using HtmlRewriteFn = std::function<void(Bytes& content, const TSoubor& item,
                                         std::vector<std::string>& report, Notifier& notifier)>;
using ResourceFn = std::function<std::optional<Bytes>(const std::string& name)>;

// What every item of one build shares; read-only while items are packed.
struct PackContext {
    std::string genIniName;     // Window.GenIniName
    std::string genIniText;     // Window.GenIniText
    std::string genSkinBmpName; // Window.GenSkinBmpName
    bool allowParser = true;    // Allow_parser
    HtmlRewriteFn rewriteHtml;  // used when allowParser is on
    ResourceFn packedResource;  // LoadPackedResource, for "STDSKIN"
};

struct PackedFile {
    enum class State {
        Packed,           // stream holds the compressed content
        Missing,          // the disk file vanished since it was collected
        NotRegular,       // it is no longer a regular file; never read
        EmptyFile,        // a disk file of length 0
        EmptyIni,         // the generated skin INI text is empty
        EmptySkinPicture, // the standard skin picture could not be loaded
        BadOutput,        // compression gave nothing
    };
    State state = State::Packed;
    std::uint64_t sourceBytes = 0; // length read from disk (source total)
    std::uint64_t size = 0;        // length before compression, after rewriting
    Bytes stream;
    std::vector<std::string> report; // the rewriter's log lines
    std::vector<DeferredNotice> notices;
};

// Packs one item. Each thread that calls it keeps the compressor's work
// arrays while it lives. Throws (std::runtime_error with the file and the
// reason) when a file exists but cannot be opened or read, and
// EBZCompressionError when compression fails.
PackedFile PackItem(const TSoubor& item, const PackContext& context);
