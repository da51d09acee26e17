/*
 * Runs the macOS transport: it fills the port lists, opens and closes the chosen endpoints and
 * sends outgoing blocks. A refresh makes a new client, then the output port and its destinations,
 * then the input port and its sources, and each list is opened as soon as it is filled. The combo
 * boxes and the endpoint vectors go together: entry 0 is "Select", and entry n stands for vector
 * element n - 1. The output key's lamp is also the switch for sending, so code that changes the
 * current destination must keep the lamp in step.
 */
#include <cstdint>
#include <string>

#include <QComboBox>

#include "controls/qxkey.h"
#include "core/OutOfBounds.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/midiio.h"
#include "midi/mymacmidiport.h"
#include "platform/midikit/MidiClient.h"
#include "platform/midikit/MidiError.h"
#include "platform/midikit/SysexSendRequest.h"
#include "platform/ui/UiServices.h"

using kestrane::midikit::MidiEndpoint;

namespace {

// Throws for an index outside the list instead of reading past it. The result refers into the
// vector, so it is good only until the list is refilled.
const std::shared_ptr<MidiEndpoint>&
endpointAt(const std::vector<std::shared_ptr<MidiEndpoint>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw kestrane::OutOfBounds("endpoint " + std::to_string(index) + " of " +
                                    std::to_string(list.size()));
    return list[static_cast<std::size_t>(index)];
}

// A failure is reported and nothing more: the caller goes on and still fills its list.
void reportPortFailure(int code) {
    if (code != 0)
        kestrane::ui::services().messageBox(QStringLiteral("MidiClient MBS Init failed: ") +
                                            QString::number(code));
}

// Fills a port list with "Select" and one entry per endpoint, and selects the
// last entry equal to the saved text, else the first endpoint.
template <typename GetEndpoint>
void setupEndpoints(midiio& w, QComboBox* combo, std::vector<std::shared_ptr<MidiEndpoint>>& list,
                    const QString& key, int count, GetEndpoint get) {
    const QString saved = config::getstring(key);
    list.clear();
    combo->clear();
    combo->addItem(QStringLiteral("Select"));
    // With saved text equal to entries for endpoints 0 and 2, best ends as 2 and combo index 3 is
    // selected. With no match it stays 0, which selects index 1.
    int best = 0;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<MidiEndpoint> endpoint = get(i);
        QString name, model, device;
        if (endpoint) {
            name = w.cfstring(endpoint->StringProperty(kestrane::midikit::kMIDIPropertyName));
            model = w.cfstring(endpoint->StringProperty(kestrane::midikit::kMIDIPropertyModel));
            device = w.macgetdevicenames(endpoint);
        }
        // Model, name and device are joined by colons, and a missing model still leaves its colon:
        // a port named "Port 1" without model or device gives ":Port 1". This text is also what
        // gets saved, so changing its form would stop stored choices from matching.
        QString entry = model + QStringLiteral(":") + name;
        if (!device.isEmpty())
            entry += QStringLiteral(":") + device;
        combo->addItem(entry);
        // A null endpoint is stored as well; leaving it out would shift the later endpoints
        // against their combo entries.
        list.push_back(std::move(endpoint));
        if (QString::compare(entry, saved, Qt::CaseInsensitive) == 0)
            best = i;
    }
    // With no endpoint this index is past the list: nothing is selected, and
    // the opening then chooses no endpoint.
    combo->setCurrentIndex(best + 1);
}

} // namespace

void midiio::macrefreshmidi() {
    macclient_ = std::make_shared<kestrane::midikit::MidiClient>();
    // Connected before Init, so no removal reported from then on is missed.
    connect(macclient_.get(), &kestrane::midikit::MidiClient::Removed, this,
            &midiio::macendpointgone);
    macclient_->Init(QStringLiteral("CoreMIDI"));
    // A handle of 0 means there is no client to create ports from. The return is needed because
    // asking the program to quit does not by itself leave this method.
    if (macclient_->Handle() == 0) {
        kestrane::ui::services().messageBox(QStringLiteral("Couldn't create a MIDI Client..."));
        kestrane::ui::services().quit();
        return;
    }

    macoutport_ = std::make_shared<kestrane::midikit::MidiPort>();
    macclient_->CreateOutputPort(QStringLiteral("outport"), macoutport_);
    reportPortFailure(macclient_->Lasterror());
    macsetupdestinations();

    // The input port has to exist before the sources are set up, because macopenmidiin connects
    // the selected source through it.
    macinport_ = std::make_shared<mymacmidiport>();
    macclient_->CreateInputPort(QStringLiteral("inport"), macinport_);
    reportPortFailure(macclient_->Lasterror());
    macsetupsources();
}

void midiio::macsetupdestinations() {
    setupEndpoints(*this, midiOut_, macrealDestinations_, QStringLiteral("moutport"),
                   macclient_->NumberOfDestinations(),
                   [&](int i) { return macclient_->GetDestination(i); });
    moutopen_->setlit(macopenmidiout());
    setmidiok();
}

void midiio::macsetupsources() {
    setupEndpoints(*this, midiin_, macrealsources_, QStringLiteral("minport"),
                   macclient_->NumberOfSources(), [&](int i) { return macclient_->GetSource(i); });
    minopen_->setlit(macopenmidiin());
}

