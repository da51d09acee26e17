#include "controls/lbgpo.h"

#include "capture/logic/CaptureListModel.h"
#include "controls/ListRows.h"
#include "core/ErrorGuard.h"
#include "core/OutOfBounds.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

lbgpo::lbgpo(QWidget* parent) : QTableView(parent), model_(new CaptureListModel(this)) {
    setModel(model_);

    // Column widths 40, 60, 90, 90 and the comment column taking the rest.
    QHeaderView* header = horizontalHeader();
    header->setVisible(true);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    const int widths[] = {40, 60, 90, 90};
    for (int c = 0; c < 4; ++c)
        header->resizeSection(c, widths[c]);

    verticalHeader()->setVisible(false);
    kestrane::listBoxRows(this);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on a comment cell opens it for typing; the other cells are not editable.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void lbgpo::putrow(const QString& line) {
    model_->appendLine(line);
}

QString lbgpo::getrow(int row) const {
    return model_->line(row);
}

int lbgpo::rowCount() const {
    return model_->rowCount();
}

int lbgpo::addRow() {
    return model_->appendEmpty();
}

QString lbgpo::cell(int row, int column) const {
    return model_->cell(row, column);
}

void lbgpo::setCell(int row, int column, const QString& text) {
    model_->setCell(row, column, text);
}

void lbgpo::removeAllRows() {
    model_->clear();
}

int lbgpo::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void lbgpo::setSelectedRow(int row) {
    if (row == -1) {
        selectionModel()->clearSelection();
        return;
    }
    if (row < 0 || row >= model_->rowCount())
        throw kestrane::OutOfBounds("capture list selection " + std::to_string(row));
    selectionModel()->select(model_->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void lbgpo::keyPressEvent(QKeyEvent* event) {
    // The space bar marks wherever the focus is; here it would also select the
    // current row, and the next mark would go there instead of the newest row.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
