#include "model/body_codec.h"
#include "model/project_file.h"
#include "model/record_layout.h"
#include "texts/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The fewest body bytes a record can take: four empty strings and the
// size for a file, an empty name and two counts for a folder. Counts are
// checked against them before anything is allocated for the records.
constexpr std::size_t kMinFileRecord = 4 * 4 + 4;
constexpr std::size_t kMinFolderRecord = 3 * 4;

std::uint32_t GetU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// A file in the sense of the missing-file list: something that is there
// and is not a folder.
bool FileExistsAt(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

[[noreturn]] void Fail(const std::string& name, const std::string& problem) {
    throw EProjectFileError(name + ": " + problem);
}

// The stored size of the compressed data and what the file holds after
// its fixed part, each named for what it counts.
[[noreturn]] void FailCutShort(const std::string& name, std::uint64_t stored,
                               std::uint64_t held) {
    Fail(name, "the file is cut short: its compressed project data should take " +
                   std::to_string(stored) + " bytes after the first " +
                   std::to_string(vlp::kBodyOffset) + " bytes (header and settings), but " +
                   std::to_string(held) + " bytes follow them");
}

void ShowError(Notifier& notifier, const std::string& text) {
    notifier.Show(MsgErrorCaption, text, MsgIcon::Error);
}

// The checks of the 45-byte header, in their order; each failure is told
// to the user.
bool HeaderAccepted(const std::uint8_t* header, Notifier& notifier) {
    // A version word that repeats the magic marks a damaged header of this
    // format rather than another version: it passes the first check and
    // is refused as a header mismatch.
    const std::uint32_t magicWord = GetU32(reinterpret_cast<const std::uint8_t*>(vlp::kMagic));
    const std::uint32_t version = GetU32(header + vlp::kVersionOffset);
    if (version != vlp::kVersion && version != magicWord) {
        ShowError(notifier, MsgOtherVersion);
        return false;
    }
    if (std::memcmp(header, vlp::kMagic, 4) != 0 || version != vlp::kVersion) {
        ShowError(notifier, MsgHeaderMismatch);
        return false;
    }
    if (GetU32(header + vlp::kMethodOffset) != vlp::kMethodBzip2) {
        ShowError(notifier, MsgBadCompression);
        return false;
    }
    return true;
}

// Reads the fixed part (the first `size` bytes of the file, at most
// kBodyOffset of them) into `work`; gives the stored body size, or
// nothing when the user has been told why the file is refused.
std::optional<std::uint32_t> ReadFixedPart(const std::uint8_t* data, std::size_t size,
                                           const std::string& name, Notifier& notifier,
                                           TVLProject& work) {
    if (size < vlp::kHeaderSize)
        Fail(name, "the file ends after " + std::to_string(size) + " bytes, inside its " +
                       std::to_string(vlp::kHeaderSize) + "-byte header");
    if (!HeaderAccepted(data, notifier))
        return std::nullopt;
    if (size < vlp::kBodyOffset)
        Fail(name, "the file ends after " + std::to_string(size) +
                       " bytes, inside the viewer and window settings");
    work.ViewerOptions = DecodeViewerOptions(data + vlp::kViewerOptionsOffset);
    work.WindowBlock() = DecodeWindowBlock(data + vlp::kWindowBlockOffset);
    const std::uint32_t stored = GetU32(data + vlp::kBodySizeOffset);
    if (stored < vlp::kMinBodySize) {
        ShowError(notifier, MsgBadDataSize);
        return std::nullopt;
    }
    return stored;
}

class TreeReader {
public:
    explicit TreeReader(BodyReader& body) : body_(body) {}

    // One folder record with everything below it; nothing when a string
    // or count runs past the body or the folders nest too deep.
    std::unique_ptr<TDirData> Folder(TDirData* parent, int depth) {
        if (depth > vlp::kMaxFolderDepth)
            return nullptr;
        auto dir = std::make_unique<TDirData>();
        dir->Parent = parent;
        std::uint32_t dirs = 0;
        std::uint32_t files = 0;
        if (!body_.String(dir->Name) || !body_.U32(dirs) || !body_.U32(files))
            return nullptr;
        const std::uint64_t least =
            std::uint64_t{dirs} * kMinFolderRecord + std::uint64_t{files} * kMinFileRecord;
        if (least > body_.Remaining())
            return nullptr;
        records_ += std::uint64_t{dirs} + files;
        if (records_ > vlp::kMaxRecords)
            return nullptr;
        if (files > 0) {
            dir->Files.emplace().reserve(files);
            for (std::uint32_t i = 0; i < files; ++i)
                if (!File(*dir))
                    return nullptr;
        }
        if (dirs > 0) {
            dir->Dirs.emplace().reserve(dirs);
            for (std::uint32_t i = 0; i < dirs; ++i) {
                auto sub = Folder(dir.get(), depth + 1);
                if (!sub)
                    return nullptr;
                dir->AddDir(std::move(sub));
            }
        }
        return dir;
    }

private:
    bool File(TDirData& dir) {
        auto entry = std::make_unique<TFileData>();
        if (!body_.String(entry->Name) || !body_.String(entry->Path) ||
            !body_.String(entry->Added) || !body_.String(entry->Date) || !body_.I32(entry->Size))
            return false;
        // No entry without a name or a disk file: a run of such records is
        // what a bomb of empty bytes decodes to.
        if (entry->Name.empty() || entry->Path.empty())
            return false;
        dir.AddFile(std::move(entry));
        return true;
    }

    BodyReader& body_;
    std::uint64_t records_ = 1; // the root
};

// A folder's files, then its subfolders, each in turn.
void CollectMissing(const TDirData& dir, std::vector<TFileData*>& missing) {
    if (dir.Files)
        for (const auto& file : *dir.Files)
            if (file && !FileExistsAt(file->Path))
                missing.push_back(file.get());
    if (dir.Dirs)
        for (const auto& sub : *dir.Dirs)
            if (sub)
                CollectMissing(*sub, missing);
}

// The decompressed body into `work`; false when it is too short, or its
// strings or tree run past its end.
bool ReadBody(const Bytes& body, bool hasTree, TVLProject& work) {
    if (body.size() < vlp::kMinBodySize)
        return false;
    BodyReader r(body.data(), body.size());
    for (std::string* s : {&work.ProjName, &work.FirstShownDiskPath, &work.FirstShownPakPath,
                           &work.UserDllDiskPath, &work.UserDllPakPath})
        if (!r.String(*s))
            return false;
    for (int band = 0; band < kSkinBands; ++band)
        if (!r.String(work.Window.SkinIniDisk[band]) || !r.String(work.Window.SkinIniPak[band]))
            return false;
    for (std::string* s : {&work.Window.Caption, &work.Window.StartWidth, &work.Window.StartHeight,
                           &work.Texts.ExitAsk, &work.Texts.GroupName, &work.Texts.ScrollInfo,
                           &work.Texts.HotspotOverSnd, &work.Texts.HotspotClickSnd})
        if (!r.String(*s))
            return false;
    if (!hasTree) {
        work.Root = std::make_unique<TDirData>();
        return true;
    }
    work.Root = TreeReader(r).Folder(nullptr, 0);
    return work.Root != nullptr;
}

// Everything after the fixed part: decompresses the stored body, reads
// it, and hands the result over only when all of it was read.
bool Finish(Bytes& packed, bool hasTree, const std::string& name, std::size_t maxBody,
            TVLProject& work, TVLProject& project) {
    Bytes body;
    try {
        body = DecompressMeasured(packed.data(), packed.size(), maxBody);
    } catch (const EBZDecompressionError& e) {
        Fail(name, std::string("the project data is damaged: ") + e.what());
    }
    Bytes().swap(packed);
    if (!ReadBody(body, hasTree, work))
        return false;
    project = std::move(work);
    return true;
}

// Reads up to `size` bytes; fewer only at the end of the file.
std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t size, const std::string& path) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(path, std::strerror(errno));
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

