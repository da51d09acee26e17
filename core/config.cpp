#include "core/config.h"

#include <algorithm>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include "core/textnum.h"

namespace config {

State& state() {
    static State s;
    return s;
}

void resetState() {
    state() = State{};
}

int findconfig(const QString& key) {
    State& s = state();
    s.cfound = false;
    for (int pair = 0; pair < pairCount; ++pair) {
        const QString& slot = s.parray[2 * pair];
        // Lookups stop at the first free pair: that is where a new key goes.
        if (slot.isEmpty())
            return pair;
        if (slot.compare(key, Qt::CaseInsensitive) == 0) {
            s.cfound = true;
            return pair;
        }
    }
    return 0;
}

QString getstring(const QString& key) {
    const int pair = findconfig(key);
    return state().cfound ? state().parray[2 * pair + 1] : QString();
}

int getint(const QString& key) {
    const int pair = findconfig(key);
    if (!state().cfound)
        return -1;
    return kestrane::textInt(state().parray[2 * pair + 1]);
}

bool getbool(const QString& key) {
    return getstring(key).compare(u"true", Qt::CaseInsensitive) == 0;
}

void putconfig(const QString& key, const QString& value) {
    State& s = state();
    const int pair = findconfig(key);
    QString& keySlot = s.parray[2 * pair];
    // A full table gives pair 0 without a match; writing there would destroy a stored pair.
    if (!s.cfound && !keySlot.isEmpty())
        return;
    keySlot = key;
    QString& valueSlot = s.parray[2 * pair + 1];
    if (valueSlot.compare(value, Qt::CaseInsensitive) == 0)
        return;
    valueSlot = value;
    saveconfiglist();
}

void putconfig(const QString& key, int value) {
    putconfig(key, QString::number(value));
}

void putstring(const QString& key, const QString& value) {
    putconfig(key, value);
}

void putbool(const QString& key, bool value) {
    putconfig(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void getwindowpoz(WindowPosition& window, const QString& name) {
    const int left = getint(name + QStringLiteral("_left"));
    if (state().cfound)
        window.setLeft(left);
    const int top = getint(name + QStringLiteral("_top"));
    // Keeps the window's title bar below the menu bar.
    if (state().cfound)
        window.setTop(std::max(top, 30));
}

void putwindowpoz(const WindowPosition& window, const QString& name) {
    putconfig(name + QStringLiteral("_left"), window.left());
    putconfig(name + QStringLiteral("_top"), window.top());
}

namespace {

// A save cut off by a kill leaves the temporary file QSaveFile writes beside
// the settings file: its name plus "." and six letters or digits. Only that
// exact pattern is removed, nothing else in the folder.
void removeLeftovers(const QDir& folder, const QString& name) {
    const QRegularExpression leftover(u'^' + QRegularExpression::escape(name) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList candidates =
        folder.entryList({name + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QString& entry : candidates)
        if (leftover.match(entry).hasMatch())
            QFile::remove(folder.filePath(entry));
}

} // namespace

void initconfig(const QString& base, const QString& folder) {
    State& s = state();
    s.parray.fill(QString());
    const QString name = base + QStringLiteral(".ini");
    s.filename = QDir(folder).filePath(name);
    removeLeftovers(QDir(folder), name);
    loadconfig(s.filename);
}

void loadconfig(const QString& file) {
    if (!QFile::exists(file))
        return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("settings file cannot be read");
    readconfig(in);
}

void readconfig(QIODevice& in) {
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    State& s = state();
    for (int slot = 0; slot < slotCount && !stream.atEnd(); ++slot)
        s.parray[slot] = stream.readLine();
}

void saveconfiglist() {
    saveconfig(state().filename);
}

void saveconfig(const QString& file) {
    const bool existed = QFile::exists(file);
    if (existed) {
        QFile probe(file);
        if (!probe.open(QIODevice::ReadWrite))
            throw std::runtime_error("settings file cannot be written");
    }

    // The new content goes to a temporary file renamed over the old one, so a
    // crash mid-write leaves either the old file or the new one.
    QSaveFile out(file);
    QByteArray content;
    content.reserve(4096);
    for (const QString& slot : state().parray) {
        content += slot.toUtf8();
        content += '\n';
    }
    const bool written =
        out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.commit();
    if (!written && existed)
        throw std::runtime_error("settings file cannot be written");
}

} // namespace config
