/*
 * Opens a publication package from a file and indexes its entries by name. ReadPackage accepts a
 * file that starts with the package header, or else reads a package that follows an ELF image. It
 * rethrows any std::exception as EPackageError prefixed with the path. OpenSelf does the same for
 * the running program's own file.
 */
#include "publication.h"

#include "link_target.h"

#include <memory>

namespace {

bool StartsWithPackageHeader(const ByteSource& source) {
    // A file shorter than the header cannot hold one, and this check keeps the signature read
    // inside the file.
    if (source.Size() < pkg::kHeaderSize)
        return false;
    std::uint8_t signature[pkg::kSignatureSize];
    source.Read(0, signature, sizeof signature);
    return std::string_view(reinterpret_cast<const char*>(signature), sizeof signature) ==
           pkg::kSignature;
}

PackageReader ReadPackage(const std::string& path) {
    try {
        auto source = std::make_unique<FileSource>(path);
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
    // index_ maps each entry name to its position in Items(), which is what Find returns.
    for (std::size_t i = 0; i < items.size(); ++i)
        index_.emplace(items[i].Name, i);
}

Publication Publication::Open(const std::string& path) {
    return Publication(path, ReadPackage(path));
}

std::optional<Publication> Publication::OpenSelf() {
    const std::string self = "/proc/self/exe";
    {
        const FileSource source(self);
        // /proc/self/exe is the running program. When its ELF image reaches the end of the file,
        // nothing is appended, so there is no package to open.
        if (ElfImageSize(source) >= source.Size())
            return std::nullopt;
    }
    return Open(self);
}

std::optional<std::size_t> Publication::Find(const std::string& packageName) const {
    const auto found = index_.find(packageName);
    if (found == index_.end())
        return std::nullopt;
    return found->second;
}

std::string Publication::FirstPageName() const {
    return PackageNameOf(String(pkg::kFirstShownPakPath));
}
