/*
 * Builds the single menu bar, menu by menu in the order they appear, and names every menu, item
 * and separator so that it can be looked up. Quit and the Edit items get their action here, each
 * run inside a guard; the Edit items pass a command to kestrane::edit::apply, which finds the
 * focused text itself. The other items are only created here and do nothing until another part
 * connects them.
 */
#include "shell/MenuBar1.h"

#include "core/ErrorGuard.h"
#include "core/SingleWindow.h"
#include "platform/ui/UiServices.h"
#include "shell/EditCommand.h"

namespace {

kestrane::SingleWindow<MenuBar1>& theBar() {
    // A local static is built at the first call, not before main, so no menu code runs ahead of
    // the application object.
    static kestrane::SingleWindow<MenuBar1> bar;
    return bar;
}

// The menu and the action that stands for it in the bar are separate objects; both get the name,
// so a lookup finds either.
QMenu* newMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Ctrl is the Command key on macOS.
QAction* newItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // By default Qt on macOS guesses a role from the caption and may move an item to the
    // application menu. NoRole keeps each item where it was added.
    action->setMenuRole(QAction::NoRole);
    return action;
}

void newSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The action is sender and context at once, so the connection ends with it. The command is
// captured by value because the lambda outlives this call.
void connectEdit(QAction* action, kestrane::edit::Command command) {
    QObject::connect(action, &QAction::triggered, action,
                     [command] { kestrane::guard([command] { kestrane::edit::apply(command); }); });
}

} // namespace

MenuBar1* MenuBar1::instance() {
    return theBar().get([] { return new MenuBar1; }, [](MenuBar1*) {});
}

void MenuBar1::destroyInstance() {
    theBar().destroy();
}

MenuBar1::MenuBar1() : QMenuBar(nullptr) {
    setObjectName(QStringLiteral("MenuBar1"));
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
}

void MenuBar1::buildFileMenu() {
    QMenu* menu = newMenu(this, "FileMenu", QStringLiteral("&File"));
    FileQuit =
        newItem(menu, "FileQuit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Replaces the NoRole set by newItem: on macOS this one item belongs in the application menu.
    FileQuit->setMenuRole(QAction::QuitRole);
    // The menu bar sits on the main window, but quitting must work from the
    // MIDI window too, as it does with a menu bar shared by every window.
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(FileQuit, &QAction::triggered, this,
            [] { kestrane::guard([] { kestrane::ui::services().quit(); }); });
    // The main window connects these three to its own handlers.
    Filesavegpo = newItem(menu, "Filesavegpo", QStringLiteral("Save GPO"));
    FileLoadGPO = newItem(menu, "FileLoadGPO", QStringLiteral("Load GPO"));
    FileSaveEDL = newItem(menu, "FileSaveEDL", QStringLiteral("Save EDL"));
}

void MenuBar1::buildEditMenu() {
    using kestrane::edit::Command;
    QMenu* menu = newMenu(this, "EditMenu", QStringLiteral("&Edit"));
    EditUndo =
        newItem(menu, "EditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    newSeparator(menu, "UntitledMenu1");
    EditCut = newItem(menu, "EditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy =
        newItem(menu, "EditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste =
        newItem(menu, "EditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // No shortcut is given, so the Delete key stays with the focused field, which handles it
    // itself.
    EditClear = newItem(menu, "EditClear", QStringLiteral("&Delete"));
    newSeparator(menu, "UntitledMenu0");
    EditSelectAll = newItem(menu, "EditSelectAll", QStringLiteral("Select &All"),
                            QKeySequence(Qt::CTRL | Qt::Key_A));
    connectEdit(EditUndo, Command::Undo);
    connectEdit(EditCut, Command::Cut);
    connectEdit(EditCopy, Command::Copy);
    connectEdit(EditPaste, Command::Paste);
    connectEdit(EditClear, Command::Delete);
    connectEdit(EditSelectAll, Command::SelectAll);
}

void MenuBar1::buildViewMenu() {
    QMenu* menu = newMenu(this, "view", QStringLiteral("view"));
    // The start sequence connects it to the application object.
    viewMidi = newItem(menu, "viewMidi", QStringLiteral("Midi"));
}
