/*
 * Reads the font height once and fixes the rows at that plus 4 pixels, so a later font change
 * needs another call.
 */
#include "controls/ListRows.h"

#include <QHeaderView>
#include <QTableView>

namespace kestrane {

void listBoxRows(QTableView* list) {
    QHeaderView* side = list->verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setMinimumSectionSize(0);
    side->setDefaultSectionSize(list->fontMetrics().height() + 4);
}

} // namespace kestrane
