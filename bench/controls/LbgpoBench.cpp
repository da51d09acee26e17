// Appending capture rows to the capture list and reading them back, at sizes
// up to far more than a day of captures: rows per second and heap bytes per
// row, which must stay flat as the list grows.
#include "controls/lbgpo.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_controls";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the other statics at exit, it would
    // outlive Qt's own globals and crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Lines as a recording makes them: item, camera, two timecodes, every tenth marked.
std::vector<QString> captureLines(int n) {
    std::vector<QString> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int f = i * 37;
        const QString tc = QStringLiteral("%1:%2:%3:%4")
                               .arg(f / 90000 % 24, 2, 10, QLatin1Char('0'))
                               .arg(f / 1500 % 60, 2, 10, QLatin1Char('0'))
                               .arg(f / 25 % 60, 2, 10, QLatin1Char('0'))
                               .arg(f % 25, 2, 10, QLatin1Char('0'));
        lines.push_back(QStringLiteral("%1,%2,%3,%3,%4")
                            .arg(i)
                            .arg(1 << (i % 8), 4, 16, QLatin1Char('0'))
                            .arg(tc)
                            .arg(i % 10 == 0 ? QStringLiteral("Mark %1").arg(i / 10) : QString()));
    }
    return lines;
}

// Small blocks and the large ones malloc maps by themselves (the row vector).
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void putrows(benchmark::State& state, bool shown) {
    application();
    const int n = static_cast<int>(state.range(0));
    const std::vector<QString> lines = captureLines(n);
    double bytesPerRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* list = new lbgpo;
        if (shown) {
            list->resize(423, 169);
            list->show();
            QCoreApplication::processEvents();
        }
        const std::size_t before = heapInUse();
        state.ResumeTiming();

        for (int i = 0; i < n; ++i) {
            list->putrow(lines[static_cast<std::size_t>(i)]);
            // A shown list repaints between reports as the event loop runs.
            if (shown && i % 1000 == 999)
                QCoreApplication::processEvents();
        }

        state.PauseTiming();
        bytesPerRow = static_cast<double>(heapInUse() - before) / n;
        delete list;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_row"] = bytesPerRow;
}

void BM_putrow(benchmark::State& state) {
    putrows(state, false);
}
void BM_putrow_shown(benchmark::State& state) {
    putrows(state, true);
}

void BM_getrow(benchmark::State& state) {
    application();
    const int n = static_cast<int>(state.range(0));
    lbgpo list;
    for (const QString& line : captureLines(n))
        list.putrow(line);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            QString line = list.getrow(i);
            benchmark::DoNotOptimize(line);
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_putrow)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_putrow_shown)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_getrow)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
