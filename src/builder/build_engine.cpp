#include "builder/build_engine.h"

#include "builder/build_observer.h"
#include "builder/held_reports.h"
#include "builder/publication_output.h"
#include "builder/skin_ini.h"
#include "builder/viewer_strings.h"
#include "builder/work_list.h"
#include "builder/work_pool.h"
#include "html/link_rewriter.h"
#include "model/notifier.h"
#include "model/program_settings.h"
#include "model/resources.h"
#include "package/package_writer.h"
#include "texts/build_texts.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kFileGauge = 0;
constexpr int kOverallGauge = 1;
constexpr std::uint64_t kFormatLimit = kMaxPackedFileSize;
// How far packing may run ahead of the item the build is telling. A packed
// item waiting for its turn keeps only a few bytes (its stream is in the
// hunk already), so the margin only keeps every thread busy behind a slow
// item.
constexpr std::size_t kItemsAhead = 64;

// Every way a build can end early; unwinds to Run, which cleans up.
struct BuildEnded {
    BuildEnd end;
};

std::string NameWithoutFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::uint64_t SizeOnDisk(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Rewriting lengthens a page only where a link gains the page's folder
// path (and quotes). A link takes at least four bytes of the page
// ("src=" or "url("), so no page can hold more links than a quarter of its
// length.
std::uint64_t RewrittenSizeBound(std::uint64_t size, const std::string& pakName) {
    constexpr std::uint64_t kQuotesAndSeparators = 8;
    return size + (size / 4 + 1) * (pakName.size() + kQuotesAndSeparators);
}

unsigned WorkerCount(unsigned requested) {
    if (requested != 0)
        return requested;
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

class BuildEngine::BuildRun {
public:
    BuildRun(BuildEngine& engine, const std::string& output)
        : e_(engine), project_(engine.project_), log_(engine.observer_), output_(output),
          hunk_(engine.settings_.memory, hunkReports_, &hunkReports_) {}

    ~BuildRun() {
        FreeHunk();
        project_.Window.GenIniText.clear();
    }

    void Execute() {
        Prepare();
        CollectFiles();
        CheckSkins();
        Announce();
        PackFiles();
        AssembleLumpinfo();
        WriteFile();
    }

    BuildReport report;

private:
    void Prepare() {
        report = {};
        e_.figures_ = {};
        log_.GroupTitle(MsgNowProcessing);
        log_.LogLine(TextBanner());
        log_.GaugePosition(kFileGauge, 0);
        log_.GaugePosition(kOverallGauge, 0);

        // A rename onto one of the author's files would replace it silently.
        const std::string refused = RefusedOutputReason(project_, output_);
        if (!refused.empty()) {
            log_.LogLine(refused);
            report.error = refused;
            throw BuildEnded{BuildEnd::Refused};
        }
        log_.FiguresChanged();
        log_.LogLine(MsgCreatingFileList);
    }

    void CollectFiles() {
        log_.CollectingFiles(true);
        try {
            work_ = CollectWorkList(project_, log_, e_.notifier_);
        } catch (...) {
            log_.CollectingFiles(false);
            throw;
        }
        log_.CollectingFiles(false);
    }

    void CheckSkins() {
        SkinCheckContext context{project_,
                                 &work_.items,
                                 work_.approxTotal,
                                 log_,
                                 e_.notifier_,
                                 e_.settings_.skinSeed.value_or(ClockSkinSeed()),
                                 e_.services_.packedResource};
        switch (skins_check_and_gen(context)) {
        case SkinCheckResult::Proceed:
            break;
        case SkinCheckResult::SkinRefused:
            report.refusedSkin = true;
            cancel_ = true;
            break;
        case SkinCheckResult::Stopped:
            cancel_ = true;
            break;
        }
    }

    void Announce() {
        const std::size_t count = work_.items.size();
        const double approx = static_cast<double>(work_.approxTotal);
        log_.LogLine(FormatMessage(FmtGotFiles, count, approx / 1024.0, approx / 1048576.0));
        log_.LogLine(MsgUpperCaseNames);
        log_.GroupTitle(FormatMessage(FmtProcessingFiles, count));
        log_.GaugeMax(kOverallGauge, static_cast<int>(std::min<std::size_t>(count, INT32_MAX)));
        log_.GaugeMax(kFileGauge, 3);
        if (cancel_ || log_.StopPoint()) {
            log_.LogLine(MsgTerminatedByUser);
            throw BuildEnded{BuildEnd::Terminated};
        }
    }

    // The Virtual strategy reserves once for the worst case of every stream
    // that can come: bzip2's bound over the length each file will have when
    // it is compressed. Only reserved address space, not memory, is spent on
    // the margin.
    std::vector<std::uint64_t> ReservationSizes() const {
        std::vector<std::uint64_t> sizes;
        sizes.reserve(work_.items.size());
        for (const TSoubor& item : work_.items) {
            std::uint64_t size = item.Source.empty() ? static_cast<std::uint64_t>(item.Size)
                                                     : SizeOnDisk(item.Source);
            if (e_.settings_.allowParser && IsRewrittenHtmlName(item.PakName))
                size = RewrittenSizeBound(size, item.PakName);
            sizes.push_back(size);
        }
        return sizes;
    }

    [[noreturn]] void MemoryFailure() {
        log_.LogLine(MsgReallocError);
        log_.LogLine(MsgReallocError2);
        e_.notifier_.Beep();
        report.done = true;
        throw BuildEnded{BuildEnd::MemoryError};
    }

    // Hunk calls made on the build's own thread tell their reports at once.
    void TellHunkReports() { TellReports(hunkReports_.Take(), log_, e_.notifier_); }

    void FreeHunk() {
        hunk_.Hunk_Free(hunkBase_);
        TellHunkReports();
    }

    // Only once no helper can be putting a stream into the hunk.
    [[noreturn]] void Abandon() {
        FreeHunk();
        log_.LogLine(MsgTerminatedByUser);
        e_.notifier_.Show(MsgTerminatedByUser, MsgBuildBroken, MsgIcon::Error);
        report.done = true;
        throw BuildEnded{BuildEnd::Abandoned};
    }

    void StopPoint() {
        if (log_.StopPoint())
            Abandon();
    }

    PackContext MakePackContext() const {
        PackContext context;
        context.genIniName = project_.Window.GenIniName;
        context.genIniText = project_.Window.GenIniText;
        context.genSkinBmpName = project_.Window.GenSkinBmpName;
        context.allowParser = e_.settings_.allowParser;
        context.rewriteHtml = e_.services_.rewriteHtml;
        context.packedResource = e_.services_.packedResource;
        return context;
    }

    void PackFiles() {
        if (hunk_.Strategy() == HunkStrategy::Virtual) {
            hunkBase_ = hunk_.ReserveFor(ReservationSizes());
            TellHunkReports();
            if (hunkBase_ == nullptr)
                MemoryFailure();
            cursor_ = hunkBase_;
        }
        const PackContext context = MakePackContext();
        const std::vector<TSoubor>& items = work_.items;
        const unsigned threads = WorkerCount(e_.settings_.threads);
        std::vector<std::optional<Staged>> staged(items.size());
        WorkPool<Staged> pool(items.size(), threads, threads + kItemsAhead,
                              [this, &items, &context](std::size_t i) {
                                  return Stage(i, PackItem(items[i], context));
                              });
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TSoubor& item = items[i];
            log_.GaugePosition(kFileGauge, 0);
            log_.FileLabel("[" + std::to_string(n_) + "] " + item.PakName);
            log_.PathLabel(item.Source);
            if (log_.StopPoint()) {
                pool.Stop();
                Abandon();
            }
            while (!staged[i]) {
                typename WorkPool<Staged>::Done done = pool.Take();
                if (!done.result)
                    done.result.emplace().error = done.error;
                staged[done.index] = std::move(done.result);
            }
            Commit(item, *staged[i]);
            staged[i].reset();
            log_.GaugePosition(kOverallGauge,
                               static_cast<int>(std::min<std::size_t>(i + 1, INT32_MAX)));
            log_.FiguresChanged();
        }
        if (e_.figures_.packedTotal == 0 || hunkBase_ == nullptr || entries_.empty()) {
            log_.LogLine(MsgNoFileProcessed);
            throw BuildEnded{BuildEnd::NothingPacked};
        }
        StopPoint();
    }

    // What is kept of a packed item until its turn comes: its stream is
    // already in the hunk, so a slow item ahead of it holds up no memory.
    struct Staged {
        PackedFile file; // without its stream
        std::uint64_t hunkOffset = 0;
        std::uint64_t length = 0;
        std::exception_ptr error; // told at the item's turn
        bool memoryFailed = false;
        std::vector<HeldReports::Report> hunkReports; // told at the item's turn
    };

    // Moves a packed item's stream into the hunk, on the thread that packed
    // it, in the order items finish; where it lies is remembered for
    // writing.
    Staged Stage(std::size_t index, PackedFile packed) {
        Staged staged;
        staged.file = std::move(packed);
        if (staged.file.state != PackedFile::State::Packed)
            return staged;
        Bytes stream = std::move(staged.file.stream);
        staged.length = stream.size();
        // Offsets are 32-bit in the package; stop before they would wrap.
        if (staged.file.size > kFormatLimit) {
            staged.error = std::make_exception_ptr(
                std::runtime_error(FormatMessage(TextFileTooBig(), work_.items[index].PakName)));
            return staged;
        }
        const std::lock_guard lock(hunkMutex_);
        if (hunkFailed_ || hunkUsed_ + staged.length > kFormatLimit) {
            staged.memoryFailed = hunkFailed_;
            if (!hunkFailed_)
                staged.error = std::make_exception_ptr(std::runtime_error(TextPublicationTooBig()));
            return staged;
        }
        std::uint8_t* destination = nullptr;
        if (hunk_.Strategy() == HunkStrategy::Virtual) {
            hunk_.Hunk_Realloc(cursor_, staged.length);
            destination = cursor_;
        } else {
            hunk_.Hunk_Realloc(hunkBase_, hunkUsed_ + staged.length);
            destination = hunkBase_ == nullptr ? nullptr : hunkBase_ + hunkUsed_;
        }
        staged.hunkReports = hunkReports_.Take();
        if (destination == nullptr || hunk_.ErrorFlag()) {
            hunkFailed_ = true;
            staged.memoryFailed = true;
            return staged;
        }
        std::memcpy(destination, stream.data(), staged.length);
        staged.hunkOffset = hunkUsed_;
        hunkUsed_ += staged.length;
        return staged;
    }

    // Tells what happened to one item, in work-list order, and records its
    // entry.
    void Commit(const TSoubor& item, const Staged& staged) {
        TellReports(staged.hunkReports, log_, e_.notifier_);
        if (staged.error)
            std::rethrow_exception(staged.error);
        using State = PackedFile::State;
        const PackedFile& packed = staged.file;
        switch (packed.state) {
        case State::Missing:
            log_.LogLine(FormatMessage(FmtFileNotOnDisc, item.Source));
            return;
        case State::NotRegular:
            log_.LogLine(FormatMessage(TextNotRegularFile(), item.Source));
            return;
        case State::EmptyIni:
            log_.LogLine(MsgGeneratedIniEmpty);
            break;
        case State::EmptySkinPicture:
            log_.LogLine(MsgSkinPictureEmpty);
            break;
        case State::EmptyFile:
            log_.LogLine(FormatMessage(FmtFileEmpty, item.Source));
            break;
        case State::Packed:
        case State::BadOutput:
            break;
        }
        e_.figures_.sourceTotal += packed.sourceBytes;
        ++n_;
        log_.GaugePosition(kFileGauge, 1);
        log_.FiguresChanged();
        if (packed.state != State::Packed && packed.state != State::BadOutput)
            return;

        for (const std::string& line : packed.report)
            log_.LogLine(line);
        for (const DeferredNotice& notice : packed.notices)
            e_.notifier_.Show(notice.caption, notice.text, notice.icon);
        log_.GaugePosition(kFileGauge, 2);
        if (packed.state == State::Packed)
            Keep(item, staged);
        else
            log_.LogLine(MsgBadPackOutput + item.Source);
        log_.GaugePosition(kFileGauge, 3);
    }

    void Keep(const TSoubor& item, const Staged& staged) {
        e_.figures_.packedTotal += staged.length;
        if (staged.memoryFailed)
            MemoryFailure();
        TPakItem entry;
        entry.Name = item.PakName;
        entry.NameSum = NameByteSum(entry.Name);
        entry.Offset = static_cast<std::uint32_t>(offset_);
        entry.PackedSize = static_cast<std::uint32_t>(staged.length);
        entry.Size = static_cast<std::uint32_t>(staged.file.size);
        entries_.push_back(std::move(entry));
        hunkOffsets_.push_back(staged.hunkOffset);
        offset_ += staged.length;
    }

    void AssembleLumpinfo() {
        log_.GaugePosition(kFileGauge, 0);
        log_.GaugeMax(kFileGauge, 8);
        log_.GroupTitle(MsgProcessingOutput);
        log_.FileLabel(NameWithoutFolder(output_));
        log_.PathLabel(output_);
        log_.LogLine(MsgHeaderFiles);
        log_.GaugePosition(kFileGauge, 1);
        log_.LogLine(MsgHeaderSettings);
        parts_.Items = entries_;
        parts_.Strings = ViewerStringsOf(project_);
        parts_.Options = project_.ViewerOptions;
        parts_.FileData = {hunkBase_, static_cast<std::size_t>(offset_)};
        prepared_ = PreparePackage(parts_);
        log_.GaugePosition(kFileGauge, 2);
        log_.LogLine(MsgHeaderHeader);
    }

    void WriteFile() {
        log_.LogLine(MsgWritingPublication);
        StopPoint();
        log_.FiguresChanged();
        RemoveStaleTemporaries(output_);
        PublicationFile file(output_);
        log_.GaugePosition(kFileGauge, 3);
        log_.LogLine(MsgWritingStub);
        const bool stubWritten = WriteStub(file);
        log_.FiguresChanged();
        if (!stubWritten) {
            file.Discard();
            throw BuildEnded{BuildEnd::StubFailed};
        }
        if (log_.StopPoint()) {
            file.Discard();
            Abandon();
        }

        log_.GaugePosition(kFileGauge, 4);
        log_.LogLine(MsgWritingData);
        log_.GaugePosition(kFileGauge, 5);
        log_.LogLine(MsgWritingHeader);
        const PackageHeaderBytes header = EncodePackageHeader(prepared_.Header);
        file.Write(header.data(), header.size());
        log_.GaugePosition(kFileGauge, 6);
        log_.LogLine(MsgWritingLumpinfo);
        file.Write(prepared_.Lumpinfo.data(), prepared_.Lumpinfo.size());
        prepared_.Lumpinfo = {};
        log_.GaugePosition(kFileGauge, 7);
        log_.LogLine(MsgWritingFiles);
        WriteStreams(file);
        FreeHunk();
        log_.GaugePosition(kFileGauge, 8);
        const double size = static_cast<double>(file.Size());
        log_.LogLine(FormatMessage(FmtOutputSize, size / 1024.0, size / 1048576.0));
        report.outputSize = file.Size();
        // The last moment a stop can still keep the old output: a request
        // that came in while the file was written is honoured here.
        if (log_.StopPoint()) {
            file.Discard();
            Abandon();
        }
        file.Commit();
        log_.FiguresChanged();
        log_.LogLine(MsgDone);
        report.done = true;
        report.end = BuildEnd::Done;
    }

    // The hunk holds the streams in the order they finished; the package
    // wants them in entry order. Streams that already lie in that order
    // (nearly all of them) go out in one write.
    void WriteStreams(PublicationFile& file) {
        std::size_t k = 0;
        while (k < entries_.size()) {
            const std::uint64_t start = hunkOffsets_[k];
            std::uint64_t end = start + entries_[k].PackedSize;
            for (++k; k < entries_.size() && hunkOffsets_[k] == end; ++k)
                end += entries_[k].PackedSize;
            file.Write(hunkBase_ + start, static_cast<std::size_t>(end - start));
        }
    }

    bool WriteStub(PublicationFile& file) {
        const std::optional<Bytes> stub =
            e_.services_.rcData ? e_.services_.rcData("VELLUMO_STUB") : std::nullopt;
        if (!stub) {
            log_.LogLine(MsgStubMissing);
            return false;
        }
        try {
            if (stub->empty())
                throw EOutputFileError("empty stub");
            file.Write(stub->data(), stub->size());
        } catch (const EOutputFileError&) {
            log_.LogLine(MsgStubWriteError);
            return false;
        }
        return true;
    }

    BuildEngine& e_;
    TVLProject& project_;
    BuildObserver& log_;
    const std::string output_;
    // While items are packed, the hunk and everything down to hunkFailed_
    // are shared by the packing threads and guarded by hunkMutex_.
    std::mutex hunkMutex_;
    HeldReports hunkReports_;
    MemoryHunk hunk_;
    std::uint8_t* hunkBase_ = nullptr;
    std::uint8_t* cursor_ = nullptr;
    std::uint64_t hunkUsed_ = 0; // bytes of the hunk filled
    bool hunkFailed_ = false;
    WorkList work_;
    std::vector<TPakItem> entries_;
    std::vector<std::uint64_t> hunkOffsets_; // where each entry's stream lies in the hunk
    std::uint64_t offset_ = 0;               // package offset of the next entry
    int n_ = 1;
    bool cancel_ = false;
    PackageParts parts_;
    PreparedPackage prepared_;
};

BuildEngine::BuildEngine(TVLProject& project, BuildObserver& observer, Notifier& notifier,
                         BuildSettings settings, BuildServices services)
    : project_(project), observer_(observer), notifier_(notifier), settings_(settings),
      services_(std::move(services)) {}

BuildReport BuildEngine::Run(const std::string& outputPath) {
    BuildRun run(*this, outputPath);
    try {
        run.Execute();
    } catch (const BuildEnded& ended) {
        run.report.end = ended.end;
    } catch (const std::exception& error) {
        run.report.end = BuildEnd::Failed;
        run.report.error = error.what();
    }
    if (run.report.end == BuildEnd::Done)
        observer_.FiguresChanged();
    return run.report;
}

BuildSettings CurrentBuildSettings() {
    BuildSettings settings;
    settings.memory = HunkStrategyOf(ProgramSettings.Memory_allocation_type);
    settings.allowParser = ProgramSettings.Allow_parser;
    return settings;
}

BuildServices DefaultBuildServices() {
    BuildServices services;
    // Unlike LoadRcData, an empty stub is told apart from a missing one.
    services.rcData = [](const std::string& name) -> std::optional<Bytes> {
        const auto found = FindRcData(name);
        if (!found)
            return std::nullopt;
        return Bytes(found->begin(), found->end());
    };
    services.packedResource = LoadPackedResource;
    // Workers rewrite pages while the settings window stays usable, so they
    // read a copy of the settings taken when the build starts.
    services.rewriteHtml = [settings = ProgramSettings](Bytes& content, const TSoubor& item,
                                                        std::vector<std::string>& report,
                                                        Notifier& notifier) {
        RewriteHtml(content, item, settings, notifier,
                    [&report](const std::string& line) { report.push_back(line); });
    };
    return services;
}
