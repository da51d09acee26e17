#pragma once

// The standard editing commands, acting on whatever text field or editable
// list cell has the keyboard focus.
namespace kestrane::edit {

enum class Command { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Does nothing when the focus is not on an editable text.
void apply(Command command);

} // namespace kestrane::edit
