#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// The rows of the capture list as plain data, without a view or a model: the
// capture list model shows them, and the EDL, the GPO files and the conform
// read and change them directly. A row is kept as its capture line with the
// positions of the four commas between its cells, so the line is at hand as it
// is and a row costs one text allocation; a cell may hold commas of its own.
// Every row or column outside the list throws kestrane::OutOfBounds.
class CaptureRows {
public:
    // The five cells of a row, in column order.
    enum Column : int { kItem = 0, kCamera = 1, kReader = 2, kTimeOfDay = 3, kComment = 4 };
    static constexpr int kColumns = 5;

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    void reserve(int rows);

    // Appends a row filled from a capture line: the fields before a comma are
    // trimmed, the one after the last comma is not, missing fields leave empty
    // cells and fields past the fifth are dropped. Returns the new row's index.
    int appendLine(const QString& line);
    // Appends a row of five empty cells and returns its index.
    int appendEmpty();
    // Moves every row of more to the end of this list, leaving more empty.
    void appendRows(CaptureRows&& more);
    void clear();

    // The capture line: the five cells joined by commas.
    QString line(int row) const;
    QString cell(int row, int column) const;
    // The cell without a copy; valid until the row is changed or the list cleared.
    QStringView cellView(int row, int column) const;
    void setCell(int row, int column, const QString& text);

private:
    struct Row {
        QString line;
        std::array<std::uint32_t, kColumns - 1> commas{};
    };

    int append(Row row);
    const Row& at(int row) const;
    static void checkColumn(int column);
    static qsizetype cellStart(const Row& r, int column);
    static qsizetype cellEnd(const Row& r, int column);

    std::vector<Row> rows_;
};
