/*
 * Turns a parsed skin INI into a skin::Layout and does the pixel arithmetic on it. Private Read*
 * helpers each read one section or group of keys and give a default for every absent key.
 * ReadLayout assembles their results and clamps ranges at read time. Place, FrameParts, Resolve
 * and ResolutionBand then compute from a Layout or its values plus a window or screen size. They
 * keep no state between calls.
 */
#include "viewer/skin_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace skin {
namespace {

// The order must match enum Part, because PartName and ReadLayout both index this array by part
// number. Each name is the key suffix after "a_" or "na_" in [skinparts].
constexpr std::array<const char*, kPartCount> kPartNames = {
    "lefttop",   "toppart",    "caption",     "righttop",  "leftpart",
    "rightpart", "leftbottom", "rightbottom", "bottompart"};

// The value is compared case-insensitively. A missing key or an unknown word returns the fallback,
// so a misspelt edge keeps the default instead of failing.
Edge ReadEdge(const IniText& ini, const std::string& section, const std::string& key,
              Edge fallback) {
    const auto value = ini.Value(section, key);
    if (!value)
        return fallback;
    std::string v = *value;
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "right" || v == "bottom")
        return Edge::Far;
    if (v == "left" || v == "top")
        return Edge::Near;
    return fallback;
}

// With w and h at -1, and x1/y1 counting from the far edges, a section with no keys places a
// rectangle that fills the whole window.
Placement ReadPlacement(const IniText& ini, const std::string& section) {
    Placement p;
    p.x = ini.Number(section, "x", 0);
    p.y = ini.Number(section, "y", 0);
    p.w = ini.Number(section, "w", -1);
    p.h = ini.Number(section, "h", -1);
    p.x1 = ini.Number(section, "x1", 0);
    p.y1 = ini.Number(section, "y1", 0);
    p.xrel = ReadEdge(ini, section, "xrel", Edge::Near);
    p.yrel = ReadEdge(ini, section, "yrel", Edge::Near);
    p.x1rel = ReadEdge(ini, section, "x1rel", Edge::Far);
    p.y1rel = ReadEdge(ini, section, "y1rel", Edge::Far);
    return p;
}

// Missing keys read as 0, which gives an empty rectangle that the paint code skips.
Rect ReadRect(const IniText& ini, const std::string& section, const std::string& prefix) {
    Rect r;
    r.x = ini.Number(section, prefix + "_x", 0);
    r.y = ini.Number(section, prefix + "_y", 0);
    r.w = ini.Number(section, prefix + "_w", 0);
    r.h = ini.Number(section, prefix + "_h", 0);
    return r;
}

Rgb ReadRgb(const IniText& ini, const std::string& section, const std::string& prefix,
            Rgb fallback) {
    // Each channel defaults to the fallback's channel and is clamped to 0..255 before narrowing.
    // So 300 becomes 255 and -5 becomes 0, instead of wrapping.
    const auto channel = [&](const char* name, std::uint8_t old) {
        return static_cast<std::uint8_t>(
            std::clamp(ini.Number(section, prefix + name, old), 0, 255));
    };
    return {channel("_r", fallback.r), channel("_g", fallback.g), channel("_b", fallback.b)};
}

