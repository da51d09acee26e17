/*
 * Paints a line in one of three ways: through the standard delegate, by copying a stored picture,
 * or by rendering a picture and storing it. A Look is searched for in lines_ and then in seen_;
 * its first sighting is recorded in seen_, and the second moves it to lines_. Each cache holds at
 * most cachedLines entries, so a look pushed out of both starts again as new.
 */
#include "midi/EventListDelegate.h"

#include <memory>

#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace kestrane {

namespace {

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

} // namespace

// Equal looks must give equal hashes, so hash only fields that operator== compares.
size_t qHash(const EventListDelegate::Look& look, size_t seed) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.state,
                      look.features, look.alignment, look.elide, look.palette, look.font,
                      look.ratio, look.style);
}

void EventListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The filled-in copy serves the decisions and the key; the base paint gets the original
    // option, since it fills in its own copy.
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    const QBrush background = line.palette.brush(colorGroup(line), QPalette::Base);
    const QWidget* view = option.widget;
    // Only a line of plain text on the plain background, painted straight
    // onto the list, is copied.
    if (!view || background.style() != Qt::SolidPattern || !line.icon.isNull() ||
        line.features & QStyleOptionViewItem::HasCheckIndicator ||
        !painter->transform().isIdentity() || line.rect.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const Look look{line.text,
                    line.rect.size(),
                    static_cast<int>(line.state),
                    static_cast<int>(line.features),
                    static_cast<int>(line.displayAlignment),
                    static_cast<int>(line.textElideMode),
                    line.palette.cacheKey(),
                    line.font,
                    ratio,
                    view->style()};
    if (const QPixmap* picture = lines_.object(look)) {
        painter->drawPixmap(option.rect.topLeft(), *picture);
        return;
    }
    if (!seen_.contains(look)) {
        seen_.insert(look, new bool(true));
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    seen_.remove(look);
    // Sized in device pixels: a 200 by 17 line at ratio 2 needs 400 by 34.
    auto picture = std::make_unique<QPixmap>(option.rect.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(background.color());
    {
        QPainter onto(picture.get());
        // Moves the line's corner to the picture's origin, so the unchanged option can be used for
        // drawing.
        onto.translate(-option.rect.topLeft());
        // What the list draws under each line before its delegate.
        view->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &onto, view);
        QStyledItemDelegate::paint(&onto, option, index);
    }
    painter->drawPixmap(option.rect.topLeft(), *picture);
    // Drawn before this point because the cache now owns the picture and may delete it.
    lines_.insert(look, picture.release());
}

} // namespace kestrane
