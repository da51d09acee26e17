/*
 * Checks the bounds rules of a byte block and how the guard turns exceptions into reports. The
 * guard test depends on a reporter that it installs first and takes out again at the end.
 */
#include <gtest/gtest.h>

#include "core/ByteBlock.h"
#include "core/ErrorGuard.h"

#include <QStringList>

#include <vector>

using kestrane::ByteBlock;
using kestrane::OutOfBounds;

TEST(ByteBlock, EveryAccessOutsideTheBlockThrows) {
    ByteBlock b(3);
    EXPECT_EQ(b.size(), 3);
    b.set(2, 0xF7);
    EXPECT_EQ(b.at(2), 0xF7);
    // Index 3 equals the size, so it is the first one past the end.
    for (int index : {-1, 3, 64, -1000}) {
        EXPECT_THROW(b.at(index), OutOfBounds) << index;
        EXPECT_THROW(b.set(index, 1), OutOfBounds) << index;
    }
    EXPECT_THROW(ByteBlock().at(0), OutOfBounds);
}

TEST(ByteBlock, ResizeKeepsTheHeadAndZeroesNewBytes) {
    ByteBlock b{0xF0, 0x7E, 0x7F};
    b.resize(5);
    EXPECT_EQ(b, (ByteBlock{0xF0, 0x7E, 0x7F, 0, 0}));
    b.resize(2);
    EXPECT_EQ(b, (ByteBlock{0xF0, 0x7E}));
    EXPECT_THROW(b.at(2), OutOfBounds);
    EXPECT_THROW(b.resize(-1), OutOfBounds);
}

TEST(ErrorGuard, IndexErrorReportsOnceOtherErrorsAreDropped) {
    QStringList shown;
    kestrane::setOutOfBoundsReporter([&](const QString& m) { shown << m; });
    int before = 0;
    kestrane::guard([&] {
        // The throw at index 5 leaves the lambda before 2 is assigned, while guard itself returns
        // normally.
        before = 1;
        ByteBlock(1).at(5);
        before = 2;
    });
    EXPECT_EQ(before, 1);
    EXPECT_EQ(shown, QStringList{"An OutOfBounds Exception error has occurred!"});
    kestrane::guard([] { throw std::runtime_error("missing object"); });
    kestrane::guard([] { throw 42; });
    EXPECT_EQ(shown.size(), 1);
    // A standard container's checked index counts as an index error too.
    kestrane::guard([] { (void)std::vector<int>(2).at(2); });
    EXPECT_EQ(shown.size(), 2);
    // The reporter holds a reference to the local list, so it must go before the list does.
    kestrane::setOutOfBoundsReporter({});
}
