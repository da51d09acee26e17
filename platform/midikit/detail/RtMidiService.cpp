#include "MidiError.h"
#include "Service.h"

namespace kestrane::midikit::detail {

namespace {
class NoService : public Service {
public:
    int open(const QString&) override { return kMidiErrorNoService; }
    int createPort(bool, const QString&) override { return kMidiErrorNoService; }
    int listSources(std::vector<ObjectDesc>& out) override {
        out.clear();
        return kMidiErrorNoService;
    }
    int listDestinations(std::vector<ObjectDesc>& out) override {
        out.clear();
        return kMidiErrorNoService;
    }
    std::optional<ObjectDesc> find(std::int32_t) override { return std::nullopt; }
    int connect(const ObjectDesc&, const QString&, const std::shared_ptr<Inbox>&, int,
                std::unique_ptr<Feed>&) override {
        return kMidiErrorNoService;
    }
    int openLink(const ObjectDesc&, std::unique_ptr<Link>&) override { return kMidiErrorNoService; }
};
} // namespace

std::shared_ptr<Service> makeRtMidiService() {
    return std::make_shared<NoService>();
}

} // namespace kestrane::midikit::detail
