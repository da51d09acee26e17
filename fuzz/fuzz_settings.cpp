// The settings file may have been edited by hand: any content must load into
// the table's 512 slots without a fault, every stored key must be found again,
// and a value stored afterwards must read back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "core/config.h"

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

struct Window : config::WindowPosition {
    int l = -1, t = -1;
    int left() const override { return l; }
    int top() const override { return t; }
    void setLeft(int v) override { l = v; }
    void setTop(int v) override { t = v; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A file in a folder that never exists: a store changes the table and
    // writes nothing.
    static const QTemporaryDir dir;
    static const QString nowhere = dir.filePath(QStringLiteral("missing/vorlap2.ini"));
    config::resetState();
    config::state().filename = nowhere;
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    require(in.open(QIODevice::ReadOnly));
    config::readconfig(in);

    const config::State& s = config::state();
    int firstFree = config::pairCount;
    for (int pair = 0; pair < config::pairCount; ++pair) {
        const QString& key = s.parray[2 * pair];
        require(!key.contains(u'\n') && !s.parray[2 * pair + 1].contains(u'\n'));
        if (key.isEmpty()) {
            firstFree = std::min(firstFree, pair);
            continue;
        }
        if (pair > firstFree)
            continue; // behind a free pair: lookups never reach it
        // The first pair with this key (letter case ignored) answers.
        const int found = config::findconfig(key);
        require(s.cfound && found <= pair);
        config::getint(key);
        config::getbool(key);
    }

    Window w;
    config::getwindowpoz(w, QStringLiteral("Main"));
    require(w.t == -1 || w.t >= 30);

    // A key taken from the input, stored and read back.
    const QString key = QString::fromUtf8(bytes.left(8)).trimmed() + QStringLiteral("_k");
    config::putstring(key, QStringLiteral("v1"));
    config::findconfig(key);
    if (s.cfound)
        require(config::getstring(key).compare(QStringLiteral("v1"), Qt::CaseInsensitive) == 0);
    else
        require(firstFree == config::pairCount); // only a full table refuses a new key
    return 0;
}
