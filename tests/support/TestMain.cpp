#include "tests/support/TestSupport.h"

#include <memory>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/config.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/VirtualMidi.h"
#include "shell/App.h"

namespace kestrane::test {

namespace {

FakeUiServices& fake() {
    static FakeUiServices services;
    return services;
}

std::unique_ptr<QTemporaryDir>& folder() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

class FreshFolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder() = std::make_unique<QTemporaryDir>();
        fake().reset(folder()->path());
        ui::setServices(&fake());
        config::initconfig(QStringLiteral("vorlap2"), folder()->path());
        // Window tests run on the in-process MIDI service: the real one would
        // make them depend on, and compete for, whatever server answers. The
        // JACK tests choose the real service in their own set-up.
        midikit::setMidiBackend(midikit::MidiBackend::Virtual);
        midikit::VirtualMidi::reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        folder().reset();
    }
};

} // namespace

FakeUiServices& fakeServices() {
    return fake();
}

QString settingsFolder() {
    return folder() ? QDir::cleanPath(folder()->path()) : QString();
}

QString settingsFile() {
    return QDir(settingsFolder()).filePath(QStringLiteral("vorlap2.ini"));
}

} // namespace kestrane::test

int main(int argc, char** argv) {
    // CTest sets the offscreen platform; started by hand without a display
    // the tests still run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    App app(argc, argv);
    App::installErrorReporter();
    kestrane::ui::setServices(&kestrane::test::fakeServices());
    ::testing::UnitTest::GetInstance()->listeners().Append(new kestrane::test::FreshFolderPerTest);
    const int result = RUN_ALL_TESTS();
    kestrane::ui::setServices(nullptr);
    return result;
}
