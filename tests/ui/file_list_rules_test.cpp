// The file list's size text and sort comparison, and the disk files
// window's paste, as tables of cases; no display needed.
#include "project_ui/disk_file_transfer.h"
#include "project_ui/file_list_rules.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Writes the text byte for byte, replacing any file already at the path.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the whole file as raw bytes.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Table-driven checks of the size text and its parsing, of the sort comparison, and of pasting
// files and folders on disk.
class FileListRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the rounding: 0 bytes is 0 KB, any count from 1 through 2047 is 1 KB (so 1023
    // rounds up), and 2048 is 2 KB.
    void sizeText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0 KB";
        QTest::newRow("one byte") << qint64(1) << "1 KB";
        QTest::newRow("just under a kilobyte") << qint64(1023) << "1 KB";
        QTest::newRow("one kilobyte") << qint64(1024) << "1 KB";
        QTest::newRow("rounds down") << qint64(2047) << "1 KB";
        QTest::newRow("two kilobytes") << qint64(2048) << "2 KB";
        // 5 × 1024³ bytes is 5242880 KB, a count that needs more than 32 bits.
        QTest::newRow("past 32 bits") << qint64(5) * 1024 * 1024 * 1024 << "5242880 KB";
        QTest::newRow("negative counts as nothing") << qint64(-5) << "0 KB";
    }
    void sizeText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SizeText(bytes)), text);
    }

    // Parsing reads the leading number, skipping blanks; a folder's single blank reads as 0, while
    // empty or non-numeric text gives -1.
    void sizeTextValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("kilobytes");
        QTest::newRow("plain") << "12 KB" << qint64(12);
        QTest::newRow("a folder's blank") << " " << qint64(0);
        QTest::newRow("not a number") << "abc KB" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("blanks around") << "  7 KB" << qint64(7);
    }
    void sizeTextValue() {
        QFETCH(QString, text);
        QFETCH(qint64, kilobytes);
        QCOMPARE(SizeTextValue(text.toStdString()), kilobytes);
    }

    void comparison_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("order"); // -1 a first, 0 equal, 1 b first
        // These ints are cast to FileListColumn in comparison(), so each one selects the
        // enumerator with that value.
        const int name = 0, size = 1, type = 2, added = 3;
        QTest::newRow("names ignore letter case") << name << "index.htm"
                                                  << "INDEX.HTM" << false << 0;
        // Upper-cased, the names are A_B and AB; '_' (0x5F) sorts after 'B' (0x42), so b comes
        // first.
        QTest::newRow("names by upper-case bytes") << name << "a_b"
                                                   << "aB" << false << 1;
        // Upper-cased, the names become ČAJ and ČAS, and J before S puts a first.
        QTest::newRow("accented names by upper case") << name << "čaj"
                                                      << "ČAS" << false << -1;
        QTest::newRow("reversed negates") << name << "a"
                                          << "b" << true << 1;
        QTest::newRow("sizes in whole kilobytes") << size << "1 KB"
                                                  << "1 KB" << false << 0;
        // Compared as numbers 9 precedes 10; compared as text, "10" would come first.
        QTest::newRow("sizes as numbers") << size << "9 KB"
                                          << "10 KB" << false << -1;
        // "x" parses to -1, which sorts below the 0 of "0 KB".
        QTest::newRow("unreadable size first") << size << "x"
                                               << "0 KB" << false << -1;
        QTest::newRow("types ignore ASCII case") << type << "HTML document"
                                                 << "html DOCUMENT" << false << 0;
        // As text, the fourth character decides: '0' before '1'.
        QTest::newRow("dates as text") << added << "01.02.26"
                                       << "01.10.26" << false << -1;
        // '-' sorts before 'H', so a comes first, and reversing the order puts b first.
        QTest::newRow("not found mark as text") << type << "-->NOT FOUND<--"
                                                << "HTML" << true << 1;
    }
    void comparison() {
        QFETCH(int, column);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, reversed);
        QFETCH(int, order);
        const int result = CompareListTexts(static_cast<FileListColumn>(column), a.toStdString(),
                                            b.toStdString(), reversed);
        // Only the sign of the result is compared, since the comparison may return any magnitude.
        QCOMPARE((result > 0) - (result < 0), order);
    }

    // Paste never replaces without consent, and what it cannot do leaves
    // the source in place and names the file.
    void paste_data() {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("targetAfter");
        QTest::addColumn<bool>("sourceAfter");
        // Columns: move or copy, whether page.htm already exists in the target, the answer to the
        // replace question, the target's expected content, and whether the source remains.
        QTest::newRow("copy") << false << false << false << "new" << true;
        QTest::newRow("move") << true << false << false << "new" << false;
        QTest::newRow("copy onto a file kept") << false << true << false << "old" << true;
        // A declined replace leaves both files alone, so even a move keeps its source.
        QTest::newRow("move onto a file kept") << true << true << false << "old" << true;
        QTest::newRow("copy onto a file replaced") << false << true << true << "new" << true;
        QTest::newRow("move onto a file replaced") << true << true << true << "new" << false;
    }
    void paste() {
        QFETCH(bool, move);
        QFETCH(bool, targetExists);
        QFETCH(bool, replace);
        QFETCH(QString, targetAfter);
        QFETCH(bool, sourceAfter);
        QTemporaryDir dir;
        const fs::path from = fs::path(dir.path().toStdString()) / "from";
        const fs::path to = fs::path(dir.path().toStdString()) / "to";
        fs::create_directories(from);
        fs::create_directories(to);
        WriteText(from / "page.htm", "new");
        if (targetExists)
            WriteText(to / "page.htm", "old");
        int asked = 0;
        // The comma expression counts each question and then returns the row's answer.
        const TransferOutcome outcome =
            TransferItems({(from / "page.htm").string()}, to.string(),
                          move ? TransferMode::Move : TransferMode::Copy,
                          [&](const std::string&) { return ++asked, replace; });
        // The question is asked exactly once when the target exists and never otherwise.
        QCOMPARE(asked, targetExists ? 1 : 0);
        QCOMPARE(QString::fromStdString(ReadText(to / "page.htm")), targetAfter);
        QCOMPARE(fs::exists(from / "page.htm"), sourceAfter);
        QVERIFY(outcome.problems.empty());
        // The target folder must hold at least one item, so the loop below has something to check.
        QCOMPARE(fs::directory_iterator(to) == fs::directory_iterator(), false);
        for (const auto& item : fs::directory_iterator(to)) // no partial file left
            QCOMPARE(item.path().filename().string(), std::string("page.htm"));
    }

    // Moving book into its own img subfolder is refused with one problem naming book and moves
    // nothing; copying it to another folder then copies the whole tree and keeps the original.
    void pasteOfAFolderMovesItsTreeAndNeverIntoItself() {
        QTemporaryDir dir;
        const fs::path base(dir.path().toStdString());
        fs::create_directories(base / "book" / "img");
        WriteText(base / "book" / "index.htm", "index");
        WriteText(base / "book" / "img" / "a.png", "png");
        fs::create_directories(base / "to");
        // Always declines replacing; no target exists in either transfer.
        const auto never = [](const std::string&) { return false; };
        TransferOutcome outcome =
            TransferItems({(base / "book").string()}, (base / "book" / "img").string(),
                          TransferMode::Move, never);
        QCOMPARE(outcome.problems.size(), std::size_t(1));
        QCOMPARE(outcome.problems[0].path, (base / "book").string());
        QVERIFY(fs::exists(base / "book" / "index.htm"));

        outcome = TransferItems({(base / "book").string()}, (base / "to").string(),
                                TransferMode::Copy, never);
        QVERIFY(outcome.problems.empty());
        QCOMPARE(ReadText(base / "to" / "book" / "img" / "a.png"), std::string("png"));
        QVERIFY(fs::exists(base / "book" / "img" / "a.png"));
    }

    // A source that does not exist yields one problem carrying its path and a non-empty reason.
    void unreadableSourceIsNamed() {
        QTemporaryDir dir;
        const fs::path base(dir.path().toStdString());
        const TransferOutcome outcome =
            TransferItems({(base / "gone.htm").string()}, base.string(), TransferMode::Move,
                          [](const std::string&) { return true; });
        QCOMPARE(outcome.problems.size(), std::size_t(1));
        QCOMPARE(outcome.problems[0].path, (base / "gone.htm").string());
        QVERIFY(!outcome.problems[0].reason.empty());
    }
};

// Runs without a display, under a core application only.
QTEST_GUILESS_MAIN(FileListRulesTest)
#include "file_list_rules_test.moc"
