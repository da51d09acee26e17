// The cost of logging into a capped MIDI event list: time per line and memory
// must stay flat however many lines go in (a MIDI clock left running all night).
#include <cstdio>
#include <memory>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "midi/EventList.h"
#include "midi/EventListModel.h"
#include "midi/EventListRows.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_midi_eventlist";
    static char* argv[] = {name, nullptr};
    // Never destroyed: torn down among the other statics at exit, it would
    // outlive Qt's own globals and crash.
    static QApplication* a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *a;
}

double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A fresh text per line, as the decoder builds one per message.
QString lineFor(int i) {
    return QStringLiteral("control change: B0 07 ") + QString::number(i & 0x7F, 16) +
           QStringLiteral(" ");
}

void BM_ModelLines(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    double before = 0, after = 0;
    int rows = 0;
    for (auto _ : state) {
        kestrane::EventListModel model(QStringLiteral("Input Events"));
        before = residentMiB();
        for (int i = 0; i < lines; ++i)
            model.insertTop(lineFor(i));
        after = residentMiB();
        rows = model.count();
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["rows_kept"] = rows;
    state.counters["rss_growth_MiB"] = after - before;
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * lines),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The list box on screen, with the event loop getting a turn every 64 lines,
// as when the input port delivers a burst.
void BM_ShownListLines(benchmark::State& state) {
    app();
    const int lines = static_cast<int>(state.range(0));
    double before = 0, after = 0;
    int rows = 0;
    for (auto _ : state) {
        kestrane::EventList list(QStringLiteral("Input Events"));
        list.resize(745, 124);
        list.show();
        QApplication::processEvents();
        before = residentMiB();
        for (int i = 0; i < lines; ++i) {
            list.insertTop(lineFor(i));
            if ((i & 63) == 63)
                QApplication::processEvents();
        }
        QApplication::processEvents();
        after = residentMiB();
        rows = list.rowCount();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["rows_kept"] = rows;
    state.counters["rss_growth_MiB"] = after - before;
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * lines),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One batch of a quarter of a second at 48 lines a second handed to a full
// list on screen, laid out and painted: the steady cost of a stream left
// running with the MIDI window shown. Arg: 0 for a MIDI clock (the same line
// over and over), 1 for lines that all differ (the unit's reports).
void BM_ShownFullListBatch(benchmark::State& state) {
    app();
    const bool clock = state.range(0) == 0;
    const auto next = [clock](int i) {
        return clock ? QStringLiteral("realtime: F8 ")
                     : QStringLiteral("Long Data F0 00 20 33 01 10 ") + QString::number(i, 16) +
                           QStringLiteral(" F7 ");
    };
    constexpr int batch = 12;
    kestrane::EventList list(QStringLiteral("Input Events"));
    list.resize(745, 124);
    list.show();
    int i = 0;
    while (list.rowCount() < kestrane::EventListModel::maxLines)
        list.insertTop(next(i++));
    list.rows()->flush();
    QApplication::processEvents();
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k)
            list.insertTop(next(i++));
        list.rows()->flush();
        // The delayed layout, then the paint it asks for.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    state.counters["rows"] = list.rowCount();
}

} // namespace

BENCHMARK(BM_ShownFullListBatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelLines)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownListLines)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
