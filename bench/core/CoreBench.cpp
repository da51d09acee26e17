#include <benchmark/benchmark.h>

#include <vector>

#include <QTemporaryDir>

#include "core/config.h"
#include "core/qxsr.h"

namespace {

// Spreads the counts over the whole day so every branch of the drop-frame split is taken.
int spreadCount(int i, int standard) {
    return static_cast<int>((qint64(i) * 7919) % qxsr::framesPerDay(standard));
}

void BM_frms2str(benchmark::State& state) {
    const int standard = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qxsr::frms2str(spreadCount(i++, standard), standard));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(qxsr::stdlabel(standard).toStdString());
}
BENCHMARK(BM_frms2str)->DenseRange(0, 3);

void BM_str2frms(benchmark::State& state) {
    const int standard = static_cast<int>(state.range(0));
    std::vector<QString> texts;
    for (int i = 0; i < 4096; ++i)
        texts.push_back(qxsr::frms2str(spreadCount(i, standard), standard));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qxsr::str2frms(texts[i++ & 4095], standard));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(qxsr::stdlabel(standard).toStdString());
}
BENCHMARK(BM_str2frms)->DenseRange(0, 3);

// One store that changes a value, so one whole rewrite of the 512-line file,
// with the program's own 29 keys and with a full table.
void BM_settingsRewrite(benchmark::State& state) {
    QTemporaryDir dir;
    config::resetState();
    config::initconfig("vorlap2", dir.path());
    const int pairs = static_cast<int>(state.range(0));
    for (int k = 0; k < pairs; ++k)
        config::putstring(QStringLiteral("camera%1").arg(k),
                          QStringLiteral("Camera name %1").arg(k));
    int n = 0;
    for (auto _ : state)
        config::putconfig(QStringLiteral("camera0"), n++);
    state.SetItemsProcessed(state.iterations());
    config::resetState();
}
BENCHMARK(BM_settingsRewrite)->Arg(29)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
