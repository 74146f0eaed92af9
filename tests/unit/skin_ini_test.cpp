/*
 * Tests the skin INI text generator and the build-time skin check. GenerateSkinIni is compared
 * byte for byte against inline text and a golden fixture, and tables cover its border and
 * screen_mode keys. The SkinCheckTest fixture builds a project, a work list, a recording observer
 * and a recording notifier in a temporary folder for each test. It then runs skins_check_and_gen
 * and inspects which bands were replaced, what was asked and logged, what joined the work list and
 * how the approximate total grew. Later tests check that GeneratedSkinNames repeat per seed and
 * avoid taken names, and that every INI rectangle lies on drawn pixels of the embedded standard
 * skin bitmap.
 */
#include "builder/build_observer.h"
#include "builder/skin_ini.h"
#include "model/notifier.h"
#include "model/resources.h"
#include "recording_notifier.h"
#include "recording_observer.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Appends "\n\r" (newline, then carriage return) after every line, the separator the generated INI
// text uses, so {"a", "b"} gives "a\n\rb\n\r" and an empty list gives "".
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n\r";
    return text;
}

// ---------------------------------------------------------------- INI text

TVLProject WindowSettings() {
    TVLProject p;
    p.FullScreen = 0;
    p.ChangeMode = 1;
    p.ChangeOnlyIfLower = 1;
    p.StayOnTop = 0;
    p.ThinFrame = 1;
    p.MinWidth = 128;
    p.MinHeight = 96;
    // ScreenMode 2 is expected to appear as screen_mode=1024x768 in WindowLines.
    p.ScreenMode = 2;
    p.ScreenBpp = 24;
    p.SkinTextToDocTitle = 1;
    p.ShowProgress = 1;
    p.SmoothProgress = 0;
    p.ProgressOnlyWhenWorking = 1;
    // The caption holds '=', brackets and a non-ASCII letter, and the expected text carries it
    // unchanged after "caption=".
    p.Window.Caption = "Můj titul = [x]";
    p.Window.StartWidth = "95%";
    p.Window.StartHeight = "480";
    return p;
}

// Expected WINDOW and SKINMAIN sections for WindowSettings. Only the border value varies between
// callers, because it depends on FullScreen, StdSkinType and ThinFrame.
std::string WindowLines(const std::string& border) {
    return Lines({"[WINDOW]", "fullscreen=0", "changemode=1", "screen_change_only_if_lower=1",
                  "stayontop=0", "caption=Můj titul = [x]", "min_w=128", "min_h=96", "start_w=95%",
                  "start_h=480", "border=" + border, "screen_mode=1024x768", "screen_bpp=24",
                  "[SKINMAIN]", "skintext_to_doctitle=1"});
}

// With FullScreen 0 and ThinFrame 1, the border comes out as "tiny". This form has no buttons and
// an HTMLVIEW section with w=-1 and h=-1.
TEST(GenerateSkinIni, PlainFormByteForByte) {
    TVLProject p = WindowSettings();
    GenerateSkinIni(p);
    const std::string expected =
        WindowLines("tiny") + Lines({"automatic=0", "useregion=0", "buttoncount=0", "[HTMLVIEW]",
                                     "x=0", "y=0", "xrel=left", "yrel=left", "w=-1", "h=-1",
                                     "y1rel=bottom", "x1rel=right", "x1=0", "y1=0"});
    EXPECT_EQ(p.Window.GenIniText, expected);
}

