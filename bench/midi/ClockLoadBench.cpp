// The share of a core the program takes while a MIDI clock (48 messages a
// second) runs into it with the MIDI window shown and its input list full,
// over a JACK server (run beside one: scripts/with-jack, and on a display or
// under xvfb-run -a, so the window really paints). The unit emulator sends the
// clock from a thread of this process; the program is started as main() starts
// it, with its settings in a fresh folder that names the emulator's port.
// The same without a clock shows what the program costs anyway.
// KESTRANE_CLOCK_SECONDS sets the measured time (60 s unless given).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include "app/StartSequence.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/midiio.h"
#include "platform/ui/QtUiServices.h"
#include "shell/App.h"
#include "tools/unit-emulator/UnitEmulator.h"

namespace {

// The real services with the settings folder moved aside and message boxes
// printed instead of shown, so nothing modal stops the run.
class BenchServices final : public kestrane::ui::QtUiServices {
public:
    QString folder;
    QString applicationFolder() const override { return folder; }
    void messageBox(const QString& text) override {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
    }
};

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Times the calling thread went to sleep: the event loop's wake-ups.
long sleeps() {
    long n = 0;
    if (FILE* f = std::fopen("/proc/thread-self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1)
                break;
        std::fclose(f);
    }
    return n;
}

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void BM_ClockWithMidiWindowShown(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const int runSeconds = qEnvironmentVariableIsSet("KESTRANE_CLOCK_SECONDS")
                               ? qEnvironmentVariableIntValue("KESTRANE_CLOCK_SECONDS")
                               : 60;
    unitemu::UnitEmulator unit;
    std::string why;
    if (!unit.open(&why)) {
        state.SkipWithError(("no JACK server answers: " + why).c_str());
        return;
    }
    QTemporaryDir dir;
    BenchServices services;
    services.folder = dir.path();
    kestrane::ui::setServices(&services);
    config::initconfig(QStringLiteral("vorlap2"), dir.path());
    config::putstring(QStringLiteral("minport"),
                      QString::fromStdString(unit.outputClient() + ":" + unit.outputPort()));

    kestrane::startKestrane(*static_cast<App*>(QCoreApplication::instance()));
    midiio* window = midiio::instance();
    window->setvisible(true);
    kestrane::EventList* list = window->eListin();
    // A clock left running fills the list to its cap; that is the steady state.
    for (int i = 0; list->rowCount() < kestrane::EventListModel::maxLines; ++i)
        window->insertInputLine(QStringLiteral("realtime: F8 "));
    waitFor([] { return false; }, 200);

    // The link carries messages some periods after it is made.
    const QString before = list->line(0);
    window->insertInputLine(QStringLiteral("-"));
    bool linked = false;
    for (int attempt = 0; attempt < 50 && !linked; ++attempt) {
        unit.send({0xF8});
        linked = waitFor([&] { return list->line(0).startsWith(QStringLiteral("realtime")); }, 100);
    }
    if (!linked) {
        state.SkipWithError("the clock does not reach the MIDI window");
        kestrane::stopKestrane();
        kestrane::ui::setServices(nullptr);
        return;
    }
    waitFor([] { return false; }, 200);

    for (auto _ : state) {
        std::atomic<bool> stop{false};
        int sent = 0;
        const double wall0 = seconds(CLOCK_MONOTONIC);
        const double gui0 = seconds(CLOCK_THREAD_CPUTIME_ID);
        const double proc0 = processSeconds();
        const long sleeps0 = sleeps();
        std::thread clock([&] {
            using namespace std::chrono;
            auto next = steady_clock::now();
            while (!stop && rate > 0) {
                unit.send({0xF8});
                ++sent;
                next += microseconds(1'000'000 / rate);
                std::this_thread::sleep_until(next);
            }
        });
        QEventLoop loop;
        QTimer::singleShot(runSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        stop = true;
        clock.join();
        waitFor([] { return false; }, 200);
        const double wall = seconds(CLOCK_MONOTONIC) - wall0;
        const double gui = seconds(CLOCK_THREAD_CPUTIME_ID) - gui0;
        const double proc = processSeconds() - proc0;
        state.counters["gui_wakeups_per_s"] = static_cast<double>(sleeps() - sleeps0) / wall;
        state.SetIterationTime(wall);
        state.counters["msgs_per_s"] = sent / static_cast<double>(runSeconds);
        state.counters["gui_thread_cpu_pct"] = 100.0 * gui / wall;
        state.counters["process_cpu_pct"] = 100.0 * proc / wall;
        state.counters["rows"] = list->rowCount();
    }
    kestrane::stopKestrane();
    kestrane::ui::setServices(nullptr);
}

// Arg: clock messages a second; 0 gives the program's own load with the window shown.
BENCHMARK(BM_ClockWithMidiWindowShown)
    ->Arg(0)
    ->Arg(48)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    kestrane::resetModuleState();
    App app(argc, argv);
    App::installErrorReporter();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kestrane::resetModuleState();
    return 0;
}
