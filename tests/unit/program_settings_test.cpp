/*
 * Tests the settings store, which loads the program values, the interface language and the
 * defaults for new projects from a per-user store, and saves them there. Each test points the
 * store at a temporary folder, fills a Records set and loads or saves through the binding it
 * returns. The tests cover several rules: what an empty store leaves untouched, the fixed values
 * used when a key is absent, and reading stopping at the first missing or wrongly typed default.
 * They also check damaged viewer-option blocks, keeping stored defaults when no project was open,
 * and one error box reported when writing fails.
 */
#include "model/notifier.h"
#include "model/record_layout.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

#include "never_asked_notifier.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Records to load into or save from, starting at the program's values.
struct Records {
    // Program values, the interface language and whether the store held a language, plus
    // new-project defaults; LoadSettings writes through Bind into these members.
    TProgramSettings program;
    std::int32_t language = 0;
    bool languageStored = false;
    TProjDef defaults;

    // Defaults start at the program's own values, so a test can tell which of them loading
    // replaced.
    Records() { InitProgramDefaults(defaults); }
    TSettingsRecords Bind() { return {program, language, languageStored, defaults}; }
};

// Compares the fields of two defaults records one by one; the viewer options use their own
// equality operator.
void ExpectSameDefaults(const TProjDef& a, const TProjDef& b) {
    EXPECT_EQ(a.SkipBak, b.SkipBak);
    EXPECT_EQ(a.SkipTildeFirst, b.SkipTildeFirst);
    EXPECT_EQ(a.SkipTildeLast, b.SkipTildeLast);
    EXPECT_EQ(a.SkipListed, b.SkipListed);
    EXPECT_EQ(a.SkipList, b.SkipList);
    EXPECT_EQ(a.ProjName, b.ProjName);
    EXPECT_EQ(a.SkinName, b.SkinName);
    EXPECT_EQ(a.SkinSaveDir, b.SkinSaveDir);
    EXPECT_EQ(a.SkinLoadDir, b.SkinLoadDir);
    EXPECT_TRUE(a.ViewerOptions == b.ViewerOptions);
    EXPECT_EQ(a.Texts.ExitAsk, b.Texts.ExitAsk);
    EXPECT_EQ(a.Texts.GroupName, b.Texts.GroupName);
    EXPECT_EQ(a.Texts.ScrollInfo, b.Texts.ScrollInfo);
    EXPECT_EQ(a.Texts.HotspotOverSnd, b.Texts.HotspotOverSnd);
    EXPECT_EQ(a.Texts.HotspotClickSnd, b.Texts.HotspotClickSnd);
}

// Every field differs from the program's start values.
TViewerOptions OddViewerOptions() {
    // Starts from the program's viewer values and changes several of them, so a reset or a partial
    // load shows up in comparisons.
    TViewerOptions o;
    InitViewerSettings(o);
    o.HintDelay = 99;
    o.BackColor = 0x123456;
    o.ConfirmExternal = 0;
    o.Reserved[125] = 0x5A;
    return o;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        UseLocation(dir_.path());
    }

    // Points the store at `folder`, never at the user's own settings.
    void UseLocation(const QString& folder) {
        // Both the XDG variable and the QSettings user path are set, so whichever the native
        // format consults resolves inside the test folder.
        location_ = folder;
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    QString StoreFile() const { return location_ + "/Orvell Software/Tomebind3.conf"; }

    // A fresh store object for the location currently set by UseLocation; each call reads that
    // location's file.
    static std::unique_ptr<QSettings> Store() {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           kSettingsOrganization, kSettingsApplication);
    }

    // A store holding hand-written text, as a user editing it would leave
    // it; each in a location of its own.
    void WriteStoreText(const char* text) {
        // Each call bumps stores_ and uses a new numbered subfolder, so a second text in one test
        // never meets the first text's file.
        UseLocation(dir_.filePath(QString::number(++stores_)));
        ASSERT_TRUE(QDir().mkpath(location_ + "/Orvell Software"));
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A project whose every stored value differs from the start values.
    TVLProject OddProject() const {
        // Texts include quotes, commas, semicolons, line breaks, backslashes and a leading @, all
        // of which a settings file has to escape to read them back unchanged.
        TVLProject p;
        p.Texts.ExitAsk = "Opravdu skončit? \"Ano\", nebo ne";
        p.Texts.GroupName = " skupina; a, b ";
        p.Texts.ScrollInfo = "řádek\n\rdruhý";
        p.Texts.HotspotOverSnd = "ZVUKY\\JINY.WAV";
        p.Texts.HotspotClickSnd = "@klik=1";
        p.ViewerOptions = OddViewerOptions();
        p.SkipBak = 0;
        p.SkipTildeFirst = 0;
        p.SkipTildeLast = 1;
        p.SkipListed = 1;
        p.SkipList = "BAK;TMP,OLD";
        p.ProjName = "Kniha 2";
        return p;
    }

    // Sets every program value away from its start and points the last files into the test folder,
    // which exists, so loading keeps them.
    TSettingsRecords SavedOdd(Records& r) const {
        r.program.Memory_allocation_type = kAllocVirtual;
        r.program.Allow_parser = false;
        r.program.Parser_debugsave = true;
        r.program.Parser_removeln = false;
        r.program.Parser_dometas = false;
        r.program.Info_About_Parsing = true;
        r.program.UseFlatScrollBar = false;
        r.program.LastProjFileName = (dir_.path() + "/book.vlp").toStdString();
        r.program.LastOutputFileName = (dir_.path() + "/book.exe").toStdString();
        r.language = 1;
        return r.Bind();
    }

    QTemporaryDir dir_;
    QString location_;
    int stores_ = 0;
    NeverAskedNotifier notifier_;
};

