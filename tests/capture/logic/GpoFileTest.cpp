/*
 * Checks saving and loading capture lists as text files with one comma-separated line per row. The
 * tests write real files into a temporary folder, go through savegpoFile, readgpoFile, loadgpoFile
 * or saveLines, and compare either the bytes on disk or the rows that come back. Loading into a
 * model must replace its rows in one step, or leave them untouched when the file cannot be read.
 * To prove the second, tests count the model's signals as well as comparing its lines. Further
 * tests cover odd line endings, broken text and the border between two reads.
 */
#include "capture/logic/GpoFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "capture/logic/CaptureListModel.h"
#include "capture/logic/TextFile.h"
#include "tests/capture/logic/CaptureRowsFixture.h"
#include "tests/capture/logic/RefusedFiles.h"

namespace {

using kestrane::capture::loadgpoFile;
using kestrane::capture::readgpoFile;
using kestrane::capture::savegpoFile;

// Compares cell by cell, so a comma or blank inside a cell cannot be mistaken for a separator as
// it could in a joined line.
QStringList cells(const CaptureRows& rows, int row) {
    QStringList c;
    for (int col = 0; col < CaptureRows::kColumns; ++col)
        c << rows.cell(row, col);
    return c;
}

QStringList lines(const CaptureListModel& list) {
    QStringList l;
    for (int i = 0; i < list.rowCount(); ++i)
        l << list.line(i);
    return l;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    // A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded and the
    // test goes on with empty contents.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test continues.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own, which QTemporaryDir removes at the end.
class GpoFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(GpoFile, SavedRowsComeBackByTheCaptureLineRules) {
    // Saving writes the cells as they are, without quotes; the rules apply on loading. There the
    // first four cells lose the blanks around them while the comment keeps its own, so " 7 " comes
    // back as "7" but " two blanks " stays. A comma inside a comment starts a sixth field, which
    // is dropped: "hello, world" comes back as "hello".
    struct Case {
        QStringList written;
        const char* line;
        QStringList loaded;
    } const cases[] = {
        {{"3", "0001", "10:00:00:00", "10:00:01:00", "Mark 2"},
         "3,0001,10:00:00:00,10:00:01:00,Mark 2",
         {"3", "0001", "10:00:00:00", "10:00:01:00", "Mark 2"}},
        {{"042", "0003", "r", "t", " two blanks "},
         "042,0003,r,t, two blanks ",
         {"042", "0003", "r", "t", " two blanks "}},
        {{" 7 ", " 0001", "r ", "t", ""}, " 7 , 0001,r ,t,", {"7", "0001", "r", "t", ""}},
        {{"1", "0001", "r", "t", "hello, world"},
         "1,0001,r,t,hello, world",
         {"1", "0001", "r", "t", "hello"}},
        {{"", "", "", "", ""}, ",,,,", {"", "", "", "", ""}},
        {{"9", "0002", "r", "t", "Kamera Süd"},
         "9,0002,r,t,Kamera Süd",
         {"9", "0002", "r", "t", "Kamera Süd"}},
    };
    // All cases share one file, so their order and the line ends between them are checked too.
    CaptureRows rows;
    QByteArray expected;
    for (const Case& c : cases) {
        const int r = rows.appendEmpty();
        for (int col = 0; col < CaptureRows::kColumns; ++col)
            rows.setCell(r, col, c.written[col]);
        expected += QByteArray(c.line) + '\n';
    }
    ASSERT_TRUE(savegpoFile(path("a.gpo"), rows));
    EXPECT_EQ(contents(path("a.gpo")), expected);

    const auto read = readgpoFile(path("a.gpo"));
    ASSERT_TRUE(read.result) << read.result.error.toStdString();
    // This has to stop the test on a mismatch, because the loop below uses the row number as an
    // index into cases.
    ASSERT_EQ(read.rows.size(), std::size(cases));
    for (int i = 0; i < read.rows.size(); ++i)
        EXPECT_EQ(cells(read.rows, i), cases[i].loaded) << cases[i].line;
}

TEST_F(GpoFile, AnEmptyListSavesAnEmptyFileAndSavingReplacesTheOldOne) {
    write(path("a.gpo"), "old,content\nmore\n");
    ASSERT_TRUE(savegpoFile(path("a.gpo"), CaptureRows()));
    EXPECT_EQ(contents(path("a.gpo")), "");
    const auto read = readgpoFile(path("a.gpo"));
    EXPECT_TRUE(read.result);
    EXPECT_EQ(read.rows.size(), 0);
}

TEST_F(GpoFile, SavingWhereNoFileCanBeMadeFails) {
    // A folder that does not exist, a folder in place of a file, and an empty name.
    for (const QString& where : {path("missing/a.gpo"), dir.path(), QString()}) {
        const auto result = savegpoFile(where, kestrane::test::captureRows({{"1", "r", "t", ""}}));
        EXPECT_FALSE(result) << where.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_FALSE(kestrane::capture::saveLines(path("missing/a.edl"), {"x"}));
}

TEST_F(GpoFile, LoadingReplacesTheListInOneInsertion) {
    CaptureListModel list;
    // The old list is longer than the file, so rows left over from it would show.
    for (int i = 0; i < 10; ++i)
        list.appendLine(QStringLiteral("%1,0001,r,t,").arg(i));
    write(path("three.gpo"), "0,0002,a,b,\n1,0001,c,d,Mark 4\n2,0000,e,f,\n");
    int resets = 0;
    std::vector<std::pair<int, int>> inserted;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(
        &list, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });

    ASSERT_TRUE(loadgpoFile(path("three.gpo"), list));
    EXPECT_EQ(lines(list), (QStringList{"0,0002,a,b,", "1,0001,c,d,Mark 4", "2,0000,e,f,"}));
    // One reset for the old rows and one insertion of the rows 0 to 2; inserting row by row would
    // give three pairs here.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(list.appendEmpty(), 3) << "the next capture follows the loaded rows";
}

TEST_F(GpoFile, AFileThatCannotBeReadLeavesTheListAsItWas) {
    CaptureListModel list;
    list.appendLine("0,0001,10:00:00:00,10:00:01:00,Mark 1");
    list.appendLine("1,0002,10:00:02:00,10:00:03:00,");
    const QStringList before = lines(list);
    int changes = 0;
    // The AboutTo signals come before a change, so even clearing the list and filling it again
    // with the same rows would be counted.
    QObject::connect(&list, &QAbstractItemModel::modelAboutToBeReset, [&] { ++changes; });
    QObject::connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, [&] { ++changes; });

    for (const QString& where : {path("missing.gpo"), dir.path(), QString()}) {
        const auto result = loadgpoFile(where, list);
        EXPECT_FALSE(result) << where.toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << where.toStdString();
        EXPECT_EQ(lines(list), before) << where.toStdString();
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(GpoFile, WhatIsNotAFileOfABoundedSizeIsRefusedBeforeReading) {
    kestrane::test::RefusedFiles refused(dir.path());
    CaptureListModel list;
    list.appendLine("0,0001,10:00:00:00,10:00:01:00,Mark 1");
    const QStringList before = lines(list);
    int changes = 0;
    QObject::connect(&list, &QAbstractItemModel::modelAboutToBeReset, [&] { ++changes; });
    QObject::connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, [&] { ++changes; });

    for (const auto& c : refused.cases()) {
        SCOPED_TRACE(c.name);
        kestrane::capture::FileResult result;
        // The load runs on this thread while the helper's second thread waits; true means the load
        // was still blocked on the pipe and a writer had to end it.
        EXPECT_FALSE(refused.hadToReleasePipe([&] { result = loadgpoFile(c.path, list); }))
            << "the load waited for a writer";
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(lines(list), before);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(GpoFile, StrangeLinesEachGiveARow) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // 300,000 characters are more than the 262,144 bytes of one read, so this line has to be put
    // together from two.
    const QByteArray longComment(300'000, 'x');
    // Each line end closes one row, even an empty one, and each row is filled up to five cells,
    // which is why an empty line gives four commas. CR, LF and CR LF each count as one end, so
    // "1\r\n2\r3\n\r\n" gives four rows. Text after the last line end still makes a row, and a
    // byte that is not UTF-8 becomes U+FFFD. The byte order mark is a literal of its own, as
    // "\xBF1" would be read as one longer hexadecimal escape.
    const Case cases[] = {
        {"Empty", "", {}},
        {"OneEmptyLine", "\n", {",,,,"}},
        {"EmptyLinesBetween", "1\n\n2\n", {"1,,,,", ",,,,", "2,,,,"}},
        {"NoEndingOnTheLastLine", "1,2\n3,4", {"1,2,,,", "3,4,,,"}},
        {"CrLfAndCrEndings", "1\r\n2\r3\n\r\n", {"1,,,,", "2,,,,", "3,,,,", ",,,,"}},
        {"SixFieldsAndMore", "1,2,3,4,5,6,7\n", {"1,2,3,4,5"}},
        {"OnlyCommas", ",,,,,,,,\n", {",,,,"}},
        {"ByteOrderMark",
         "\xEF\xBB\xBF"
         "1,0001\n",
         {"1,0001,,,"}},
        {"NotUtf8", "1,\xFF\xFE,r\n", {"1,\uFFFD\uFFFD,r,,"}},
        {"NulInsideALine", QByteArray("1,a\0b,r\n", 8), {QString::fromUtf8("1,a\0b,r,,", 9)}},
        {"LongerThanOneRead",
         "1,0001,r,t," + longComment + "\nnext\n",
         {"1,0001,r,t," + QString::fromLatin1(longComment), "next,,,,"}},
    };
    for (const Case& c : cases) {
        write(path("strange.gpo"), c.bytes);
        CaptureListModel list;
        // This row must be gone after the load, even when the file is empty.
        list.appendLine("old");
        ASSERT_TRUE(loadgpoFile(path("strange.gpo"), list)) << c.name;
        EXPECT_EQ(lines(list), c.lines) << c.name;
    }
}

TEST_F(GpoFile, ACrLfSplitBetweenTwoReadsEndsOneLine) {
    // The reader takes 256 KiB at a time; the CR is the last byte of the first read.
    const qsizetype read = 1 << 18;
    // 262,143 letters put the CR at byte 262,144 and the LF at the start of the second read.
    const QByteArray first(read - 1, 'a');
    write(path("split.gpo"), first + "\r\nb\n");
    const auto loaded = readgpoFile(path("split.gpo"));
    ASSERT_TRUE(loaded.result);
    // A reader that forgot the CR at the border would take the LF as another, empty line and give
    // three rows.
    ASSERT_EQ(loaded.rows.size(), 2);
    // The length also shows that the CR did not stay in the cell.
    EXPECT_EQ(loaded.rows.cell(0, 0).size(), read - 1);
    EXPECT_EQ(loaded.rows.line(1), "b,,,,");
}

TEST_F(GpoFile, EdlLinesSavedOnePerLine) {
    write(path("show.edl"), "old\n");
    ASSERT_TRUE(
        kestrane::capture::saveLines(path("show.edl"), {"TITLE:   QX Kestrane x", "FCM: EBU"}));
    EXPECT_EQ(contents(path("show.edl")), "TITLE:   QX Kestrane x\nFCM: EBU\n");
}

} // namespace
