#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "platform/midikit/MidiEndpoint.h"
#include "platform/midikit/MidiObject.h"
#include "platform/midikit/MidiPort.h"

namespace kestrane::midikit {

namespace detail {
class ChangeNotice;
}

// The program's client of the MIDI service, on the backend chosen for the
// process when the client is created. Dropping it closes what it opened once
// its ports and endpoints are gone too.
class MidiClient : public QObject, public MidiObject {
    Q_OBJECT
public:
    MidiClient();
    ~MidiClient() override;

    // Connects to the service; afterwards Handle() is 0 when that failed.
    void Init(const QString& name);
    std::intptr_t Handle() const override;

    // Makes `port` an output or input port of this client with the given name.
    void CreateOutputPort(const QString& name, const std::shared_ptr<MidiPort>& port);
    void CreateInputPort(const QString& name, const std::shared_ptr<MidiPort>& port);

    // The counts read the service's current lists; GetSource and
    // GetDestination index the list of the last count, from 0, and give
    // nullptr with kMidiErrorInvalidIndex outside it.
    int NumberOfSources();
    int NumberOfDestinations();
    std::shared_ptr<MidiEndpoint> GetSource(int index);
    std::shared_ptr<MidiEndpoint> GetDestination(int index);

    // The endpoint or device with that unique ID, or nullptr.
    std::shared_ptr<MidiObject> FindObjectByUniqueID(std::int32_t id);

signals:
    // A source or destination that this client handed out is no longer at
    // the service: its device or program went away. Raised on the thread
    // that made the client, once until the endpoint is connected or sent to
    // again.
    void Removed(std::shared_ptr<kestrane::midikit::MidiEndpoint> endpoint);

private:
    std::shared_ptr<MidiEndpoint> endpointFor(const detail::ObjectDesc& desc);
    void createPort(const QString& name, const std::shared_ptr<MidiPort>& port, bool input);
    void lookForRemoved();

    std::shared_ptr<detail::Service> service_;
    std::vector<detail::ObjectDesc> sources_;
    std::vector<detail::ObjectDesc> destinations_;
    // The same endpoint object is handed out while the program holds it, so
    // a destination keeps one send path however often it is looked up.
    std::vector<std::weak_ptr<MidiEndpoint>> handedOut_;
    std::shared_ptr<detail::ChangeNotice> removals_;
};

} // namespace kestrane::midikit
