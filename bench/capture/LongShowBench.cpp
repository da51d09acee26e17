// An eight-hour show over a real JACK server (run beside one: scripts/with-jack):
// the unit emulator switches recording on through input 8, sends 864,000
// reports (30 a second of show time) as fast as the server carries them, and
// switches recording off again. Every report must become a row, in order;
// memory may grow only by the rows; and the EDL saved when recording stops must
// hold the events the rows give. One long iteration; the counters are the figures.
#include "capture/Main.h"
#include "capture/MainProtocolHost.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/ui/UiServices.h"
#include "protocol/midisr_host.h"
#include "tools/unit-emulator/UnitEmulator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace {

// At 30 reports a cut this makes 28,800 camera spans; 28,799 of them are closed by a later cut and
// become EDL events.
constexpr int kShowReports = 864'000;
constexpr int kReportsPerCut = 30; // a camera change every second of show time
constexpr int kCameras = 7;        // inputs 1 to 7; input 8 is the record switch
// Reports sent ahead of the rows captured; well inside the kit's inbox.
constexpr int kInFlight = 20'000;

// QApplication keeps references to argc and argv, so both are static and outlive this call. The
// platform must be chosen before the constructor runs; a value already in the environment wins.
QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_capture_show";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The fixed clock makes the EDL's file name and title predictable, so both can be compared as
// plain text. Message boxes are counted instead of shown: none can block the run, and one is
// enough to fail it.
class ShowServices : public kestrane::ui::UiServices {
public:
    QString folder;
    int messages = 0;

    void messageBox(const QString&) override { ++messages; }
    QString saveFile(const kestrane::ui::SaveRequest&) override { return {}; }
    QString openFile(const kestrane::ui::OpenRequest&) override { return {}; }
    bool spaceBarDown() const override { return false; }
    QDateTime now() const override { return QDateTime(QDate(2018, 3, 26), QTime(17, 0)); }
    QString longDate(const QDate& d) const override { return d.toString(Qt::ISODate); }
    QString longTime(const QTime& t) const override { return t.toString(Qt::ISODate); }
    QString abbreviatedDate(const QDate& d) const override { return d.toString(Qt::ISODate); }
    QString documentsFolder() const override { return folder; }
    QString applicationFolder() const override { return folder; }
    void quit() override {}
};

// The timecode i frames after start, at 30 frames a second, so 108,000 frames make an hour. With
// start 1,080,000 and i = 45, f is 1,080,045, which gives 10:00:01:15.
unitemu::Timecode frames(int start, int i) {
    const int f = start + i;
    return {f / 108000 % 24, f / 1800 % 60, f / 30 % 60, f % 30};
}

QString text(const unitemu::Timecode& t) {
    return QStringLiteral("%1:%2:%3:%4")
        .arg(t.hours, 2, 10, QLatin1Char('0'))
        .arg(t.minutes, 2, 10, QLatin1Char('0'))
        .arg(t.seconds, 2, 10, QLatin1Char('0'))
        .arg(t.frames, 2, 10, QLatin1Char('0'));
}

// Reader time starts at 10:00:00:00 and time of day at 09:00:00:00. The constant hour between them
// makes swapped columns show up in the EDL comparison, and the last report, at 17:59:59:29 reader
// time, stays short of midnight.
constexpr int kReaderStart = 10 * 108000;
constexpr int kTodStart = 9 * 108000;

// Zero-based, so the result is also the bit number in the report's inputs. Reports 0 to 29 give 0,
// 180 to 209 give 6, and 210 starts again at 0; bit 7, the record switch, is not reached.
int cameraOf(int i) {
    return i / kReportsPerCut % kCameras;
}

