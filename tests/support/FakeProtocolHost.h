#pragma once

// Header-only stand-in for the windows as the device protocol sees them: it
// records every call and answers from plain fields. Installing it resets the
// protocol's state; removing it uninstalls it again.

#include <vector>

#include <QString>
#include <QStringList>

#include "core/ByteBlock.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"

namespace kestrane::test {

class FakeProtocolHost : public midisr::MidiWindowHost, public midisr::MainWindowHost {
public:
    struct Gpo {
        QString camera, reader, tod;
        friend bool operator==(const Gpo&, const Gpo&) = default;
    };

    FakeProtocolHost() {
        midisr::reset();
        midisr::setMidiWindowHost(this);
        midisr::setMainWindowHost(this);
    }
    ~FakeProtocolHost() override {
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
    }
    FakeProtocolHost(const FakeProtocolHost&) = delete;
    FakeProtocolHost& operator=(const FakeProtocolHost&) = delete;

    // Answers
    bool listVisible = true; // eListin's own visible property
    bool shown = false;      // fvisible
    QString tcpoz;           // the caption as it stands

    // Records, oldest first
    QStringList lines; // every line inserted into eListin
    std::vector<kestrane::ByteBlock> sent;
    std::vector<Gpo> gpo;
    int updconfCalls = 0;
    std::vector<int> dispstdCalls;
    QStringList tcpozWrites;
    QStringList calls; // the name of every call, in order

    // The input list as shown: the newest line at row 0.
    QStringList listRows() const {
        QStringList rows;
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            rows << *it;
        return rows;
    }

    void insertInputLine(const QString& line) override {
        calls << QStringLiteral("insertInputLine");
        lines << line;
    }
    bool inputListVisible() const override { return listVisible; }
    bool fvisible() const override { return shown; }
    void outlong(kestrane::ByteBlock block) override {
        calls << QStringLiteral("outlong");
        sent.push_back(std::move(block));
    }
    void addgpo(const QString& camera, const QString& reader, const QString& tod) override {
        calls << QStringLiteral("addgpo");
        gpo.push_back({camera, reader, tod});
    }
    void updconf() override {
        calls << QStringLiteral("updconf");
        ++updconfCalls;
    }
    void dispstd(int rate) override {
        calls << QStringLiteral("dispstd");
        dispstdCalls.push_back(rate);
    }
    QString tcpozCaption() const override { return tcpoz; }
    void setTcpozCaption(const QString& caption) override {
        calls << QStringLiteral("setTcpozCaption");
        tcpozWrites << caption;
        tcpoz = caption;
    }
    void setmidiok() override { calls << QStringLiteral("setmidiok"); }
};

} // namespace kestrane::test