// When no store file exists, loading changes nothing: the language stays 1, nothing counts as
// stored, and loading does not create the file.
TEST_F(SettingsStoreTest, EmptyStoreKeepsProgramValues) {
    Records r;
    r.language = 1;
    LoadSettings(r.Bind());
    EXPECT_EQ(r.program, TProgramSettings{});
    EXPECT_TRUE(r.program.Parser_removeln);
    EXPECT_EQ(r.language, 1);
    EXPECT_FALSE(r.languageStored);
    ExpectSameDefaults(r.defaults, Records().defaults);
    EXPECT_FALSE(QFile::exists(StoreFile()));
}

TEST_F(SettingsStoreTest, EveryValueRoundTrips) {
    Records saved;
    const TVLProject project = OddProject();
    // FromProject makes the saved project's values the new-project defaults; a successful save
    // shows no box.
    ASSERT_TRUE(SaveSettings(SavedOdd(saved), project, NewProjectDefaults::FromProject, notifier_));
    EXPECT_TRUE(notifier_.boxes.empty());
    ASSERT_TRUE(QFile::exists(StoreFile()));

    TProjDef expected;
    expected.SkipBak = 0;
    expected.SkipTildeFirst = 0;
    expected.SkipTildeLast = 1;
    expected.SkipListed = 1;
    expected.SkipList = project.SkipList;
    expected.ProjName = project.ProjName;
    expected.ViewerOptions = project.ViewerOptions;
    expected.Texts = project.Texts;

    // Read back as written in this process, then as parsed from a copy of
    // the file in a fresh location.
    const QTemporaryDir copy;
    ASSERT_TRUE(QDir().mkpath(copy.path() + "/Orvell Software"));
    ASSERT_TRUE(QFile::copy(StoreFile(), copy.path() + "/Orvell Software/Tomebind3.conf"));
    // The first pass reads in the process that wrote the file; the second pass reads a copy in a
    // fresh location, so the values must survive parsing from disk.
    for (const QString& location : {dir_.path(), copy.path()}) {
        UseLocation(location);
        Records loaded;
        // The stale skin name must be replaced by the stored one, which proves loading overwrites
        // the field.
        loaded.defaults.SkinName = "stale";
        LoadSettings(loaded.Bind());
        EXPECT_EQ(loaded.program, saved.program) << location.toStdString();
        EXPECT_EQ(loaded.language, 1);
        EXPECT_TRUE(loaded.languageStored);
        ExpectSameDefaults(loaded.defaults, expected);
    }
}

TEST_F(SettingsStoreTest, LastFilesInVanishedFoldersAreForgotten) {
    Records saved;
    SavedOdd(saved);
    // Only this folder is missing. The output file's folder exists, so that name is kept even
    // though book.exe itself was never created.
    saved.program.LastProjFileName = (dir_.path() + "/gone/book.vlp").toStdString();
    ASSERT_TRUE(
        SaveSettings(saved.Bind(), TVLProject{}, NewProjectDefaults::KeepStored, notifier_));
    Records loaded;
    LoadSettings(loaded.Bind());
    EXPECT_EQ(loaded.program.LastProjFileName, "");
    EXPECT_EQ(loaded.program.LastOutputFileName, saved.program.LastOutputFileName);
}

