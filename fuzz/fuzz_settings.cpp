// The settings file may be edited by hand: any content must load into the
// 512 slots and answer every accessor, never a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "core/config.h"

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorlap2.ini"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                static_cast<qint64>(size));
    }
    config::initconfig(QStringLiteral("vorlap2"), dir.path());
    const config::State& s = config::state();
    require(s.parray.size() == static_cast<std::size_t>(config::slotCount));

    // Every stored key answers each accessor, and a store goes to a free or
    // its own pair, never past the table.
    for (int pair = 0; pair < config::pairCount; ++pair) {
        const QString key = s.parray[static_cast<std::size_t>(2 * pair)];
        const int found = config::findconfig(key);
        require(found >= 0 && found < config::pairCount);
        config::getstring(key);
        config::getint(key);
        config::getbool(key);
    }
    config::putstring(QStringLiteral("fuzzkey"), QStringLiteral("value"));
    const int found = config::findconfig(QStringLiteral("fuzzkey"));
    require(found >= 0 && found < config::pairCount);
    return 0;
}
