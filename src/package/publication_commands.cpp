#include "package/publication_commands.h"

#include "package/extract_path.h"
#include "package/publication.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* Bool(std::uint8_t value) {
    return value ? "yes" : "no";
}

std::string Colour(std::uint32_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(6) << std::setfill('0') << value;
    return text.str();
}

void ListStrings(const Publication& p, std::ostream& out) {
    const auto line = [&](const char* label, pkg::ViewerString which) {
        out << "  " << std::left << std::setw(22) << label << p.String(which) << '\n';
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
        << "  language " << (o.ViewerLanguage == 1 ? "English" : "Czech") << ", quit on Alt+F4 "
        << Bool(o.QuitOnAltF4) << ", confirm external " << Bool(o.ConfirmExternal) << '\n';
}

bool StaysInside(const fs::path& root, const fs::path& target) {
    // Folders already in the target may be links leading elsewhere.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(target, ec);
    if (ec)
        return false;
    const auto rel = real.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool WriteEntry(const std::vector<std::uint8_t>& bytes, const fs::path& target, std::string& why) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        why = "cannot create folder " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    const fs::path temp = target.string() + ".vellumo-part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            fs::remove(temp, ec);
            why = "cannot write " + target.string();
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        why = "cannot write " + target.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int ListPublication(const Publication& p, std::ostream& out) {
    const PackageHeader& h = p.Reader().Header();
    out << "Publication " << p.Path() << '\n'
        << "Package header at offset " << p.Reader().HeaderOffset() << ": lumpinfo "
        << h.LumpinfoSize << " bytes, data start " << h.DataStart << ", package end "
        << h.PackageEnd << ", " << h.EntryCount << " entries\n";
    ListStrings(p, out);
    ListOptions(p.Options(), out);
    out << "Entries (offset, packed size, size, name sum, name):\n";
    for (const TPakItem& item : p.Items())
        out << "  " << std::right << std::setw(10) << item.Offset << ' ' << std::setw(10)
            << item.PackedSize << ' ' << std::setw(10) << item.Size << ' ' << std::setw(8)
            << item.NameSum << "  " << item.Name << '\n';
    return 0;
}

int CheckPublication(const Publication& p, std::ostream& out, std::ostream& err) {
    std::size_t damaged = 0;
    for (std::size_t i = 0; i < p.Items().size(); ++i) {
        try {
            p.Read(i);
        } catch (const std::exception& error) {
            ++damaged;
            err << p.Path() << ": entry " << p.Items()[i].Name << " is damaged: " << error.what()
                << '\n';
        }
    }
    const bool firstFound = p.Find(p.FirstPageName()).has_value();
    if (!firstFound)
        err << p.Path() << ": the first page \"" << p.String(pkg::kFirstShownPakPath)
            << "\" is not in the publication\n";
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
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path root = fs::canonical(dir, ec);
    if (ec) {
        err << dir << ": cannot create the folder: " << ec.message() << '\n';
        return 1;
    }
    std::size_t written = 0, refused = 0, failed = 0;
    for (std::size_t i = 0; i < p.Items().size(); ++i) {
        const std::string& name = p.Items()[i].Name;
        const ExtractPath safe = SafeRelativePath(name);
        if (!safe.Ok() || !StaysInside(root, root / safe.relative)) {
            ++refused;
            err << "refused \"" << name
                << "\": " << (safe.Ok() ? "it would leave the folder" : safe.refusal) << '\n';
            continue;
        }
        std::string why;
        try {
            if (WriteEntry(p.Read(i), root / safe.relative, why)) {
                ++written;
                continue;
            }
        } catch (const std::exception& error) {
            why = std::string("damaged entry: ") + error.what();
        }
        ++failed;
        err << "not extracted \"" << name << "\": " << why << '\n';
    }
    out << "Extracted " << written << " of " << p.Items().size() << " entries to " << root.string();
    if (refused != 0)
        out << "; " << refused << " refused";
    if (failed != 0)
        out << "; " << failed << " failed";
    out << '\n';
    return refused == 0 && failed == 0 ? 0 : 1;
}
