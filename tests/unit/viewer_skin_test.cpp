// The viewer's reading of skin INI texts: the generator's two forms, an
// author's own text, hostile numbers, and the frame geometry.
#include "builder/skin_ini.h"
#include "model/project_model.h"
#include "viewer/ini_text.h"
#include "viewer/skin_layout.h"

#include <gtest/gtest.h>

using namespace skin;

namespace {

// Builds a reset project with fixed window settings and runs GenerateSkinIni on it; the tests read
// the resulting Window.GenIniText back through ReadLayout. stdSkin picks the picture form when
// true and the plain form when false.
TVLProject ProjectWithWindow(bool stdSkin, bool fullScreen) {
    TVLProject project;
    ResetProject(project);
    project.StdSkinType = stdSkin;
    project.FullScreen = fullScreen;
    project.StayOnTop = 1;
    project.MinWidth = 300;
    project.MinHeight = 200;
    project.Window.Caption = "Field notes";
    project.Window.StartWidth = "640";
    project.Window.StartHeight = "75%";
    project.Window.GenSkinBmpName = "VELLUMO\\SKIN_INI\\USER_SKIN_7.BMP";
    GenerateSkinIni(project);
    return project;
}

} // namespace

// "640" reads as an absolute width and "75%" as a percentage height; the plain form has a tiny
// border, draws no picture and has no buttons.
TEST(ViewerSkin, ReadsGeneratedPlainForm) {
    const Layout l = ReadLayout(ProjectWithWindow(false, false).Window.GenIniText);
    EXPECT_EQ(l.window.caption, "Field notes");
    EXPECT_TRUE(l.window.stayOnTop);
    EXPECT_FALSE(l.window.fullScreen);
    EXPECT_EQ(l.window.minWidth, 300);
    EXPECT_EQ(l.window.minHeight, 200);
    EXPECT_EQ(l.window.startWidth.value, 640);
    EXPECT_FALSE(l.window.startWidth.percent);
    EXPECT_EQ(l.window.startHeight.value, 75);
    EXPECT_TRUE(l.window.startHeight.percent);
    EXPECT_EQ(l.window.border, Border::Tiny);
    EXPECT_FALSE(l.DrawsPicture());
    EXPECT_TRUE(l.buttons.empty());
    // The plain form's view fills the whole window.
    EXPECT_EQ(Place(l.htmlView, 500, 400), (Rect{0, 0, 500, 400}));
}

// The picture form has four buttons in the order close, back, forward and menu, each mapped to its
// command.
TEST(ViewerSkin, ReadsGeneratedPictureForm) {
    const Layout l = ReadLayout(ProjectWithWindow(true, false).Window.GenIniText);
    EXPECT_TRUE(l.DrawsPicture());
    EXPECT_EQ(l.picture, "VELLUMO\\SKIN_INI\\USER_SKIN_7.BMP");
    EXPECT_EQ(l.window.border, Border::None);
    EXPECT_TRUE(l.allowMover);
    EXPECT_TRUE(l.allowResizer);
    EXPECT_TRUE(l.showSkinText);
    ASSERT_EQ(l.buttons.size(), 4u);
    EXPECT_EQ(CommandOf(l.buttons[0].onClick), Command::AskExit);
    EXPECT_EQ(CommandOf(l.buttons[1].onClick), Command::Back);
    EXPECT_EQ(CommandOf(l.buttons[2].onClick), Command::Forward);
    EXPECT_EQ(CommandOf(l.buttons[3].onClick), Command::Menu);
    // Places in a 400x300 window: close button near the top right corner,
    // back and forward near the bottom left, the menu at the top left.
    EXPECT_EQ(Place(l.buttons[0].at, 400, 300), (Rect{389, 3, 9, 9}));
    EXPECT_EQ(Place(l.buttons[1].at, 400, 300), (Rect{10, 275, 11, 11}));
    EXPECT_EQ(Place(l.buttons[3].at, 400, 300), (Rect{5, 3, 9, 9}));
    // activeDown is a rectangle in the skin picture, not a place in the window, so it is compared
    // without Place.
    EXPECT_EQ(l.buttons[1].activeDown, (Rect{160, 47, 11, 11}));
    // The view is inset by the frame: 11 on the left, 20 at the top, 8 on the right and 38 at the
    // bottom, the same sizes the frame parts have below.
    EXPECT_EQ(Place(l.htmlView, 400, 300), (Rect{11, 20, 400 - 8 - 11, 300 - 38 - 20}));
    EXPECT_EQ(Place(l.resizer, 400, 300), (Rect{381, 281, 13, 13}));
    // The mover spans the top, leaving 16 at each side.
    EXPECT_EQ(Place(l.mover, 400, 300), (Rect{16, 4, 400 - 16 - 16, 7}));
    const PartPicture& bottom = l.parts[static_cast<std::size_t>(Part::LeftBottom)];
    EXPECT_EQ(bottom.active, (Rect{0, 42, 125, 38}));
    EXPECT_EQ(l.parts[static_cast<std::size_t>(Part::TopPart)].inactive, (Rect{127, 21, 25, 20}));
    EXPECT_EQ(l.text.activeFont, (Rgb{255, 255, 255}));
    EXPECT_TRUE(l.text.bold);
}

