// The EDL, saving a GPO file and loading one, at up to far more than a day of
// captures: rows per second and heap bytes per row, which must stay flat as
// the list grows. The file benchmarks count wall time, since they wait on the
// file system.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "capture/logic/CaptureListModel.h"
#include "capture/logic/Edl.h"
#include "capture/logic/GpoFile.h"

namespace {

using namespace kestrane::capture;

// Rows as a recording makes them: a cut on every row, so every row ends an
// event, and every tenth row marked.
CaptureRows captureRows(int n) {
    CaptureRows rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int f = i * 37;
        const QString tc = QStringLiteral("%1:%2:%3:%4")
                               .arg(f / 90000 % 24, 2, 10, QLatin1Char('0'))
                               .arg(f / 1500 % 60, 2, 10, QLatin1Char('0'))
                               .arg(f / 25 % 60, 2, 10, QLatin1Char('0'))
                               .arg(f % 25, 2, 10, QLatin1Char('0'));
        rows.appendLine(QStringLiteral("%1,%2,%3,%3,%4")
                            .arg(i)
                            .arg(1 << (i % 8), 4, 16, QLatin1Char('0'))
                            .arg(tc)
                            .arg(i % 10 == 0 ? QStringLiteral("Mark %1").arg(i / 10) : QString()));
    }
    return rows;
}

ReelNames reels() {
    ReelNames names;
    for (int j = 0; j < kCameraCount; ++j)
        names[static_cast<std::size_t>(j)] = QStringLiteral("Reel%1").arg(j + 1);
    return names;
}

// Small blocks and the large ones malloc maps by themselves (the row vector).
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_edlLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CaptureRows rows = captureRows(n);
    const ReelNames names = reels();
    const EdlTitle title{"Show", "Monday, 26 March 2018", "09:05:00"};
    double bytesPerRow = 0;
    qsizetype lineCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = heapInUse();
        state.ResumeTiming();

        QStringList lines = edlLines(rows, names, title);

        state.PauseTiming();
        bytesPerRow = static_cast<double>(heapInUse() - before) / n;
        lineCount = lines.size();
        lines = QStringList();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_row"] = bytesPerRow;
    state.counters["lines"] = static_cast<double>(lineCount);
}

void BM_savegpo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CaptureRows rows = captureRows(n);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.gpo");
    for (auto _ : state) {
        if (!savegpoFile(path, rows))
            state.SkipWithError("cannot save");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_loadgpo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.gpo");
    if (!savegpoFile(path, captureRows(n))) {
        state.SkipWithError("cannot save");
        return;
    }
    double bytesPerRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* list = new CaptureListModel;
        const std::size_t before = heapInUse();
        state.ResumeTiming();

        if (!loadgpoFile(path, *list))
            state.SkipWithError("cannot load");

        state.PauseTiming();
        bytesPerRow = static_cast<double>(heapInUse() - before) / n;
        delete list;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_row"] = bytesPerRow;
}

BENCHMARK(BM_edlLines)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_savegpo)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_loadgpo)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
