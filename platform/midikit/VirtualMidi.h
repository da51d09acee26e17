#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "core/ByteBlock.h"

namespace kestrane::midikit {

// The in-process MIDI service that tests script. Select it with
// setMidiBackend(MidiBackend::Virtual); VirtualMidi::reset() starts afresh.
class VirtualMidi {
public:
    // The calls whose result code a test can set. OpenDestination is the
    // opening of a send path (a destination's first send, an output device's Open).
    enum class Call {
        Init,
        CreateOutputPort,
        CreateInputPort,
        ConnectSource,
        Send,
        OpenDestination
    };

    struct Sent {
        std::int32_t destination; // unique ID of the destination endpoint
        ByteBlock data;
    };

    // Forgets every endpoint, device, injected error and sent message.
    static void reset();

    // Adds an endpoint at the end of the service's list and gives its unique
    // ID. A missing name or model is a missing property; `connections` is
    // the raw connection property (nullopt: the endpoint lacks it).
    static std::int32_t addSource(std::optional<QString> name, std::optional<QString> model,
                                  std::optional<ByteBlock> connections = std::nullopt);
    static std::int32_t addDestination(std::optional<QString> name, std::optional<QString> model,
                                       std::optional<ByteBlock> connections = std::nullopt);
    // A device that FindObjectByUniqueID finds; its name may be missing.
    static void addDevice(std::int32_t id, std::optional<QString> name);
    // Takes an endpoint out of the service's lists, as when a cable is pulled.
    static void removeEndpoint(std::int32_t id);

    // The connection property holding these IDs, four bytes each, high first.
    static ByteBlock connectionIDs(const std::vector<std::int32_t>& ids);

    // Every later `call` leaves `code` in Lasterror (0 clears it). A failed
    // Init leaves the client's Handle at 0.
    static void setError(Call call, int code);

    // Hands the packets to every input port connected to the source, as one
    // packet list. Safe from any thread; Read follows on the port's thread.
    static void inject(std::int32_t source, const std::vector<ByteBlock>& packets);

    // Every message sent so far, oldest first.
    static std::vector<Sent> sent();
    // How many input ports have this source connected right now.
    static int connectionCount(std::int32_t source);
};

} // namespace kestrane::midikit
