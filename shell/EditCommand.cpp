#include "shell/EditCommand.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kestrane::edit {

namespace {

// QLineEdit, QTextEdit and QPlainTextEdit share these command names but no base.
template <typename Edit> void run(Edit* e, Command c, bool readOnly) {
    switch (c) {
    case Command::Undo:
        if (!readOnly)
            e->undo();
        break;
    case Command::Cut:
        if (!readOnly)
            e->cut();
        break;
    case Command::Copy:
        e->copy();
        break;
    case Command::Paste:
        if (!readOnly)
            e->paste();
        break;
    case Command::Delete:
        break;
    case Command::SelectAll:
        e->selectAll();
        break;
    }
}

} // namespace

void apply(Command c) {
    // The editor of a list cell is a QLineEdit child of the view, so it has the
    // focus itself while the cell is being edited.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (c == Command::Delete) {
            if (!line->isReadOnly() && line->hasSelectedText())
                line->del();
            return;
        }
        run(line, c, line->isReadOnly());
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        if (c == Command::Delete) {
            if (!text->isReadOnly())
                text->textCursor().removeSelectedText();
            return;
        }
        run(text, c, text->isReadOnly());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        if (c == Command::Delete) {
            if (!plain->isReadOnly())
                plain->textCursor().removeSelectedText();
            return;
        }
        run(plain, c, plain->isReadOnly());
    }
}

} // namespace kestrane::edit
