#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/midikit/detail/ObjectDesc.h"

namespace kestrane::midikit::detail {

class Inbox;

// An open send path to one destination; closed when destroyed.
class Link {
public:
    virtual ~Link() = default;
    virtual int send(const std::uint8_t* data, std::size_t size) = 0;
};

// An open connection from one source into a port's inbox; closed when destroyed.
class Feed {
public:
    virtual ~Feed() = default;
    // False once the connection is known to be broken at the other end.
    virtual bool connected() const { return true; }
};

// One client's view of a MIDI service. Every call returns a result code.
class Service {
public:
    virtual ~Service() = default;
    virtual int open(const QString& clientName) = 0;
    virtual int createPort(bool input, const QString& name) = 0;
    virtual int listSources(std::vector<ObjectDesc>& out) = 0;
    virtual int listDestinations(std::vector<ObjectDesc>& out) = 0;
    virtual std::optional<ObjectDesc> find(std::int32_t id) = 0;
    virtual int connect(const ObjectDesc& source, const QString& portName,
                        const std::shared_ptr<Inbox>& inbox, int feed,
                        std::unique_ptr<Feed>& out) = 0;
    virtual int openLink(const ObjectDesc& destination, std::unique_ptr<Link>& out) = 0;
    // After open: `gone` is called, from any thread, whenever a source or
    // destination may have gone away; present() then tells which.
    virtual void watch(std::function<void()> gone) = 0;
    // Whether a source or destination the service listed is still there; an
    // endpoint of a service that is not watched counts as there.
    virtual bool present(const ObjectDesc& endpoint) = 0;
};

std::shared_ptr<Service> makeRtMidiService();
std::shared_ptr<Service> makeVirtualService();

} // namespace kestrane::midikit::detail
