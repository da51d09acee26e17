#pragma once

#include <condition_variable>
#include <mutex>

#include <QThread>

class midiio;

// The MIDI window's polling thread: it gives the device objects their time by
// calling Idle on the window's device list every 100 ms. It does nothing
// else: Idle hands the device events to the GUI thread, where their handlers
// run. It stops at its next wake-up when asked, never by termination.
class midithread : public QThread {
    Q_OBJECT
public:
    explicit midithread(midiio* window);
    ~midithread() override;

    // Starts the loop unless it is running.
    void begin();
    // Asks the loop to end and waits until it has.
    void stop();

protected:
    void run() override;

private:
    midiio* window_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};
