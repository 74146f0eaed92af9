/*
 * Carries out the list, check and extract commands on an opened publication. Listing prints the
 * header, viewer strings, options and one line per entry; checking decompresses every entry into a
 * sink that keeps nothing and looks up the first page; extracting writes each entry below a
 * ConfinedFolder once its name passes SafeRelativePath and no earlier entry has taken that path.
 * Text from the publication goes through PrintableText before it is printed, and check and extract
 * return 0 only when every entry passed.
 */
#include "package/publication_commands.h"

#include "model/confined_folder.h"
#include "model/printable_text.h"
#include "package/extract_path.h"
#include "package/publication.h"
#include "texts/bilingual.h"

#include <filesystem>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* Bool(std::uint8_t value) {
    return value ? "yes" : "no";
}

std::string Colour(std::uint32_t value) {
    std::ostringstream text;
    // Six lower-case hex digits padded with zeros: 0xFF prints as 0x0000ff, while a value above
    // 0xFFFFFF prints wider.
    text << "0x" << std::hex << std::setw(6) << std::setfill('0') << value;
    return text.str();
}

void ListStrings(const Publication& p, std::ostream& out) {
    const auto line = [&](const char* label, pkg::ViewerString which) {
        // Labels are left-aligned in 22 columns so the values line up.
        out << "  " << std::left << std::setw(22) << label << PrintableText(p.String(which))
            << '\n';
    };
    out << "Viewer strings:\n";
    line("first page", pkg::kFirstShownPakPath);
    line("extending DLL", pkg::kUserDllPakPath);
    line("skin INI <800x600", pkg::kSkinIniUpTo800);
    line("skin INI 800x600", pkg::kSkinIniUpTo1024);
    line("skin INI 1024x768", pkg::kSkinIniUpTo1152);
    line("skin INI 1152x864+", pkg::kSkinIniAbove1152);
    line("exit word", pkg::kExitAsk);
    line("scroll info", pkg::kScrollInfo);
    line("group name", pkg::kGroupName);
    line("over sound", pkg::kHotspotOverSnd);
    line("click sound", pkg::kHotspotClickSnd);
    if (!p.String(pkg::kUserDllPakPath).empty())
        out << "  The extending DLL is listed and can be extracted, but this viewer never loads "
               "it:\n"
               "  it runs no code from a publication.\n";
}

void ListOptions(const TViewerOptions& o, std::ostream& out) {
    out << "Viewer options:\n"
        << "  sounds " << Bool(o.SoundEnabled) << ", over sound " << Bool(o.OverSoundOn)
        << ", click sound " << Bool(o.ClickSoundOn) << '\n'
        << "  hints " << Bool(o.HintsEnabled) << ", transparency " << int(o.HintTransparency)
        << "%, delay " << o.HintDelay << ", duration " << o.HintDuration << ", colours text "
        << Colour(o.HintTextColor) << " shade " << Colour(o.HintShadowColor) << " back "
        << Colour(o.HintBackColor) << '\n'
        << "  select " << Bool(o.AllowSelect) << ", copy " << Bool(o.AllowCopy)
        << ", right click back " << Bool(o.RightClickBack) << ", always vertical scroll bar "
        << Bool(o.AlwaysVScroll) << '\n'
        << "  colours link " << Colour(o.LinkColor) << " visited " << Colour(o.VisitedLinkColor)
        << " back " << Colour(o.BackColor) << " text " << Colour(o.FontColor) << ", font "
        << int(o.DefaultFont) << '\n'
        << "  language " << Choose({"Czech", "English"}, o.ViewerLanguage) << ", quit on Alt+F4 "
        << Bool(o.QuitOnAltF4) << ", confirm external " << Bool(o.ConfirmExternal) << '\n';
}

// Folder names and the file name of a safe relative path.
std::vector<std::string> StepsOf(const fs::path& relative) {
    std::vector<std::string> steps;
    // Iterating an fs::path yields its elements, so "a/b/c.htm" gives "a", "b" and "c.htm".
    for (const fs::path& step : relative)
        steps.push_back(step.string());
    return steps;
}

void WriteEntry(const Publication& p, std::size_t index, ConfinedFolder& root,
                const fs::path& relative) {
    // The file is created for the recorded Size, filled as the entry streams in and committed only
    // after Stream returns, so an exception from Stream or Write leaves Commit uncalled.
    ConfinedFolder::File file = root.Create(StepsOf(relative), p.Items()[index].Size);
    p.Stream(index, [&](const std::uint8_t* data, std::size_t n) { file.Write(data, n); });
    file.Commit();
}

} // namespace

