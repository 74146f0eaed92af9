// The per-user registration of project files: written when missing,
// repaired when it names a program that is gone, left alone otherwise.
#include "shell/file_type_registration.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the parent folders first, so a file can be written into a data folder that does not
// exist yet.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the first line that starts with key, or an empty string when none does.
std::string LineStarting(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key))
            return line;
    return {};
}

} // namespace

class FileTypeRegistrationTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test in the object; init rebuilds what lives inside it.
    QTemporaryDir dir_;
    fs::path data_;
    std::string program_;

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        data_ = fs::path(dir_.path().toStdString()) / "data";
        // Clearing the data folder makes each test start with no registration files left by the
        // test before it.
        fs::remove_all(data_);
        // The blank in "bin dir" makes the program path one that the Exec line has to quote.
        program_ = (fs::path(dir_.path().toStdString()) / "bin dir" / "tomebind3").string();
        Write(program_, "#!/bin/sh\n");
    }

    // Language 0 gives the Czech comment and language 1 the English one.
    void writesBothFilesWhenMissing_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("comment");
        QTest::newRow("czech") << 0 << "Projekt Vellumo";
        QTest::newRow("english") << 1 << "Project Vellumo";
    }

    void writesBothFilesWhenMissing() {
        QFETCH(int, language);
        QFETCH(QString, comment);
        const RegistrationOutcome outcome = RegisterFileType(data_, program_, language);
        QVERIFY(outcome.desktopEntryWritten);
        QVERIFY(outcome.mimePackageWritten);
        const RegistrationFiles files = RegistrationFilesIn(data_);
        const std::string entry = Read(files.desktopEntry);
        QCOMPARE(LineStarting(entry, "Exec="), "Exec=\"" + program_ + "\" %f");
        // substr(5) drops "Exec=", so this checks that the quoted line written reads back as the
        // program path.
        QCOMPARE(ProgramOfExecLine(LineStarting(entry, "Exec=").substr(5)), program_);
        QCOMPARE(LineStarting(entry, "MimeType="),
                 std::string("MimeType=application/vellumobook;"));
        const std::string mime = Read(files.mimePackage);
        QVERIFY(mime.find("<glob pattern=\"*.vlp\"/>") != std::string::npos);
        QVERIFY(mime.find("<comment>" + comment.toStdString() + "</comment>") != std::string::npos);
        // No temporary ".new" copy is left beside the written entry.
        QVERIFY(!fs::exists(files.desktopEntry.string() + ".new"));
    }

    // The entry names /gone/tomebind3, which does not exist, so Exec and TryExec are rewritten to
    // the current program while its other lines are kept.
    void repairsEntryThatNamesAGoneProgram() {
        const RegistrationFiles files = RegistrationFilesIn(data_);
        Write(files.desktopEntry, "[Desktop Entry]\nName=Tomebind3\nExec=/gone/tomebind3 %f\n"
                                  "TryExec=/gone/tomebind3\nIcon=tomebind3\n");
        const RegistrationOutcome outcome = RegisterFileType(data_, program_, 0);
        QVERIFY(outcome.desktopEntryWritten);
        const std::string entry = Read(files.desktopEntry);
        QCOMPARE(LineStarting(entry, "Exec="), "Exec=\"" + program_ + "\" %f");
        QCOMPARE(LineStarting(entry, "TryExec="), "TryExec=" + program_);
        QCOMPARE(LineStarting(entry, "Name="), std::string("Name=Tomebind3")); // the rest kept
    }

    // The entry names another program that exists, so neither file is written and both stay byte
    // for byte as they were.
    void leavesEntryOfAnExistingProgramAlone() {
        const RegistrationFiles files = RegistrationFilesIn(data_);
        const std::string other = (fs::path(dir_.path().toStdString()) / "other").string();
        Write(other, "#!/bin/sh\n");
        const std::string text = "[Desktop Entry]\nExec=" + other + " %f\nTryExec=" + other + "\n";
        Write(files.desktopEntry, text);
        Write(files.mimePackage, "<mime-info/>\n");
        const RegistrationOutcome outcome = RegisterFileType(data_, program_, 0);
        QVERIFY(!outcome.desktopEntryWritten);
        QVERIFY(!outcome.mimePackageWritten);
        QCOMPARE(Read(files.desktopEntry), text);
        QCOMPARE(Read(files.mimePackage), std::string("<mime-info/>\n"));
    }

    // An unquoted program runs up to the first blank; a quoted one may contain blanks and
    // backslash-escaped quotes; leading blanks are skipped; empty text gives empty.
    void readsTheProgramOfExecLines_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "/usr/bin/tomebind3 %f"
                               << "/usr/bin/tomebind3";
        QTest::newRow("quoted with blank") << "\"/opt/my apps/tomebind3\" %f"
                                           << "/opt/my apps/tomebind3";
        QTest::newRow("escaped quote") << "\"/opt/a\\\"b/tomebind3\" %f"
                                       << "/opt/a\"b/tomebind3";
        QTest::newRow("leading blanks") << "   /bin/t"
                                        << "/bin/t";
        QTest::newRow("empty") << ""
                               << "";
    }

    void readsTheProgramOfExecLines() {
        QFETCH(QString, exec);
        QFETCH(QString, program);
        QCOMPARE(QString::fromStdString(ProgramOfExecLine(exec.toStdString())), program);
    }

    // A regular file sits where the data folder should be, so registration must fail with a
    // runtime_error whose message names it; QFAIL catches a call that returns normally.
    void unwritableFolderIsReportedNamingTheFile() {
        const fs::path blocked = fs::path(dir_.path().toStdString()) / "blocked";
        Write(blocked, "a file where a folder should be");
        try {
            RegisterFileType(blocked, program_, 0);
            QFAIL("no error raised");
        } catch (const std::runtime_error& error) {
            QVERIFY(std::string(error.what()).find("blocked") != std::string::npos);
        }
    }
};

QTEST_GUILESS_MAIN(FileTypeRegistrationTest)
#include "file_type_registration_test.moc"
