#pragma once

#include <QLayout>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kestrane::test {

// Renders a widget (or a part of it) into a PNG in the folder that
// KESTRANE_SHOT_DIR names, for looking at the window; without it nothing is
// written.
inline void shoot(QWidget* w, const QString& name,
                  const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (folder.isEmpty())
        return;
    // A window not shown yet has not laid out its content.
    if (QLayout* layout = w->window()->layout())
        layout->activate();
    w->grab(part).save(folder + u'/' + name + QStringLiteral(".png"));
}

// The main window's status strip, below the tab panel, in its content area.
inline const QRect kStatusStrip{0, 474, 653, 38};

} // namespace kestrane::test
