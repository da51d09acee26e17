// Throughput of packing, unpacking and decoding, and the cost per message of a
// long mixed stream (it must stay flat as the stream grows).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/ByteBlock.h"
#include "protocol/midisr.h"

using kestrane::ByteBlock;

namespace {

// Windows that take every call and keep nothing, so only the protocol is measured.
class CountingHost final : public midisr::MidiWindowHost, public midisr::MainWindowHost {
public:
    bool listVisible = true;
    bool shown = false;
    // Adding a comparison adds 0 or 1, so empty lines, blocks and camera texts are not counted.
    // The benchmarks hand the sum to DoNotOptimize, which keeps the work behind it observable.
    long calls = 0;

    void insertInputLine(const QString& line) override { calls += line.size() > 0; }
    bool inputListVisible() const override { return listVisible; }
    bool fvisible() const override { return shown; }
    void outlong(ByteBlock block) override { calls += block.size() > 0; }
    void addgpo(const QString& camera, const QString&, const QString&) override {
        calls += camera.size() > 0;
    }
    void updconf() override { ++calls; }
    void dispstd(int) override { ++calls; }
    QString tcpozCaption() const override { return caption; }
    void setTcpozCaption(const QString& c) override { caption = c; }
    void setmidiok() override {}

private:
    // Kept for real, unlike the other calls, because the protocol can read back through
    // tcpozCaption() what it set before.
    QString caption = QStringLiteral("00:00:00:00");
};

// Ties the host registration to a scope. The reset comes first, so a benchmark does not start from
// the protocol state an earlier one left, and the host member already exists when its address is
// handed out. The destructor clears both pointers before that member is destroyed, so the protocol
// keeps no dangling host.
struct Installed {
    CountingHost host;
    Installed() {
        midisr::reset();
        midisr::setMidiWindowHost(&host);
        midisr::setMainWindowHost(&host);
    }
    ~Installed() {
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
    }
};

// The 11-byte report of the sixteen-input unit, packed as it arrives.
const ByteBlock report11{0xF0, 0x7E, 0x7F, 0x2F, 0x0B, 0x03, 0x01, 0x00, 0x10, 0x20,
                         0x30, 0x04, 0x00, 0x11, 0x21, 0x31, 0x05, 0x00, 0xF7};
const ByteBlock report6{0xF0, 0x7E, 0x7F, 0x2F, 0x06, 0x01, 0x40,
                        0x10, 0x00, 0x00, 0x05, 0x20, 0xF7};

void BM_midi8bit_7bytePayload(benchmark::State& state) {
    Installed env;
    ByteBlock command(40);
    // The 7 in byte 4 is the number of payload bytes, which the loop below puts at 5 to 11. Change
    // the payload length and both this byte and the loop bound have to follow.
    command.set(3, 0x0F);
    command.set(4, 7);
    const std::uint8_t payload[] = {0x14, 0xB0, 0x05, 0x98, 0x03, 0x26, 0x82};
    for (int i = 0; i < 7; ++i)
        command.set(5 + i, payload[i]);
    for (auto _ : state) {
        // A fresh block for each pass, so that whatever midi8bit leaves in it does not become the
        // input of the next pass. The copy is therefore part of the measured time.
        ByteBlock block = command;
        midisr::midi8bit(block);
        benchmark::DoNotOptimize(block);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_midi8bit_7bytePayload);

// The copy every decode starts from, as a baseline for the two below.
void BM_copyReportBlock(benchmark::State& state) {
    for (auto _ : state) {
        ByteBlock block = report11;
        benchmark::DoNotOptimize(block);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_copyReportBlock);

// The time includes the copy, so the cost of the unpacking alone is this figure less that of
// BM_copyReportBlock.
void BM_m72h8_11byteReport(benchmark::State& state) {
    for (auto _ : state) {
        ByteBlock block = report11;
        midisr::m72h8(block);
        benchmark::DoNotOptimize(block);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_m72h8_11byteReport);

// One report packet through the entry to addgpo; arg 1 also builds the log line
// (MIDI window marked shown).
void BM_reportPacketToAddgpo(benchmark::State& state) {
    Installed env;
    env.host.shown = state.range(0) != 0;
    for (auto _ : state) {
        ByteBlock block = report11;
        midisr::parsemidimb3(block);
    }
    benchmark::DoNotOptimize(env.host.calls);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_reportPacketToAddgpo)->Arg(0)->Arg(1);

// Builds the same stream on every run, since the seed is fixed and unsigned arithmetic wraps in a
// defined way. The kind comes from bits 16 to 18, as the low bits of such a generator repeat after
// a few steps. The first step gives seed 3554416254, shifted 54236, kind 4, hence a lone 0xF8.
std::vector<ByteBlock> mixedStream(int count) {
    std::vector<ByteBlock> stream;
    stream.reserve(static_cast<std::size_t>(count));
    std::uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int kind = static_cast<int>((seed >> 16) % 8);
        switch (kind) {
        case 0:
            stream.push_back(report11);
            break;
        case 1:
            stream.push_back(report6);
            break;
        case 2:
        case 3:
            // The shift binds tighter than the or, so i % 8 fills the high half and i & 7 the low
            // half: i = 13 gives 0x55. The largest value is 0x77, which keeps the byte below 0x80
            // as MIDI data must be. As i is the position in the whole stream, successive 0xF1
            // packets may skip numbers.
            stream.push_back(ByteBlock{0xF1, static_cast<std::uint8_t>((i % 8) << 4 | (i & 7))});
            break;
        case 4:
            stream.push_back(ByteBlock{0xF8});
            break;
        case 5:
            stream.push_back(ByteBlock{0x90, 0x3C, 0x7F});
            break;
        case 6:
            stream.push_back(ByteBlock{0x80, 0x3C, 0x40});
            break;
        default:
            stream.push_back(ByteBlock{0xB0, 0x07, static_cast<std::uint8_t>(i & 0x7F)});
            break;
        }
    }
    return stream;
}

void BM_mixedStream(benchmark::State& state) {
    Installed env;
    // Built before the timed loop, so generating the packets costs nothing in the result. The
    // protocol is not reset between passes; its state carries over from one pass to the next.
    const std::vector<ByteBlock> stream = mixedStream(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const ByteBlock& packet : stream) {
            ByteBlock block = packet;
            midisr::parsemidimb3(block);
        }
    }
    benchmark::DoNotOptimize(env.host.calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The library multiplies the count by the iterations, divides by the time and inverts, which
    // leaves seconds per message. 10'000 messages in 2 ms give 2e-7, printed as 200n.
    state.counters["ns_per_msg"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_mixedStream)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
