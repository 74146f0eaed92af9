// The text of the generated skin INI. The standard form places the frame
// parts and buttons at the rectangles of the standard skin picture
// (resources/pictures/stdskin.bmp, drawn by scripts/draw_standard_skin.py):
// the two must change together.
#include "builder/skin_ini.h"

#include <initializer_list>
#include <string>

namespace {

// One line for IniWriter::Keys. The value is an owned string, so the results of Flag and
// std::to_string can be passed inline.
struct KeyValue {
    const char* key;
    std::string value;
};

// A rectangle in the skin picture's pixels: left, top, width and height, written by
// IniWriter::Rectangle as the four keys _x, _y, _w and _h.
struct Rect {
    int x, y, w, h;
};

// A frame part with one rectangle for the active window (keys prefixed "a_") and one for the
// inactive window ("na_").
struct SkinPart {
    const char* name;
    Rect active;
    Rect inactive;
};

// A button placed at x, y from the edges named by xrel and yrel, w by h in size. Its five
// rectangles are written as a_def, a_down, na_def, na_down and mo_def.
struct SkinButton {
    int x, y;
    const char* xrel; // null: the button has no xrel/yrel keys
    const char* yrel;
    int w, h;
    Rect aDef, aDown, naDef, naDown, moDef;
    bool drawMouseOver; // writes draw_mouseover=0
    const char* onclick;
};

// Written in this order into [skinparts], eight keys per part, so 72 keys for the nine parts.
const SkinPart kParts[] = {
    {"lefttop", {0, 0, 25, 20}, {0, 21, 25, 20}},
    {"toppart", {127, 0, 25, 20}, {127, 21, 25, 20}},
    {"caption", {26, 0, 100, 20}, {26, 0, 100, 20}},
    {"righttop", {153, 0, 25, 20}, {153, 21, 25, 20}},
    {"leftpart", {127, 42, 11, 29}, {127, 42, 11, 29}},
    {"rightpart", {139, 42, 8, 29}, {139, 42, 8, 29}},
    {"leftbottom", {0, 42, 125, 38}, {0, 42, 125, 38}},
    {"rightbottom", {0, 81, 125, 38}, {0, 81, 125, 38}},
    {"bottompart", {127, 81, 25, 38}, {127, 81, 25, 38}},
};

// The array order gives the sections button0 to button3, and the element count must stay equal to
// the button_count of 4 written by WriteStandardSkinFrame. Only the last button lacks xrel and
// yrel, and only the first omits draw_mouseover.
const SkinButton kButtons[] = {
    {11,
     3,
     "right",
     "top",
     9,
     9,
     {167, 3, 9, 9},
     {148, 42, 9, 9},
     {167, 3, 9, 9},
     {148, 42, 9, 9},
     {167, 3, 9, 9},
     false,
     "QkScript:!AskExitLab"},
    {10,
     25,
     "left",
     "bottom",
     11,
     11,
     {159, 66, 11, 11},
     {160, 47, 11, 11},
     {159, 66, 11, 11},
     {160, 47, 11, 11},
     {159, 66, 11, 11},
     true,
     "goback()"},
    {26,
     25,
     "left",
     "bottom",
     11,
     11,
     {176, 66, 11, 11},
     {176, 47, 11, 11},
     {176, 66, 11, 11},
     {176, 47, 11, 11},
     {176, 66, 11, 11},
     true,
     "gofwd()"},
    {5,
     3,
     nullptr,
     nullptr,
     9,
     9,
     {5, 3, 9, 9},
     {5, 3, 9, 9},
     {5, 24, 9, 9},
     {5, 24, 9, 9},
     {5, 3, 9, 9},
     true,
     "vl_popup_menu"},
};

// Builds the INI text in call order. Values are written verbatim: nothing is escaped, and repeated
// keys or sections are not merged.
class IniWriter {
public:
    void Section(const char* name) { Line(std::string("[") + name + "]"); }
    void Key(const std::string& key, const std::string& value) { Line(key + "=" + value); }
    // The int overload lets coordinates be passed as numbers.
    void Key(const std::string& key, int value) { Key(key, std::to_string(value)); }
    void Keys(std::initializer_list<KeyValue> keys) {
        for (const KeyValue& kv : keys)
            Key(kv.key, kv.value);
    }
    // For example, Rectangle("a_lefttop", {0, 0, 25, 20}) writes a_lefttop_x=0, a_lefttop_y=0,
    // a_lefttop_w=25 and a_lefttop_h=20.
    void Rectangle(const std::string& name, const Rect& r) {
        Key(name + "_x", r.x);
        Key(name + "_y", r.y);
        Key(name + "_w", r.w);
        Key(name + "_h", r.h);
    }
    // Moves the text out, so it is meant to be called once, at the end of GenerateSkinIni.
    std::string Take() { return std::move(text_); }

private:
    // The viewer reads line feed followed by carriage return as the end of
    // every line, the last one included.
    void Line(const std::string& line) { text_ += line + "\n\r"; }
    std::string text_;
};

std::string Flag(bool8 value) {
    // Any nonzero bool8 value gives "1".
    return value ? "1" : "0";
}

// Modes 0, 2, 3 and 4 have their own resolution; 1 and every other value give 800x600.
const char* ScreenModeText(std::int32_t mode) {
    switch (mode) {
    case 0:
        return "640x480";
    case 2:
        return "1024x768";
    case 3:
        return "1152x864";
    case 4:
        return "1280x1024";
    default:
        return "800x600";
    }
}

const char* BorderText(const TVLProject& p) {
    // Full screen, or the standard skin (which draws its own frame parts), gives no border;
    // otherwise ThinFrame chooses between tiny and normal.
    if (p.FullScreen || p.StdSkinType)
        return "none";
    return p.ThinFrame ? "tiny" : "normal";
}

void WriteWindowSection(IniWriter& w, const TVLProject& p) {
    w.Section("WINDOW");
    // The start sizes go in as stored strings, while the minimum sizes are converted from numbers.
    w.Keys({{"fullscreen", Flag(p.FullScreen)},
            {"changemode", Flag(p.ChangeMode)},
            {"screen_change_only_if_lower", Flag(p.ChangeOnlyIfLower)},
            {"stayontop", Flag(p.StayOnTop)},
            {"caption", p.Window.Caption},
            {"min_w", std::to_string(p.MinWidth)},
            {"min_h", std::to_string(p.MinHeight)},
            {"start_w", p.Window.StartWidth},
            {"start_h", p.Window.StartHeight},
            {"border", BorderText(p)},
            {"screen_mode", ScreenModeText(p.ScreenMode)},
            {"screen_bpp", std::to_string(p.ScreenBpp)}});
    // [SKINMAIN] is opened here but finished by WritePlainForm or WriteStandardSkinFrame, which
    // each write their keys before opening any section of their own; that call order is what
    // places those keys in this section.
    w.Section("SKINMAIN");
    w.Key("skintext_to_doctitle", Flag(p.SkinTextToDocTitle));
}

// Its first three keys belong to [SKINMAIN]: no automatic skin, no region and no buttons. HTMLVIEW
// then gets w and h of -1, with x1 and y1 offsets of 0 from the right and bottom edges.
void WritePlainForm(IniWriter& w) {
    w.Keys({{"automatic", "0"}, {"useregion", "0"}, {"buttoncount", "0"}});
    w.Section("HTMLVIEW");
    w.Keys({{"x", "0"},
            {"y", "0"},
            {"xrel", "left"},
            {"yrel", "left"},
            {"w", "-1"},
            {"h", "-1"},
            {"y1rel", "bottom"},
            {"x1rel", "right"},
            {"x1", "0"},
            {"y1", "0"}});
}

void WriteStandardSkinFrame(IniWriter& w, const TVLProject& p) {
    // The "skin" key names the generated picture, so GenSkinBmpName must already be set. These
    // coordinates must match the standard skin picture.
    w.Keys({{"automatic", "1"},
            {"useregion", "0"},
            {"skin", p.Window.GenSkinBmpName},
            {"showskintext", "1"},
            {"button_count", "4"},
            {"allow_resizer", "1"},
            {"allow_mover", "1"},
            {"showprogress", Flag(p.ShowProgress)}});
    w.Section("resizer");
    w.Keys({{"x", "19"},
            {"y", "19"},
            {"w", "13"},
            {"h", "13"},
            {"xrel", "right"},
            {"yrel", "bottom"}});
    w.Section("mover");
    w.Keys({{"x", "16"},
            {"y", "4"},
            {"xrel", "left"},
            {"yrel", "top"},
            {"x1", "16"},
            {"y1", "11"},
            {"x1rel", "right"},
            {"y1rel", "top"}});
    w.Section("htmlview");
    w.Keys({{"x", "11"},
            {"y", "20"},
            {"w", "-1"},
            {"h", "-1"},
            {"x1", "8"},
            {"y1", "38"},
            {"xrel", "left"},
            {"yrel", "top"},
            {"x1rel", "right"},
            {"y1rel", "bottom"}});
    w.Section("progressbar");
    // Only smooth and only_when_progress come from the project; the placement and grey background
    // are fixed.
    w.Keys({{"x", "90"},
            {"y", "28"},
            {"w", "-1"},
            {"h", "-1"},
            {"x1", "23"},
            {"y1", "12"},
            {"xrel", "right"},
            {"yrel", "bottom"},
            {"x1rel", "right"},
            {"y1rel", "bottom"},
            {"bgcolor_r", "128"},
            {"bgcolor_g", "128"},
            {"bgcolor_b", "128"},
            {"smooth", Flag(p.SmoothProgress)},
            {"only_when_progress", Flag(p.ProgressOnlyWhenWorking)}});
    w.Section("skintext");
    w.Keys({{"x", "44"},
            {"y", "29"},
            {"x1", "70"},
            {"y1", "12"},
            {"xrel", "left"},
            {"yrel", "bottom"},
            {"x1rel", "right"},
            {"y1rel", "bottom"},
            {"a_bgcolor_r", "0"},
            {"a_bgcolor_g", "128"},
            {"a_bgcolor_b", "0"},
            {"na_bgcolor_r", "0"},
            {"na_bgcolor_g", "64"},
            {"na_bgcolor_b", "0"},
            {"a_fontcolor_r", "255"},
            {"a_fontcolor_g", "255"},
            {"a_fontcolor_b", "255"},
            {"na_fontcolor_r", "128"},
            {"na_fontcolor_g", "128"},
            {"na_fontcolor_b", "128"},
            {"font", "Arial Black"},
            {"fontsize", "8"},
            {"fontstyle", "fsBold"},
            {"transparent", "1"}});
}

void WriteSkinParts(IniWriter& w) {
    w.Section("skinparts");
    for (const SkinPart& part : kParts) {
        // For each part, the active rectangle comes before the inactive one, e.g. the a_caption
        // keys and then the na_caption keys.
        w.Rectangle(std::string("a_") + part.name, part.active);
        w.Rectangle(std::string("na_") + part.name, part.inactive);
    }
}

void WriteButtons(IniWriter& w) {
    int index = 0;
    for (const SkinButton& b : kButtons) {
        // The post-increment numbers the first button 0.
        const std::string section = "button" + std::to_string(index++);
        w.Section(section.c_str());
        w.Key("x", b.x);
        w.Key("y", b.y);
        if (b.xrel != nullptr) {
            w.Key("xrel", b.xrel);
            w.Key("yrel", b.yrel);
        }
        w.Key("w", b.w);
        w.Key("h", b.h);
        w.Rectangle("a_def", b.aDef);
        w.Rectangle("a_down", b.aDown);
        w.Rectangle("na_def", b.naDef);
        w.Rectangle("na_down", b.naDown);
        w.Rectangle("mo_def", b.moDef);
        if (b.drawMouseOver)
            w.Key("draw_mouseover", "0");
        w.Key("onclick", b.onclick);
        // Every button gets an empty onmover key.
        w.Key("onmover", "");
    }
}

} // namespace

// Replaces GenIniText entirely from the project's fields. In the standard form it also reads
// GenSkinBmpName, which GenerateSkin sets first.
void GenerateSkinIni(TVLProject& project) {
    IniWriter w;
    WriteWindowSection(w, project);
    // StdSkinType chooses the skinned form (frame, parts and four buttons); otherwise the plain
    // form is written, with no buttons.
    if (project.StdSkinType) {
        WriteStandardSkinFrame(w, project);
        WriteSkinParts(w);
        WriteButtons(w);
    } else {
        WritePlainForm(w);
    }
    project.Window.GenIniText = w.Take();
}