WindowLook ReadWindow(const IniText& ini) {
    WindowLook w;
    const std::string s = "window";
    w.caption = ini.Text(s, "caption", w.caption);
    w.fullScreen = ini.Flag(s, "fullscreen", w.fullScreen);
    w.changeMode = ini.Flag(s, "changemode", w.changeMode);
    w.changeOnlyIfLower = ini.Flag(s, "screen_change_only_if_lower", w.changeOnlyIfLower);
    // The screen mode and bit depth are stored as read, with no check.
    w.screenMode = ini.Text(s, "screen_mode");
    w.screenBpp = ini.Number(s, "screen_bpp", 0);
    w.stayOnTop = ini.Flag(s, "stayontop", w.stayOnTop);
    // The minimum sizes are kept within 0..16384 pixels whatever the INI says.
    w.minWidth = std::clamp(ini.Number(s, "min_w", w.minWidth), 0, 16384);
    w.minHeight = std::clamp(ini.Number(s, "min_h", w.minHeight), 0, 16384);
    // A start size may be given in pixels or as a percentage. An unparsable value keeps the
    // default of 95% by 90%.
    w.startWidth = ParseExtent(ini.Text(s, "start_w"), w.startWidth);
    w.startHeight = ParseExtent(ini.Text(s, "start_h"), w.startHeight);
    std::string border = ini.Text(s, "border", "normal");
    std::transform(border.begin(), border.end(), border.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // After lowercasing, any word other than "none" or "tiny", or no key at all, gives
    // Border::Normal.
    w.border = border == "none" ? Border::None : border == "tiny" ? Border::Tiny : Border::Normal;
    return w;
}

SkinText ReadSkinText(const IniText& ini) {
    SkinText t;
    const std::string s = "skintext";
    t.at = ReadPlacement(ini, s);
    t.activeBack = ReadRgb(ini, s, "a_bgcolor", t.activeBack);
    t.inactiveBack = ReadRgb(ini, s, "na_bgcolor", t.inactiveBack);
    t.activeFont = ReadRgb(ini, s, "a_fontcolor", t.activeFont);
    t.inactiveFont = ReadRgb(ini, s, "na_fontcolor", t.inactiveFont);
    t.font = ini.Text(s, "font", t.font);
    // The font size is clamped to 1..200 points.
    t.fontSize = std::clamp(ini.Number(s, "fontsize", t.fontSize), 1, 200);
    const std::string style = ini.Text(s, "fontstyle");
    // The style is searched for substrings with case kept. "fsBold,fsItalic" sets both flags,
    // while "fsbold" sets neither.
    t.bold = style.find("fsBold") != std::string::npos;
    t.italic = style.find("fsItalic") != std::string::npos;
    t.transparent = ini.Flag(s, "transparent", t.transparent);
    return t;
}

Button ReadButton(const IniText& ini, int index) {
    const std::string s = "button" + std::to_string(index);
    Button b;
    b.at = ReadPlacement(ini, s);
    b.activeDefault = ReadRect(ini, s, "a_def");
    b.activeDown = ReadRect(ini, s, "a_down");
    b.inactiveDefault = ReadRect(ini, s, "na_def");
    b.inactiveDown = ReadRect(ini, s, "na_down");
    b.mouseOver = ReadRect(ini, s, "mo_def");
    b.drawMouseOver = ini.Flag(s, "draw_mouseover", true);
    // onclick is kept as written, and CommandOf interprets it when the button is used.
    b.onClick = ini.Text(s, "onclick");
    return b;
}

int Coordinate(int value, Edge edge, int size) {
    // A far-edge coordinate counts back from the size. For example, 10 from the far edge of an
    // 800-pixel window gives 790.
    return edge == Edge::Near ? value : size - value;
}

} // namespace

const char* PartName(Part part) {
    return kPartNames[static_cast<std::size_t>(part)];
}

// An explicit w or h of 0 or more wins over x1/y1. For example, x=10 near and x1=10 far in an
// 800-wide window give x=10, w=780. Negative sizes, from a window smaller than the margins, become
// 0, so the result is empty.
Rect Place(const Placement& p, int windowWidth, int windowHeight) {
    Rect r;
    r.x = Coordinate(p.x, p.xrel, windowWidth);
    r.y = Coordinate(p.y, p.yrel, windowHeight);
    r.w = p.w >= 0 ? p.w : Coordinate(p.x1, p.x1rel, windowWidth) - r.x;
    r.h = p.h >= 0 ? p.h : Coordinate(p.y1, p.y1rel, windowHeight) - r.y;
    r.w = std::max(r.w, 0);
    r.h = std::max(r.h, 0);
    return r;
}

// Spaces are dropped anywhere in the text, so " 50 % " reads as 50 percent.
Extent ParseExtent(const std::string& text, Extent fallback) {
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    Extent e;
    if (!t.empty() && t.back() == '%') {
        e.percent = true;
        t.pop_back();
    }
    int value = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // Empty text, non-digits, trailing junk such as "50px", zero and negatives all return the
    // whole fallback, including its percent flag.
    if (t.empty() || result.ec != std::errc() || result.ptr != t.data() + t.size() || value <= 0)
        return fallback;
    // Percentages are capped at 100 and pixels at 16384.
    e.value = e.percent ? std::min(value, 100) : std::min(value, 16384);
    return e;
}

int Resolve(const Extent& extent, int screenSize) {
    // The product is taken in long long so that it cannot overflow int. For example, 95% of 1920
    // is 1824.
    return extent.percent
               ? static_cast<int>(static_cast<long long>(screenSize) * extent.value / 100)
               : extent.value;
}

