/*
 * Polls the window's device list on a thread of its own and holds the mutex only around the stop
 * flag, so a stop request can be recorded while a poll is in progress.
 */
#include "midi/midithread.h"

#include <chrono>

#include "midi/midiio.h"
#include "platform/midikit/MidiDevices.h"

midithread::midithread(midiio* window) : QThread(window), window_(window) {
    setObjectName(QStringLiteral("midithread1"));
}

midithread::~midithread() {
    stop();
}

void midithread::begin() {
    if (isRunning())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    start(QThread::NormalPriority);
}

void midithread::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    wait();
}

void midithread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        if (const auto devices = window_->winmidi())
            devices->Idle();
        lock.lock();
        // The predicate lets stop() end the wait early and keeps a spurious wake-up from polling
        // ahead of time.
        wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; });
    }
}
