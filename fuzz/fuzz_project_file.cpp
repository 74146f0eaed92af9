// Project reader over arbitrary file images: it must refuse or open them
// without reading outside the input, crashing or allocating without
// bound, and whatever it opens must be a well-formed tree.
#include "model/project_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

class SilentNotifier : public Notifier {
public:
    void Show(const std::string&, const std::string&, MsgIcon) override {}
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::Cancel;
    }
};

// Small bodies keep every input fast; the limit itself is what is tested.
constexpr std::size_t kFuzzMaxBody = 1 << 20;

void Require(bool ok) {
    if (!ok)
        std::abort();
}

void CheckTree(const TDirData& dir, std::size_t& files) {
    if (dir.Files)
        for (const auto& f : *dir.Files) {
            Require(f && f->Dir == &dir);
            ++files;
        }
    if (dir.Dirs)
        for (const auto& d : *dir.Dirs) {
            Require(d && d->Parent == &dir);
            CheckTree(*d, files);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TProjDef defaults = [] {
        TProjDef d;
        InitProgramDefaults(d);
        return d;
    }();
    SilentNotifier notifier;
    TVLProject project;
    std::vector<TFileData*> missing;
    try {
        if (!ReadProjectImage(project, missing, data, size, "fuzz.vlp", notifier, kFuzzMaxBody,
                              defaults))
            return 0;
    } catch (const EProjectFileError&) {
        return 0;
    }
    Require(project.Root && project.Root->Parent == nullptr);
    std::size_t files = 0;
    CheckTree(*project.Root, files);
    Require(missing.size() <= files);
    for (const TFileData* f : missing)
        Require(f && f->Dir);
    return 0;
}
