// A console front to the unit emulator for trying the program by hand:
// start it beside a JACK server, connect the program to its ports and type
// commands; every message the program sends is printed as it arrives.
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>

#include "tools/unit-emulator/UnitEmulator.h"

namespace {

// Received messages are printed from JACK's thread while the command loop prints from the main
// one, so the lock keeps their lines from mixing.
std::mutex printMutex;

void print(const std::string& line) {
    std::lock_guard lock(printMutex);
    std::cout << line << std::endl;
}

std::string hex(const unitemu::Bytes& bytes) {
    std::string s;
    // Room for two digits, the space and the terminating zero.
    char b[4];
    for (std::uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02X ", v);
        s += b;
    }
    return s;
}

// Takes one whole word first, so the rest of the line stays for the next reader. A semicolon is
// accepted only before the frames, as in 01:02:03;04. The separators are compared only once every
// field has been read, so c1 to c3 are set by then.
bool readTimecode(std::istream& in, unitemu::Timecode& tc) {
    std::string text;
    if (!(in >> text))
        return false;
    char c1, c2, c3;
    std::istringstream t(text);
    return static_cast<bool>(t >> tc.hours >> c1 >> tc.minutes >> c2 >> tc.seconds >> c3 >>
                             tc.frames) &&
           c1 == ':' && c2 == ':' && (c3 == ':' || c3 == ';');
}

bool readHex(std::istream& in, unsigned& value) {
    std::string text;
    if (!(in >> text))
        return false;
    try {
        std::size_t used = 0;
        value = static_cast<unsigned>(std::stoul(text, &used, 16));
        // stoul stops at the first character that is not a digit, so "1G" would pass as 1 without
        // comparing lengths.
        return used == text.size();
    } catch (const std::exception&) {
        // stoul throws when the word has no digits or the number is too large; both count as bad
        // input instead of ending the program.
        return false;
    }
}

bool readRate(std::istream& in, unitemu::Rate& rate) {
    int r = 1;
    // The range check comes before the cast, so only the four codes that Rate defines reach the
    // caller; on failure rate keeps its value.
    if (!(in >> r) || r < 0 || r > 3)
        return false;
    rate = static_cast<unitemu::Rate>(r);
    return true;
}

const char* kHelp =
    "commands:\n"
    "  report6 INPUTS OUTPUTS HH:MM:SS:FF          (hexadecimal bytes)\n"
    "  report11 INPUTS16 OUTPUTS READER TIMEOFDAY\n"
    "  qf HH:MM:SS:FF RATE     eight quarter frames (rate 0=24 1=25 2=30drop 3=30)\n"
    "  full HH:MM:SS:FF RATE   full time code message\n"
    "  raw BYTES...            any hexadecimal bytes as one message\n"
    "  set unit|iface|midi ADDRESS VALUE   (hexadecimal)\n"
    "  get unit|iface|midi ADDRESS\n"
    "  help, quit";

// A missing word leaves which empty and falls through to false, with table unchanged.
bool readTable(std::istream& in, unitemu::UnitEmulator::Table& table) {
    std::string which;
    in >> which;
    if (which == "unit")
        table = unitemu::UnitEmulator::Table::Unit;
    else if (which == "iface")
        table = unitemu::UnitEmulator::Table::Interface;
    else if (which == "midi")
        table = unitemu::UnitEmulator::Table::Midi;
    else
        return false;
    return true;
}

} // namespace

// Opens the emulator, then runs one command per input line until quit or the end of input. Each
// branch parses all its arguments before acting and reports failure through ok, so a mistyped line
// does nothing but print an error. Only a failed open gives a nonzero exit status.
int main(int argc, char** argv) {
    unitemu::UnitEmulator unit(argc > 1 ? argv[1] : "r7gpx");
    std::string why;
    if (!unit.open(&why)) {
        std::cerr << "unit-emulator: " << why << "\n";
        return 1;
    }
    // The hook runs on JACK's thread, so it goes through print and its lock instead of writing to
    // std::cout directly.
    unit.setReceiveHook([](const unitemu::Bytes& m) { print("<- " + hex(m)); });
    print("unit-emulator: sends on " + unit.outputClient() + ":" + unit.outputPort() +
          ", listens on " + unit.inputClient() + ":" + unit.inputPort());
    print(kHelp);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        // A blank line is skipped without an error.
        if (!(in >> command))
            continue;
        bool ok = true;
        unsigned a = 0, b = 0;
        unitemu::Timecode t1, t2;
        unitemu::Rate rate = unitemu::Rate::Fps25;
        unitemu::UnitEmulator::Table table = unitemu::UnitEmulator::Table::Unit;
        if (command == "quit") {
            break;
        } else if (command == "help") {
            print(kHelp);
        } else if (command == "report6") {
            // The && chain reads the words from left to right and stops at the first bad one.
            ok = readHex(in, a) && readHex(in, b) && readTimecode(in, t1);
            if (ok)
                unit.sendReport6(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), t1);
        } else if (command == "report11") {
            ok = readHex(in, a) && readHex(in, b) && readTimecode(in, t1) && readTimecode(in, t2);
            if (ok)
                unit.sendReport11(static_cast<std::uint16_t>(a), static_cast<std::uint8_t>(b), t1,
                                  t2);
        } else if (command == "qf" || command == "full") {
            // Both commands take the same arguments, so they share the parsing and differ only in
            // what is sent.
            ok = readTimecode(in, t1) && readRate(in, rate);
            if (ok && command == "qf")
                unit.sendQuarterFrames(t1, rate);
            else if (ok)
                unit.sendFullTimecode(t1, rate);
        } else if (command == "raw") {
            unitemu::Bytes bytes;
            // Skipping blanks before testing for the end lets a line with trailing spaces finish
            // normally; otherwise readHex would find no word and reject the whole line.
            while (ok && in >> std::ws && !in.eof()) {
                // A bad value is still appended below, but ok is then false, so the loop ends and
                // the bytes are dropped unsent.
                ok = readHex(in, a) && a <= 0xFF;
                bytes.push_back(static_cast<std::uint8_t>(a));
            }
            if (ok)
                unit.send(bytes);
        } else if (command == "set") {
            // Address and value are both hexadecimal: "set midi 10 20" writes 0x20 at address 16.
            ok = readTable(in, table) && readHex(in, a) && readHex(in, b) && b <= 0xFF;
            if (ok)
                unit.setEntry(table, static_cast<int>(a), static_cast<std::uint8_t>(b));
        } else if (command == "get") {
            ok = readTable(in, table) && readHex(in, a);
            // The braces make a one-byte message, so the value prints in the same form as received
            // bytes.
            if (ok)
                print(hex({unit.entry(table, static_cast<int>(a))}));
        } else {
            // Unknown commands share the error line below with bad arguments.
            ok = false;
        }
        if (!ok)
            print("? " + line + "   (type help)");
    }
    return 0;
}
