#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The rows of the capture list. A row is kept as its capture line with the
// positions of the four commas between its cells, so the line is at hand as it
// is and a row costs one text allocation; a cell may hold commas of its own.
class CaptureListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 5;
    static constexpr int kCommentColumn = 4;

    explicit CaptureListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    int appendLine(const QString& line);
    int appendEmpty();
    QString line(int row) const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void clear();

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
