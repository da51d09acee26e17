#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QRect;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;

class lbgpo;
class mselect;
class qxkey;
class qxled;

namespace kestrane {
template <class W> class SingleWindow;
class AnchorKeeper;
class RectangleShape;
} // namespace kestrane

// The program's main window: the tab panel with the capture, Config and Help
// pages, and below it the status strip. Every control is a direct child of the
// content area at its own position in the content area, whatever page or box
// it belongs to; the tab panel only decides which of them are shown.
class Main : public QMainWindow {
    Q_OBJECT

public:
    // The one main window, created (and shown) on first use.
    static Main* instance();
    // Closes and deletes the window, so that the next instance() builds a new one.
    static void destroyInstance();

    static constexpr QSize kContentSize{653, 512};
    static constexpr QSize kMinimumContentSize{64, 64};
    static constexpr QSize kMaximumContentSize{32000, 32000};
    static constexpr int kLedCount = 8;
    static constexpr int kRbnewCount = 3;

    // Number of the last mark given.
    std::int32_t fmark = 0;
    // The New Command choice.
    std::int32_t fnewcmd = 0;
    // Folder of the last saved EDL, ending with the path separator.
    QString fpath;

    // What the protocol, the MIDI window and the menu bar call.
    // A unit report: camera bits, reader timecode and time of day as texts.
    void addgpo(const QString& camera, const QString& reader, const QString& tod);
    // The unit's configuration tables changed: the Config page follows them.
    void updconf();
    // rate: the MIDI time code rate code 0 to 3.
    void dispstd(int rate);
    // Shows whether both MIDI directions are open.
    void setmidiok();
    void savegpo();
    void loadgpo();
    void saveedl();
    // The keypad's OK: moves every time of day by one and the same number of
    // frames so that the first row's becomes text, the recorder's start time.
    void Conform(const QString& text);

    // The Config page and the unit's clock.
    // Gives the six selectors their options, default rows and addresses.
    void Setrev2();
    // Asks the unit for its unit, interface and MIDI configuration.
    void rqallconfig();
    // The selectors' rows from the unit configuration table.
    void updconf2();
    // The computer's time of day to the unit, which then counts it as its record timecode.
    void tod2vmcn();
    // The unit takes its record timecode from its LTC reader.
    void setltc();

    // Takes over the menu bar and keeps the content area at the size it had,
    // so the menu bar does not eat into the layout.
    void attachMenuBar(QMenuBar* bar);

    QWidget* content() const { return content_; }