// A committed golden file, read byte for byte.
std::string GoldenFile(const std::string& name) {
    // Reads the file in binary mode so the "\n\r" separators arrive unchanged. A missing file
    // yields an empty string, which the caller asserts against before comparing.
    std::ifstream in(std::string(TB_SOURCE_DIR) + "/tests/fixtures/skin_ini/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GenerateSkinIni, StandardSkinFormByteForByte) {
    TVLProject p = WindowSettings();
    p.StdSkinType = 1;
    p.Window.GenSkinBmpName = "VELLUMO\\SKIN_INI\\USER_SKIN_4242.BMP";
    GenerateSkinIni(p);
    // Every rectangle and button of the standard skin, as its picture lays
    // them out.
    const std::string golden = GoldenFile("standard_skin.ini");
    ASSERT_FALSE(golden.empty()) << "tests/fixtures/skin_ini/standard_skin.ini is missing";
    EXPECT_EQ(p.Window.GenIniText, golden);
    // Separators must be "\n\r" and never "\r\n". No two separators may follow each other, so the
    // text holds no empty line.
    EXPECT_EQ(p.Window.GenIniText.find("\r\n"), std::string::npos);
    EXPECT_EQ(p.Window.GenIniText.find("\n\r\n\r"), std::string::npos);
}

// Returns the whole "key=value" line, or an empty string if the key is absent. The leading
// separator in the search stops "w" from matching inside "min_w=". It also means the first line of
// the text, a section header here, is never found.
std::string LineOf(const std::string& text, const std::string& key) {
    const auto at = text.find("\n\r" + key + "=");
    if (at == std::string::npos)
        return {};
    // Skips the two separator characters to land on the key itself.
    const auto start = at + 2;
    // If no separator follows, find gives npos and substr takes the rest of the text.
    return text.substr(start, text.find("\n\r", start) - start);
}

// Per the table, border is "none" whenever full screen or the standard skin is on. Otherwise
// ThinFrame chooses "tiny" over "normal".
TEST(GenerateSkinIni, BorderFollowsFullScreenStandardSkinAndThinFrame) {
    struct Case {
        bool8 fullScreen, stdSkin, thinFrame;
        const char* border;
    } cases[] = {
        {0, 0, 0, "normal"}, {0, 0, 1, "tiny"}, {1, 0, 1, "none"},
        {1, 0, 0, "none"},   {0, 1, 1, "none"}, {0, 1, 0, "none"},
    };
    for (const Case& c : cases) {
        TVLProject p = WindowSettings();
        p.FullScreen = c.fullScreen;
        p.StdSkinType = c.stdSkin;
        p.ThinFrame = c.thinFrame;
        GenerateSkinIni(p);
        EXPECT_EQ(LineOf(p.Window.GenIniText, "border"), std::string("border=") + c.border)
            << "fullscreen " << int(c.fullScreen) << " std " << int(c.stdSkin) << " thin "
            << int(c.thinFrame);
    }
}

// Modes 0 to 4 map to the listed sizes. Any other value, whether 5, negative or 255, falls back to
// 800x600.
TEST(GenerateSkinIni, ScreenModeValuesAndOthersFallBackTo800x600) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "640x480"},   {1, "800x600"}, {2, "1024x768"}, {3, "1152x864"},
        {4, "1280x1024"}, {5, "800x600"}, {-1, "800x600"}, {255, "800x600"},
    };
    for (const auto& [mode, text] : cases) {
        TVLProject p = WindowSettings();
        p.ScreenMode = mode;
        GenerateSkinIni(p);
        EXPECT_EQ(LineOf(p.Window.GenIniText, "screen_mode"), std::string("screen_mode=") + text)
            << "mode " << mode;
    }
}

// ------------------------------------------------------------ check and gen

