#pragma once

#include <QString>

// Calls of main-window operations that arrive with later work: each call is
// made when the window has the operation and does nothing until then, so the
// program builds and runs at every stage.
namespace kestrane::mainwindow {

template <typename W>
void addgpo(W* w, const QString& camera, const QString& reader, const QString& tod) {
    if constexpr (requires { w->addgpo(camera, reader, tod); })
        w->addgpo(camera, reader, tod);
}

template <typename W> void updconf(W* w) {
    if constexpr (requires { w->updconf(); })
        w->updconf();
}

template <typename W> void dispstd(W* w, int rate) {
    if constexpr (requires { w->dispstd(rate); })
        w->dispstd(rate);
}

template <typename W> void setmidiok(W* w) {
    if constexpr (requires { w->setmidiok(); })
        w->setmidiok();
}

template <typename W> void savegpo(W* w) {
    if constexpr (requires { w->savegpo(); })
        w->savegpo();
}

template <typename W> void loadgpo(W* w) {
    if constexpr (requires { w->loadgpo(); })
        w->loadgpo();
}

template <typename W> void saveedl(W* w) {
    if constexpr (requires { w->saveedl(); })
        w->saveedl();
}

// Whether the window has the handlers of the menu's File items yet.
template <typename W> constexpr bool hasFileHandlers() {
    return requires(W * w) {
        w->savegpo();
    };
}

} // namespace kestrane::mainwindow
