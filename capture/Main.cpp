/*
 * Manages the main window's single instance and keeps its content size independent of the menu
 * bar. SingleWindow gets construction and opening() as separate steps, so the opening can already
 * reach the window through instance(). attachMenuBar() notes the content size before the new bar
 * can alter it, and setContentSize() then adds the bar's height.
 */
#include "capture/Main.h"

#include "controls/Anchors.h"
#include "core/OutOfBounds.h"
#include "core/SingleWindow.h"

#include <QLayout>
#include <QMenuBar>

#include <string>

namespace {

kestrane::SingleWindow<Main>& theWindow() {
    static kestrane::SingleWindow<Main> window;
    return window;
}

} // namespace

Main* Main::instance() {
    return theWindow().get([] { return new Main; }, [](Main* w) { w->opening(); });
}

void Main::destroyInstance() {
    theWindow().destroy();
}

Main::Main() : QMainWindow(nullptr) {
    Layout();
    CreateControls();
    connectConform();
}

Main::~Main() = default;

void Main::attachMenuBar(QMenuBar* bar) {
    const QSize keep = isVisible() ? content_->size() : kContentSize;
    setMenuBar(bar);
    setContentSize(keep);
}

// The limits move first, because resize() is held within them. With a 22-pixel bar, 653 x 512 of
// content makes a 653 x 534 window.
void Main::setContentSize(QSize size) {
    const int bar = menuBarHeight(size.width());
    setMinimumSize(kMinimumContentSize + QSize(0, bar));
    setMaximumSize(kMaximumContentSize + QSize(0, bar));
    resize(size + QSize(0, bar));
}

int Main::menuBarHeight(int width) const {
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    // A native menu bar sits at the top of the screen, not in the window.
    if (!bar || bar->isNativeMenuBar())
        return 0;
    const int h = bar->heightForWidth(width);
    return h > 0 ? h : bar->sizeHint().height();
}

QRadioButton* Main::rbnew(int index) const {
    if (index < 0 || index >= kRbnewCount)
        throw kestrane::OutOfBounds("rbnew index " + std::to_string(index));
    return rbnew_[static_cast<std::size_t>(index)];
}

qxled* Main::led(int index) const {
    if (index < 0 || index >= kLedCount)
        throw kestrane::OutOfBounds("led index " + std::to_string(index));
    return led_[static_cast<std::size_t>(index)];
}