class SkinCheckTest : public ::testing::Test {
protected:
    // Language 1 with AssignMessages selects the message texts the expected strings below are
    // written in.
    void SetUp() override {
        Language = 1;
        AssignMessages();
        // The folder name joins gtest's random seed and the test name, so each test gets its own
        // folder.
        dir =
            fs::temp_directory_path() /
            ("skin_ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Each test starts without a standard skin type; tests that need the picture set it to 1.
        project.StdSkinType = 0;
    }
    // Deletes the folder with every skin file the test wrote.
    void TearDown() override { fs::remove_all(dir); }

    // Writes a one-line INI so the band's disk file exists; its content is not checked.
    std::string DiskFile(const std::string& name) {
        const fs::path path = dir / name;
        std::ofstream(path) << "[WINDOW]\n\r";
        return path.string();
    }

    // Band i (0-based) names an own skin file; `onDisk` and `listed` make it
    // valid or not.
    void SetBand(int i, const std::string& pakName, bool onDisk, bool listed) {
        // Bands that are off disk all point at the same missing.ini, which is never created.
        const std::string disk =
            onDisk ? DiskFile("skin" + std::to_string(i) + ".ini") : (dir / "missing.ini").string();
        project.Window.SkinIniDisk[i] = disk;
        project.Window.SkinIniPak[i] = pakName;
        // Only listed bands join the work list, each with size 0.
        if (listed)
            items.push_back({disk, pakName, 0});
    }

    // The tests read project, items, approxTotal, log and notifier after the call to see what the
    // check changed. The seed fixes which names get generated.
    SkinCheckContext Context(std::uint64_t seed = 7) {
        return SkinCheckContext{project, &items, approxTotal, log, notifier, seed, resources};
    }

    fs::path dir;
    TVLProject project = WindowSettings();
    std::vector<TSoubor> items;
    std::uint64_t approxTotal = 1000;
    RecordingObserver log;
    // Answers No to any question unless a test replaces it.
    RecordingNotifier notifier{MsgAnswer::No};
    // The picture loader can be swapped, as the missing-picture test does.
    std::function<std::optional<Bytes>(const std::string&)> resources = LoadPackedResource;
};

// Band index 1 is missing on disk and index 3 is missing from the work list. Both take the highest
// valid band, index 2 (C.INI), and the log counts bands from 1. Index 0 stays A.INI. No INI is
// generated and nothing is asked.
TEST_F(SkinCheckTest, InvalidBandsTakeTheHighestValidBand) {
    project.OwnSkins = 1;
    SetBand(0, "SKINS\\A.INI", true, true);
    SetBand(1, "SKINS\\B.INI", false, true); // not on disk
    SetBand(2, "SKINS\\C.INI", true, true);
    SetBand(3, "SKINS\\D.INI", true, false); // not in the work list
    // Index 2 is the band the log calls "no. 3".
    const std::string band3Disk = project.Window.SkinIniDisk[2];
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    const std::vector<std::string> expected = {
        "Skin INI file no. 2 [SKINS\\B.INI] replaced (due to invalidity) by file no. 3 "
        "[SKINS\\C.INI]",
        "Skin INI file no. 4 [SKINS\\D.INI] replaced (due to invalidity) by file no. 3 "
        "[SKINS\\C.INI]"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(project.Window.SkinIniPak[0], "SKINS\\A.INI");
    for (int band : {1, 2, 3}) {
        EXPECT_EQ(project.Window.SkinIniPak[band], "SKINS\\C.INI") << band;
        EXPECT_EQ(project.Window.SkinIniDisk[band], band3Disk) << band;
    }
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(approxTotal, 1000u);
    EXPECT_TRUE(notifier.Asked().empty());
    EXPECT_TRUE(project.Window.GenIniName.empty());
}

TEST_F(SkinCheckTest, AllBandsValidChangeNothing) {
    project.OwnSkins = 1;
    // Blanks around and lower case in the stored name still match the
    // upper-case name in the work list.
    SetBand(0, "SKINS\\LOW.INI", true, true);
    // Surrounding blanks and lower case in the stored name still match the upper-case name in the
    // work list, so the band stays valid.
    project.Window.SkinIniPak[0] = "  skins\\low.ini ";
    // Accented letters are upper-cased for the same match.
    SetBand(1, "SKINS\\ŽLUŤ.INI", true, true);
    project.Window.SkinIniPak[1] = "skins\\žluť.ini";
    SetBand(2, "SKINS\\C.INI", true, true);
    SetBand(3, "SKINS\\D.INI", true, true);
    const TVLProj_SkinFiles before = project.Window;
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(project.Window.SkinIniPak, before.SkinIniPak);
    EXPECT_EQ(project.Window.SkinIniDisk, before.SkinIniDisk);
    EXPECT_TRUE(project.OwnSkins);
}

// With every band invalid, the user is asked once. Answering No refuses the build, keeps OwnSkins
// set and generates no INI.
TEST_F(SkinCheckTest, NoValidBandAsksAndNoRefusesTheBuild) {
    project.OwnSkins = 1;
    for (int band = 0; band < kSkinBands; ++band)
        SetBand(band, "SKINS\\X.INI", false, true);
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::SkinRefused);
    ASSERT_EQ(notifier.Asked().size(), 1u);
    EXPECT_EQ(notifier.Asked()[0].caption, "Poor preparation");
    EXPECT_EQ(notifier.Asked()[0].text,
              "There is no skin INI file selected\n\rDo you want use manual setuped window look "
              "(press Yes button) or break this process and show settings window (press No)?");
    EXPECT_EQ(notifier.Asked()[0].icon, MsgIcon::Question);
    EXPECT_EQ(notifier.Asked()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(log.lines, std::vector<std::string>{"No skin INI file selected!"});
    EXPECT_TRUE(project.OwnSkins);
    EXPECT_EQ(items.size(), 4u);
    EXPECT_TRUE(project.Window.GenIniName.empty());
}

// No band is set here, so none is valid. Answering Yes clears OwnSkins, leaves Modified false, and
// generates the INI from the manual settings as the only work item.
TEST_F(SkinCheckTest, NoValidBandAnsweredYesGeneratesTheManualLook) {
    notifier = RecordingNotifier(MsgAnswer::Yes);
    project.OwnSkins = 1;
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    EXPECT_EQ(notifier.Asked().size(), 1u);
    EXPECT_FALSE(project.OwnSkins);
    EXPECT_FALSE(project.Modified);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].PakName, project.Window.GenIniName);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "No skin INI file selected!");
    EXPECT_EQ(log.lines[1],
              "Skin INI file will be automatically generated according to manual settings.");
}

