#pragma once

class QTableView;

namespace kestrane {

// A list box row is one line of text in the list's font, not the style's
// roomier table row, and every row has that one height: the list shows as
// many rows as its size holds, and a long list stays cheap to lay out.
void listBoxRows(QTableView* list);

} // namespace kestrane
