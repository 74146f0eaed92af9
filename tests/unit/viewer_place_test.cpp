// The reader's place kept between runs: the publication's identity, the
// state file's location and its reading and writing.
#include "viewer/reading_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own empty folder under the system temp directory, removed again afterwards.
class ViewerPlace : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once from sharing a folder.
        dir_ = fs::temp_directory_path() / ("viewer_place_" + std::to_string(getpid()));
        // Clears anything left by an earlier run that had the same process id.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteRaw(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path dir_;
};

} // namespace

// The identity is worked out from the entry list and the start page: the same input gives the same
// 16 characters, while one entry's Size going from 7 to 8, or another start page, gives a
// different one.
TEST_F(ViewerPlace, IdentityFollowsTheEntriesNotTheFile) {
    const std::vector<TPakItem> items = {{"INDEX.HTM", 0, 0, 10, 20}, {"A.HTM", 0, 10, 5, 7}};
    const std::string id = PublicationIdentity(items, "index.htm");
    EXPECT_EQ(id, PublicationIdentity(items, "index.htm"));
    EXPECT_EQ(id.size(), 16u);
    std::vector<TPakItem> changed = items;
    changed[1].Size = 8;
    EXPECT_NE(id, PublicationIdentity(changed, "index.htm"));
    EXPECT_NE(id, PublicationIdentity(items, "a.htm"));
}

TEST_F(ViewerPlace, FileLiesInTheStateFolder) {
    // The third argument 1 overwrites any value already set in the environment.
    setenv("XDG_STATE_HOME", dir_.c_str(), 1);
    EXPECT_EQ(ReadingPlaceFile("abc"), dir_ / "vellumo" / "places" / "abc");
    // A relative XDG_STATE_HOME is ignored, as the base directory rules say.
    setenv("XDG_STATE_HOME", "relative", 1);
    // With no usable XDG_STATE_HOME the path falls back to HOME/.local/state.
    setenv("HOME", "/home/reader", 1);
    EXPECT_EQ(ReadingPlaceFile("abc"), fs::path("/home/reader/.local/state/vellumo/places/abc"));
}

TEST_F(ViewerPlace, SavesAndLoadsAndRejectsWhatItDidNotWrite) {
    // The parent folder "deeper" does not exist yet, so saving has to create it.
    const fs::path file = dir_ / "deeper" / "place";
    const ReadingPlace place{"BOOK\\CHAPTER 1\\SEEDS.HTM", 340};
    ASSERT_TRUE(SaveReadingPlace(file, place));
    EXPECT_EQ(LoadReadingPlace(file), place);
    ASSERT_TRUE(SaveReadingPlace(file, {"INDEX.HTM", 0}));
    EXPECT_EQ(LoadReadingPlace(file), (ReadingPlace{"INDEX.HTM", 0}));
    // A name with a line break cannot be saved, and the file written before stays readable.
    EXPECT_FALSE(SaveReadingPlace(file, {"TWO\nLINES", 0}));
    EXPECT_EQ(LoadReadingPlace(file), (ReadingPlace{"INDEX.HTM", 0}));

    // Each text breaks the format in one way: empty, header alone, no number, negative, trailing
    // letters, empty name, wrong header, or a number of 10000 digits.
    const std::string bad[] = {
        "",
        "vellumo place 1\n",
        "vellumo place 1\nINDEX.HTM\n",
        "vellumo place 1\nINDEX.HTM\n-5\n",
        "vellumo place 1\nINDEX.HTM\n12x\n",
        "vellumo place 1\n\n12\n",
        "some other file\nINDEX.HTM\n12\n",
        "vellumo place 1\nINDEX.HTM\n" + std::string(10000, '1') + "\n",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 40));
        WriteRaw(file, text);
        EXPECT_FALSE(LoadReadingPlace(file));
    }
    // A missing file gives no place rather than an error.
    EXPECT_FALSE(LoadReadingPlace(dir_ / "missing"));
}