// Full screen removes the border even though the plain form would have a tiny one.
TEST(ViewerSkin, FullScreenHasNoBorder) {
    const Layout l = ReadLayout(ProjectWithWindow(false, true).Window.GenIniText);
    EXPECT_TRUE(l.window.fullScreen);
    EXPECT_EQ(l.window.border, Border::None);
}

// Corners keep their picture sizes and edges fill the space between them: the top edge is 400 − 25
// − 25 = 350 wide and tiled, and the bottom edge 400 − 125 − 125 = 150.
TEST(ViewerSkin, FramePartsCoverTheEdgesOfTheWindow) {
    const Layout l = ReadLayout(ProjectWithWindow(true, false).Window.GenIniText);
    const auto places = FrameParts(l, 400, 300);
    // After a failure the lambda returns an empty PartPlace, so the remaining checks still run.
    const auto find = [&](Part part) {
        for (const PartPlace& p : places)
            if (p.part == part)
                return p;
        ADD_FAILURE() << PartName(part) << " not placed";
        return PartPlace{};
    };
    EXPECT_EQ(find(Part::LeftTop).target, (Rect{0, 0, 25, 20}));
    EXPECT_EQ(find(Part::RightTop).target, (Rect{375, 0, 25, 20}));
    EXPECT_EQ(find(Part::TopPart).target, (Rect{25, 0, 350, 20}));
    EXPECT_TRUE(find(Part::TopPart).tiled);
    EXPECT_EQ(find(Part::LeftPart).target, (Rect{0, 20, 11, 300 - 20 - 38}));
    EXPECT_EQ(find(Part::RightPart).target, (Rect{392, 20, 8, 300 - 20 - 38}));
    EXPECT_EQ(find(Part::RightBottom).target, (Rect{275, 262, 125, 38}));
    EXPECT_EQ(find(Part::BottomPart).target, (Rect{125, 262, 150, 38}));
    // A window narrower than both bottom corners: nothing of negative size.
    for (const PartPlace& p : FrameParts(l, 128, 60))
        EXPECT_FALSE(p.target.Empty()) << PartName(p.part);
}