Layout ReadLayout(const IniText& ini) {
    Layout l;
    l.window = ReadWindow(ini);
    const std::string main = "skinmain";
    l.textToDocTitle = ini.Flag(main, "skintext_to_doctitle", false);
    l.automatic = ini.Flag(main, "automatic", false);
    l.picture = ini.Text(main, "skin");
    l.showSkinText = ini.Flag(main, "showskintext", false);
    l.allowResizer = ini.Flag(main, "allow_resizer", false);
    l.allowMover = ini.Flag(main, "allow_mover", false);
    l.showProgress = ini.Flag(main, "showprogress", false);
    l.htmlView = ReadPlacement(ini, "htmlview");
    l.resizer = ReadPlacement(ini, "resizer");
    l.mover = ReadPlacement(ini, "mover");
    l.text = ReadSkinText(ini);
    l.progress.at = ReadPlacement(ini, "progressbar");
    l.progress.back = ReadRgb(ini, "progressbar", "bgcolor", l.progress.back);
    l.progress.smooth = ini.Flag("progressbar", "smooth", true);
    l.progress.onlyWhenWorking = ini.Flag("progressbar", "only_when_progress", true);
    for (std::size_t i = 0; i < kPartCount; ++i) {
        // Each part reads its a_ and na_ rectangles. A part with no keys gets empty rectangles and
        // is not drawn.
        l.parts[i].active = ReadRect(ini, "skinparts", std::string("a_") + kPartNames[i]);
        l.parts[i].inactive = ReadRect(ini, "skinparts", std::string("na_") + kPartNames[i]);
    }
    // The generated plain form writes "buttoncount", the picture form
    // "button_count"; both mean the same.
    const int count = ini.Number(main, "button_count", ini.Number(main, "buttoncount", 0));
    // When both keys are present, "button_count" wins. Buttons are read from sections button0 up
    // to button(count-1), and a missing section yields a button made of defaults.
    for (int i = 0; i < std::clamp(count, 0, kMaxButtons); ++i)
        l.buttons.push_back(ReadButton(ini, i));
    return l;
}

Command CommandOf(const std::string& onClick) {
    std::string command;
    // Lowercasing makes the match case-insensitive. Otherwise the match must be exact, so extra
    // spaces give Command::None.
    for (char c : onClick)
        command += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (command == "qkscript:!askexitlab")
        return Command::AskExit;
    if (command == "goback()")
        return Command::Back;
    if (command == "gofwd()")
        return Command::Forward;
    if (command == "vl_popup_menu")
        return Command::Menu;
    return Command::None;
}

int ResolutionBand(int screenWidth, int screenHeight) {
    static constexpr std::array<std::array<int, 2>, 3> kBandStarts = {
        {{800, 600}, {1024, 768}, {1152, 864}}};
    // The band counts the thresholds that both dimensions meet. For example, 1280x720 meets only
    // 800x600 and gives 1, since 720 falls short of 768.
    int band = 0;
    for (const auto& start : kBandStarts)
        if (screenWidth >= start[0] && screenHeight >= start[1])
            ++band;
    return band;
}

std::vector<PartPlace> FrameParts(const Layout& layout, int w, int h) {
    // Part sizes come from the active rectangles only, so inactive pictures are drawn at the same
    // places.
    const auto size = [&](Part p) { return layout.parts[static_cast<std::size_t>(p)].active; };
    const Rect lt = size(Part::LeftTop), rt = size(Part::RightTop), cap = size(Part::Caption);
    const Rect lb = size(Part::LeftBottom), rb = size(Part::RightBottom);
    const Rect top = size(Part::TopPart), bottom = size(Part::BottomPart);
    const Rect left = size(Part::LeftPart), right = size(Part::RightPart);

    std::vector<PartPlace> places;
    const auto add = [&](Part part, Rect target, bool tiled) {
        // Stretches go negative when the window is smaller than the corners. They are clamped to
        // 0, and empty parts are left out of the list.
        target.w = std::max(target.w, 0);
        target.h = std::max(target.h, 0);
        if (!target.Empty())
            places.push_back({part, target, tiled});
    };
    // Edges first, so the corners and the caption are drawn over their ends.
    add(Part::TopPart, {lt.w, 0, w - lt.w - rt.w, top.h}, true);
    add(Part::BottomPart, {lb.w, h - bottom.h, w - lb.w - rb.w, bottom.h}, true);
    add(Part::LeftPart, {0, lt.h, left.w, h - lt.h - lb.h}, true);
    add(Part::RightPart, {w - right.w, rt.h, right.w, h - rt.h - rb.h}, true);
    add(Part::LeftTop, {0, 0, lt.w, lt.h}, false);
    // The caption is drawn at its own width but never beyond the space between the two top
    // corners.
    add(Part::Caption, {lt.w, 0, std::min(cap.w, w - lt.w - rt.w), cap.h}, false);
    add(Part::RightTop, {w - rt.w, 0, rt.w, rt.h}, false);
    // LeftBottom's width is limited to what RightBottom leaves, so the two never overlap.
    add(Part::LeftBottom, {0, h - lb.h, std::min(lb.w, w - rb.w), lb.h}, false);
    add(Part::RightBottom, {w - rb.w, h - rb.h, rb.w, rb.h}, false);
    return places;
}

} // namespace skin