TEST_F(SettingsStoreTest, AbsentProgramValuesTakeTheirFixedValues) {
    // Unlike an empty store, a store file lacking keys sets absent booleans to fixed values.
    // Parser_removeln becomes false although a fresh record holds true, while an absent allocation
    // type keeps its value. An absent language becomes 0.
    WriteStoreText("[General]\nParser_debugsave=1\n");
    Records r;
    r.program.Memory_allocation_type = kAllocGlobal;
    r.program.Allow_parser = false;
    r.program.UseFlatScrollBar = false;
    r.language = 1;
    LoadSettings(r.Bind());
    EXPECT_EQ(r.program.Memory_allocation_type, kAllocGlobal); // absent: unchanged
    EXPECT_TRUE(r.program.Allow_parser);
    EXPECT_TRUE(r.program.Parser_debugsave);
    EXPECT_FALSE(r.program.Parser_removeln);
    EXPECT_TRUE(r.program.Parser_dometas);
    EXPECT_TRUE(r.program.UseFlatScrollBar);
    EXPECT_EQ(r.language, 0);
    EXPECT_FALSE(r.languageStored);
}

// Only the low byte is read, and any low byte above 2 becomes 2. For example, 257 is 0x101, so it
// gives 1; 256 gives 0; -1 has a low byte of 255, so it gives 2.
TEST_F(SettingsStoreTest, MemoryAllocationTypeKeepsOnlyItsLowByte) {
    const struct {
        qint64 stored;
        std::uint8_t loaded;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {255, 2}, {256, 0}, {257, 1}, {-1, 2}};
    for (const auto& c : cases) {
        Store()->setValue("Memory_allocation_type", c.stored);
        Records r;
        LoadSettings(r.Bind());
        EXPECT_EQ(r.program.Memory_allocation_type, c.loaded) << "stored " << c.stored;
    }
}

TEST_F(SettingsStoreTest, MissingNotStildaStopsTheReading) {
    Records saved;
    ASSERT_TRUE(
        SaveSettings(SavedOdd(saved), OddProject(), NewProjectDefaults::FromProject, notifier_));
    // Removing one key in the defaults group ends the reading there. Every default after it keeps
    // its start value, and values read earlier stay loaded.
    Store()->remove("DefaultOtherSettings/not_stilda");

    Records loaded;
    const TProjDef before = Records().defaults;
    LoadSettings(loaded.Bind());
    EXPECT_EQ(loaded.program, saved.program); // read before the defaults
    EXPECT_TRUE(loaded.languageStored);
    EXPECT_EQ(loaded.defaults.SkipBak, 0); // read before the missing value
    TProjDef expected = before;
    expected.SkipBak = 0;
    ExpectSameDefaults(loaded.defaults, expected);
}

TEST_F(SettingsStoreTest, ValueOfUnexpectedKindStopsTheReading) {
    // Parser_dometas=on is not the expected kind, so reading stops there. Allow_parser before it
    // is loaded as false, while UseFlatScrollBar, Language and all defaults after it are never
    // applied.
    WriteStoreText("[General]\n"
                   "Memory_allocation_type=7\n"
                   "Allow_parser=0\n"
                   "Parser_dometas=on\n"
                   "UseFlatScrollBar=0\n"
                   "Language=1\n"
                   "[DefaultOtherSettings]\n"
                   "not_bak=0\nnot_stilda=0\nnot_etilda=1\n"
                   "projname=Kniha\n");
    Records r;
    LoadSettings(r.Bind());
    EXPECT_EQ(r.program.Memory_allocation_type, kAllocVirtual);
    EXPECT_FALSE(r.program.Allow_parser);
    EXPECT_TRUE(r.program.UseFlatScrollBar);
    EXPECT_EQ(r.language, 0);
    EXPECT_FALSE(r.languageStored);
    ExpectSameDefaults(r.defaults, Records().defaults);

    // A list where a text belongs ends the reading in the defaults too.
    WriteStoreText("[DefaultOtherSettings]\n"
                   "not_bak=0\nnot_stilda=0\nnot_etilda=1\n"
                   "projname=a, b\nskinname=skin\n"
                   "[DefaultProjectSettings]\nexit_ask=Konec\n");
    Records listed;
    LoadSettings(listed.Bind());
    EXPECT_EQ(listed.defaults.SkipTildeLast, 1);
    EXPECT_EQ(listed.defaults.ProjName, Records().defaults.ProjName);
    EXPECT_EQ(listed.defaults.SkinName, "");
    EXPECT_EQ(listed.defaults.Texts.ExitAsk, Records().defaults.Texts.ExitAsk);
}