    QTabWidget* TabPanel1() const { return TabPanel1_; }
    QLabel* Label1() const { return Label1_; }
    QPushButton* knew() const { return knew_; }
    QPushButton* Kmake() const { return Kmake_; }
    QPushButton* kmakesave() const { return kmakesave_; }
    lbgpo* capturedata() const { return capturedata_; }
    QTimer* Timer1() const { return Timer1_; }
    QLabel* Label3() const { return Label3_; }
    QPushButton* kgen2tod() const { return kgen2tod_; }
    QListView* edllist() const { return edllist_; }
    QTableWidget* cameraname() const { return cameraname_; }
    QLabel* Label2() const { return Label2_; }
    QGroupBox* masterbox() const { return masterbox_; }
    mselect* reference() const { return reference_; }
    mselect* tcsource() const { return tcsource_; }
    mselect* vidrate1() const { return vidrate1_; }
    mselect* tcgstd() const { return tcgstd_; }
    mselect* gpio() const { return gpio_; }
    mselect* statkod() const { return statkod_; }
    QTextEdit* TextArea1() const { return TextArea1_; }
    QPushButton* BevelButton1() const { return BevelButton1_; }
    QPushButton* kmark() const { return kmark_; }
    QPushButton* krefresh() const { return krefresh_; }
    QPushButton* kltc() const { return kltc_; }
    QPushButton* ktod() const { return ktod_; }
    QTextEdit* TextArea2() const { return TextArea2_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    // Members 0 to 2; any other index throws kestrane::OutOfBounds.
    QRadioButton* rbnew(int index) const;
    // Members 0 to 7; any other index throws kestrane::OutOfBounds.
    qxled* led(int index) const;
    QCheckBox* qxrecord() const { return qxrecord_; }
    QCheckBox* qxauto() const { return qxauto_; }
    QPushButton* ksave() const { return ksave_; }
    QGroupBox* GroupBox4() const { return GroupBox4_; }
    QLineEdit* tproject() const { return tproject_; }
    QLabel* Label5() const { return Label5_; }
    QLabel* Label6() const { return Label6_; }
    kestrane::RectangleShape* TCbox() const { return TCbox_; }
    QLabel* tcstd() const { return tcstd_; }
    QLabel* tcpoz() const { return tcpoz_; }
    qxkey* showmidi() const { return showmidi_; }
    QLabel* Label4() const { return Label4_; }
    qxkey* krecord() const { return krecord_; }

protected:
    // Closing the main window quits the program, whatever else is open.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class kestrane::SingleWindow<Main>;

    // Where a control lives: one of the tab panel's pages, or the status strip,
    // which is always shown.
    enum Place { CapturePage = 0, ConfigPage = 1, HelpPage = 2, StatusStrip = -1 };

    Main();
    ~Main() override;

    void Layout();
    void CreateControls();

    // The opening: the controls' open events, then the window's, then the
    // window is shown. Runs once the window is reachable through instance().
    void opening();
    void openControls();
    void Open();

    // Control event handlers.
    void TabPanel1_Change();
    void kgen2tod_Action();
    void cameraname_Open();
    void cameraname_CellTextChange(int row, int column);
    void krefresh_Action();
    void kltc_Action();
    void ktod_Action();
    void rbnew_Action(int index);
    void rbnew_Open(int index);
    void tproject_Open();
    void showmidi_action();
    void showmidi_open1();

    template <class W>
    W* add(W* control, const char* name, Place place, const QRect& rect, unsigned anchors);
    QLabel* addLabel(const char* name, Place place, const QRect& rect, unsigned anchors,
                     const QString& text, Qt::Alignment alignment);
    QPushButton* addBevel(const char* name, Place place, const QRect& rect, unsigned anchors,
                          const QString& caption);
    QTextEdit* addTextArea(const char* name, Place place, const QRect& rect, const QString& text);
    mselect* addSelector(const char* name, const QRect& rect, const QString& caption);

    void connectConform();
    // The "Conform" key: brings up the keypad.
    void BevelButton1_action();

    void showPage(int page);
    void setContentSize(QSize size);
    int menuBarHeight(int width) const;

    QWidget* content_ = nullptr;
    kestrane::AnchorKeeper* anchors_ = nullptr;
    std::array<std::vector<QWidget*>, 3> pages_;

    QTabWidget* TabPanel1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPushButton* knew_ = nullptr;
    QPushButton* Kmake_ = nullptr;
    QPushButton* kmakesave_ = nullptr;
    lbgpo* capturedata_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QLabel* Label3_ = nullptr;
    QPushButton* kgen2tod_ = nullptr;
    QListView* edllist_ = nullptr;
    QTableWidget* cameraname_ = nullptr;
    QLabel* Label2_ = nullptr;
    QGroupBox* masterbox_ = nullptr;
    mselect* reference_ = nullptr;
    mselect* tcsource_ = nullptr;
    mselect* vidrate1_ = nullptr;
    mselect* tcgstd_ = nullptr;
    mselect* gpio_ = nullptr;
    mselect* statkod_ = nullptr;
    QTextEdit* TextArea1_ = nullptr;
    QPushButton* BevelButton1_ = nullptr;
    QPushButton* kmark_ = nullptr;
    QPushButton* krefresh_ = nullptr;
    QPushButton* kltc_ = nullptr;
    QPushButton* ktod_ = nullptr;
    QTextEdit* TextArea2_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    std::array<QRadioButton*, kRbnewCount> rbnew_{};
    std::array<qxled*, kLedCount> led_{};
    QCheckBox* qxrecord_ = nullptr;
    QCheckBox* qxauto_ = nullptr;
    QPushButton* ksave_ = nullptr;
    QGroupBox* GroupBox4_ = nullptr;
    QLineEdit* tproject_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    kestrane::RectangleShape* TCbox_ = nullptr;
    QLabel* tcstd_ = nullptr;
    QLabel* tcpoz_ = nullptr;
    qxkey* showmidi_ = nullptr;
    QLabel* Label4_ = nullptr;
    qxkey* krecord_ = nullptr;
};
