// The main window's capture operations on a shown window: a report through
// addgpo into the capture list, per report, as the list grows; and the window
// methods that make the EDL and save and load GPO files, per capture row, at
// 10k, 100k and 1M rows. Time per report or row must stay flat as the list grows.
#include "capture/Main.h"

#include "capture/logic/CaptureListModel.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QStringListModel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_capture_window";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the other statics at exit, it would
    // outlive Qt's own globals and crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Dialogs answered with one file, a fixed clock, no message boxes on screen.
class BenchServices : public kestrane::ui::UiServices {
public:
    QString file;
    int messages = 0;

    void messageBox(const QString&) override { ++messages; }
    QString saveFile(const kestrane::ui::SaveRequest&) override { return file; }
    QString openFile(const kestrane::ui::OpenRequest&) override { return file; }
    bool spaceBarDown() const override { return false; }
    QDateTime now() const override { return QDateTime(QDate(2018, 3, 26), QTime(9, 5)); }
    QString longDate(const QDate& d) const override { return d.toString(Qt::ISODate); }
    QString longTime(const QTime& t) const override { return t.toString(Qt::ISODate); }
    QString abbreviatedDate(const QDate& d) const override { return d.toString(Qt::ISODate); }
    QString documentsFolder() const override { return QDir::tempPath(); }
    QString applicationFolder() const override { return QDir::tempPath(); }
    void quit() override {}
};

BenchServices& services() {
    static BenchServices s;
    return s;
}

// The window shown, with sixteen named cameras, recording on.
Main* shownWindow() {
    application();
    kestrane::midikit::setMidiBackend(kestrane::midikit::MidiBackend::Virtual);
    kestrane::ui::setServices(&services());
    Main* main = Main::instance();
    QTableWidget* names = main->cameraname();
    if (names->rowCount() < 16) {
        names->setRowCount(16);
        for (int i = 0; i < 16; ++i)
            names->setItem(i, 1, new QTableWidgetItem(QStringLiteral("Reel%1").arg(i + 1)));
    }
    main->capturedata()->removeAllRows();
    QApplication::processEvents();
    return main;
}

void setRecording(Main* main, bool on) {
    if (main->krecord()->lit != on)
        main->krecord()->Toglit();
}

// What the decoder hands over for report i: a camera change every 30th
// report, timecodes counting frames at 30 a second.
struct Report {
    QString camera, reader, tod;
};

QString timecode(int frame) {
    return QStringLiteral("%1:%2:%3:%4")
        .arg((frame / 108000 + 10) % 24, 2, 10, QLatin1Char('0'))
        .arg(frame / 1800 % 60, 2, 10, QLatin1Char('0'))
        .arg(frame / 30 % 60, 2, 10, QLatin1Char('0'))
        .arg(frame % 30, 2, 10, QLatin1Char('0'));
}

std::vector<Report> reports(int n) {
    std::vector<Report> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back({QStringLiteral("%1").arg(1 << (i / 30 % 8), 4, 16, QLatin1Char('0')),
                       timecode(i), timecode(i + 1000)});
    return out;
}

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Reports arrive in the batches one wake-up of the MIDI input delivers; the
// shown list lays out and paints between batches, as in the event loop.
void BM_addgpoShown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<Report> all = reports(n);
    Main* main = shownWindow();
    double bytesPerRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main->capturedata()->removeAllRows();
        setRecording(main, true);
        QApplication::processEvents();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            const Report& r = all[static_cast<std::size_t>(i)];
            main->addgpo(r.camera, r.reader, r.tod);
            if (i % 64 == 63)
                QApplication::processEvents();
        }
        QApplication::processEvents();
        state.PauseTiming();
        bytesPerRow = static_cast<double>(heapInUse() - before) / n;
        if (main->capturedata()->rowCount() != n)
            state.SkipWithError("a report was not captured");
        state.ResumeTiming();
    }
    state.counters["ns_per_report"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["bytes_per_row"] = bytesPerRow;
    state.SetItemsProcessed(state.iterations() * n);
}

// The window filled with n captured rows.
Main* windowWithRows(int n) {
    Main* main = shownWindow();
    setRecording(main, true);
    for (const Report& r : reports(n))
        main->addgpo(r.camera, r.reader, r.tod);
    setRecording(main, false);
    QApplication::processEvents();
    return main;
}

void BM_makeedlWindow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Main* main = windowWithRows(n);
    for (auto _ : state) {
        main->makeedl();
        QApplication::processEvents();
    }
    state.counters["edl_lines"] =
        static_cast<double>(static_cast<QStringListModel*>(main->edllist()->model())->rowCount());
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_savegpoWindow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Main* main = windowWithRows(n);
    QTemporaryDir dir;
    services().file = dir.filePath(QStringLiteral("bench.gpo"));
    for (auto _ : state)
        main->savegpo();
    if (services().messages != 0)
        state.SkipWithError("the file was not written");
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_loadgpoWindow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Main* main = windowWithRows(n);
    QTemporaryDir dir;
    services().file = dir.filePath(QStringLiteral("bench.gpo"));
    main->savegpo();
    for (auto _ : state) {
        main->loadgpo();
        QApplication::processEvents();
    }
    if (main->capturedata()->rowCount() != n || services().messages != 0)
        state.SkipWithError("the file was not read back whole");
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_addgpoShown)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_makeedlWindow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_savegpoWindow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_loadgpoWindow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
