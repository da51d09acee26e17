/*
 * Checks the application's single menu bar: its structure, the actions it offers by name, and what
 * they do when triggered. Structure is compared with the kItems table in display order. Edit
 * commands are run against real widgets in an active window, because they work on the widget that
 * has the focus; quitting and file requests are read from the fake services. The bar is created on
 * first use through instance() and destroyed after each test, so no test inherits another's bar.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "tests/support/TestSupport.h"

namespace {

// One expected item. Rows stand in display order across all menus, and an empty shortcut means the
// item must have none.
struct ItemRow {
    const char* menu;
    const char* name;
    const char* caption; // "-" for a separator
    QKeySequence shortcut;
};

const ItemRow kItems[] = {
    {"FileMenu", "FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"FileMenu", "Filesavegpo", "Save GPO", {}},
    {"FileMenu", "FileLoadGPO", "Load GPO", {}},
    {"FileMenu", "FileSaveEDL", "Save EDL", {}},
    {"EditMenu", "EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
    {"EditMenu", "UntitledMenu1", "-", {}},
    {"EditMenu", "EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"EditMenu", "EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"EditMenu", "EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"EditMenu", "EditClear", "&Delete", {}},
    {"EditMenu", "UntitledMenu0", "-", {}},
    {"EditMenu", "EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"view", "viewMidi", "Midi", {}},
};

class MenuBarTest : public ::testing::Test {
protected:
    // Destroying the bar also ends connections made to its actions, such as the one to App in the
    // Midi test.
    void TearDown() override { MenuBar1::destroyInstance(); }
};

TEST_F(MenuBarTest, MenusStandInOrderWithTheirCaptionsAndNoShortcut) {
    const QList<QAction*> menus = MenuBar1::instance()->actions();
    const std::pair<const char*, const char*> expected[] = {
        {"FileMenu", "&File"}, {"EditMenu", "&Edit"}, {"view", "view"}};
    // Has to stop the test on a mismatch, since the loop indexes three entries.
    ASSERT_EQ(menus.size(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(menus[i]->menu(), nullptr);
        EXPECT_EQ(menus[i]->menu()->objectName(), expected[i].first);
        EXPECT_EQ(menus[i]->text(), expected[i].second);
        EXPECT_TRUE(menus[i]->shortcut().isEmpty());
    }
}

TEST_F(MenuBarTest, ItemsStandInOrderWithNamesCaptionsAndShortcuts) {
    QList<QAction*> items;
    for (QAction* menu : MenuBar1::instance()->actions())
        for (QAction* item : menu->menu()->actions()) {
            // The flat list loses track of which menu an item came from, so the name is stored on
            // the action itself for the comparison below.
            item->setProperty("menuName", menu->menu()->objectName());
            items.append(item);
        }
    ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(kItems)));
    for (size_t i = 0; i < std::size(kItems); ++i) {
        const ItemRow& row = kItems[i];
        QAction* item = items[static_cast<qsizetype>(i)];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item->property("menuName").toString(), row.menu);
        EXPECT_EQ(item->objectName(), row.name);
        // A separator's text is not compared, but its name, shortcut and enabled state are.
        if (QString(row.caption) == "-")
            EXPECT_TRUE(item->isSeparator());
        else {
            EXPECT_FALSE(item->isSeparator());
            EXPECT_EQ(item->text(), row.caption);
        }
        EXPECT_EQ(item->shortcut(), row.shortcut);
        EXPECT_TRUE(item->isEnabled());
    }
}

TEST_F(MenuBarTest, AccessorGivesOneBarAndTheNamedActions) {
    MenuBar1* bar = MenuBar1::instance();
    EXPECT_EQ(MenuBar1::instance(), bar);
    const std::pair<QAction*, const char*> named[] = {
        {bar->FileQuit, "FileQuit"},       {bar->Filesavegpo, "Filesavegpo"},
        {bar->FileLoadGPO, "FileLoadGPO"}, {bar->FileSaveEDL, "FileSaveEDL"},
        {bar->EditUndo, "EditUndo"},       {bar->EditCut, "EditCut"},
        {bar->EditCopy, "EditCopy"},       {bar->EditPaste, "EditPaste"},
        {bar->EditClear, "EditClear"},     {bar->EditSelectAll, "EditSelectAll"},
        {bar->viewMidi, "viewMidi"}};
    for (const auto& [action, name] : named) {
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), name);
        // Looking an action up by object name must lead to the same object as the member, so both
        // ways of reaching it can be mixed.
        EXPECT_EQ(bar->findChild<QAction*>(name), action);
    }
}

TEST_F(MenuBarTest, QuitAsksTheFrameworkToQuit) {
    MenuBar1* bar = MenuBar1::instance();
    // On macOS this role is what moves the item into the application menu.
    EXPECT_EQ(bar->FileQuit->menuRole(), QAction::QuitRole);
    bar->FileQuit->trigger();
    // The request ends in the fake services, which count it, so the test program keeps running.
    EXPECT_EQ(kestrane::test::fakeServices().quitCalls, 1);
}

TEST_F(MenuBarTest, QuitShortcutWorksWhicheverWindowIsInFront) {
    QWidget owner;
    // Puts the bar in a window that will not be active. An action with Qt's default window-wide
    // shortcut context would not react to a key pressed in the other window.
    MenuBar1::instance()->setParent(&owner);
    owner.show();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(kestrane::test::fakeServices().quitCalls, 1);
    // Takes the bar back before owner goes out of scope. A widget deletes its children, and the
    // bar is still to be destroyed by TearDown.
    MenuBar1::instance()->setParent(nullptr);
}

TEST_F(MenuBarTest, FileItemsDoNothingOfTheirOwn) {
    // Nothing is connected to these actions here, so whatever happened on a trigger would come
    // from the bar itself.
    MenuBar1* bar = MenuBar1::instance();
    for (QAction* item : {bar->Filesavegpo, bar->FileLoadGPO, bar->FileSaveEDL})
        item->trigger();
    auto& fake = kestrane::test::fakeServices();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.saveRequests.empty());
    EXPECT_TRUE(fake.openRequests.empty());
    EXPECT_EQ(fake.quitCalls, 0);
}

TEST_F(MenuBarTest, MidiRunsTheApplicationHandlerEachTime) {
    App* app = App::instance();
    ASSERT_NE(app, nullptr);
    int shown = 0;
    app->setViewMidiHandler([&] { ++shown; });
    QObject::connect(MenuBar1::instance()->viewMidi, &QAction::triggered, app, &App::viewMidi);
    MenuBar1::instance()->viewMidi->trigger();
    MenuBar1::instance()->viewMidi->trigger();
    // The handler refers to the local counter, and App outlives this test, so it must be removed
    // before the counter is gone.
    app->setViewMidiHandler(nullptr);
    EXPECT_EQ(shown, 2);
}

// The Edit items act on whatever editable text has the focus.
enum class Target { LineEdit, TextEdit, TableCell };

// One command on one kind of text. The command is a pointer to member, so the table can name an
// action without a bar existing yet; it is applied to the instance when the test runs.
struct EditCase {
    const char* name;
    Target target;
    // Before the command: whole text "hello world", "world" selected.
    QAction* MenuBar1::*command;
    QString text;      // text afterwards
    QString clipboard; // clipboard afterwards
};

class EditCommandTest : public ::testing::TestWithParam<EditCase> {
protected:
    void TearDown() override { MenuBar1::destroyInstance(); }
};

void selectWorld(QLineEdit* e) {
    // Takes a start and a length: five characters from position 6.
    e->setSelection(6, 5);
}
void selectWorld(QTextEdit* e) {
    // textCursor() returns a copy. Moving it selects nothing in the widget until it is set back.
    QTextCursor c = e->textCursor();
    c.setPosition(6);
    c.setPosition(11, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

TEST_P(EditCommandTest, ActsOnTheFocusedText) {
    const EditCase& c = GetParam();
    // A known start value tells the commands apart: cut and copy replace it with "world", paste
    // inserts it, and delete must leave it as it is.
    QApplication::clipboard()->setText(QStringLiteral("clip"));

    QWidget window;
    window.resize(300, 200);
    QLineEdit* line = nullptr;
    QTextEdit* area = nullptr;
    QStandardItemModel model(1, 1);
    QTableView* table = nullptr;
    switch (c.target) {
    case Target::LineEdit:
        line = new QLineEdit(QStringLiteral("hello world"), &window);
        break;
    case Target::TextEdit:
        area = new QTextEdit(&window);
        area->setPlainText(QStringLiteral("hello world"));
        break;
    case Target::TableCell:
        model.setItem(0, 0, new QStandardItem(QStringLiteral("hello world")));
        table = new QTableView(&window);
        table->setModel(&model);
        break;
    }
    // Something to move the focus away from the text, as a menu click may.
    auto* other = new QTableView(&window);
    other->move(0, 150);
    window.show();
    window.activateWindow();
    // Keyboard focus is only given to widgets in the active window, so nothing below would hold
    // without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    if (table) {
        table->setFocus();
        // The cell has no line edit until editing starts. The view then creates one as its
        // descendant, which is looked up here and treated like a plain line edit from now on.
        table->edit(model.index(0, 0));
        line = table->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
    }
    // Exactly one of line and area is set at this point, whichever target was chosen.
    QWidget* editor = line ? static_cast<QWidget*>(line) : area;
    editor->setFocus();
    QApplication::processEvents();
    // The command finds its text through the focus, so a wrong focus has to end the test here and
    // not appear as a failed edit.
    ASSERT_EQ(QApplication::focusWidget(), editor);
    if (line)
        selectWorld(line);
    else
        selectWorld(area);

    (MenuBar1::instance()->*c.command)->trigger();

    // A cell's editor is a line edit of the view; what it holds is what the
    // cell gets when the edit ends.
    if (line)
        EXPECT_EQ(line->text(), c.text);
    else
        EXPECT_EQ(area->toPlainText(), c.text);
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
}

const QString kAll = QStringLiteral("hello world");

// Cut, paste and delete run on all three kinds of text, copy on the line edit only. Since "world"
// is selected, paste turns "hello world" into "hello clip", and cut and delete leave "hello " with
// its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Commands, EditCommandTest,
    ::testing::Values(
        EditCase{"LineCut", Target::LineEdit, &MenuBar1::EditCut, "hello ", "world"},
        EditCase{"LineCopy", Target::LineEdit, &MenuBar1::EditCopy, kAll, "world"},
        EditCase{"LinePaste", Target::LineEdit, &MenuBar1::EditPaste, "hello clip", "clip"},
        EditCase{"LineDelete", Target::LineEdit, &MenuBar1::EditClear, "hello ", "clip"},
        EditCase{"AreaCut", Target::TextEdit, &MenuBar1::EditCut, "hello ", "world"},
        EditCase{"AreaPaste", Target::TextEdit, &MenuBar1::EditPaste, "hello clip", "clip"},
        EditCase{"AreaDelete", Target::TextEdit, &MenuBar1::EditClear, "hello ", "clip"},
        EditCase{"CellCut", Target::TableCell, &MenuBar1::EditCut, "hello ", "world"},
        EditCase{"CellPaste", Target::TableCell, &MenuBar1::EditPaste, "hello clip", "clip"},
        EditCase{"CellDelete", Target::TableCell, &MenuBar1::EditClear, "hello ", "clip"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuBarTest, SelectAllThenUndoAfterACut) {
    QWidget window;
    auto* line = new QLineEdit(QStringLiteral("hello world"), &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    MenuBar1* bar = MenuBar1::instance();

    // The three commands build on each other: the cut needs the selection made here, and the undo
    // needs the cut as its last step. The text given to the constructor is not an undo step, so
    // one undo brings it back whole.
    bar->EditSelectAll->trigger();
    EXPECT_EQ(line->selectedText(), "hello world");
    bar->EditCut->trigger();
    EXPECT_EQ(line->text(), "");
    bar->EditUndo->trigger();
    EXPECT_EQ(line->text(), "hello world");
}

TEST_F(MenuBarTest, EditItemsLeaveReadOnlyTextAlone) {
    QWidget window;
    auto* line = new QLineEdit(QStringLiteral("hello world"), &window);
    line->setReadOnly(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    // With the whole text selected, a cut or delete that took effect would empty the line.
    line->selectAll();
    MenuBar1* bar = MenuBar1::instance();
    for (QAction* item : {bar->EditCut, bar->EditPaste, bar->EditClear})
        item->trigger();
    EXPECT_EQ(line->text(), "hello world");
}

} // namespace
