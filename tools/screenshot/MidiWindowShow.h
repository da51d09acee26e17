#pragma once

class QWidget;

// Shows the MIDI window with both event lists holding lines of the kinds the
// decoder writes (one too long for the list, to show how it is cut), a full
// input list scrolled to its top as a running clock leaves it, and a line clicked;
// returns the window.
QWidget* showMidiWindow();
