// What the file viewer shows: text files as they are, HTML pages as the
// publication carries them, and its refusals.
#include "project_ui/file_view_text.h"

#include "recording_notifier.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's with a unique suffix and creates the folder, so each test gets
        // its own directory.
        char pattern[] = "/tmp/file_view_text_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Book hangs under a root with an empty name, so captions read Book\name with nothing
        // before Book.
        root_.Name = "";
        book_.Name = "Book";
        book_.Parent = &root_;
        // Language is global state; it is reset here and in TearDown so a test that switches it
        // cannot leak into the next.
        Language = 0;
    }
    void TearDown() override {
        Language = 0;
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing during teardown.
        fs::remove_all(dir_, ec);
    }

    // An entry named `name` in the folder Book, its file holding `content`.
    TFileData Entry(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return MissingEntry(name, path.string());
    }
    // Builds the entry without touching disk, so its path may name nothing or a folder.
    TFileData MissingEntry(const std::string& name, const std::string& path) {
        TFileData entry;
        entry.Dir = &book_;
        entry.Name = name;
        entry.Path = path;
        return entry;
    }

    fs::path dir_;
    TDirData root_;
    TDirData book_;
    TProgramSettings settings_;
    RecordingNotifier notifier_;
};

TEST_F(FileViewFixture, HtmlIsShownAsRewrittenForItsNameInsideThePublication) {
    const std::string page = "<p><a href=next.htm>next</a><img src=\"../pics/a.gif\"></p>";
    // The unquoted relative link gains quotes and the folder prefix BOOK/ in upper case, while
    // ../pics/a.gif climbs out of Book to pics/a.gif at the top of the publication.
    const std::string expected =
        "<p><a href=\"BOOK/next.htm\">next</a><img src=\"pics/a.gif\"></p>";
    // The extension matches whatever its letter case.
    for (const char* name : {"page.htm", "Page.HTML"}) {
        const TFileData entry = Entry(name, page);
        const auto content = LoadFileForViewing(entry, settings_, notifier_);
        ASSERT_TRUE(content) << name;
        EXPECT_TRUE(content->Html);
        EXPECT_EQ(content->Text, expected) << name;
    }
    EXPECT_TRUE(notifier_.boxes.empty());
}

TEST_F(FileViewFixture, HtmlIsRewrittenEvenWithTheParserOffForBuilds) {
    settings_.Allow_parser = false;
    const TFileData entry = Entry("page.htm", "<img src=a.gif>");
    const auto content = LoadFileForViewing(entry, settings_, notifier_);
    ASSERT_TRUE(content);
    // Even with Allow_parser off, a.gif is rewritten to BOOK/a.gif for viewing.
    EXPECT_EQ(content->Text, "<img src=\"BOOK/a.gif\">");
}

TEST_F(FileViewFixture, TextIniAndHtmlLookalikesAreShownUnchanged) {
    // Tabs, an unquoted link and non-ASCII letters must come through byte for byte.
    const std::string text = "<a href=next.htm>\tžluťoučký kůň";
    // Only .htm and .html count, so .text, .ini, a .htm followed by .bak and .xhtml stay plain
    // text.
    for (const char* name : {"notes.txt", "notes.text", "skin.ini", "page.htm.bak", "page.xhtml"}) {
        const TFileData entry = Entry(name, text);
        const auto content = LoadFileForViewing(entry, settings_, notifier_);
        ASSERT_TRUE(content) << name;
        EXPECT_FALSE(content->Html) << name;
        EXPECT_EQ(content->Text, text) << name;
    }
}

TEST_F(FileViewFixture, LineBreaksOfEveryConventionBecomeLines) {
    const TFileData entry = Entry("mixed.txt", "dos\r\nunix\nmac\rpair\n\rend");
    const auto content = LoadFileForViewing(entry, settings_, notifier_);
    ASSERT_TRUE(content);
    // CR LF, LF and a lone CR each become one newline, but LF followed by CR is two breaks, so
    // pair, LF, CR, end gives pair, an empty line, then end.
    EXPECT_EQ(content->Text, "dos\nunix\nmac\npair\n\nend");
}