// A property the endpoint does not have becomes an empty string, so the entry text can be joined
// without further checks.
QString midiio::cfstring(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// Finds the name of the device behind an endpoint from the unique IDs stored in its connection
// property. IDs that are 0 or unknown to the client are passed over, and the first object found
// ends the search. The result is empty when the property is absent or no ID leads to an object.
QString midiio::macgetdevicenames(const std::shared_ptr<MidiEndpoint>& endpoint) {
    if (!endpoint || !macclient_)
        return {};
    const std::optional<kestrane::ByteBlock> data =
        endpoint->BinaryProperty(kestrane::midikit::kMIDIPropertyConnectionUniqueID);
    if (!data)
        return {};
    // Whole four-byte IDs only; stray bytes at the end name nothing.
    for (int offset = 0; offset + 4 <= data->size(); offset += 4) {
        // The ID is stored high byte first: 00 00 01 02 gives 258. Widening each byte to unsigned
        // before the shift keeps a high byte of 80 or more out of the sign bit; FF FF FF FE then
        // becomes -2 in the signed conversion.
        const std::uint32_t raw =
            (std::uint32_t{data->at(offset)} << 24) | (std::uint32_t{data->at(offset + 1)} << 16) |
            (std::uint32_t{data->at(offset + 2)} << 8) | std::uint32_t{data->at(offset + 3)};
        const auto id = static_cast<std::int32_t>(raw);
        if (id == 0)
            continue;
        if (const auto object = macclient_->FindObjectByUniqueID(id))
            // A found object without a name gives no device part.
            return cfstring(object->StringProperty(kestrane::midikit::kMIDIPropertyName));
    }
    return {};
}

bool midiio::macopenmidiin() {
    // "Select" gives -1 and an empty selection gives -2; both count as no source.
    const int k = midiin_->currentIndex() - 1;
    if (k < 0) {
        maccurrentsource_ = nullptr;
    } else {
        maccurrentsource_ = endpointAt(macrealsources_, k);
        // This code is what the event list shows when there is no input port to connect through.
        int code = kestrane::midikit::kMidiErrorInvalidObject;
        if (macinport_) {
            macinport_->ConnectSource(maccurrentsource_);
            code = macinport_->Lasterror();
        }
        eListin_->insertTop(QStringLiteral("inport.connectSource ") + QString::number(code));
        config::putstring(QStringLiteral("minport"), midiin_->itemText(k + 1));
    }
    // True means that a source is now current; the connect code goes to the event list.
    return maccurrentsource_ != nullptr;
}

// Makes no connection: it remembers the destination, which macoutlong then names in every request.
// The code put in the event list is the last one held by the output port.
bool midiio::macopenmidiout() {
    const int k = midiOut_->currentIndex() - 1;
    if (k < 0) {
        maccurrentdest_ = nullptr;
    } else {
        maccurrentdest_ = endpointAt(macrealDestinations_, k);
        const int code =
            macoutport_ ? macoutport_->Lasterror() : kestrane::midikit::kMidiErrorInvalidObject;
        eListout_->insertTop(QStringLiteral("outport.connectSource ") + QString::number(code));
        config::putstring(QStringLiteral("moutport"), midiOut_->itemText(k + 1));
    }
    return maccurrentdest_ != nullptr;
}

void midiio::macminopen() {
    if (minopen_->lit) {
        // The source stays connected and its messages are still decoded.
        minopen_->setlit(false);
    } else if (midiin_->currentIndex() != 0) {
        // An empty selection (-1) also comes here; macopenmidiin then chooses no source and the
        // lamp stays dark.
        minopen_->setlit(macopenmidiin());
    } else {
        kestrane::ui::services().messageBox(QStringLiteral("Please select an input device."));
    }
    setmidiok();
}

void midiio::macmoutopen() {
    if (moutopen_->lit) {
        moutopen_->setlit(false);
        // Cleared together with the lamp, so that a dark lamp goes with no destination.
        maccurrentdest_ = nullptr;
    } else if (midiOut_->currentIndex() != 0) {
        moutopen_->setlit(macopenmidiout());
    } else {
        kestrane::ui::services().messageBox(QStringLiteral("Please select an output device."));
    }
    setmidiok();
}

// An open source or destination that went away can deliver or take nothing:
// it is closed as by its key, so no lamp and no status says otherwise. A
// refresh opens it again once it is back.
void midiio::macendpointgone(const std::shared_ptr<MidiEndpoint>& endpoint) {
    bool closed = false;
    // The null test comes first because a null endpoint would equal an empty current source. A
    // port whose lamp is already dark is left alone and causes no status update.
    if (endpoint && endpoint == maccurrentsource_ && minopen_->lit) {
        minopen_->setlit(false);
        closed = true;
    }
    if (endpoint && endpoint == maccurrentdest_ && moutopen_->lit) {
        moutopen_->setlit(false);
        maccurrentdest_ = nullptr;
        closed = true;
    }
    if (closed)
        setmidiok();
}

void midiio::macoutlong(const kestrane::ByteBlock& block) {
    // Blocks are dropped silently while the output is closed. The lamp is lit here only from the
    // result of macopenmidiout, so a lit lamp means that a destination is set.
    if (!moutopen_->lit)
        return;
    kestrane::midikit::SysexSendRequest request;
    request.Data = block;
    request.Destination = maccurrentdest_;
    request.Length = block.size();
    request.Send();
    if (request.Lasterror() != 0)
        macmidierror(0, request.Lasterror());
}

// The kind is ignored, since output is the one caller: code 1 shows "1: Output In Use" and code 5
// shows "5: Output unknown".
void midiio::macmidierror(int, int code) {
    kestrane::ui::services().messageBox(
        QString::number(code) +
        (code == 1 ? QStringLiteral(": Output In Use") : QStringLiteral(": Output unknown")));
}
