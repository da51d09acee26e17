/*
 * Checks what happens to exceptions thrown in event handlers. The first test throws inside
 * kestrane::guard from a button's click handler; the second lets exceptions escape from a QObject,
 * so the application object has to catch them. In both, the fake services record the messages
 * shown to the user: OutOfBounds produces one, the other failures none. Work done before the throw
 * stays done, and the next event is handled normally.
 */
#include <stdexcept>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "core/ErrorGuard.h"
#include "core/OutOfBounds.h"
#include "tests/support/TestSupport.h"

namespace {

enum class Failure { None, OutOfBounds, MissingObject, FileError };

// Throws a different type for each failure. The int of FileError matches no handler for an
// exception class, so only a catch-all can stop it.
void fail(Failure f) {
    switch (f) {
    case Failure::None:
        return;
    case Failure::OutOfBounds:
        throw kestrane::OutOfBounds("row 5 of 3");
    case Failure::MissingObject:
        throw std::logic_error("no object");
    case Failure::FileError:
        throw 42; // anything that is not one of ours
    }
}

struct PolicyCase {
    const char* name;
    Failure failure;
    int messages;
};

class ErrorPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

// A key whose handler changes something, fails on the first click, and works
// on every later one.
TEST_P(ErrorPolicyTest, AFailingClickKeepsWhatItDidAndTheNextClickWorks) {
    const PolicyCase& c = GetParam();
    QPushButton key(QStringLiteral("Key"));
    key.resize(80, 30);
    int started = 0;
    int finished = 0;
    QObject::connect(&key, &QPushButton::clicked, &key, [&] {
        kestrane::guard([&] {
            // Counted before the failure, whereas finished is reached only when the body runs
            // through. A failing first click therefore gives 1 and 0, and the second click 2 and
            // 1.
            ++started;
            if (started == 1)
                fail(c.failure);
            ++finished;
        });
    });
    key.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&key));

    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, c.failure == Failure::None ? 1 : 0);

    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, c.failure == Failure::None ? 2 : 1);

    // Builds a list of that many copies of the text; a count of 0 gives an empty list.
    const QStringList expected(c.messages, kestrane::kOutOfBoundsMessage);
    EXPECT_EQ(kestrane::test::fakeServices().messages, expected);
}

INSTANTIATE_TEST_SUITE_P(Failures, ErrorPolicyTest,
                         ::testing::Values(PolicyCase{"NoError", Failure::None, 0},
                                           PolicyCase{"IndexError", Failure::OutOfBounds, 1},
                                           PolicyCase{"MissingObject", Failure::MissingObject, 0},
                                           PolicyCase{"OtherError", Failure::FileError, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An event handler that forgot its guard: the application object catches.
class Unguarded : public QObject {
public:
    Failure failure = Failure::None;
    int handled = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        // Resets failure before throwing, so the next event succeeds without help from the test.
        fail(std::exchange(failure, Failure::None));
        return true;
    }
};

TEST(LastResort, ApplicationObjectCatchesWhatAHandlerLetEscape) {
    Unguarded target;
    const std::pair<Failure, int> cases[] = {
        {Failure::OutOfBounds, 1}, {Failure::MissingObject, 1}, {Failure::FileError, 1}};
    for (const auto& [failure, messages] : cases) {
        target.failure = failure;
        QEvent first(QEvent::User);
        EXPECT_TRUE(QCoreApplication::sendEvent(&target, &first));
        // The queue takes ownership of a posted event, so this one is on the heap, unlike the one
        // sent directly.
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&target, QEvent::User);
        // The list is not cleared between rounds, so this is a running total: OutOfBounds brings
        // it to 1, and the other two failures must leave it there.
        EXPECT_EQ(kestrane::test::fakeServices().messages.size(), messages);
    }
    // Three rounds of two events each; the throwing ones count too, since handled is raised first.
    EXPECT_EQ(target.handled, 6);
}

} // namespace
