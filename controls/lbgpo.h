#pragma once

#include <QString>
#include <QTableView>

class CaptureListModel;
class QKeyEvent;

// The capture list: five text cells per row (item, camera, reader, time of
// day, comment), the comment editable by the operator. Rows are appended at
// the end and the list is emptied as a whole. Every row or cell index outside
// the list throws kestrane::OutOfBounds.
class lbgpo : public QTableView {
    Q_OBJECT

public:
    explicit lbgpo(QWidget* parent = nullptr);

    // Appends a row filled from a capture line.
    virtual void putrow(const QString& line);
    // The capture line of an existing row.
    virtual QString getrow(int row) const;

    // The list box operations the windows use.
    int rowCount() const;
    int addRow(); // appends an empty row and returns its index
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void removeAllRows();
    int selectedRow() const;      // -1 when no row is selected
    void setSelectedRow(int row); // -1 removes the selection

    CaptureListModel* rows() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CaptureListModel* model_;
};
