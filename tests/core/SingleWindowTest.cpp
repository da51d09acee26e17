#include <gtest/gtest.h>

#include <QObject>

#include "core/SingleWindow.h"

namespace {

struct Counted : QObject {
    static inline int made = 0;
    Counted() { ++made; }
};

kestrane::SingleWindow<Counted>& slot() {
    static kestrane::SingleWindow<Counted> one;
    return one;
}

Counted* instance();

// An opening step that reaches for the instance again, as the MIDI window's
// set-up does with the main window.
void openStep(Counted* self) {
    EXPECT_EQ(instance(), self);
}

Counted* instance() {
    return slot().get([] { return new Counted; }, openStep);
}

TEST(SingleWindow, AnOpeningStepThatReachesBackGetsTheSameObject) {
    Counted::made = 0;
    Counted* first = instance();
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(instance(), first);
    EXPECT_EQ(Counted::made, 1);
    slot().destroy();
    EXPECT_FALSE(slot().exists());
}

TEST(SingleWindow, DeletedElsewhereTheNextUseBuildsANewOne) {
    Counted::made = 0;
    delete instance();
    EXPECT_FALSE(slot().exists());
    instance();
    EXPECT_EQ(Counted::made, 2);
    slot().destroy();
}

} // namespace
