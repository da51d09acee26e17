/*
 * Keeps a client open so that libjack's notices of a removed port, a removed client or a server
 * shutdown all end in one `gone_` call, after which hasPort() tells what is left.
 */
#include "platform/midikit/detail/JackWatch.h"

namespace kestrane::midikit::detail {

JackWatch::~JackWatch() {
    if (!client_)
        return;
    // Afterwards no notification runs any more.
    jack_deactivate(client_);
    jack_client_close(client_);
}

bool JackWatch::open(const QString& client, std::function<void()> gone) {
    gone_ = std::move(gone);
    client_ = jack_client_open(client.toUtf8().constData(), JackNoStartServer, nullptr);
    if (!client_)
        return false;
    // The callbacks go in before activation, since libjack does not take them on an active client.
    jack_set_port_registration_callback(client_, &JackWatch::portRegistered, this);
    jack_set_client_registration_callback(client_, &JackWatch::clientRegistered, this);
    jack_on_shutdown(client_, &JackWatch::serverGone, this);
    if (jack_activate(client_) != 0) {
        jack_client_close(client_);
        // Null again, so hasPort() answers false and the destructor does not close the client a
        // second time.
        client_ = nullptr;
        return false;
    }
    return true;
}

bool JackWatch::hasPort(const QString& fullName) const {
    if (!client_ || serverGone_)
        return false;
    return jack_port_by_name(client_, fullName.toUtf8().constData()) != nullptr;
}

void JackWatch::portRegistered(jack_port_id_t, int registered, void* arg) {
    if (!registered)
        static_cast<JackWatch*>(arg)->gone_();
}

void JackWatch::clientRegistered(const char*, int registered, void* arg) {
    if (!registered)
        static_cast<JackWatch*>(arg)->gone_();
}

void JackWatch::serverGone(void* arg) {
    auto* self = static_cast<JackWatch*>(arg);
    // Set before the call, so that a hasPort() prompted by it already answers false without asking
    // the server.
    self->serverGone_ = true;
    self->gone_();
}

} // namespace kestrane::midikit::detail
