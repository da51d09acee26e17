#pragma once

#include <array>

#include <QString>

class QIODevice;

// The settings store: 256 key/value text pairs in memory, mirrored whole in one
// plain text file of 512 lines (key and value on alternate lines).
namespace config {

inline constexpr int slotCount = 512;
inline constexpr int pairCount = slotCount / 2;

struct State {
    // Slot 2i holds the key of pair i, slot 2i + 1 its value; an empty key slot is a free pair.
    std::array<QString, slotCount> parray;
    // Set by every lookup: the key was found.
    bool cfound = false;
    QString filename;
};

State& state();
void resetState();

// A window as the store sees it, so the GUI can plug its real windows in.
struct WindowPosition {
    virtual ~WindowPosition() = default;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
};

// The pair index of the key (letter case ignored) with cfound set, or the first
// free pair with cfound clear; 0 with cfound clear when every pair holds another key.
int findconfig(const QString& key);

QString getstring(const QString& key);
// -1 when the key is absent; otherwise the leading number of the stored text (0 when none).
int getint(const QString& key);
bool getbool(const QString& key);

// Rewrites the file only when the value changes (letter case ignored). A new
// key into a full table stores nothing.
void putconfig(const QString& key, const QString& value);
void putconfig(const QString& key, int value);
void putstring(const QString& key, const QString& value);
void putbool(const QString& key, bool value);

// Keys name + "_left" and name + "_top"; a stored top edge below 30 comes back as 30.
void getwindowpoz(WindowPosition& window, const QString& name);
void putwindowpoz(const WindowPosition& window, const QString& name);

// Empties the table, names the file base + ".ini" in the settings folder,
// removes the temporary files a cut-off save left beside it and loads it.
void initconfig(const QString& base, const QString& folder);
// Throws when the file exists but cannot be read; a missing file loads nothing.
void loadconfig(const QString& file);
// The table's slots from the lines of an open settings file, in order; lines
// past the 512th are ignored.
void readconfig(QIODevice& in);
void saveconfiglist();
// Throws when an existing file cannot be written (the file keeps its old content);
// a file that cannot be created is silently not written.
void saveconfig(const QString& file);

} // namespace config
