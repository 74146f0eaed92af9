#include "builder/file_packer.h"

#include "builder/work_list.h"
#include "texts/build_texts.h"
#include "texts/message_format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

void DeferredNotifier::Show(const std::string& caption, const std::string& text, MsgIcon icon) {
    notices.push_back({caption, text, icon});
}

MsgAnswer DeferredNotifier::Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                                MsgButtons buttons) {
    notices.push_back({caption, text, icon});
    return SafeAnswer(buttons);
}

namespace {

class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void ReadFailure(const std::string& path, int error) {
    throw std::runtime_error("Cannot read file " + path + ": " + std::strerror(error));
}

// Reads a disk file whole. The file is opened without blocking and checked
// with fstat before any read, so a FIFO or device that took the place of a
// collected file is never read.
void ReadDiskFile(const TSoubor& item, PackedFile& result, Bytes& content) {
    const std::string& path = item.Source;
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.state = PackedFile::State::Missing;
            return;
        }
        ReadFailure(path, errno);
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        ReadFailure(path, errno);
    if (!S_ISREG(st.st_mode)) {
        result.state = PackedFile::State::NotRegular;
        return;
    }
    // The format records sizes in 32 bits: a bigger file is refused by its
    // size on disk, before a byte of it is read into memory.
    if (static_cast<std::uint64_t>(st.st_size) > kMaxPackedFileSize)
        throw std::runtime_error(FormatMessage(TextFileTooBig(), item.PakName));
    // A file that grows while it is read is taken as long as it was.
    content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(file.get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ReadFailure(path, errno);
        }
        if (n == 0)
            break; // it shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    if (content.empty())
        result.state = PackedFile::State::EmptyFile;
    result.sourceBytes = content.size();
}

Bytes GeneratedContent(const TSoubor& item, const PackContext& context, PackedFile& result) {
    if (item.PakName == context.genIniName) {
        if (context.genIniText.empty())
            result.state = PackedFile::State::EmptyIni;
        return Bytes(context.genIniText.begin(), context.genIniText.end());
    }
    std::optional<Bytes> picture;
    if (context.packedResource)
        picture = context.packedResource("STDSKIN");
    if (!picture || picture->empty()) {
        result.state = PackedFile::State::EmptySkinPicture;
        return {};
    }
    return std::move(*picture);
}

// Only items without a disk source are made in memory: a project file that
// happens to carry a generated name is still read from disk.
bool IsGenerated(const TSoubor& item, const PackContext& context) {
    if (!item.Source.empty())
        return false;
    return (!context.genIniName.empty() && item.PakName == context.genIniName) ||
           (!context.genSkinBmpName.empty() && item.PakName == context.genSkinBmpName);
}

} // namespace

PackedFile PackItem(const TSoubor& item, const PackContext& context) {
    PackedFile result;
    Bytes content;
    if (IsGenerated(item, context))
        content = GeneratedContent(item, context, result);
    else
        ReadDiskFile(item, result, content);
    if (result.state != PackedFile::State::Packed)
        return result;

    if (context.allowParser && context.rewriteHtml && IsRewrittenHtmlName(item.PakName)) {
        DeferredNotifier notices;
        context.rewriteHtml(content, item, result.report, notices);
        result.notices = std::move(notices.notices);
    }
    result.size = content.size();
    // Items are packed on the build's thread and its helpers; each thread
    // keeps its compressor's work arrays for the next item and frees them
    // when it ends.
    thread_local BzWorkspace workspace;
    result.stream = CompressBuffer(content.data(), content.size(), &workspace);
    if (result.stream.empty())
        result.state = PackedFile::State::BadOutput;
    return result;
}
