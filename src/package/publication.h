// The publication the viewer shows: the package reader over a file, with
// entries looked up by their package name.
#pragma once

#include "package/package_reader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Publication {
public:
    // A runnable publication (the package right after the ELF image), or a
    // bare package starting with its header. Throws EPackageError naming
    // the file and the problem.
    static Publication Open(const std::string& path);
    // The same from bytes already at hand; `name` stands for the file in
    // messages.
    static Publication FromSource(std::unique_ptr<ByteSource> source, const std::string& name);
    // The program's own executable; nothing when no package follows its
    // image (the bare viewer).
    static std::optional<Publication> OpenSelf();

    const std::string& Path() const { return path_; }
    const PackageReader& Reader() const { return reader_; }
    const std::vector<TPakItem>& Items() const { return reader_.Items(); }
    const TViewerOptions& Options() const { return reader_.Options(); }
    const std::string& String(pkg::ViewerString which) const { return reader_.Strings()[which]; }

    // The first entry with this name (upper case, "\" between folders).
    std::optional<std::size_t> Find(const std::string& packageName) const;
    // Throws EPackageError (or EBZDecompressionError) for a damaged entry,
    // or one recorded larger than `maxSize`.
    std::vector<std::uint8_t> Read(std::size_t index, std::size_t maxSize = kMaxEntrySize) const {
        return reader_.ReadEntry(index, maxSize);
    }

    // The content of entry `index` handed over piece by piece, in memory
    // that does not grow with the entry; throws like Read.
    void Stream(std::size_t index, const ByteSink& sink) const { reader_.StreamEntry(index, sink); }

    // The first-viewed page's package name: its recorded path in upper
    // case with "\" between folders.
    std::string FirstPageName() const;

private:
    Publication(std::string path, PackageReader reader);

    std::string path_;
    PackageReader reader_;
    std::map<std::string, std::size_t> index_;
};
