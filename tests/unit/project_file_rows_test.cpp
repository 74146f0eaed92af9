// The project file list without its window: which rows it shows and how,
// the selection rules, the picker's filters and one-row rule, and the
// sort rules shared with the project window.
#include "project_ui/file_selection_rules.h"
#include "project_ui/list_sort_state.h"
#include "project_ui/project_file_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// A project over a temporary folder: files in the root and in a folder
// Images, among them backups with and without a dot, an _OLD page, a
// file that is empty and one that is missing on disk.
class FileListFixture : public ::testing::Test {
protected:
    // mkdtemp replaces the X's and creates a unique folder, so runs never share files.
    void SetUp() override {
        char pattern[] = "/tmp/project_file_rows_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        project_.Root = std::make_unique<TDirData>();
        Add(*project_.Root, "index.htm", "<p>home");
        Add(*project_.Root, "page.bak", "old");
        Add(*project_.Root, "NOTES.BAK", "old notes");
        Add(*project_.Root, "bakery.txt", "bread");
        Add(*project_.Root, "FILEBAK", "no dot");
        Add(*project_.Root, "PAGE_OLD.HTM", "<p>old");
        Add(*project_.Root, "PAGE.OLD", "older");
        Add(*project_.Root, "empty.txt", "");
        AddMissing(*project_.Root, "gone.htm");
        auto images = std::make_unique<TDirData>();
        images->Name = "Images";
        images->Parent = project_.Root.get();
        // AddDir returns the added folder, which then receives its own files.
        TDirData* sub = project_.Root->AddDir(std::move(images));
        Add(*sub, "logo.gif", std::string(3000, 'g'));
        Add(*sub, "plugin.dll", "MZ");
        Add(*sub, "skin.ini", "[a]");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Add(TDirData& folder, const std::string& name, const std::string& content) {
        // Disk names join the folder's name and the entry name with an underscore, so files of
        // different folders never collide in the one temporary folder.
        const fs::path path = dir_ / (folder.Name + "_" + name);
        std::ofstream(path, std::ios::binary) << content;
        AddEntry(folder, name, path.string());
    }
    void AddMissing(TDirData& folder, const std::string& name) {
        AddEntry(folder, name, (dir_ / ("missing_" + name)).string());
    }
    void AddEntry(TDirData& folder, const std::string& name, const std::string& path) {
        auto entry = std::make_unique<TFileData>();
        entry->Dir = &folder;
        entry->Name = name;
        entry->Path = path;
        // The stale size and date must be replaced when the rows are collected; the tests rely on
        // that.
        entry->Size = 12345; // stale: the listing refreshes it
        entry->Added = "01.02.03 4:05:06";
        folder.AddFile(std::move(entry));
    }

    std::vector<FileListRow> Rows(const ExtensionFilter& filter = {}) {
        // The default filter offers every file, so Rows() lists the whole project.
        return CollectFileListRows(project_.Root.get(), filter);
    }

    // Row selections run parallel to the rows, so index i of one matches index i of the other.
    static std::set<std::string> Names(const std::vector<FileListRow>& rows,
                                       const RowSelection& selected) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (selected[i])
                names.insert(rows[i].Entry->Name);
        return names;
    }

    static RowSelection SelectNamed(const std::vector<FileListRow>& rows,
                                    const std::set<std::string>& names) {
        RowSelection selected(rows.size(), false);
        for (std::size_t i = 0; i < rows.size(); ++i)
            selected[i] = names.count(rows[i].Entry->Name) != 0;
        return selected;
    }

    fs::path dir_;
    TVLProject project_;
};

// Root entries come first, in the order they were added and under their bare names. The
// subfolder's entries follow, prefixed with backslash-separated folder names.
TEST_F(FileListFixture, ListsRootEntriesByBareNameThenSubfoldersWithTheirPrefix) {
    const std::vector<FileListRow> rows = Rows();
    std::vector<std::string> captions;
    for (const FileListRow& row : rows)
        captions.push_back(row.Caption);
    const std::vector<std::string> expected = {"index.htm",
                                               "page.bak",
                                               "NOTES.BAK",
                                               "bakery.txt",
                                               "FILEBAK",
                                               "PAGE_OLD.HTM",
                                               "PAGE.OLD",
                                               "empty.txt",
                                               "gone.htm",
                                               "\\Images\\logo.gif",
                                               "\\Images\\plugin.dll",
                                               "\\Images\\skin.ini"};
    EXPECT_EQ(captions, expected);
}

TEST_F(FileListFixture, NestedFolderPrefixesJoinWithOneBackslash) {
    // Images is the only subfolder the fixture adds, so it sits at index 0.
    TDirData& images = *(*project_.Root->Dirs)[0];
    auto deeper = std::make_unique<TDirData>();
    deeper->Name = "Small";
    deeper->Parent = &images;
    Add(*images.AddDir(std::move(deeper)), "dot.gif", "x");
    EXPECT_EQ(Rows().back().Caption, "\\Images\\Small\\dot.gif");
}

