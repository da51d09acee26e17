// The delay from the unit sending a report to the program's Read handler
// receiving it, over a JACK server (run beside one: scripts/with-jack). The
// figures are the median and 99th percentile of the delay, beside the server's
// period, since JACK moves MIDI once per period.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <jack/jack.h>

#include "platform/midikit/MidiKit.h"
#include "tools/unit-emulator/UnitEmulator.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace kestrane::midikit;

// JackNoStartServer makes the open fail rather than launch a server, so 0 here means that no
// client could be opened. Otherwise the period is frames over sample rate: 256 frames at 48000 Hz
// give 5333.3 microseconds.
double jackPeriodMicroseconds() {
    jack_client_t* probe = jack_client_open("kestrane-bench-probe", JackNoStartServer, nullptr);
    if (!probe)
        return 0;
    const double period = 1e6 * jack_get_buffer_size(probe) / jack_get_sample_rate(probe);
    jack_client_close(probe);
    return period;
}

void BM_ReportToRead(benchmark::State& state) {
    setMidiBackend(MidiBackend::RtMidi);
    unitemu::UnitEmulator unit;
    if (!unit.open()) {
        state.SkipWithError("no JACK server answers");
        return;
    }
    auto client = std::make_shared<MidiClient>();
    client->Init(QStringLiteral("CoreMIDI"));
    std::shared_ptr<MidiEndpoint> source;
    const int n = client->NumberOfSources();
    for (int i = 0; i < n && !source; ++i) {
        auto e = client->GetSource(i);
        // The source is recognised by its model property, which has to equal the emulator's JACK
        // client name. The first match ends the loop through its !source condition.
        if (e->StringProperty(kMIDIPropertyModel) == QString::fromStdString(unit.outputClient()))
            source = e;
    }
    if (!source) {
        state.SkipWithError("the unit's port is not listed");
        return;
    }
    auto port = std::make_shared<MidiPort>();
    client->CreateInputPort(QStringLiteral("inport"), port);
    Clock::time_point arrived;
    bool got = false;
    // The handler writes to locals of this function by reference, so port must not deliver after
    // they are gone. They are declared after port and this connection lives as long as port does.
    QObject::connect(port.get(), &MidiPort::Read, port.get(),
                     [&](std::shared_ptr<MidiEndpoint>, std::shared_ptr<MidiPacketList>) {
                         arrived = Clock::now();
                         got = true;
                     });
    port->ConnectSource(source);

    std::vector<double> delays;
    int lost = 0;
    for (auto _ : state) {
        // Cleared before the send, so that an arrival during sendReport6 still counts. The clock
        // is read before the send too, which puts the cost of the call itself inside the delay.
        got = false;
        const Clock::time_point sent = Clock::now();
        unit.sendReport6(0x81, 0x40, {10, 0, 0, 5});
        QElapsedTimer limit;
        limit.start();
        while (!got && limit.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!got) {
            ++lost;
            continue;
        }
        const double us = std::chrono::duration<double, std::micro>(arrived - sent).count();
        delays.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    // With no delays, size() - 1 in at() would wrap round to the largest size_t and the index
    // would run past the end.
    if (delays.empty())
        return;
    std::sort(delays.begin(), delays.end());
    // Picks from the sorted delays without interpolation: with 1000 of them, q = 0.5 reads index
    // 500 and q = 0.99 index 990. The min keeps q = 1 on the last element.
    const auto at = [&](double q) {
        return delays[std::min(delays.size() - 1, static_cast<std::size_t>(q * delays.size()))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["jack_period_us"] = jackPeriodMicroseconds();
    state.counters["median_per_period"] = at(0.5) / state.counters["jack_period_us"];
    state.counters["lost"] = lost;
}

BENCHMARK(BM_ReportToRead)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