int ListPublication(const Publication& p, std::ostream& out) {
    const PackageHeader& h = p.Reader().Header();
    out << "Publication " << PrintableText(p.Path()) << '\n'
        << "Package header at offset " << p.Reader().HeaderOffset() << ": lumpinfo "
        << h.LumpinfoSize << " bytes, data start " << h.DataStart << ", package end "
        << h.PackageEnd << ", " << h.EntryCount << " entries\n";
    ListStrings(p, out);
    ListOptions(p.Options(), out);
    out << "Entries (offset, packed size, size, name sum, name):\n";
    for (const TPakItem& item : p.Items())
        out << "  " << std::right << std::setw(10) << item.Offset << ' ' << std::setw(10)
            << item.PackedSize << ' ' << std::setw(10) << item.Size << ' ' << std::setw(8)
            << item.NameSum << "  " << PrintableText(item.Name) << '\n';
    // Listing reads no entry content, so it always succeeds once the publication is open.
    return 0;
}

int CheckPublication(const Publication& p, std::ostream& out, std::ostream& err) {
    std::size_t damaged = 0;
    // Each stream is decompressed in pieces and thrown away: a small
    // stream may expand to gigabytes, and only its length is checked.
    const auto discard = [](const std::uint8_t*, std::size_t) {};
    // Each entry is tried on its own, so one damaged stream is reported and the rest are still
    // checked.
    for (std::size_t i = 0; i < p.Items().size(); ++i) {
        try {
            p.Stream(i, discard);
        } catch (const std::exception& error) {
            ++damaged;
            err << PrintableText(p.Path()) << ": entry " << PrintableText(p.Items()[i].Name)
                << " is damaged: " << PrintableText(error.what()) << '\n';
        }
    }
    // A missing first page fails the check even when every stream is sound.
    const bool firstFound = p.Find(p.FirstPageName()).has_value();
    if (!firstFound)
        err << PrintableText(p.Path()) << ": the first page \""
            << PrintableText(p.String(pkg::kFirstShownPakPath)) << "\" is not in the publication\n";
    // OK needs both checks to pass; otherwise the summary names what failed and the result is 1.
    if (damaged == 0 && firstFound) {
        out << "OK: " << p.Items().size()
            << " entries; every stream decompresses to its recorded size and the offsets agree "
               "with the header\n";
        return 0;
    }
    out << "DAMAGED: " << damaged << " of " << p.Items().size() << " entries cannot be read"
        << (firstFound ? "" : "; the first page is missing") << '\n';
    return 1;
}

int ExtractPublication(const Publication& p, const std::string& dir, std::ostream& out,
                       std::ostream& err) {
    std::optional<ConfinedFolder> root;
    try {
        // A folder that cannot be used stops the command before any entry is looked at.
        root.emplace(dir);
    } catch (const ConfinedWriteError& error) {
        err << PrintableText(error.what()) << '\n';
        return 1;
    }
    // The viewer shows the first entry of a name; a later one of the same
    // name is not what a reader ever sees and must not replace it.
    std::set<fs::path> taken;
    std::size_t written = 0, refused = 0, duplicates = 0, failed = 0;
    for (std::size_t i = 0; i < p.Items().size(); ++i) {
        const std::string name = PrintableText(p.Items()[i].Name);
        const ExtractPath safe = SafeRelativePath(p.Items()[i].Name);
        if (!safe.Ok()) {
            ++refused;
            err << "refused \"" << name << "\": " << safe.refusal << '\n';
            continue;
        }
        // The set is keyed by the safe relative path, so two names that map to one path count as
        // duplicates; insert's second member is false for the later one.
        if (!taken.insert(safe.relative).second) {
            ++duplicates;
            err << "not extracted \"" << name
                << "\": an earlier entry has the same name (the viewer shows that one)\n";
            continue;
        }
        try {
            WriteEntry(p, i, *root, safe.relative);
            ++written;
        } catch (const ConfinedWriteError& error) {
            ++failed;
            err << "not extracted \"" << name << "\": " << PrintableText(error.what()) << '\n';
        } catch (const std::exception& error) {
            ++failed;
            err << "not extracted \"" << name
                << "\": damaged entry: " << PrintableText(error.what()) << '\n';
        }
    }
    out << "Extracted " << written << " of " << p.Items().size() << " entries to "
        << PrintableText(dir);
    if (refused != 0)
        out << "; " << refused << " refused";
    if (duplicates != 0)
        out << "; " << duplicates << " duplicate names skipped";
    if (failed != 0)
        out << "; " << failed << " failed";
    out << '\n';
    // Any refused, duplicate or failed entry makes the result 1.
    return written == p.Items().size() ? 0 : 1;
}