// Without OwnSkins set here, the check goes straight to generation. It appends one item after the
// existing page: an empty Source, since the text is held in memory, and a Size equal to the text's
// length. It raises approxTotal by that length.
TEST_F(SkinCheckTest, GenerationAppendsTheIniItemAndLogsItsName) {
    items.push_back({"/book/index.htm", "BOOK\\INDEX.HTM", 0});
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    const std::string& name = project.Window.GenIniName;
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(VELLUMO\\SKIN_INI\\USER_SKIN_\d+\.INI)")))
        << name;
    const std::vector<std::string> expected = {
        "Skin INI file will be automatically generated according to manual settings.",
        " New skin INI file - manual settings (accesible only for Vellumo): " + name};
    EXPECT_EQ(log.lines, expected);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[1].Source.empty());
    EXPECT_EQ(items[1].PakName, name);
    ASSERT_FALSE(project.Window.GenIniText.empty());
    EXPECT_EQ(items[1].Size, static_cast<std::int32_t>(project.Window.GenIniText.size()));
    EXPECT_EQ(approxTotal, 1000u + project.Window.GenIniText.size());
    EXPECT_EQ(LineOf(project.Window.GenIniText, "buttoncount"), "buttoncount=0");
}

// A standard skin type also appends the embedded picture as a second item, sized like the
// resource. The INI's skin key names that picture.
TEST_F(SkinCheckTest, StandardSkinTypeAlsoPacksThePicture) {
    project.StdSkinType = 1;
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    const std::optional<Bytes> picture = LoadPackedResource(kStdSkinResource);
    ASSERT_TRUE(picture);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].PakName, project.Window.GenSkinBmpName);
    EXPECT_TRUE(items[1].Source.empty());
    EXPECT_EQ(items[1].Size, static_cast<std::int32_t>(picture->size()));
    EXPECT_TRUE(std::regex_match(project.Window.GenSkinBmpName,
                                 std::regex(R"(VELLUMO\\SKIN_INI\\USER_SKIN_\d+\.BMP)")));
    EXPECT_EQ(approxTotal, 1000u + project.Window.GenIniText.size() + picture->size());
    EXPECT_EQ(LineOf(project.Window.GenIniText, "skin"), "skin=" + project.Window.GenSkinBmpName);
}