TEST_F(FileListFixture, ListingRefreshesSizesAndMarksMissingFilesWithMinusOne) {
    const std::vector<FileListRow> rows = Rows();
    auto entry = [&](const std::string& name) {
        return *std::find_if(rows.begin(), rows.end(), [&](const FileListRow& r) {
                    return r.Entry->Name == name;
                })->Entry;
    };
    // logo.gif was written with 3000 bytes and empty.txt with none. An empty file is not missing,
    // while a missing one gets size -1 and no date.
    EXPECT_EQ(entry("logo.gif").Size, 3000);
    EXPECT_FALSE(entry("logo.gif").Date.empty());
    EXPECT_EQ(entry("empty.txt").Size, 0);
    EXPECT_FALSE(IsMissingOnDisk(entry("empty.txt")));
    EXPECT_EQ(entry("gone.htm").Size, -1);
    EXPECT_TRUE(IsMissingOnDisk(entry("gone.htm")));
    EXPECT_TRUE(entry("gone.htm").Date.empty());
}

TEST_F(FileListFixture, AFolderAtAnEntrysPathCountsAsMissing) {
    fs::create_directory(dir_ / "folder.htm");
    // A folder sits at the entry's path; the Missing rule must treat it like an absent file.
    AddEntry(*project_.Root, "folder.htm", (dir_ / "folder.htm").string());
    const std::vector<FileListRow> rows = Rows();
    const RowSelection none(rows.size(), false);
    RowSelection selected = none;
    ASSERT_TRUE(ApplySelectionRule(SelectionRule::Missing, "", rows, selected));
    EXPECT_EQ(Names(rows, selected), (std::set<std::string>{"gone.htm", "folder.htm"}));
}

struct RuleCase {
    // A rule and its text are applied to the rows selected by name in before, and after is the
    // whole expected selection.
    const char* label;
    SelectionRule rule;
    const char* text;
    std::set<std::string> before;
    std::set<std::string> after;
};

class SelectionRuleTable : public FileListFixture,
                           public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SelectionRuleTable, SelectsTheRowsOfTheRule) {
    const RuleCase& c = GetParam();
    const std::vector<FileListRow> rows = Rows();
    RowSelection selected = SelectNamed(rows, c.before);
    ApplySelectionRule(c.rule, c.text, rows, selected);
    EXPECT_EQ(Names(rows, selected), c.after);
}

// Every entry name of the fixture, used for the invert cases.
const std::set<std::string> kAll = {"index.htm", "page.bak",     "NOTES.BAK",  "bakery.txt",
                                    "FILEBAK",   "PAGE_OLD.HTM", "PAGE.OLD",   "empty.txt",
                                    "gone.htm",  "logo.gif",     "plugin.dll", "skin.ini"};

std::set<std::string> AllBut(std::set<std::string> left_out) {
    std::set<std::string> names;
    for (const std::string& name : kAll)
        if (!left_out.count(name))
            names.insert(name);
    return names;
}

