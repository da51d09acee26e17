#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "capture/logic/CaptureRows.h"

// The capture list as the list box shows it: the rows of CaptureRows with the
// headings "Item", "Camera", "Reader", "Time of Day" and "Comment", the
// comment the only editable cell. Every change goes through here so that the
// views follow it.
class CaptureListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = CaptureRows::kColumns;
    static constexpr int kCommentColumn = CaptureRows::kComment;

    explicit CaptureListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The rows themselves, for reading (EDL, saving a GPO file).
    const CaptureRows& captureRows() const { return rows_; }

    int appendLine(const QString& line);
    int appendEmpty();
    // Appends many rows at once, as one insertion for the views.
    void appendRows(CaptureRows&& rows);
    QString line(int row) const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Rewrites one column of every row with f(old text), as one change for
    // the views however long the list.
    template <class F> void rewriteColumn(int column, F f) {
        const int n = rows_.size();
        for (int i = 0; i < n; ++i)
            rows_.setCell(i, column, f(rows_.cell(i, column)));
        if (n > 0)
            emit dataChanged(index(0, column), index(n - 1, column),
                             {Qt::DisplayRole, Qt::EditRole});
    }
    void clear();

private:
    CaptureRows rows_;
};