// When the loader yields nothing, a picture name is still chosen, but only the INI item is
// appended.
TEST_F(SkinCheckTest, MissingPictureAddsNoItem) {
    project.StdSkinType = 1;
    resources = [](const std::string&) { return std::optional<Bytes>(); };
    auto context = Context();

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].PakName, project.Window.GenIniName);
    EXPECT_FALSE(project.Window.GenSkinBmpName.empty());
}

// stopAtPoint 0 stops at the first stop point, 1 at the second. Either way nothing is appended,
// not even an INI whose name was already chosen. stopPoints is reset so each round counts from
// zero.
TEST_F(SkinCheckTest, StopWhileChoosingANameStopsTheCheck) {
    for (int stopAt : {0, 1}) { // the INI name, then the picture's name
        project.StdSkinType = 1;
        items.clear();
        log.stopPoints = 0;
        log.stopAtPoint = stopAt;
        auto context = Context();
        EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Stopped) << stopAt;
        EXPECT_TRUE(items.empty()) << stopAt;
    }
}

// A null work list raises std::logic_error with this fixed message instead of returning a result.
TEST_F(SkinCheckTest, WithoutWorkListIsAnInternalError) {
    auto context = Context();
    context.workItems = nullptr;
    try {
        skins_check_and_gen(context);
        FAIL() << "no error raised";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Nevytvořen seznam souborů a přitom zavoláno \"skins_check_and_gen\"!");
    }
}

// ------------------------------------------------------------------- names

TEST(GeneratedSkinNames, SameSeedSameNamesInRange) {
    // The same seed gives the same 50 names. The neighbouring seed must differ at least once.
    // Every number must lie between 100 and 127*100+100+12151220 = 12164020.
    GeneratedSkinNames a(1234), b(1234), c(1235);
    const std::regex form(R"(VELLUMO\\SKIN_INI\\USER_SKIN_(\d+)\.INI)");
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const std::string name = a.Next(".INI");
        EXPECT_EQ(name, b.Next(".INI"));
        differs |= name != c.Next(".INI");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(name, m, form)) << name;
        const long number = std::stol(m[1]);
        EXPECT_GE(number, 100);
        EXPECT_LE(number, 127 * 100 + 100 + 12151220);
    }
    EXPECT_TRUE(differs);
}

// A preview with seed 99 yields the first names the check would choose. Putting them in the work
// list forces the check to pass over them. The second run shows that the same seed and list give
// the same names and INI text.
TEST_F(SkinCheckTest, GeneratedNamesNeverCollideWithProjectFiles) {
    // The project already holds the names the seed would give first.
    GeneratedSkinNames preview(99);
    const std::string taken1 = preview.Next(".INI");
    const std::string taken2 = preview.Next(".INI");
    const std::string takenBmp = preview.Next(".BMP");
    items = {{"/a", taken1, 0}, {"/b", taken2, 0}, {"/c", takenBmp, 0}};
    project.StdSkinType = 1;
    auto context = Context(99);

    EXPECT_EQ(skins_check_and_gen(context), SkinCheckResult::Proceed);
    const std::string& ini = project.Window.GenIniName;
    const std::string& bmp = project.Window.GenSkinBmpName;
    EXPECT_NE(ini, taken1);
    EXPECT_NE(ini, taken2);
    EXPECT_NE(bmp, takenBmp);
    EXPECT_NE(ini, bmp);
    int uses = 0;
    for (const TSoubor& item : items)
        uses += (item.PakName == ini) + (item.PakName == bmp);
    EXPECT_EQ(uses, 2) << "each generated name is used once, by its own item";

    // The same seed and project give the same names again.
    TVLProject again = WindowSettings();
    again.StdSkinType = 1;
    std::vector<TSoubor> againItems = {{"/a", taken1, 0}, {"/b", taken2, 0}, {"/c", takenBmp, 0}};
    std::uint64_t total = 0;
    SkinCheckContext second{again, &againItems, total, log, notifier, 99, resources};
    EXPECT_EQ(skins_check_and_gen(second), SkinCheckResult::Proceed);
    EXPECT_EQ(again.Window.GenIniName, ini);
    EXPECT_EQ(again.Window.GenSkinBmpName, bmp);
    EXPECT_EQ(again.Window.GenIniText, project.Window.GenIniText);
}

