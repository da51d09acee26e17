/*
 * Configures a table view as a read-only, single-selection list. The view reads rows_, which reads
 * model_, so a line added through the header's inline methods reaches the screen only when
 * EventListRows hands it over. Row height is measured at construction and again whenever the font
 * or style changes.
 */
#include "midi/EventList.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "midi/EventListDelegate.h"

namespace kestrane {

// model_ has to stay declared before rows_ in the class, because the rows_ constructor asks the
// model for its count.
EventList::EventList(const QString& heading, QWidget* parent)
    : QTableView(parent), model_(new EventListModel(heading, this)),
      rows_(new EventListRows(model_, this)) {
    setModel(rows_);
    setItemDelegate(new EventListDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideRight);

    QHeaderView* heading_ = horizontalHeader();
    heading_->setSectionResizeMode(QHeaderView::Stretch);
    heading_->setStretchLastSection(true);
    heading_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading_->setHighlightSections(false);
    heading_->setSectionsMovable(false);
    heading_->setSectionsClickable(false);

    QHeaderView* side = verticalHeader();
    side->hide();
    side->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeight();
}

void EventList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The vertical header is fixed and does not measure its rows, so without this they would keep
    // the old height.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRowHeight();
}

// The height the item delegate asks for a line of text in this view's font.
void EventList::fitRowHeight() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect.setWidth(-1);
    // Without HasDisplay the style would leave the text out of its measurement; the text itself is
    // just a sample.
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("F8");
    const int height =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    QHeaderView* side = verticalHeader();
    // Lowered first, so the header's own minimum cannot hold rows taller than measured: a minimum
    // of 24 drops to 17 for a height of 17.
    side->setMinimumSectionSize(qMin(side->minimumSectionSize(), height));
    side->setDefaultSectionSize(height);
}

} // namespace kestrane
