#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/QtUiServices.h"
#include "tests/support/TestSupport.h"

namespace {

using kestrane::test::fakeServices;
using kestrane::ui::FileFilter;
using kestrane::ui::OpenRequest;
using kestrane::ui::QtUiServices;
using kestrane::ui::SaveRequest;

TEST(FakeServices, DialogsAnswerFromTheirQueuesThenCancel) {
    auto& fake = fakeServices();
    fake.saveAnswers = {"/a.gpo", "/b.gpo"};
    fake.openAnswers = {"/c.gpo"};
    auto& s = kestrane::ui::services();
    EXPECT_EQ(s.saveFile({.suggestedName = "one"}), "/a.gpo");
    EXPECT_EQ(s.openFile({.title = "two"}), "/c.gpo");
    EXPECT_EQ(s.saveFile({.suggestedName = "three"}), "/b.gpo");
    EXPECT_EQ(s.saveFile({}), "");
    EXPECT_EQ(s.openFile({}), "");
    ASSERT_EQ(fake.saveRequests.size(), 3u);
    EXPECT_EQ(fake.saveRequests[1].suggestedName, "three");
    ASSERT_EQ(fake.openRequests.size(), 2u);
    EXPECT_EQ(fake.openRequests[0].title, "two");
}

TEST(FakeServices, DateTextsShowTheirArgument) {
    const auto& s = kestrane::ui::services();
    const QDateTime when = s.now();
    EXPECT_EQ(when, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(s.longDate(when.date()), "Tuesday, 2 January 2024");
    EXPECT_EQ(s.longTime(when.time()), "03:04:05");
    EXPECT_EQ(s.abbreviatedDate(QDate(2023, 12, 31)), "31 Dec 2023");
}

// Each test gets its own empty folder; run in any order, the folder of the
// test before is gone.
QString previousFolder;
void expectFreshFolder() {
    const QString folder = kestrane::test::settingsFolder();
    EXPECT_EQ(fakeServices().applicationFolder(), folder);
    EXPECT_TRUE(QDir(fakeServices().documentsFolder()).exists());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 0);
    EXPECT_TRUE(fakeServices().messages.isEmpty());
    if (!previousFolder.isEmpty()) {
        EXPECT_NE(previousFolder, folder);
        EXPECT_FALSE(QDir(previousFolder).exists());
    }
    previousFolder = folder;
    QFile file(kestrane::test::settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    kestrane::ui::services().messageBox("left behind");
}
TEST(FakeServices, EachTestStartsInAFreshFolderA) {
    expectFreshFolder();
}
TEST(FakeServices, EachTestStartsInAFreshFolderB) {
    expectFreshFolder();
}

TEST(Services, NullRestoresTheRealServices) {
    kestrane::ui::setServices(nullptr);
    const bool real = dynamic_cast<QtUiServices*>(&kestrane::ui::services()) != nullptr;
    kestrane::ui::setServices(&fakeServices());
    EXPECT_TRUE(real);
    EXPECT_EQ(&kestrane::ui::services(), &fakeServices());
}

// The space bar seen whatever widget has the focus, through the watch the
// real services put on the application object.
enum class Focus { LineEdit, Button, Table, Nothing };

class SpaceBarTest : public ::testing::TestWithParam<Focus> {};

TEST_P(SpaceBarTest, FollowsPressAndReleaseWhereverTheFocusIs) {
    QtUiServices real;
    QWidget window;
    window.resize(200, 200);
    QWidget* target = &window;
    switch (GetParam()) {
    case Focus::LineEdit:
        target = new QLineEdit(&window);
        break;
    case Focus::Button:
        target = new QPushButton(QStringLiteral("k"), &window);
        break;
    case Focus::Table:
        target = new QTableView(&window);
        break;
    case Focus::Nothing:
        break;
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    target->setFocus();

    EXPECT_FALSE(real.spaceBarDown());
    QTest::keyPress(target, Qt::Key_Space);
    EXPECT_TRUE(real.spaceBarDown());
    QTest::keyPress(target, Qt::Key_Space, Qt::NoModifier, -1);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(target, &repeatRelease);
    EXPECT_TRUE(real.spaceBarDown()) << "an auto-repeat release is no release";
    QTest::keyClick(target, Qt::Key_A);
    EXPECT_TRUE(real.spaceBarDown());
    QTest::keyRelease(target, Qt::Key_Space);
    EXPECT_FALSE(real.spaceBarDown());
}

INSTANTIATE_TEST_SUITE_P(Widgets, SpaceBarTest,
                         ::testing::Values(Focus::LineEdit, Focus::Button, Focus::Table,
                                           Focus::Nothing));

// Runs `inspect` on the modal window once it is up, then closes it.
void whenModal(std::function<void(QWidget*)> inspect) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            inspect(modal);
        }
    });
    poll->start(10);
}