// ------------------------------------------------------ the skin picture

struct Bitmap {
    // pixels points into the file data and does not own it. rowSize is the padded length of one
    // stored row.
    int width = 0, height = 0;
    const std::uint8_t* pixels = nullptr;
    std::size_t rowSize = 0;
    // r, g, b of pixel (x, y) counted from the top.
    std::array<std::uint8_t, 3> At(int x, int y) const {
        // BMP rows are stored bottom-up, so row y from the top is row height-1-y. Each pixel is
        // stored blue, green, red and is returned as r, g, b.
        const std::uint8_t* p = pixels + (height - 1 - y) * rowSize + x * 3;
        return {p[2], p[1], p[0]};
    }
};

// Little-endian 32-bit read. The top byte is cast first so shifting by 24 cannot overflow int.
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(StandardSkinPicture, EveryRectangleOfTheIniIsDrawn) {
    const std::optional<Bytes> data = LoadPackedResource(kStdSkinResource);
    ASSERT_TRUE(data) << "STDSKIN is not embedded";
    const Bytes& bmp = *data;
    // 54 bytes are the 14-byte file header plus the 40-byte info header. The standard BMP offsets
    // are 2 for file size, 10 for pixel offset, 18 width, 22 height and 28 bits per pixel.
    ASSERT_GE(bmp.size(), 54u);
    ASSERT_EQ(bmp[0], 'B');
    ASSERT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    ASSERT_EQ(bmp[28], 24) << "24 bits per pixel";
    Bitmap picture;
    picture.width = static_cast<int>(U32(bmp, 18));
    picture.height = static_cast<int>(U32(bmp, 22));
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and is stored in 16.
    picture.rowSize = (picture.width * 3 + 3) / 4 * 4;
    const std::uint32_t offset = U32(bmp, 10);
    // The file must end exactly after the padded pixel rows, so every At call stays inside the
    // data.
    ASSERT_EQ(offset + picture.rowSize * picture.height, bmp.size());
    picture.pixels = bmp.data() + offset;

    TVLProject p = WindowSettings();
    p.StdSkinType = 1;
    GenerateSkinIni(p);
    // Collect every rectangle NAME_x/_y/_w/_h of the parts and buttons.
    std::map<std::string, std::array<int, 4>> rects;
    const std::regex key(R"(([a-z_]+)_([xywh])=(\d+))");
    std::string section;
    std::size_t start = 0;
    const std::string& text = p.Window.GenIniText;
    // Each line ends with "\n\r", so end+2 starts the next line. Section headers are remembered
    // and are not matched as keys.
    while (start < text.size()) {
        const std::size_t end = text.find("\n\r", start);
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        if (line.front() == '[') {
            section = line;
            continue;
        }
        std::smatch m;
        // Only keys in [skinparts] and sections starting with [button] count. A rectangle is keyed
        // by section plus name, and the letter's position in "xywh" picks its slot.
        if ((section == "[skinparts]" || section.rfind("[button", 0) == 0) &&
            std::regex_match(line, m, key))
            rects[section + m[1].str()][std::string("xywh").find(m[2].str())] = std::stoi(m[3]);
    }
    // The generated INI must yield exactly 38 distinct rectangles.
    ASSERT_EQ(rects.size(), 9u * 2 + 4u * 5);
    for (const auto& [name, r] : rects) {
        ASSERT_LE(r[0] + r[2], picture.width) << name;
        ASSERT_LE(r[1] + r[3], picture.height) << name;
        int unused = 0;
        for (int y = r[1]; y < r[1] + r[3]; ++y)
            for (int x = r[0]; x < r[0] + r[2]; ++x)
                unused += picture.At(x, y) == std::array<std::uint8_t, 3>{255, 0, 255};
        EXPECT_EQ(unused, 0) << name << " reaches outside the drawn parts";
    }
}

} // namespace