// Key names match whatever their case, CRLF ends lines and values are trimmed; start_w 120% is cut
// to 100 percent, start_h "abc" falls back to 90, min_w −5 becomes 0, and x=4 with xrel=RIGHT puts
// the button at 100 − 4 = 96.
TEST(ViewerSkin, ReadsAnAuthorsOwnTextLeniently) {
    // Another line-end style, upper-case names, comments and blanks.
    const std::string text =
        "; my skin\r\n[Window]\r\nCaption = My book \r\nBORDER=Normal\r\nstart_w=120%\r\n"
        "start_h=abc\r\nmin_w=-5\r\n[SkinMain]\r\nautomatic=1\r\nskin=skins/a.bmp\r\n"
        "button_count=1\r\n[Button0]\r\nx=4\r\nxrel=RIGHT\r\nonclick=gofwd()\r\n";
    const Layout l = ReadLayout(text);
    EXPECT_EQ(l.window.caption, "My book");
    EXPECT_EQ(l.window.border, Border::Normal);
    EXPECT_EQ(l.window.startWidth.value, 100);
    EXPECT_TRUE(l.window.startWidth.percent);
    EXPECT_EQ(l.window.startHeight.value, 90); // unreadable: the default
    EXPECT_EQ(l.window.minWidth, 0);
    EXPECT_EQ(l.picture, "skins/a.bmp");
    ASSERT_EQ(l.buttons.size(), 1u);
    EXPECT_EQ(Place(l.buttons[0].at, 100, 100).x, 96);
    EXPECT_EQ(CommandOf(l.buttons[0].onClick), Command::Forward);
}

// Out-of-range numbers are clamped: the button count to kMaxButtons, x and w to
// ±IniText::kMaxMagnitude, and a negative height to 0.
TEST(ViewerSkin, HostileNumbersAreBounded) {
    const std::string text =
        "[skinmain]\nbutton_count=99999999999999999999\n[htmlview]\nx=-99999999999\n"
        "w=2147483647\nh=-7\ny1=99999999999999\n";
    const Layout l = ReadLayout(text);
    EXPECT_EQ(l.buttons.size(), static_cast<std::size_t>(kMaxButtons));
    const Rect r = Place(l.htmlView, 800, 600);
    EXPECT_EQ(r.x, -IniText::kMaxMagnitude);
    EXPECT_EQ(r.w, IniText::kMaxMagnitude);
    EXPECT_EQ(r.h, 0);
    // A number with trailing letters gives the default, while a leading plus sign is accepted.
    EXPECT_EQ(IniText::Parse("[a]\nn=12x\n").Number("a", "n", 5), 5);
    EXPECT_EQ(IniText::Parse("[a]\nn=+12\n").Number("a", "n", 5), 12);
}

// Both sides must reach a band's size: 800x480 stays in band 0 because of its height, and 1280x700
// in band 1 because 700 is under 768.
TEST(ViewerSkin, ChoosesTheResolutionBand) {
    struct Case {
        int w, h, band;
    };
    for (const Case c :
         {Case{640, 480, 0}, Case{800, 480, 0}, Case{800, 600, 1}, Case{1023, 768, 1},
          Case{1024, 768, 2}, Case{1152, 864, 3}, Case{2560, 1440, 3}, Case{1280, 700, 1}})
        EXPECT_EQ(ResolutionBand(c.w, c.h), c.band) << c.w << "x" << c.h;
}

// A percentage is taken of the given size (95% of 1000 is 950); "0" and a bare "%" fall back to
// the default passed in, and an absolute size is capped at 16384.
TEST(ViewerSkin, ResolvesStartSizes) {
    EXPECT_EQ(Resolve(ParseExtent("95%", {}), 1000), 950);
    EXPECT_EQ(Resolve(ParseExtent(" 800 ", {}), 1000), 800);
    EXPECT_EQ(Resolve(ParseExtent("0", {50, true}), 1000), 500);
    EXPECT_EQ(Resolve(ParseExtent("%", {10, false}), 1000), 10);
    EXPECT_EQ(Resolve(ParseExtent("99999999", {}), 1000), 16384);
}

// Only whole known forms match, whatever their case; any added text, as in "goback(); rm -rf",
// gives Command::None.
TEST(ViewerSkin, OnlyKnownCommandsDoAnything) {
    EXPECT_EQ(CommandOf("QkScript:!AskExitLab"), Command::AskExit);
    EXPECT_EQ(CommandOf("GOBACK()"), Command::Back);
    EXPECT_EQ(CommandOf("javascript:alert(1)"), Command::None);
    EXPECT_EQ(CommandOf("goback(); rm -rf"), Command::None);
    EXPECT_EQ(CommandOf(""), Command::None);
}
