#pragma once

#include <atomic>
#include <functional>

#include <QString>

#include <jack/jack.h>

namespace kestrane::midikit::detail {

// A JACK client that only hears ports and clients go away. It has no ports
// and no process callback, so the server never waits for it in a period.
class JackWatch {
public:
    JackWatch() = default;
    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;
    ~JackWatch();

    // `gone` runs on libjack's notification thread, which must not call back
    // into the server: it only hands off.
    bool open(const QString& client, std::function<void()> gone);

    // Whether the port of this full name is there; false once the server is.
    bool hasPort(const QString& fullName) const;

private:
    static void portRegistered(jack_port_id_t, int registered, void* arg);
    static void clientRegistered(const char*, int registered, void* arg);
    static void serverGone(void* arg);

    jack_client_t* client_ = nullptr;
    std::function<void()> gone_;
    std::atomic<bool> serverGone_{false};
};

} // namespace kestrane::midikit::detail
