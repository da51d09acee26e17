/*
 * Runs the main window's EDL keys against a faked clock and file dialog. Rows go into the capture
 * list, makeedl turns them into EDL lines, and saveedl writes those lines to the path queued as
 * the dialog's answer. The list, the EDL and the save folder live in the window, so what a later
 * step sees depends on the order of calls. The save folder is also kept in the configuration.
 */
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "core/FileTypes1.h"
#include "core/config.h"
#include "tests/capture/CaptureFixture.h"

namespace kestrane::test {
namespace {

class EdlWindow : public CaptureFixture {
protected:
    void capture(const QStringList& lines) {
        for (const QString& line : lines)
            main->capturedata()->putrow(line);
    }
    // Rows count from 0 and column 1 holds the name. The text is set on an existing item, so the
    // row must already be in the table.
    void nameCamera(int row, const QString& name) {
        main->cameraname()->item(row, 1)->setText(name);
    }
};

TEST_F(EdlWindow, MakeReadsTheRowsNamesProjectAndClock) {
    main->tproject()->setText("Show");
    // The second field reads as a set of switched-on inputs. 0003 turns on the first two, 0001
    // leaves just the first, and 0000 releases it.
    capture({"0,0003,10:00:00:00,11:00:00:00,open", "1,0001,10:00:02:00,11:00:02:00,",
             "2,0000,10:00:05:00,11:00:05:00,close"});
    nameCamera(0, "Camera One");
    nameCamera(1, "");
    services().clock = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));

    QTest::mouseClick(main->Kmake(), Qt::LeftButton);

    // An event is listed when its input goes off. The second input, with a blank name, runs
    // 10:00:00:00 to 10:00:02:00 and comes first; Camera One runs on to 10:00:05:00. Each event
    // collects the notes passed on the way, so the empty middle note leaves two blanks in "open
    // close".
    const QStringList expected = {
        "TITLE:   QX Kestrane Show Tuesday, 2 January 2024 03:04:05",
        "FCM: EBU",
        "0001  AA/V      C        10:00:00:00 10:00:02:00 11:00:00:00 11:00:02:00 ",
        "* open",
        "0002 Camera One AA/V      C        10:00:00:00 10:00:05:00 11:00:00:00 11:00:05:00 ",
        "* open  close",
    };
    EXPECT_EQ(edlLines(), expected);
    EXPECT_TRUE(main->ksave()->isEnabled());

    // The names at build time are the reel names; editing the capture list
    // afterwards leaves the EDL as it was made.
    nameCamera(0, "Wide");
    main->capturedata()->setCell(0, 4, "changed");
    EXPECT_EQ(edlLines(), expected);
    main->makeedl();
    EXPECT_TRUE(edlLines()[4].startsWith("0002 Wide AA/V"));
}

// The empty project name still leaves its place in the title, hence the two blanks before the
// weekday.
TEST_F(EdlWindow, EmptyListAndEmptyProjectGiveTheTwoHeaderLines) {
    main->makeedl();
    EXPECT_EQ(edlLines(),
              (QStringList{"TITLE:   QX Kestrane  Monday, 26 March 2018 09:05:07", "FCM: EBU"}));
}

TEST_F(EdlWindow, SaveAsksForAFileRemembersItsFolderAndWritesTheList) {
    main->tproject()->setText("Show");
    capture({"0,0001,10:00:00:00,11:00:00:00,", "1,0000,10:00:05:00,11:00:05:00,"});
    main->makeedl();
    const QString folder = QDir(services().application).filePath("out");
    QDir().mkpath(folder);
    const QString file = folder + "/Show.edl";
    services().saveAnswers.push_back(file);

    QTest::mouseClick(main->ksave(), Qt::LeftButton);
    // Calling makeedl directly does not enable the save key, whereas a click on the make key does.
    // The ignored click must also leave the queued answer for saveedl.
    EXPECT_FALSE(main->ksave()->isEnabled()) << "a disabled key does nothing";
    EXPECT_TRUE(services().saveRequests.empty());
    main->saveedl();

    ASSERT_EQ(services().saveRequests.size(), 1u);
    const ui::SaveRequest& r = services().saveRequests[0];
    EXPECT_EQ(r.folder, services().documents);
    EXPECT_EQ(r.suggestedName, "Show.edl");
    EXPECT_EQ(r.title, "Save EDL File ");
    EXPECT_EQ(r.prompt, ".edl file");
    EXPECT_EQ(r.filter.name, FileTypes1::EDL().name);
    EXPECT_EQ(r.filter.extension, ".edl");
    // The folder is kept with its trailing slash, in the window and in the configuration alike.
    EXPECT_EQ(main->fpath, folder + "/");
    EXPECT_EQ(config::getstring("fpath"), folder + "/");
    EXPECT_EQ(readLines(file), edlLines());

    // Saving again replaces the file whole.
    main->capturedata()->removeAllRows();
    main->makeedl();
    services().saveAnswers.push_back(file);
    main->saveedl();
    EXPECT_EQ(readLines(file), edlLines());
    EXPECT_EQ(readLines(file).size(), 2);
}

TEST_F(EdlWindow, CancelStoresNothingAndAFailedWriteKeepsTheFolder) {
    main->fpath = "/before/";
    // With no answer queued, the dialog counts as cancelled.
    main->saveedl();
    EXPECT_EQ(main->fpath, "/before/");
    EXPECT_TRUE(services().messages.isEmpty());

    // A folder of that name cannot be replaced by the file.
    const QString blocked = QDir(services().application).filePath("blocked.edl");
    QDir().mkpath(blocked);
    services().saveAnswers.push_back(blocked);
    main->saveedl();
    EXPECT_EQ(services().messages, QStringList{"Cannot create file"});
    // The folder of the chosen path is remembered even though the write failed.
    EXPECT_EQ(main->fpath, services().application + "/");
    EXPECT_EQ(config::getstring("fpath"), services().application + "/");
}

// The single row switches an input on and nothing releases it, so no event is made and the file
// holds just the two header lines.
TEST_F(EdlWindow, MakeAndSaveLeavesTheSaveKeyAsItWas) {
    capture({"0,0001,10:00:00:00,11:00:00:00,"});
    const QString file = QDir(services().application).filePath("x.edl");
    services().saveAnswers.push_back(file);
    QTest::mouseClick(main->kmakesave(), Qt::LeftButton);
    EXPECT_EQ(readLines(file), edlLines());
    EXPECT_EQ(edlLines().size(), 2);
    EXPECT_FALSE(main->ksave()->isEnabled());
}

} // namespace
} // namespace kestrane::test
