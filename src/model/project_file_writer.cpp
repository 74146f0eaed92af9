#include "model/atomic_file.h"
#include "model/body_codec.h"
#include "model/project_file.h"
#include "model/record_layout.h"
#include "texts/messages.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {

bool WriteFolder(BodyWriter& w, const TDirData& dir, int depth, std::uint64_t& records) {
    if (depth > vlp::kMaxFolderDepth)
        return false;
    // Empty slots are not entries; the counts cover real ones only.
    auto countReal = [](const auto& list) {
        std::uint32_t n = 0;
        if (list)
            for (const auto& p : *list)
                n += p != nullptr;
        return n;
    };
    records += std::uint64_t{countReal(dir.Dirs)} + countReal(dir.Files);
    if (records > vlp::kMaxRecords)
        return false;
    w.String(dir.Name);
    w.U32(countReal(dir.Dirs));
    w.U32(countReal(dir.Files));
    // The reader refuses records without a name or a disk file; a tree
    // holding one is not saved rather than saved unreadable.
    if (dir.Files)
        for (const auto& f : *dir.Files)
            if (f && (f->Name.empty() || f->Path.empty()))
                return false;
    if (dir.Files)
        for (const auto& f : *dir.Files)
            if (f) {
                w.String(f->Name);
                w.String(f->Path);
                w.String(f->Added);
                w.String(f->Date);
                w.I32(f->Size);
            }
    if (dir.Dirs)
        for (const auto& d : *dir.Dirs)
            if (d && !WriteFolder(w, *d, depth + 1, records))
                return false;
    return true;
}

// "The folder part of the path is an existing folder"; a bare file name
// has no folder part and counts as a missing folder.
bool FolderOfPathExists(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void PutU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The whole file: the fixed part followed by the compressed body.
Bytes FileImage(const TVLProject& project, const Bytes& packed) {
    Bytes image(vlp::kBodyOffset + packed.size(), 0);
    std::memcpy(image.data(), vlp::kMagic, 4);
    PutU32(&image[vlp::kVersionOffset], vlp::kVersion);
    image[vlp::kTreeFlagOffset] = project.Root ? 1 : 0;
    PutU32(&image[vlp::kMethodOffset], vlp::kMethodBzip2);
    const ViewerOptionsBytes options = EncodeViewerOptions(project.ViewerOptions);
    std::memcpy(&image[vlp::kViewerOptionsOffset], options.data(), options.size());
    const WindowBlockBytes window = EncodeWindowBlock(project.WindowBlock());
    std::memcpy(&image[vlp::kWindowBlockOffset], window.data(), window.size());
    PutU32(&image[vlp::kBodySizeOffset], static_cast<std::uint32_t>(packed.size()));
    if (!packed.empty())
        std::memcpy(&image[vlp::kBodyOffset], packed.data(), packed.size());
    return image;
}

// The 21 strings, then the root's folder record when there is a root.
bool WriteBody(BodyWriter& w, const TVLProject& p) {
    for (const std::string* s : {&p.ProjName, &p.FirstShownDiskPath, &p.FirstShownPakPath,
                                 &p.UserDllDiskPath, &p.UserDllPakPath})
        w.String(*s);
    for (int band = 0; band < kSkinBands; ++band) {
        w.String(p.Window.SkinIniDisk[band]);
        w.String(p.Window.SkinIniPak[band]);
    }
    for (const std::string* s : {&p.Window.Caption, &p.Window.StartWidth, &p.Window.StartHeight,
                                 &p.Texts.ExitAsk, &p.Texts.GroupName, &p.Texts.ScrollInfo,
                                 &p.Texts.HotspotOverSnd, &p.Texts.HotspotClickSnd})
        w.String(*s);
    std::uint64_t records = 1; // the root
    return !p.Root || WriteFolder(w, *p.Root, 0, records);
}

// The compressed body, or nothing when it cannot be made: a tree too deep
// or a body too large to read back, no memory, or a compressor failure.
// Writing a file that would not open again (the body size 0 of such a
// failure) helps nobody.
std::optional<Bytes> PackedBody(const TVLProject& project) {
    try {
        const std::optional<Bytes> body = EncodeProjectBody(project);
        if (!body)
            return std::nullopt;
        Bytes packed = CompressBuffer(body->data(), body->size());
        if (packed.size() > UINT32_MAX)
            return std::nullopt;
        return packed;
    } catch (const EBZCompressionError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Bytes> EncodeProjectBody(const TVLProject& project) {
    // A counting pass first: the buffer is allocated once at its final
    // size instead of being copied as it grows.
    BodyWriter measure(nullptr);
    if (!WriteBody(measure, project) || measure.Size() > vlp::kMaxBodySize)
        return std::nullopt;
    Bytes body;
    body.reserve(measure.Size());
    BodyWriter w(&body);
    WriteBody(w, project);
    return body;
}

ProjectSaveResult WriteProjectFile(const TVLProject& project, const std::string& path,
                                   Notifier& notifier) {
    if (!FolderOfPathExists(path))
        return {ProjectSaveStatus::FolderMissing, {}};
    const std::optional<Bytes> packed = PackedBody(project);
    if (!packed) {
        notifier.Show(MsgBewareCaption, MsgSavePrepareError, MsgIcon::Warning);
        return {ProjectSaveStatus::PrepareFailed, {}};
    }
    const FileWriteResult written = WriteFileAtomically(path, FileImage(project, *packed));
    switch (written.Status) {
    case FileWriteStatus::Written:
        return {};
    case FileWriteStatus::DiskFull:
        return {ProjectSaveStatus::DiskFull, written.Error};
    case FileWriteStatus::Failed:
        break;
    }
    return {ProjectSaveStatus::WriteFailed, written.Error};
}
