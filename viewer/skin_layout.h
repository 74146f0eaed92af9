// What a skin INI says about the viewer's window: the window settings of
// "[WINDOW]", and for a skin drawn from a picture the parts, buttons, text,
// mover and resizer with their places. Plain data and arithmetic, so the
// window code only paints what this computes.
#pragma once

#include "viewer/ini_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace skin {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Rect&) const = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Which window edge a coordinate counts from: the near one (left, top) or
// the far one (right, bottom). Skins write "left"/"top" and
// "right"/"bottom"; the generated form also writes yrel=left, which is the
// near edge too.
enum class Edge { Near, Far };

// A place inside the window. With w (h) of -1 the far side is given by x1
// (y1) counted from its own edge, so the rectangle follows the window's
// size.
struct Placement {
    int x = 0;
    int y = 0;
    int w = -1;
    int h = -1;
    int x1 = 0;
    int y1 = 0;
    Edge xrel = Edge::Near;
    Edge yrel = Edge::Near;
    Edge x1rel = Edge::Far;
    Edge y1rel = Edge::Far;
};

Rect Place(const Placement& placement, int windowWidth, int windowHeight);

enum class Border { None, Tiny, Normal };

// A start size: pixels, or a percentage of the screen.
struct Extent {
    int value = 0;
    bool percent = false;
};
Extent ParseExtent(const std::string& text, Extent fallback);
int Resolve(const Extent& extent, int screenSize);

struct WindowLook {
    std::string caption = "Vellumo";
    bool fullScreen = false;
    // Recorded only: the viewer never changes the screen mode.
    bool changeMode = false;
    bool changeOnlyIfLower = true;
    std::string screenMode;
    int screenBpp = 0;
    bool stayOnTop = false;
    int minWidth = 128;
    int minHeight = 128;
    Extent startWidth{95, true};
    Extent startHeight{90, true};
    Border border = Border::Normal;
};

// The nine frame parts, in the order the skin names them.
enum class Part {
    LeftTop,
    TopPart,
    Caption,
    RightTop,
    LeftPart,
    RightPart,
    LeftBottom,
    RightBottom,
    BottomPart
};
inline constexpr std::size_t kPartCount = 9;
const char* PartName(Part part);

// Rectangles inside the skin picture, for the active ("a_") and inactive
// ("na_") window.
struct PartPicture {
    Rect active;
    Rect inactive;
};

struct Button {
    Placement at;
    Rect activeDefault;
    Rect activeDown;
    Rect inactiveDefault;
    Rect inactiveDown;
    Rect mouseOver;
    bool drawMouseOver = true;
    std::string onClick;
};

struct SkinText {
    Placement at;
    Rgb activeBack;
    Rgb inactiveBack;
    Rgb activeFont{255, 255, 255};
    Rgb inactiveFont{128, 128, 128};
    std::string font = "Arial";
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool transparent = true;
};

struct ProgressBar {
    Placement at;
    Rgb back{128, 128, 128};
    bool smooth = true;
    bool onlyWhenWorking = true;
};

// A skin never has more buttons than this; a larger count is cut down.
inline constexpr int kMaxButtons = 32;

struct Layout {
    WindowLook window;
    bool textToDocTitle = false;
    // A frame drawn from a picture: "automatic" with a skin picture named.
    bool automatic = false;
    std::string picture;
    bool showSkinText = false;
    bool allowResizer = false;
    bool allowMover = false;
    bool showProgress = false;
    Placement htmlView;
    Placement resizer;
    Placement mover;
    SkinText text;
    ProgressBar progress;
    std::array<PartPicture, kPartCount> parts{};
    std::vector<Button> buttons;

    bool DrawsPicture() const { return automatic && !picture.empty(); }
};

Layout ReadLayout(const IniText& ini);
inline Layout ReadLayout(const std::string& iniText) {
    return ReadLayout(IniText::Parse(iniText));
}

// What a skin button's "onclick" asks for; anything else does nothing
// (the viewer runs no script).
enum class Command { None, AskExit, Back, Forward, Menu };
Command CommandOf(const std::string& onClick);

// The skin INI band for a screen: 0 below 800x600, 1 from 800x600, 2 from
// 1024x768, 3 from 1152x864 on.
int ResolutionBand(int screenWidth, int screenHeight);

// Where each frame part goes in a window of the given size (the picture
// rectangles give the part sizes). Parts that repeat along an edge
// (TopPart, LeftPart, RightPart, BottomPart) get the whole stretch they
// tile.
struct PartPlace {
    Part part;
    Rect target;
    bool tiled;
};
std::vector<PartPlace> FrameParts(const Layout& layout, int windowWidth, int windowHeight);

} // namespace skin