// The second field of statm counts resident pages, hence the page size factor. The figure covers
// the whole process, emulator included, and is 0 if the file cannot be read.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The EDL the rows give: span k of camera cameraOf(30k) ends at the first row
// of span k + 1; the last span is still open when recording stops.
QStringList expectedEvents() {
    QStringList lines;
    const int spans = kShowReports / kReportsPerCut;
    for (int k = 0; k + 1 < spans; ++k) {
        const int in = k * kReportsPerCut;
        const int out = in + kReportsPerCut;
        const QString number = QString::number(k + 1).rightJustified(4, u'0');
        // Compared by exact text, so the column spacing and the trailing blank count. The first
        // event is 0001 on Reel1, from 10:00:00:00 to 10:00:01:00 reader time; numbers above 9999
        // keep all five digits, as rightJustified does not cut them.
        lines << number + QStringLiteral(" Reel%1 AA/V      C        ").arg(cameraOf(in) + 1) +
                     text(frames(kReaderStart, in)) + u' ' + text(frames(kReaderStart, out)) +
                     u' ' + text(frames(kTodStart, in)) + u' ' + text(frames(kTodStart, out)) +
                     u' ';
    }
    return lines;
}

void BM_longShow(benchmark::State& state) {
    application();
    ShowServices services;
    QTemporaryDir dir;
    services.folder = dir.path();
    kestrane::ui::setServices(&services);
    kestrane::midikit::setMidiBackend(kestrane::midikit::MidiBackend::RtMidi);
    kestrane::midikit::resetLostCounters();

    unitemu::UnitEmulator unit;
    if (!unit.open()) {
        state.SkipWithError("no JACK server answers");
        return;
    }
    config::initconfig(QStringLiteral("vorlap2"), dir.path());
    config::putbool(QStringLiteral("qxrecord"), true);
    config::putbool(QStringLiteral("qxauto"), true);
    // Crossed over: the program's input is the unit's output, and its output is the unit's input.
    config::putstring(QStringLiteral("minport"),
                      QString::fromStdString(unit.outputClient() + ":" + unit.outputPort()));
    config::putstring(QStringLiteral("moutport"),
                      QString::fromStdString(unit.inputClient() + ":" + unit.inputPort()));
    config::putstring(QStringLiteral("tproject"), QStringLiteral("Long"));
    config::putstring(QStringLiteral("fpath"), dir.path() + u'/');

    kestrane::MidiWindowProtocolHost midiHost;
    kestrane::MainProtocolHost mainHost;
    midisr::setMidiWindowHost(&midiHost);
    midisr::setMainWindowHost(&mainHost);
    Main* main = Main::instance();
    if (!midiio::instance()->moutopen()->lit || !midiio::instance()->minopen()->lit) {
        state.SkipWithError("the unit's ports did not open");
        return;
    }
    // A link proven by a probe the unit ignores.
    bool linked = false;
    // Up to 50 probes with a wait of 100 ms each, so about five seconds before giving up.
    for (int attempt = 0; attempt < 50 && !linked; ++attempt) {
        const unitemu::Bytes p = unitemu::UnitEmulator::probe();
        midiio::instance()->outlong(kestrane::ByteBlock(p.data(), p.size()));
        linked = unit.waitForProbe(std::chrono::milliseconds(100));
    }
    if (!linked) {
        state.SkipWithError("the unit does not hear the program");
        return;
    }

    // Rows captured so far, written by the event loop's thread and read by the sending thread to
    // limit its lead.
    std::atomic<int> captured{0};
    const auto send = [&](std::uint16_t inputs, int i) {
        return unit.sendWhenRoom(
            unitemu::report11(inputs, 0x00, frames(kReaderStart, i), frames(kTodStart, i)),
            std::chrono::seconds(10));
    };
    // Runs the event loop until done() holds. Each change in the row count restarts the idle
    // timer, so a slow run goes on, and only ten seconds without a new row returns false.
    auto pump = [&](auto done) {
        QElapsedTimer idle;
        idle.start();
        int last = -1;
        while (!done()) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            const int rows = main->capturedata()->rowCount();
            captured.store(rows);
            if (rows != last) {
                last = rows;
                idle.restart();
            } else if (idle.elapsed() > 10'000) {
                return false;
            }
        }
        return true;
    };

    long before = 0;
    long after = 0;
    double seconds = 0;
    bool sentAll = true;
    for (auto _ : state) {
        before = residentBytes();
        QElapsedTimer clock;
        clock.start();
        send(0x0080, 0); // input 8: recording on, not captured
        std::thread sender([&] {
            for (int i = 0; i < kShowReports && sentAll; ++i) {
                // With 5,000 rows captured, report 25,000 still goes out and 25,001 waits until
                // another row arrives.
                while (i - captured.load() > kInFlight)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sentAll = send(static_cast<std::uint16_t>(1u << cameraOf(i)), i);
            }
        });
        const bool drained =
            pump([&] { return main->capturedata()->rowCount() >= kShowReports || !sentAll; });
        sender.join();
        seconds = clock.nsecsElapsed() / 1e9;
        // The time runs from the record switch until the rows are in and the sender has finished,
        // so it measures capture and not just sending.
        state.SetIterationTime(seconds);
        if (!drained || !sentAll) {
            state.SkipWithError("the reports stopped arriving");
            return;
        }
        after = residentBytes();
    }

    lbgpo* list = main->capturedata();
    const int rows = list->rowCount();
    int wrong = 0;
    // Row i must hold report i, so one lost report makes the rows after it wrong too. A row counts
    // once however many cells differ; surplus rows are left to the row count check below.
    for (int i = 0; i < list->rowCount() && i < kShowReports; ++i) {
        if (list->cell(i, 0) != QString::number(i) ||
            list->cell(i, 2) != text(frames(kReaderStart, i)) ||
            list->cell(i, 1).toInt(nullptr, 16) != (1 << cameraOf(i)))
            ++wrong;
    }

    // Input 8 again: recording stops, the EDL is made and saved.
    send(0x0080, kShowReports);
    // Built from the project name and the fixed clock: year 18, month 3, day 26, hour 17, minute
    // 0, without leading zeros.
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("Long_18_3_26_17_0.EDL"));
    QElapsedTimer limit;
    limit.start();
    // The report that stops recording is handled in the event loop, so events must be processed
    // while waiting for the file.
    while (!QFile::exists(saved) && limit.elapsed() < 30'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QStringList lines;
    QFile file(saved);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd())
            lines << in.readLine();
    }
    // Events start at the third line; the first is checked on its own and the second is not
    // compared. If the file is missing, lines is empty and the size test makes edlOk false.
    const QStringList events = lines.mid(2);
    const bool edlOk = lines.size() > 2 && events == expectedEvents() &&
                       lines[0] == "TITLE:   QX Kestrane Long 2018-03-26 17:00:00";

    state.counters["reports"] = kShowReports;
    state.counters["rows"] = rows;
    state.counters["rows_wrong"] = wrong;
    // Reported only; the pass condition below does not test it.
    state.counters["lost"] = kestrane::midikit::DataLost() + kestrane::midikit::EventsLost();
    state.counters["reports_per_s"] = kShowReports / seconds;
    state.counters["rss_bytes_per_row"] = static_cast<double>(after - before) / kShowReports;
    state.counters["edl_events"] = static_cast<double>(events.size());
    state.counters["edl_ok"] = edlOk ? 1 : 0;
    if (rows != kShowReports || wrong != 0 || !edlOk || services.messages != 0)
        state.SkipWithError("rows or EDL not as the show gives them");

    // The hosts and services are locals of this function, so the windows are destroyed and the
    // global pointers cleared before they go out of scope.
    Main::destroyInstance();
    midiio::destroyInstance();
    midisr::setMidiWindowHost(nullptr);
    midisr::setMainWindowHost(nullptr);
    kestrane::ui::setServices(nullptr);
}

} // namespace

// The list is not emptied between iterations, so a second one would find its target row count
// already reached.
BENCHMARK(BM_longShow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