std::vector<RuleCase> RuleCases() {
    using R = SelectionRule;
    return {
        {"ExtensionBakAnyCase", R::Extension, "BAK", {}, {"page.bak", "NOTES.BAK"}},
        {"ExtensionWithLeadingDots", R::Extension, "..bak", {}, {"page.bak", "NOTES.BAK"}},
        {"ExtensionTrimmed", R::Extension, "  .Bak ", {}, {"page.bak", "NOTES.BAK"}},
        {"StartsWithBak", R::StartsWith, "bak", {}, {"bakery.txt"}},
        {"EndsWithBakIgnoresExtension", R::EndsWith, "BAK", {}, {"FILEBAK"}},
        {"EndsWithOldTakesNameBeforeExtension", R::EndsWith, "_OLD", {}, {"PAGE_OLD.HTM"}},
        {"ContainsAnywhereInName",
         R::Contains,
         "bak",
         {},
         {"page.bak", "NOTES.BAK", "bakery.txt", "FILEBAK"}},
        {"ContainsIgnoresFolderPrefix", R::Contains, "IMAGES", {}, {}},
        {"MissingFiles", R::Missing, "", {}, {"gone.htm"}},
        {"EmptyFilesNotMissingOnes", R::ZeroSize, "", {}, {"empty.txt"}},
        {"RulesOnlyAddToSelection",
         R::Extension,
         "bak",
         {"logo.gif"},
         {"logo.gif", "page.bak", "NOTES.BAK"}},
        {"EmptyTextDoesNothing", R::StartsWith, "   ", {"logo.gif"}, {"logo.gif"}},
        {"OnlyDotsIsAnEmptyExtension", R::Extension, "...", {"logo.gif"}, {"logo.gif"}},
        {"InvertFlipsEveryRow",
         R::Invert,
         "",
         {"logo.gif", "gone.htm"},
         AllBut({"logo.gif", "gone.htm"})},
        {"InvertIgnoresEmptyText", R::Invert, "", {}, kAll},
        {"ClearUnselectsAll", R::Clear, "", {"logo.gif", "index.htm"}, {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Rules, SelectionRuleTable, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SelectionRules, TextRulesNeedTextTheOthersIgnoreIt) {
    // Text rules trim and upper-case their text. Only Extension drops leading dots, so StartsWith
    // keeps ".BAK", and accented letters are upper-cased too.
    EXPECT_EQ(RuleText(SelectionRule::Extension, " ..bak "), "BAK");
    EXPECT_EQ(RuleText(SelectionRule::StartsWith, " .bak "), ".BAK");
    EXPECT_EQ(RuleText(SelectionRule::Contains, "žluť"), "ŽLUŤ");
    std::vector<FileListRow> none;
    RowSelection selected;
    // A text rule with empty text reports false; rules that ignore text report true, even with no
    // rows at all.
    EXPECT_FALSE(ApplySelectionRule(SelectionRule::Contains, "", none, selected));
    EXPECT_TRUE(ApplySelectionRule(SelectionRule::Missing, "", none, selected));
}

TEST_F(FileListFixture, ContainsComparesAccentedLettersWithoutCase) {
    Add(*project_.Root, "Žluťoučký.htm", "x");
    const std::vector<FileListRow> rows = Rows();
    RowSelection selected(rows.size(), false);
    ApplySelectionRule(SelectionRule::Contains, "žluť", rows, selected);
    EXPECT_EQ(Names(rows, selected), (std::set<std::string>{"Žluťoučký.htm"}));
}

struct PickCase {
    const char* label;
    FilePickKind kind;
    std::set<std::string> offered;
};

class PickFilterTable : public FileListFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickFilterTable, OffersOnlyTheAskedExtensions) {
    // These names test a longer extension and a trailing space. Both are offered for the first
    // viewed page, as is the missing gone.htm; backups and _OLD-only names are not.
    Add(*project_.Root, "long.HTML", "<p>");
    Add(*project_.Root, "trailing.htm ", "<p>");
    std::set<std::string> offered;
    for (const FileListRow& row : Rows(FilterFor(GetParam().kind)))
        offered.insert(row.Entry->Name);
    EXPECT_EQ(offered, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Picker, PickFilterTable,
    ::testing::Values(PickCase{"FirstViewed",
                               FilePickKind::FirstViewed,
                               {"index.htm", "PAGE_OLD.HTM", "gone.htm", "long.HTML",
                                "trailing.htm "}},
                      PickCase{"Dll", FilePickKind::ExtendingDll, {"plugin.dll"}},
                      PickCase{"SkinIni", FilePickKind::SkinIni, {"skin.ini"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PickFilter, StoresExtensionsTrimmedAndUpperCasedAndEmptyOffersAll) {
    // Stored extensions are trimmed and upper-cased with the dot kept. An empty second extension
    // matches nothing, while a filter with no extensions at all offers every file.
    const ExtensionFilter filter(" .htm ", "");
    EXPECT_EQ(filter.First, ".HTM");
    EXPECT_EQ(filter.Second, "");
    TFileData bak;
    bak.Name = "a.bak";
    TFileData htm;
    htm.Name = "A.Htm";
    EXPECT_TRUE(filter.Offers(htm));
    EXPECT_FALSE(filter.Offers(bak));
    EXPECT_TRUE(ExtensionFilter().Offers(bak));
    TFileData bare;
    bare.Name = "README";
    EXPECT_FALSE(filter.Offers(bare)) << "an empty second extension must not offer bare names";
}

TEST_F(FileListFixture, PickerReturnsTheEntryOfExactlyOneSelectedRow) {
    const std::vector<FileListRow> rows = Rows(FilterFor(FilePickKind::FirstViewed));
    RowSelection selected(rows.size(), false);
    // Exactly one selected row yields its entry; no selection or two selected rows yield null.
    EXPECT_EQ(SinglePick(rows, selected), nullptr);
    selected[1] = true;
    EXPECT_EQ(SinglePick(rows, selected), rows[1].Entry);
    selected[2] = true;
    EXPECT_EQ(SinglePick(rows, selected), nullptr);
}

TEST(ExtensionOf, TakesTheLastDotOfTheLastPart) {
    // Only the last part of a path is searched, so a dot in a folder name gives no extension; the
    // result keeps the dot and the case.
    EXPECT_EQ(ExtensionOf("a.b.htm"), ".htm");
    EXPECT_EQ(ExtensionOf("README"), "");
    EXPECT_EQ(ExtensionOf("/home/my.book/README"), "");
    EXPECT_EQ(ExtensionOf("/home/my.book/Page.HTML"), ".HTML");
}

// ---- sorting ---------------------------------------------------------------

TEST(ListSortState, FirstClickDescendsSecondAscendsOtherColumnDescendsAgain) {
    // Sorting starts by name, reversed. A click on the same column flips the direction, and a
    // click on another column selects it reversed.
    ListSortState sort;
    EXPECT_EQ(sort.Column, FileListColumn::Name);
    EXPECT_TRUE(sort.Reversed);
    sort.Click(FileListColumn::Name);
    EXPECT_FALSE(sort.Reversed);
    sort.Click(FileListColumn::Size);
    EXPECT_EQ(sort.Column, FileListColumn::Size);
    EXPECT_TRUE(sort.Reversed);
    sort.Click(FileListColumn::Size);
    EXPECT_FALSE(sort.Reversed);
}

} // namespace
