/*
 * Registers the .vlp project type with the freedesktop desktop in the user's data home. It writes
 * a desktop entry and a MIME package if they are missing. An existing entry is only repaired, by
 * repointing Exec and TryExec whose program file no longer exists. Files are written through
 * WriteWhole, and any write failure is thrown as runtime_error. After a write, the matching update
 * tool is run when it can be found on PATH.
 */
#include "shell/file_type_registration.h"

#include "model/atomic_file.h"
#include "texts/bilingual.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
    std::error_code ec;
    // An empty path, or any error while checking, counts as no file.
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Exec quoting of freedesktop desktop entries: a path with blanks or
// reserved characters goes into double quotes, with \ " ` $ escaped.
std::string QuotedProgram(const std::string& program) {
    // A path without blanks or reserved characters stays bare; "/opt/My Apps/tb3" becomes
    // "\"/opt/My Apps/tb3\"".
    if (program.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string::npos)
        return program;
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string ExecValue(const std::string& program) {
    // %f passes the one file being opened to the program.
    return QuotedProgram(program) + " %f";
}

std::string DesktopEntryText(const std::string& program, int language) {
    std::ostringstream out;
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Tomebind3\n"
        << "Comment=" << Choose({"Otevřít v Tomebind3", "Open in Tomebind3"}, language) << "\n"
        << "Exec=" << ExecValue(program) << "\n"
        << "TryExec=" << program << "\n"
        << "Icon=tomebind3\n"
        << "MimeType=" << kProjectMimeType << ";\n"
        << "Categories=Office;Publishing;\n"
        << "Terminal=false\n";
    return out.str();
}

std::string MimePackageText(int language) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        << "  <mime-type type=\"" << kProjectMimeType << "\">\n"
        << "    <comment>" << (language != 0 ? "Project Vellumo" : "Projekt Vellumo")
        << "</comment>\n"
        << "    <glob pattern=\"*.vlp\"/>\n"
        << "  </mime-type>\n"
        << "</mime-info>\n";
    return out.str();
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames over it, so a failure never leaves
// a half-written entry.
void WriteWhole(const fs::path& path, const std::string& text) {
    std::error_code ec;
    // Missing parent folders are created, so a fresh data home works.
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        throw std::runtime_error(path.parent_path().string() + ": " + ec.message());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // A status other than Written is thrown with the writer's error text.
    const FileWriteResult written = WriteFileAtomically(path.string(), {bytes, text.size()});
    if (written.Status != FileWriteStatus::Written)
        throw std::runtime_error(written.Error);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newlines; the rewrite adds one after every line, so an entry without a
    // final newline gains one.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Points the Exec and TryExec lines of an existing entry at `program` when
// the program they name is gone; false when nothing needed changing.
bool RepairDesktopEntry(const fs::path& path, const std::string& program) {
    std::vector<std::string> lines = Lines(ReadText(path));
    bool changed = false;
    for (std::string& line : lines) {
        if (line.starts_with("Exec=")) {
            // After "Exec=", the program is parsed out of the value, so quoting and the %f
            // argument do not affect the check.
            if (!IsFile(ProgramOfExecLine(line.substr(5)))) {
                line = "Exec=" + ExecValue(program);
                changed = true;
            }
        } else if (line.starts_with("TryExec=")) {
            // TryExec holds a bare path, so it is checked as written.
            if (!IsFile(line.substr(8))) {
                line = "TryExec=" + program;
                changed = true;
            }
        }
    }
    // An entry whose programs all still exist is left untouched.
    if (!changed)
        return false;
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    WriteWhole(path, text);
    return true;
}

// Lets the desktop pick up the change; a missing tool is no error.
void RefreshDatabase(const char* tool, const fs::path& folder) {
    // The tool is looked up on PATH; if it is not found, nothing is refreshed.
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (found.isEmpty())
        return;
    QProcess process;
    process.start(found, {QString::fromStdString(folder.string())});
    // Waits at most 10 seconds, and the tool's result does not affect the outcome.
    process.waitForFinished(10000);
}

} // namespace

fs::path UserDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; a relative one falls back to HOME.
    if (xdg && fs::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    // Without HOME, the result is "/.local/share".
    return fs::path(home ? home : "/") / ".local" / "share";
}

RegistrationFiles RegistrationFilesIn(const fs::path& dataHome) {
    return {dataHome / "applications" / "tomebind3.desktop",
            dataHome / "mime" / "packages" / "tomebind3-vellumobook.xml"};
}

std::string ProgramOfExecLine(const std::string& exec) {
    // An Exec value of blanks only yields an empty program, which IsFile rejects.
    std::size_t i = exec.find_first_not_of(" \t");
    if (i == std::string::npos)
        return {};
    std::string program;
    if (exec[i] == '"') {
        for (++i; i < exec.size() && exec[i] != '"'; ++i) {
            // Inside quotes, a backslash keeps the next character, so "\"/a\\\"b\" %f" gives /a"b.
            if (exec[i] == '\\' && i + 1 < exec.size())
                ++i;
            program += exec[i];
        }
        return program;
    }
    const std::size_t end = exec.find_first_of(" \t", i);
    // An unquoted program ends at the first blank, so "/usr/bin/tb3 %f" gives /usr/bin/tb3.
    return exec.substr(i, end == std::string::npos ? std::string::npos : end - i);
}

RegistrationOutcome RegisterFileType(const fs::path& dataHome, const std::string& program,
                                     int language) {
    const RegistrationFiles files = RegistrationFilesIn(dataHome);
    RegistrationOutcome outcome;
    // An existing entry is repaired instead of overwritten, so its other lines are kept.
    if (IsFile(files.desktopEntry)) {
        outcome.desktopEntryWritten = RepairDesktopEntry(files.desktopEntry, program);
    } else {
        WriteWhole(files.desktopEntry, DesktopEntryText(program, language));
        outcome.desktopEntryWritten = true;
    }
    // The MIME package is written only when missing, and the MIME database is refreshed only then.
    if (!IsFile(files.mimePackage)) {
        WriteWhole(files.mimePackage, MimePackageText(language));
        outcome.mimePackageWritten = true;
        RefreshDatabase("update-mime-database", dataHome / "mime");
    }
    // The desktop database is refreshed only when the entry was written or repaired.
    if (outcome.desktopEntryWritten)
        RefreshDatabase("update-desktop-database", dataHome / "applications");
    return outcome;
}
