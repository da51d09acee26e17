#pragma once

#include <QWidget>
#include <cstdint>

class QComboBox;
class QGroupBox;

// A group box naming one entry of the unit's configuration with a combo box of
// its values. Every change of the selected row, the program's own included, is
// written to the unit; the protocol decides whether anything is sent. Filling
// an empty combo box selects its first row, and clearing it leaves no row
// selected (written as 255): both count as changes, so a window fills the
// selectors while the protocol's update flag is set.
class mselect : public QWidget {
    Q_OBJECT

public:
    explicit mselect(QWidget* parent = nullptr);

    std::uint8_t Type = 5;
    std::uint8_t offset = 0;

    QGroupBox* GB1() const { return gb1; }
    QComboBox* Qx1() const { return qx1; }

    virtual void setwidth(int w);

signals:
    void action1();

private:
    void selectionChanged();

    QGroupBox* gb1;
    QComboBox* qx1;
};
