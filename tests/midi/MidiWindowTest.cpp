/*
 * Checks the MIDI window from the outside: its layout, showing and hiding, the routes of an
 * outgoing message, the typed string, and its single instance. The fixture resets the virtual MIDI
 * service before each test, and the first window() call builds the window, so endpoints and saved
 * ports that a test relies on must be in place before that call. Outgoing data is then followed
 * through three places: the output list, the input list when looped back, and the service's record
 * of sent messages.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/config.h"
#include "tests/midi/MidiWindowFixture.h"

namespace kestrane::test {
namespace {

using Window = MidiWindowFixture;

// Expected place and text of one control, found by its object name. A null caption skips the text
// check, while an empty one requires the control to show no text.
struct Placement {
    const char* name;
    QRect rect; // in window coordinates
    const char* caption;
};

TEST_F(Window, IsLaidOutAsDesigned) {
    midiio* w = window();
    EXPECT_EQ(w->windowTitle(), "Select Midi Input and Output Ports");
    EXPECT_EQ(w->size(), QSize(756, 438));
    EXPECT_EQ(w->minimumSize(), QSize(64, 64));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w->isVisible());

    // The order of the rows matters as much as their numbers, since the loop below also checks
    // that each control comes later among the window's children than the row before it.
    const std::vector<Placement> placements = {
        {"GroupBox1", {5, 0, 231, 79}, "Midi Input"},
        {"midiin", {20, 22, 210, 20}, nullptr},
        {"minopen", {20, 52, 80, 21}, "open"},
        {"GroupBox2", {248, 0, 231, 79}, "Midi Output"},
        {"MidiOut", {263, 22, 210, 20}, nullptr},
        {"moutopen", {263, 52, 65, 21}, "open"},
        {"krefresk", {494, 7, 80, 20}, "Refresh"},
        {"khide", {635, 398, 80, 20}, "Hide"},
        {"eListin", {5, 85, 745, 124}, "Input Events"},
        {"eListout", {5, 221, 745, 141}, "Output Events"},
        {"kclear", {589, 374, 80, 20}, "Clear"},
        {"kinfo", {675, 374, 75, 20}, "Info"},
        {"GroupBox7", {5, 374, 572, 44}, "Midi TX String"},
        {"midistring", {15, 392, 436, 22}, ""},
        {"sendmidi", {474, 394, 80, 18}, "Send"},
        {"miditest", {608, 52, 80, 20}, "Loopback"},
    };
    // findChildren lists a parent before its own children and siblings in the order they were
    // added, so a rising index stands for creation order.
    const QList<QWidget*> children = w->findChildren<QWidget*>();
    int lastIndex = -1;
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        // Mapping to the window is needed because pos() is relative to the direct parent, which
        // would give other numbers for a control nested in a group box.
        EXPECT_EQ(QRect(control->mapTo(w, QPoint(0, 0)), control->size()), p.rect);
        EXPECT_TRUE(control->toolTip().isEmpty());
        // Created in the order of the layout.
        const int index = static_cast<int>(children.indexOf(control));
        EXPECT_GT(index, lastIndex);
        lastIndex = index;
        if (!p.caption)
            continue;
        const QString caption = QString::fromUtf8(p.caption);
        // Each kind of control keeps its text in a different property. A control of none of these
        // kinds leaves the string empty and so fails against any caption that is not empty.
        QString shown;
        if (auto* box = qobject_cast<QGroupBox*>(control))
            shown = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* key = qobject_cast<qxkey*>(control))
            shown = key->caption;
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            shown = line->text();
        else if (auto* list = qobject_cast<EventList*>(control))
            shown = list->model()->headerData(0, Qt::Horizontal).toString();
        EXPECT_EQ(shown, caption);
    }

    const int systemSize = QApplication::font().pointSize();
    EXPECT_EQ(w->GroupBox1()->font().pointSize(), 12);
    EXPECT_EQ(w->GroupBox2()->font().pointSize(), 12);
    EXPECT_EQ(w->GroupBox7()->font().pointSize(), systemSize);
    // The group box's size stays with its title.
    EXPECT_EQ(w->midiin()->font().pointSize(), systemSize);
    EXPECT_EQ(w->minopen()->textsize, 12);
    EXPECT_EQ(w->moutopen()->textsize, 12);
    EXPECT_EQ(w->minopen()->litcolor, QColor(0x80, 0xFF, 0x80));
    EXPECT_FALSE(w->miditest()->isChecked());
    // An auto-default button in a dialog is pressed by Return, so Send must be neither default nor
    // auto-default if typing Return in the text field is to send nothing.
    EXPECT_FALSE(w->sendmidi()->isDefault() || w->sendmidi()->autoDefault());
    // No help tag on the lists' lines either.
    w->insertInputLine(QStringLiteral("realtime: F8 "));
    // The line inserted just before gives index (0, 0) a real row; on an empty list the tooltip
    // would be invalid in any case and the check would prove nothing.
    const QAbstractItemModel* lines = w->eListin()->model();
    EXPECT_FALSE(lines->data(lines->index(0, 0), Qt::ToolTipRole).isValid());
}

TEST_F(Window, ResizingWidensOnlyTheLists) {
    midiio* w = window();
    const QPoint hidePos = w->khide()->pos();
    // After a resize the list width is the window width less 12: 900 gives 888, and going back to
    // 756 gives 744, one less than the 745 of the untouched layout.
    w->resize(900, 500);
    EXPECT_EQ(w->eListin()->geometry(), QRect(5, 85, 888, 124));
    EXPECT_EQ(w->eListout()->geometry(), QRect(5, 221, 888, 141));
    EXPECT_EQ(w->khide()->pos(), hidePos);
    w->resize(756, 438);
    EXPECT_EQ(w->eListin()->width(), 744);
    // The minimum size limits the request to 64 by 64, which leaves the lists 64 - 12 = 52 wide.
    w->resize(10, 10);
    EXPECT_EQ(w->size(), QSize(64, 64));
    EXPECT_EQ(w->eListout()->width(), 52);
}

TEST_F(Window, ShownFlagFollowsOnlyTheShowAndHideRequests) {
    midiio* w = window();
    // The window is on screen from the start, yet its own flag is still false; the two must not be
    // taken for the same thing.
    EXPECT_FALSE(w->fvisible());
    // The main window's start-up show-and-hide goes around setvisible.
    w->hide();
    w->show();
    EXPECT_FALSE(w->fvisible());

    w->togvisible();
    EXPECT_TRUE(w->fvisible());
    EXPECT_TRUE(w->isVisible());
    w->showMinimized();
    EXPECT_TRUE(w->fvisible());

    // Cleared so that the count below covers the Hide key alone, which must refresh the main
    // window's status exactly once.
    status.clear();
    QTest::mouseClick(w->khide(), Qt::LeftButton);
    EXPECT_FALSE(w->fvisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(status.size(), 1u);
    // The input list keeps its own flag while the window is hidden.
    EXPECT_TRUE(w->inputListVisible());
    w->togvisible();
    EXPECT_TRUE(w->fvisible());

    // The menu command brings a minimised window back.
    w->showMinimized();
    // The flag is already true here, so setvisible(true) must restore the window even when the
    // flag does not change.
    w->setvisible(true);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isMinimized());
}

// Closing the main window quits, also while the MIDI window is on screen.
TEST_F(Window, DoesNotKeepTheProgramRunningWhenTheMainWindowCloses) {
    window()->setvisible(true);
    QWidget mainWindow;
    mainWindow.show();
    // The zero timer delays the close until exec() is running, so that the quit it causes ends
    // that loop.
    QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
    // If the visible MIDI window kept the program alive, exec() would never return. This guard
    // ends it after two seconds with code 1, which turns a hang into a failed check.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(2000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// The first three flags set up the window and the last three give the result. For "closed output"
// the window is shown and the output dark, so the message is logged but not sent.
struct OutlongCase {
    const char* what;
    bool shown;
    bool loopback;
    bool outputOpen;
    bool logged;
    bool sent;
};

// WithParamInterface adds only the parameter, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class Outlong : public MidiWindowFixture, public ::testing::WithParamInterface<OutlongCase> {};

TEST_P(Outlong, LogsLoopsBackOrSends) {
    const OutlongCase& c = GetParam();
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    if (c.shown)
        w->setvisible(true);
    if (!c.outputOpen)
        press(w->moutopen());
    // The lamp goes dark with the press itself, so no device events need delivering before this
    // check.
    ASSERT_EQ(w->moutopen()->lit, c.outputOpen);
    w->miditest()->setChecked(c.loopback);
    w->eListin()->clear();
    w->eListout()->clear();

    w->outlong(ByteBlock{0xF8});

    // Each result hangs on its own condition: the output line on the window being shown, the
    // sending on an open output without loopback, and the input line on loopback alone, even when
    // the window is hidden and the output closed.
    EXPECT_EQ(rows(w->eListout()), c.logged ? QStringList{"Output: Long Data F8 "} : QStringList{});
    EXPECT_EQ(VirtualMidi::sent().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(rows(w->eListin()), c.loopback ? QStringList{"realtime: F8 "} : QStringList{});
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outlong,
    ::testing::Values(OutlongCase{"hidden", false, false, true, false, true},
                      OutlongCase{"shown", true, false, true, true, true},
                      OutlongCase{"closed output", true, false, false, true, false},
                      OutlongCase{"loopback", true, true, true, true, false},
                      OutlongCase{"loopback hidden closed", false, true, false, false, false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "closed output" becomes
        // "closed_output".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(Window, LoopedBackDataByteIsAWholeMessage) {
    midiio* w = window();
    w->miditest()->setChecked(true);
    w->eListin()->clear();
    // A decoder that took it as a split system-exclusive tail would log nothing here.
    w->outlong(ByteBlock{0xB0, 0x07, 0x40});
    w->outlong(ByteBlock{0x07, 0x40});
    EXPECT_EQ(rows(w->eListin()), QStringList{"control change: B0 07 40 "});
}

TEST_F(Window, SendsTheTypedStringAsOneMessage) {
    const auto out = VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    w->setvisible(true);
    w->eListout()->clear();

    // The lower-case digits and the blank at the end must still give exactly six bytes. The field
    // keeps its text after sending, so the second click sends the same message again.
    w->midistring()->setText(QStringLiteral("f0 7e 7f 06 01 f7 "));
    QTest::mouseClick(w->sendmidi(), Qt::LeftButton);
    QTest::mouseClick(w->sendmidi(), Qt::LeftButton);
    const std::vector<VirtualMidi::Sent> sent = VirtualMidi::sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& s : sent) {
        EXPECT_EQ(s.destination, out);
        EXPECT_EQ(s.data, (ByteBlock{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    }
    EXPECT_EQ(w->eListout()->line(0), "Output: Long Data F0 7E 7F 06 01 F7 ");
    EXPECT_EQ(w->midistring()->text(), "f0 7e 7f 06 01 f7 ");

    // Return in the field presses nothing, and an empty field sends nothing.
    QTest::keyClick(w->midistring(), Qt::Key_Return);
    w->midistring()->clear();
    QTest::mouseClick(w->sendmidi(), Qt::LeftButton);
    // Still the two messages from the clicks: neither Return nor the empty field added one, and
    // the list below gained no line either.
    EXPECT_EQ(VirtualMidi::sent().size(), 2u);
    EXPECT_EQ(w->eListout()->rowCount(), 2);
}

TEST_F(Window, ClearEmptiesBothLists) {
    midiio* w = window();
    w->insertInputLine(QStringLiteral("a"));
    w->eListout()->insertTop(QStringLiteral("b"));
    QTest::mouseClick(w->kclear(), Qt::LeftButton);
    EXPECT_EQ(w->eListin()->rowCount(), 0);
    EXPECT_EQ(w->eListout()->rowCount(), 0);
    w->insertInputLine(QStringLiteral("c"));
    EXPECT_EQ(rows(w->eListin()), QStringList{"c"});
}

TEST_F(Window, InfoShowsTheLostCounts) {
    QTest::mouseClick(window()->kinfo(), Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{"0 data blocks lost and 0 events lost."});
}

TEST_F(Window, OneWindowForTheRun) {
    midiio* w = window();
    EXPECT_EQ(window(), w);
    EXPECT_TRUE(midiio::exists());
    // This deletes the window that w points to, so w must not be used afterwards. The fixture's
    // TearDown then calls destroyInstance again with no window left.
    midiio::destroyInstance();
    EXPECT_FALSE(midiio::exists());
}

} // namespace
} // namespace kestrane::test