TEST_F(SettingsStoreTest, DamagedViewerOptionsBlock) {
    const TViewerOptions start = OddViewerOptions();
    TViewerOptions reset;
    InitViewerSettings(reset);
    const QByteArray shortBlock("\x00\x01\x01\x00\x37\x07\x00\x00\x00\x09", 10);

    const struct {
        const char* name;
        QVariant stored;
    } cases[] = {
        {"text instead of binary", QVariant(QString("not a block"))},
        {"longer than the block", QVariant(QByteArray(176, '\x01'))},
        {"shorter than the block", QVariant(shortBlock)},
    };
    for (const auto& c : cases) {
        {
            // The store object is destroyed at the end of this block, which writes the values out
            // before LoadSettings opens its own store.
            auto store = Store();
            store->beginGroup("DefaultProjectSettings");
            store->setValue("CURPROJ_MG", c.stored);
            store->setValue("exit_ask", "Konec?");
        }
        Records r;
        r.defaults.ViewerOptions = start;
        LoadSettings(r.Bind());
        EXPECT_EQ(r.defaults.Texts.ExitAsk, "Konec?") << c.name; // reading goes on
        // A block shorter than expected overwrites only the bytes it has and leaves the rest of
        // the encoded options as before. Text or a too-long block resets the options to the
        // InitViewerSettings values.
        if (c.stored.typeId() == QMetaType::QByteArray && c.stored.toByteArray().size() < 175) {
            const ViewerOptionsBytes loaded = EncodeViewerOptions(r.defaults.ViewerOptions);
            const ViewerOptionsBytes before = EncodeViewerOptions(start);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(loaded.data()), 10), shortBlock);
            EXPECT_TRUE(std::equal(loaded.begin() + 10, loaded.end(), before.begin() + 10));
        } else {
            EXPECT_TRUE(r.defaults.ViewerOptions == reset) << c.name;
        }
    }
}

TEST_F(SettingsStoreTest, NoProjectDuringTheRunKeepsStoredDefaults) {
    Records first;
    const TVLProject stored = OddProject();
    ASSERT_TRUE(SaveSettings(SavedOdd(first), stored, NewProjectDefaults::FromProject, notifier_));

    // A later run that never had a project: its empty record must not
    // replace the defaults, while the program values are still saved.
    Records later;
    later.program.Parser_debugsave = true;
    later.language = 0;
    TVLProject empty;
    empty.SkipBak = 1;
    // KeepStored saves the program values but leaves the stored defaults alone, so this project's
    // SkipBak of 1 never reaches the store.
    ASSERT_TRUE(SaveSettings(later.Bind(), empty, NewProjectDefaults::KeepStored, notifier_));

    Records loaded;
    LoadSettings(loaded.Bind());
    EXPECT_EQ(loaded.program, later.program);
    EXPECT_EQ(loaded.language, 0);
    EXPECT_EQ(loaded.defaults.SkipBak, 0);
    EXPECT_EQ(loaded.defaults.ProjName, stored.ProjName);
    EXPECT_EQ(loaded.defaults.Texts.ScrollInfo, stored.Texts.ScrollInfo);
    EXPECT_TRUE(loaded.defaults.ViewerOptions == stored.ViewerOptions);
}

TEST_F(SettingsStoreTest, FailedWriteIsReported) {
    // A plain file where the store's folder should be.
    QFile blocker(dir_.path() + "/Orvell Software");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The reason is told in the interface language.
    const struct {
        int language;
        const char* reason;
    } cases[] = {{0, "Nastavení programu nelze uložit do "},
                 {1, "Cannot save the program settings to "}};
    for (const auto& c : cases) {
        // Setting the global language and reassigning the messages picks the text the error box
        // uses.
        Language = c.language;
        AssignMessages();
        notifier_.boxes.clear();
        Records r;
        EXPECT_FALSE(
            SaveSettings(r.Bind(), OddProject(), NewProjectDefaults::FromProject, notifier_));
        ASSERT_EQ(notifier_.boxes.size(), 1u);
        const RecordedBox& box = notifier_.boxes[0];
        EXPECT_EQ(box.caption, MsgErrorCaption);
        EXPECT_EQ(box.icon, MsgIcon::Error);
        // rfind at position 0 tests for a prefix: the text must begin with the intro and the
        // reason, and it must name the store file.
        EXPECT_EQ(box.text.rfind(MsgErrorIntro + c.reason, 0), 0u) << box.text;
        EXPECT_NE(box.text.find("Tomebind3.conf"), std::string::npos);
    }
}

} // namespace
