/*
 * Copies or moves disk files and folders into one target folder, reporting each item in a
 * TransferOutcome. TransferItems skips a source that is already in place, refuses a folder put
 * inside itself, and tries a single rename for a move. Anything else goes through TransferEntry,
 * which recurses with TransferFolder. A file is written under a temporary name, compared with its
 * source and only then renamed over the target, and a move deletes a source only after its copy
 * succeeded.
 */
#include "project_ui/disk_file_transfer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The struct holds references to the caller's callback and outcome, so it must not outlive
// TransferItems.
struct Transfer {
    TransferMode mode;
    const ConfirmOverwrite& confirm;
    TransferOutcome& outcome;

    void Fail(const fs::path& path, const std::string& reason) {
        outcome.problems.push_back({path.string(), reason});
    }
};

bool SameContent(const fs::path& a, const fs::path& b) {
    std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
    if (!left || !right)
        return false;
    char bufferA[65536], bufferB[65536];
    while (left && right) {
        left.read(bufferA, sizeof bufferA);
        right.read(bufferB, sizeof bufferB);
        if (left.gcount() != right.gcount() ||
            std::memcmp(bufferA, bufferB, static_cast<std::size_t>(left.gcount())) != 0)
            return false;
    }
    // Two files are equal only when both end together. For example, two files of 70000 bytes each
    // read 65536 and then 4464 bytes.
    return left.eof() && right.eof();
}

// A file lands under a temporary name beside its target and takes the
// target's name only once it is complete and equal to its source, so a
// failed copy never leaves a half file where the user's file was.
bool CopyFileChecked(Transfer& t, const fs::path& source, const fs::path& target) {
    const fs::path partial =
        target.parent_path() / (".tomebind3-paste-" + target.filename().string());
    std::error_code ec;
    // overwrite_existing replaces a temporary file that an earlier failed attempt left behind.
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec && !SameContent(source, partial))
        ec = std::make_error_code(std::errc::io_error);
    if (!ec)
        fs::rename(partial, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        t.Fail(source, ec.message());
        return false;
    }
    return true;
}

// This is declared ahead because TransferEntry and TransferFolder call each other.
bool TransferEntry(Transfer& t, const fs::path& source, const fs::path& target);

// A folder's content goes item by item; the source folder goes only when
// everything in it has moved.
bool TransferFolder(Transfer& t, const fs::path& source, const fs::path& target) {
    std::error_code ec;
    // An existing target folder is accepted, so the content merges into it.
    fs::create_directories(target, ec);
    if (ec) {
        t.Fail(target, ec.message());
        return false;
    }
    bool all = true;
    fs::directory_iterator it(source, ec);
    if (ec) {
        t.Fail(source, ec.message());
        return false;
    }
    for (const fs::directory_entry& entry : it)
        all = TransferEntry(t, entry.path(), target / entry.path().filename()) && all;
    if (all && t.mode == TransferMode::Move) {
        fs::remove(source, ec);
        if (ec) {
            t.Fail(source, ec.message());
            return false;
        }
    }
    return all;
}

bool TransferEntry(Transfer& t, const fs::path& source, const fs::path& target) {
    std::error_code ec;
    // symlink_status does not follow links, so a link, even one to a folder, is carried as a link.
    const fs::file_status status = fs::symlink_status(source, ec);
    if (ec) {
        t.Fail(source, ec.message());
        return false;
    }
    if (fs::is_directory(status))
        return TransferFolder(t, source, target);
    if (fs::exists(fs::symlink_status(target, ec))) {
        if (fs::is_directory(fs::symlink_status(target, ec))) {
            t.Fail(source, "a folder of that name is already there");
            return false;
        }
        // A declined overwrite lands in skipped, but it still returns false, so a moved folder
        // keeps its source.
        if (!t.confirm(target.string())) {
            t.outcome.skipped.push_back(target.string());
            return false;
        }
    }
    if (fs::is_symlink(status)) {
        const fs::path link = fs::read_symlink(source, ec);
        if (!ec) {
            // create_symlink fails on an existing name, so the confirmed target is removed first.
            // A missing target is no error.
            fs::remove(target, ec);
            fs::create_symlink(link, target, ec);
        }
        if (!ec && t.mode == TransferMode::Move)
            fs::remove(source, ec);
        if (ec) {
            t.Fail(source, ec.message());
            return false;
        }
    } else {
        if (!CopyFileChecked(t, source, target))
            return false;
        if (t.mode == TransferMode::Move) {
            fs::remove(source, ec);
            if (ec) {
                t.Fail(source, ec.message());
                return false;
            }
        }
    }
    t.outcome.done.push_back(target.string());
    return true;
}

// Inside one file system a move of a whole item is one rename, which
// either happens or leaves everything where it was.
bool RenameWhole(Transfer& t, const fs::path& source, const fs::path& target) {
    std::error_code ec;
    // A false return here or after a failed rename reports nothing, and the caller then copies,
    // which asks about overwrites and records errors.
    if (fs::exists(fs::symlink_status(target, ec)))
        return false;
    fs::rename(source, target, ec);
    if (ec)
        return false;
    t.outcome.done.push_back(target.string());
    return true;
}

bool Inside(const fs::path& folder, const fs::path& path) {
    const fs::path f = folder.lexically_normal(), p = path.lexically_normal();
    auto fi = f.begin(), pi = p.begin();
    // The paths are compared component by component, and a trailing separator ends the loop. For
    // example, "/p/a" holds "/p/a/b" and itself but not "/p/ab".
    for (; fi != f.end() && !fi->empty(); ++fi, ++pi)
        if (pi == p.end() || *fi != *pi)
            return false;
    return true;
}

} // namespace

TransferOutcome TransferItems(const std::vector<std::string>& sources,
                              const std::string& targetFolder, TransferMode mode,
                              const ConfirmOverwrite& confirmOverwrite) {
    TransferOutcome outcome;
    Transfer t{mode, confirmOverwrite, outcome};
    const fs::path folder(targetFolder);
    for (const std::string& item : sources) {
        fs::path source(item);
        // Trailing separators are dropped so that the filename is not empty, and a bare root stops
        // the loop.
        while (source.has_relative_path() && source.filename().empty())
            source = source.parent_path();
        const fs::path target = folder / source.filename();
        std::error_code ec;
        // A missing target sets ec and compares unequal, so the paste goes on.
        if (fs::equivalent(source, target, ec))
            continue; // pasted where it already is
        if (fs::is_directory(source, ec) && Inside(source, folder)) {
            t.Fail(source, "a folder cannot be put inside itself");
            continue;
        }
        if (mode == TransferMode::Move && RenameWhole(t, source, target))
            continue;
        TransferEntry(t, source, target);
    }
    return outcome;
}
