// Arbitrary bytes as the publication the viewer opens: the package is
// found and read the way the viewer does, then listed, its skin INI texts
// parsed and its names checked for extraction and link lookup. Anything
// but EPackageError or a decompression error escaping is a fault.
#include "model/bz_stream.h"
#include "package/extract_path.h"
#include "package/package_names.h"
#include "package/publication.h"
#include "package/publication_commands.h"
#include "viewer/link_target.h"
#include "viewer/page_taming.h"
#include "viewer/skin_layout.h"

#include <memory>
#include <sstream>
#include <stdexcept>

namespace {
// A small input may claim gigabytes; the fuzzer reads at most this much.
constexpr std::size_t kReadLimit = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const Publication p =
            Publication::FromSource(std::make_unique<MemorySource>(bytes), "input");
        std::ostringstream listing;
        ListPublication(p, listing);
        for (const TPakItem& item : p.Items()) {
            SafeRelativePath(item.Name);
            CandidateNames(item.Name, p.FirstPageName());
        }
        // Streaming reads stop at a budget, as a sink that has seen enough
        // would; the first page goes through the page taming.
        for (std::size_t i = 0; i < p.Items().size(); ++i) {
            std::size_t seen = 0;
            try {
                p.Stream(i, [&](const std::uint8_t*, std::size_t n) {
                    if ((seen += n) > kReadLimit)
                        throw std::length_error("enough");
                });
            } catch (const std::exception&) {
            }
        }
        if (const auto first = p.Find(p.FirstPageName())) {
            try {
                const std::vector<std::uint8_t> page = p.Read(*first, kReadLimit);
                TamePage(std::string(page.begin(), page.end()));
            } catch (const EPackageError&) {
            }
        }
        for (std::size_t band = pkg::kSkinIniUpTo800; band <= pkg::kSkinIniAbove1152; ++band) {
            const auto index =
                p.Find(PackageNameOf(p.String(static_cast<pkg::ViewerString>(band))));
            if (!index)
                continue;
            try {
                const std::vector<std::uint8_t> ini = p.Read(*index, kReadLimit);
                const skin::Layout layout = skin::ReadLayout(std::string(ini.begin(), ini.end()));
                skin::FrameParts(layout, 640, 480);
                for (const skin::Button& button : layout.buttons)
                    skin::Place(button.at, 640, 480);
            } catch (const EPackageError&) {
            } catch (const EBZDecompressionError&) {
            }
        }
    } catch (const EPackageError&) {
    }
    return 0;
}