TEST(RealServices, MessageBoxShowsTheTextWithAnOkButton) {
    QtUiServices real;
    QString text;
    int buttons = -1;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    real.messageBox(QStringLiteral("An OutOfBounds Exception error has occurred!"));
    EXPECT_EQ(text, "An OutOfBounds Exception error has occurred!");
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

struct DialogSeen {
    QString title, directory, fileName, label;
    QStringList filters;
};

DialogSeen closeDialog(QWidget* w, const QString& typeName) {
    DialogSeen seen;
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (!dialog)
        return seen;
    seen.title = dialog->windowTitle();
    seen.directory = QDir::cleanPath(dialog->directory().absolutePath());
    seen.filters = dialog->nameFilters();
    seen.label = dialog->labelText(QFileDialog::FileName);
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (edit)
        seen.fileName = edit->text();
    if (typeName.isEmpty()) {
        dialog->reject();
    } else {
        // As the operator types it.
        if (edit)
            edit->setText(typeName);
        QMetaObject::invokeMethod(dialog, "accept");
    }
    return seen;
}

TEST(RealServices, SaveDialogOffersFolderNameTitlePromptAndFilter) {
    QtUiServices real;
    const QString folder = fakeServices().documentsFolder();
    const SaveRequest request{folder, "QX_EDL_Capture.gpo", "Save GPO File ", ".gpo file",
                              FileFilter{"GPO", ".gpo"}};
    DialogSeen seen;
    whenModal([&](QWidget* w) { seen = closeDialog(w, {}); });
    EXPECT_EQ(real.saveFile(request), "") << "cancel gives no file";
    EXPECT_EQ(seen.title, "Save GPO File ");
    EXPECT_EQ(seen.directory, folder);
    EXPECT_EQ(seen.fileName, "QX_EDL_Capture.gpo");
    EXPECT_EQ(seen.label, ".gpo file");
    EXPECT_EQ(seen.filters, QStringList{"GPO (*.gpo)"});

    whenModal([&](QWidget* w) { seen = closeDialog(w, "show"); });
    EXPECT_EQ(real.saveFile(request), QDir(folder).filePath("show.gpo"))
        << "a typed name gets the type's extension";
}

TEST(RealServices, OpenDialogGivesTheChosenExistingFile) {
    QtUiServices real;
    const QString folder = fakeServices().documentsFolder();
    QFile file(QDir(folder).filePath("day.gpo"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const OpenRequest request{folder, "QX_EDL_Capture.gpo", "Select a GPO file", "",
                              FileFilter{"GPO", ".gpo"}};
    DialogSeen seen;
    whenModal([&](QWidget* w) { seen = closeDialog(w, "day.gpo"); });
    EXPECT_EQ(real.openFile(request), QDir(folder).filePath("day.gpo"));
    EXPECT_EQ(seen.title, "Select a GPO file");
    EXPECT_EQ(seen.filters, QStringList{"GPO (*.gpo)"});

    whenModal([&](QWidget* w) { seen = closeDialog(w, {}); });
    EXPECT_EQ(real.openFile(request), "");
}

} // namespace
