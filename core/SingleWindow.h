#pragma once

#include <QPointer>

namespace kestrane {

// The one instance of a window (or menu bar) that the program has at most
// once, reached through its class's instance(). The object is published before
// its opening steps run, so an opening step that reaches for the window again
// (the MIDI window's set-up asks the main window for its status) gets this
// one instead of building a second. Deleting the object from elsewhere (a
// close that deletes) empties the slot, and the next use builds a new one.
template <class W> class SingleWindow {
public:
    // The instance, made by `make` and then opened by `open` on first use.
    template <class Make, class Open> W* get(Make make, Open open) {
        if (!object_) {
            object_ = make();
            open(object_.data());
        }
        return object_.data();
    }

    bool exists() const { return !object_.isNull(); }

    // Deletes the instance, so that the next get() builds a new one.
    void destroy() {
        W* object = object_.data();
        object_.clear();
        delete object;
    }

private:
    QPointer<W> object_;
};

} // namespace kestrane
