/*
 * Saves the capture list to .gpo files and loads it back through a faked dialog, comparing exact
 * bytes on disk and rows in the window. A helper queues the path first and then calls the window,
 * which takes it as the dialog's answer. Loads that succeed must replace the rows and leave the
 * EDL, mark counter and keys alone, while loads that fail must leave the rows as they were.
 */
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStorageInfo>

#include "core/FileTypes1.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/capture/logic/RefusedFiles.h"

namespace kestrane::test {
namespace {

class GpoFiles : public CaptureFixture {
protected:
    QString path(const QString& name) const { return QDir(services().application).filePath(name); }

    // The answer has to be queued before the call, since savegpo asks for the path while it runs.
    void saveTo(const QString& file) {
        services().saveAnswers.push_back(file);
        main->savegpo();
    }
    void loadFrom(const QString& file) {
        services().openAnswers.push_back(file);
        main->loadgpo();
    }
    // Reads without text mode, so line ends are compared as stored. A file that cannot be opened
    // gives a marker text, which keeps it distinct from an empty file.
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
};

TEST_F(GpoFiles, DialogsAskAsTheProgramShowsThem) {
    main->savegpo();
    main->loadgpo();
    ASSERT_EQ(services().saveRequests.size(), 1u);
    const ui::SaveRequest& s = services().saveRequests[0];
    EXPECT_EQ(s.folder, services().documents);
    EXPECT_EQ(s.suggestedName, "QX_EDL_Capture.gpo");
    EXPECT_EQ(s.title, "Save GPO File ");
    EXPECT_EQ(s.prompt, ".gpo file");
    EXPECT_EQ(s.filter.name, FileTypes1::GPO().name);
    EXPECT_EQ(s.filter.extension, ".gpo");

    ASSERT_EQ(services().openRequests.size(), 1u);
    const ui::OpenRequest& o = services().openRequests[0];
    // The first volume's own Documents folder, not the user's; the dialog's
    // default where the volume has none.
    const QString volumeDocuments = QDir(QStorageInfo::root().rootPath()).filePath("Documents");
    // Either outcome is accepted according to the machine: the folder if it exists there,
    // otherwise an empty string.
    EXPECT_EQ(o.folder, QFileInfo(volumeDocuments).isDir() ? volumeDocuments : QString());
    EXPECT_EQ(o.suggestedName, "QX_EDL_Capture.gpo");
    EXPECT_EQ(o.title, "Select a GPO file");
    EXPECT_EQ(o.prompt, "");
    EXPECT_EQ(o.filter.extension, ".gpo");
    EXPECT_TRUE(services().messages.isEmpty()) << "cancelled dialogs do nothing";
}

TEST_F(GpoFiles, SaveThenLoadGivesTheSameRows) {
    // These lines cover the parsing limits: blanks around the number fields, a comma inside the
    // note, an empty line and a line with too few fields.
    const QStringList lines = {
        "3,0001,10:00:00:00,10:00:01:00,Mark 2",
        " 4 , 0002 ,10:00:02:00,10:00:03:00, blanks kept ",
        "5,0003,10:00:04:00,10:00:05:00,hello, world",
        "",
        "7,0003",
    };
    for (const QString& line : lines)
        main->capturedata()->putrow(line);
    // The saved file is compared with the rows as parsed, not with the lines above, because putrow
    // already changes some of them.
    const QStringList rows = captureLines();
    // Blanks around the first two fields are dropped, but those in the note stay.
    ASSERT_EQ(rows[1], "4,0002,10:00:02:00,10:00:03:00, blanks kept ");
    // The note ends at its comma, so " world" is lost before any file is written.
    ASSERT_EQ(rows[2], "5,0003,10:00:04:00,10:00:05:00,hello");
    ASSERT_EQ(rows[3], ",,,,");

    const QString file = path("show.gpo");
    saveTo(file);
    // Every row ends in a line feed, the last one too.
    EXPECT_EQ(bytes(file), rows.join('\n').toUtf8() + '\n');

    // Emptying the list first proves that the rows compared below come from the file.
    main->capturedata()->removeAllRows();
    loadFrom(file);
    EXPECT_EQ(captureLines(), rows);
    EXPECT_TRUE(services().messages.isEmpty());
}

TEST_F(GpoFiles, EmptyListSavesAnEmptyFileOverTheOldOne) {
    const QString file = path("old.gpo");
    writeFile(file, "0,0001,10:00:00:00,10:00:00:00,\n1,0000,10:00:01:00,10:00:01:00,\n");
    saveTo(file);
    EXPECT_TRUE(QFileInfo::exists(file));
    // No rows means zero bytes, not a lone line feed, and nothing of the old content remains.
    EXPECT_EQ(bytes(file), QByteArray());
}

TEST_F(GpoFiles, SaveThatCannotCreateTheFileSaysSo) {
    const QString blocked = path("blocked.gpo");
    // A folder at the chosen path makes creating the file fail, and it must still be there
    // afterwards.
    QDir().mkpath(blocked);
    main->capturedata()->putrow("0,0001,10:00:00:00,10:00:00:00,");
    saveTo(blocked);
    EXPECT_EQ(services().messages, QStringList{"Cannot create file"});
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

TEST_F(GpoFiles, LoadReplacesTheRowsAndTouchesNothingElse) {
    setRecording(true);
    // Ten rows against three in the file, so any row left over from before the load would show.
    for (int r = 0; r < 10; ++r)
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    main->makeedl();
    const QStringList edl = edlLines();
    main->fmark = 4;
    main->ksave()->setEnabled(true);
    const QString file = path("three.gpo");
    // Mixed line ends on purpose: two lines end in CR LF and the last has none. The CR must not
    // end up in the note, and the last row must not be lost.
    writeFile(file, "10,0001,10:00:00:00,11:00:00:00,\r\n11,0002,10:00:01:00,11:00:01:00,Mark 4\r\n"
                    "12,0000,10:00:02:00,11:00:02:00,");

    loadFrom(file);
    EXPECT_EQ(captureLines(), (QStringList{"10,0001,10:00:00:00,11:00:00:00,",
                                           "11,0002,10:00:01:00,11:00:01:00,Mark 4",
                                           "12,0000,10:00:02:00,11:00:02:00,"}));
    EXPECT_EQ(edlLines(), edl);
    EXPECT_EQ(main->fmark, 4);
    EXPECT_TRUE(main->ksave()->isEnabled());
    EXPECT_TRUE(main->krecord()->lit);

    // New rows are numbered by their place; the loaded last mark stays put.
    main->addgpo("0004", "10:00:03:00", "11:00:03:00");
    // The new row is the fourth, so it gets 3, although the loaded rows are numbered 10 to 12.
    EXPECT_EQ(main->capturedata()->cell(3, 0), "3");
    main->capturedata()->setSelectedRow(1);
    main->Markgpo();
    EXPECT_EQ(main->capturedata()->cell(1, 4), "Mark 4");
    main->Markgpo();
    // With fmark at 4 the next label is Mark 5. After the two calls it stands on the last row,
    // although row 1 was selected.
    EXPECT_EQ(main->capturedata()->cell(3, 4), "Mark 5");
}

// Two failures with different results: a missing file is passed over silently, while a path that
// exists but cannot be read brings a message. The rows survive both.
TEST_F(GpoFiles, AFileThatCannotBeReadLeavesTheList) {
    main->capturedata()->putrow("0,0001,10:00:00:00,10:00:00:00,");
    main->capturedata()->putrow("1,0000,10:00:01:00,10:00:01:00,");
    const QStringList before = captureLines();

    // Missing: nothing happens at all.
    loadFrom(path("missing.gpo"));
    EXPECT_EQ(captureLines(), before);
    EXPECT_TRUE(services().messages.isEmpty());

    // There but not readable as a file.
    const QString folder = path("folder.gpo");
    QDir().mkpath(folder);
    loadFrom(folder);
    EXPECT_EQ(captureLines(), before);
    EXPECT_EQ(services().messages, QStringList{"Cannot read file"});
}

// The operator picked something that is not a capture file: the load must
// neither hold the window nor cost the show's rows.
TEST_F(GpoFiles, APipeADeviceOrAnOversizedFileIsRefusedAndTheListKept) {
    RefusedFiles refused(services().application);
    main->capturedata()->putrow("0,0001,10:00:00:00,10:00:00:00,Mark 1");
    main->capturedata()->putrow("1,0000,10:00:01:00,10:00:01:00,");
    const QStringList before = captureLines();

    for (const auto& c : refused.cases()) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the second one would find two messages and fail the
        // comparison.
        services().messages.clear();
        // Opening a pipe for reading can block until a writer appears, so the load runs under a
        // helper that reports whether it had to step in.
        EXPECT_FALSE(refused.hadToReleasePipe([&] { loadFrom(c.path); }))
            << "the load waited for a writer";
        EXPECT_EQ(captureLines(), before);
        EXPECT_EQ(services().messages, QStringList{"Cannot read file"});
    }
}

} // namespace
} // namespace kestrane::test
