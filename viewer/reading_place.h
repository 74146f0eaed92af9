// Where the reader was in a publication, kept between runs: the page and
// its scroll position, in the reader's state folder ($XDG_STATE_HOME, by
// default ~/.local/state), one small file per publication. Never inside
// the publication, which may be read-only or shared.
#pragma once

#include "package/package_format.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ReadingPlace {
    std::string entry; // package name of the page
    int scroll = 0;

    bool operator==(const ReadingPlace&) const = default;
};

// A name that stays the same for the same package wherever its file lies
// and changes when its entries change: a hash of the entry table and the
// first-page path, in hex.
std::string PublicationIdentity(const std::vector<TPakItem>& items, const std::string& firstPage);

// The file for a publication's place; empty when neither XDG_STATE_HOME
// nor HOME names a folder.
std::filesystem::path ReadingPlaceFile(const std::string& identity);

// Nothing when the file is missing or not a place this viewer wrote.
std::optional<ReadingPlace> LoadReadingPlace(const std::filesystem::path& file);
// Replaces the file whole (never a half-written one); false on failure,
// which only costs the reader the remembered place.
bool SaveReadingPlace(const std::filesystem::path& file, const ReadingPlace& place);