TEST_F(FileViewFixture, CaptionNamesThePathInsideThePublicationAndOnDisk) {
    const TFileData entry = Entry("page.htm", "");
    const auto content = LoadFileForViewing(entry, settings_, notifier_);
    ASSERT_TRUE(content);
    // The caption is the path inside the publication with backslashes, then the disk path in
    // square brackets; an empty file still loads, with empty text.
    EXPECT_EQ(content->Caption, "Book\\page.htm [" + entry.Path + "]");
    EXPECT_EQ(content->Text, "");
}

TEST_F(FileViewFixture, MissingFileIsRefusedWithTheCzechMessageInBothLanguages) {
    const TFileData entry = MissingEntry("gone.htm", (dir_ / "gone.htm").string());
    // Both language settings must give the same caption and text.
    for (int language : {0, 1}) {
        Language = language;
        // Cleared on each pass so each pass counts exactly one box.
        notifier_.boxes.clear();
        EXPECT_FALSE(LoadFileForViewing(entry, settings_, notifier_));
        ASSERT_EQ(notifier_.boxes.size(), 1u);
        EXPECT_EQ(notifier_.boxes[0].caption, "Chyba!");
        EXPECT_EQ(notifier_.boxes[0].text, "Soubor nebyl nalezen na disku, nelze jej zobrazit!");
        EXPECT_EQ(notifier_.boxes[0].icon, MsgIcon::Error);
    }
}

TEST_F(FileViewFixture, FolderAndUnreadableFileAreRefusedNamingThePath) {
    fs::create_directory(dir_ / "folder.htm");
    const TFileData folder = MissingEntry("folder.htm", (dir_ / "folder.htm").string());
    TFileData locked = Entry("locked.txt", "secret");
    fs::permissions(locked.Path, fs::perms::none);
    // Root ignores permission bits, so the locked case is skipped when the file still opens.
    const bool canStillRead = std::ifstream(locked.Path).good(); // running as root
    // The cast gives both pointers one type so the initializer list can be deduced.
    for (const TFileData* entry : {&folder, static_cast<const TFileData*>(&locked)}) {
        if (entry == &locked && canStillRead)
            continue;
        notifier_.boxes.clear();
        EXPECT_FALSE(LoadFileForViewing(*entry, settings_, notifier_)) << entry->Path;
        ASSERT_EQ(notifier_.boxes.size(), 1u);
        // The message must contain the entry's disk path.
        EXPECT_NE(notifier_.boxes[0].text.find(entry->Path), std::string::npos)
            << notifier_.boxes[0].text;
        EXPECT_EQ(notifier_.boxes[0].icon, MsgIcon::Error);
    }
}

TEST_F(FileViewFixture, OversizedFileIsRefusedBeforeItIsRead) {
    const TFileData entry = Entry("huge.txt", "");
    // Extends the empty file to one byte past kMaxViewedFileSize without writing content, so the
    // refusal rests on the size alone.
    fs::resize_file(entry.Path, kMaxViewedFileSize + 1);
    EXPECT_FALSE(LoadFileForViewing(entry, settings_, notifier_));
    ASSERT_EQ(notifier_.boxes.size(), 1u);
    EXPECT_NE(notifier_.boxes[0].text.find("huge.txt"), std::string::npos);
}

TEST(ViewedAsHtml, ByTheExtensionOfTheDiskPath) {
    // A trailing space after .Htm still counts, a folder named a.htm does not make the file inside
    // it HTML, and .shtml is not HTML.
    const std::pair<const char*, bool> cases[] = {{"/a/b.htm", true},       {"/a/b.HTML", true},
                                                  {"/a/b.Htm ", true},      {"/a/b.txt", false},
                                                  {"/a.htm/readme", false}, {"/a/b.shtml", false}};
    for (const auto& [path, html] : cases) {
        TFileData entry;
        entry.Path = path;
        EXPECT_EQ(IsViewedAsHtml(entry), html) << path;
    }
}

} // namespace
