/*
 * Opens a publication from a file, from bytes at hand or from the running executable, and indexes
 * its entries by name. Each way goes through ReadPackage, which reads a bare package when the
 * bytes begin with the package signature and otherwise looks for the package after the ELF image,
 * putting the name in front of every error.
 */
#include "package/publication.h"

#include "package/package_names.h"

#include <filesystem>
#include <memory>

namespace {

bool StartsWithPackageHeader(const ByteSource& source) {
    // Bytes too short for a whole header are not taken as a bare package, so the ELF path reports
    // on them instead.
    if (source.Size() < pkg::kHeaderSize)
        return false;
    std::uint8_t signature[pkg::kSignatureSize];
    source.Read(0, signature, sizeof signature);
    return std::string_view(reinterpret_cast<const char*>(signature), sizeof signature) ==
           pkg::kSignature;
}

PackageReader ReadPackage(std::unique_ptr<ByteSource> source, const std::string& path) {
    try {
        if (StartsWithPackageHeader(*source))
            return PackageReader(std::move(source), 0);
        return PackageReader::AfterElfImage(std::move(source));
    } catch (const EPackageError& error) {
        throw EPackageError(path + ": " + error.what());
    } catch (const std::exception& error) {
        throw EPackageError(path + ": not a readable publication: " + error.what());
    }
}

} // namespace

Publication::Publication(std::string path, PackageReader reader)
    : path_(std::move(path)), reader_(std::move(reader)) {
    const auto& items = reader_.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        index_.emplace(items[i].Name, i);
}

Publication Publication::FromSource(std::unique_ptr<ByteSource> source, const std::string& name) {
    return Publication(name, ReadPackage(std::move(source), name));
}

Publication Publication::Open(const std::string& path) {
    return FromSource(std::make_unique<FileSource>(path), path);
}

std::optional<Publication> Publication::OpenSelf() {
    const std::string self = "/proc/self/exe";
    auto source = std::make_unique<FileSource>(self);
    if (ElfImageSize(*source) >= source->Size())
        return std::nullopt;
    // Messages name the publication as the reader knows it.
    std::error_code ec;
    // read_symlink reports failure through ec instead of throwing; the /proc path itself is shown
    // then.
    const std::filesystem::path shown = std::filesystem::read_symlink(self, ec);
    return FromSource(std::move(source), ec ? self : shown.string());
}

std::optional<std::size_t> Publication::Find(const std::string& packageName) const {
    const auto found = index_.find(packageName);
    if (found == index_.end())
        return std::nullopt;
    return found->second;
}

std::string Publication::FirstPageName() const {
    // Find compares whole strings, so the recorded path is put into package-name form first.
    return PackageNameOf(String(pkg::kFirstShownPakPath));
}
