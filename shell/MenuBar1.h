#pragma once

#include <QMenuBar>

class QAction;

// The program's one menu bar: File, Edit and view. The main window takes the
// same object as its own menu bar and connects the File actions to its
// handlers; the application object handles "viewMidi".
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    // Created on first use; made anew if the window that owned it was deleted.
    static MenuBar1* instance();
    // For tests.
    static void destroyInstance();

    QAction* FileQuit = nullptr;
    QAction* Filesavegpo = nullptr;
    QAction* FileLoadGPO = nullptr;
    QAction* FileSaveEDL = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditClear = nullptr;
    QAction* EditSelectAll = nullptr;
    QAction* viewMidi = nullptr;

private:
    MenuBar1();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
};