struct FdCloser {
    int fd;
    ~FdCloser() { close(fd); }
};

} // namespace

std::vector<TFileData*> MissingFilesOf(const TVLProject& project) {
    std::vector<TFileData*> missing;
    if (project.Root)
        CollectMissing(*project.Root, missing);
    return missing;
}

bool ReadProjectImage(TVLProject& project, const std::uint8_t* data, std::size_t size,
                      const std::string& name, Notifier& notifier, std::size_t maxBody,
                      const TProjDef& defaults) {
    TVLProject work;
    ResetProject(work, defaults);
    const auto stored = ReadFixedPart(data, std::min(size, vlp::kBodyOffset), name, notifier, work);
    if (!stored)
        return false;
    if (size - vlp::kBodyOffset < *stored)
        FailCutShort(name, *stored, size - vlp::kBodyOffset);
    Bytes packed(data + vlp::kBodyOffset, data + vlp::kBodyOffset + *stored);
    return Finish(packed, data[vlp::kTreeFlagOffset] != 0, name, maxBody, work, project);
}

bool ReadProjectImage(TVLProject& project, std::vector<TFileData*>& missing,
                      const std::uint8_t* data, std::size_t size, const std::string& name,
                      Notifier& notifier, std::size_t maxBody, const TProjDef& defaults) {
    if (!ReadProjectImage(project, data, size, name, notifier, maxBody, defaults))
        return false;
    missing = MissingFilesOf(project);
    return true;
}

bool ReadProjectFile(TVLProject& project, const std::string& path, Notifier& notifier,
                     const TProjDef& defaults) {
    if (!FileExistsAt(path))
        return false;
    // Without O_NONBLOCK opening a named pipe waits for a writer that may
    // never come; only a regular file is read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        Fail(path, std::strerror(errno));
    const FdCloser closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Fail(path, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        Fail(path, "not a regular file");

    TVLProject work;
    ResetProject(work, defaults);
    std::uint8_t fixed[vlp::kBodyOffset];
    const std::size_t got = ReadUpTo(fd, fixed, sizeof fixed, path);
    const auto stored = ReadFixedPart(fixed, got, path, notifier, work);
    if (!stored)
        return false;
    // The file's length bounds what is allocated, not the size it claims.
    const std::uint64_t held = st.st_size > static_cast<off_t>(vlp::kBodyOffset)
                                   ? static_cast<std::uint64_t>(st.st_size) - vlp::kBodyOffset
                                   : 0;
    if (held < *stored)
        FailCutShort(path, *stored, held);
    Bytes packed(*stored);
    if (ReadUpTo(fd, packed.data(), packed.size(), path) != packed.size())
        Fail(path, "the file ended while its project data was read");
    return Finish(packed, fixed[vlp::kTreeFlagOffset] != 0, path, vlp::kMaxBodySize, work, project);
}

bool ReadProjectFile(TVLProject& project, std::vector<TFileData*>& missing, const std::string& path,
                     Notifier& notifier, const TProjDef& defaults) {
    if (!ReadProjectFile(project, path, notifier, defaults))
        return false;
    missing = MissingFilesOf(project);
    return true;
}
