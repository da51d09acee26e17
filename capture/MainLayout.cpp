/*
 * Builds the main window's controls at fixed rectangles and switches them between three tabs and a
 * status strip. Layout must run first, because it makes content_ and anchors_, which
 * CreateControls needs for placing everything. The controls are children of content_ and lie over
 * empty tab pages, so Qt does not hide them with their tab. Instead add files each one in pages_
 * under its page, and showPage walks those lists when the tab changes. Status strip controls stay
 * out of the lists and therefore stay visible. The capture buttons, the timer and the record key
 * get their handlers later, in ConnectCapture.
 */
#include "capture/Main.h"

#include "capture/HelpTexts.h"
#include "controls/Anchors.h"
#include "controls/FitFont.h"
#include "controls/ListRows.h"
#include "controls/RectangleShape.h"
#include "controls/SpaceBarMarksOnly.h"
#include "controls/WrappingCheckBox.h"
#include "controls/lbgpo.h"
#include "controls/mselect.h"
#include "controls/qxkey.h"
#include "controls/qxled.h"
#include "core/ErrorGuard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <limits>

namespace {

constexpr unsigned L = kestrane::AnchorLeft;
constexpr unsigned T = kestrane::AnchorTop;
constexpr unsigned R = kestrane::AnchorRight;
constexpr unsigned B = kestrane::AnchorBottom;
constexpr unsigned None = kestrane::AnchorNone;

// Timer1_Action looks at the space bar once per tick, so this period bounds how far a mark can lag
// behind the key press.
constexpr int kTimerPeriodMs = 100;

const QColor kStripFill{0x80, 0xFF, 0x00};
// Shared by both status strip keys at first; krecord_open1 later gives the record key a red of its
// own.
const QColor kKeyLit{0x80, 0xFF, 0x80};
const QColor kLedLit{0x00, 0xFF, 0x00};

// List boxes show their scroll bar only when the rows need it and never
// scroll sideways.
void verticalScrollOnly(QAbstractScrollArea* area) {
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void dottedGrid(QTableView* table) {
    table->setShowGrid(true);
    table->setGridStyle(Qt::DotLine);
}

// Markgpo asks the capture list for one selected row, so at most one may be selected at a time.
void oneRowAtATime(QAbstractItemView* view) {
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// All three colour groups are set, otherwise the widget would fall back to the theme's colours
// when it is disabled or its window is inactive.
void blackOnWhite(QWidget* w) {
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::Text, Qt::black);
    }
    w->setPalette(p);
}

} // namespace

void Main::Layout() {
    // CustomizeWindowHint turns off the default title bar parts, leaving those listed here. There
    // is no maximize button among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setMinimumSize(kMinimumContentSize);
    content_->setMaximumSize(kMaximumContentSize);
    setCentralWidget(content_);
    // The rectangles in CreateControls are coordinates inside content_ at this size. The keeper
    // has to exist before the first call to add, which uses it at once.
    anchors_ = new kestrane::AnchorKeeper(content_, kContentSize);
    setContentSize(kContentSize);
}

// Names, places and files a control that the caller has created as a child of content_. The number
// of a Place serves both as index into pages_ and as tab index, so the two orders must agree.
// TabPanel1_ must already exist, since its current index decides whether the control starts out
// visible: with the Capture tab open, a Config control is hidden from the start.
template <class W>
W* Main::add(W* control, const char* name, Place place, const QRect& rect, unsigned anchors) {
    control->setObjectName(QString::fromLatin1(name));
    anchors_->place(control, rect, anchors);
    // The status strip belongs to no tab, so it has no list in pages_ and its controls are never
    // hidden here.
    if (place != StatusStrip) {
        pages_[static_cast<std::size_t>(place)].push_back(control);
        control->setVisible(place == TabPanel1_->currentIndex());
    }
    return control;
}

QLabel* Main::addLabel(const char* name, Place place, const QRect& rect, unsigned anchors,
                       const QString& text, Qt::Alignment alignment) {
    auto* label = add(new QLabel(text, content_), name, place, rect, anchors);
    label->setAlignment(alignment);
    return label;
}

// The small bevel button: a plain push button that leaves the keyboard focus
// where it is.
QPushButton* Main::addBevel(const char* name, Place place, const QRect& rect, unsigned anchors,
                            const QString& caption) {
    auto* button = add(new QPushButton(caption, content_), name, place, rect, anchors);
    // A focused button would take the space bar as a click, while Timer1_Action reads the same key
    // as a mark.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

QTextEdit* Main::addTextArea(const char* name, Place place, const QRect& rect,
                             const QString& text) {
    auto* area = add(new QTextEdit(content_), name, place, rect, L | T | R | B);
    QFont font = area->font();
    font.setItalic(true);
    area->setFont(font);
    blackOnWhite(area);
    // The selection disappears while the area is not the active one.
    QPalette p = area->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(p);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setAlignment(Qt::AlignLeft);
    area->setPlainText(text);
    return area;
}

// The selectors have no anchors; the window's open sets their width later.
mselect* Main::addSelector(const char* name, const QRect& rect, const QString& caption) {
    auto* selector = add(new mselect(content_), name, ConfigPage, rect, None);
    // Just the title is set here. Setrev2 fills in the options and the address each selector
    // writes to.
    selector->GB1()->setTitle(caption);
    return selector;
}

void Main::CreateControls() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;

    // The tab panel comes before all other controls: add reads its current index, and siblings
    // made later are stacked above it, so its pages do not cover them.
    TabPanel1_ = new QTabWidget(content_);
    TabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    // The caption order fixes the tab indexes: 0 is the capture page, 1 Config and 2 Help. The
    // page widgets stay empty.
    for (const char* caption : {"Kestrane", "Config", "Help"})
        TabPanel1_->addTab(new QWidget, QString::fromLatin1(caption));
    TabPanel1_->setCurrentIndex(CapturePage);
    anchors_->place(TabPanel1_, QRect(8, 4, 633, 468), L | T | R | B);
    // Connected after the tabs are added and the first one chosen, because both can raise
    // currentChanged and TabPanel1_Change reads tproject_, which is created much further down. The
    // two calls are guarded separately, so a failure in showPage does not keep TabPanel1_Change
    // from running.
    connect(TabPanel1_, &QTabWidget::currentChanged, this, [this](int page) {
        kestrane::guard([&] { showPage(page); });
        kestrane::guard([&] { TabPanel1_Change(); });
    });

    Label1_ = addLabel("Label1", CapturePage, {18, 37, 158, 20}, L | T, "Captured Data", left);
    Label1_->setToolTip(QStringLiteral("Raw data from R7GPX"));
    knew_ = addBevel("knew", CapturePage, {18, 442, 60, 22}, L | B, "New");
    knew_->setToolTip(QStringLiteral(
        "Clear Captured Data and EDL, send command specified on Config page to R7GPX"));
    Kmake_ = addBevel("Kmake", CapturePage, {97, 442, 100, 22}, L | B, "Make EDL");
    Kmake_->setToolTip(QStringLiteral("Make EDL from captured Data"));
    kmakesave_ = addBevel("kmakesave", CapturePage, {351, 442, 134, 22}, L | B, "Make and Save");
    kmakesave_->setToolTip(QStringLiteral("Make EDL from the Captured Data and Save"));

    // Column 0 holds the row number, 1 the camera, 2 the reader timecode and 3 the time of day,
    // all written by addgpo; Markgpo writes the mark into column 4.
    capturedata_ =
        add(new lbgpo(content_), "capturedata", CapturePage, {13, 57, 423, 169}, L | T | R | B);
    capturedata_->setToolTip(QStringLiteral("The Comment can be edited at eny time"));
    verticalScrollOnly(capturedata_);
    dottedGrid(capturedata_);
    oneRowAtATime(capturedata_);
    capturedata_->setAttribute(Qt::WA_MacShowFocusRect, false);
    capturedata_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    capturedata_->horizontalHeader()->setSectionsMovable(false);
    capturedata_->setDragEnabled(false);
    capturedata_->setDragDropMode(QAbstractItemView::NoDragDrop);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kTimerPeriodMs);
    // The timer runs from here on, but its ticks do nothing until ConnectCapture connects
    // Timer1_Action.
    Timer1_->start();

    Label3_ = addLabel("Label3", CapturePage, {13, 248, 98, 20}, L | B, "Generated EDL", left);
    Label3_->setToolTip(QStringLiteral("EDL Generated from Captured Data"));
    kgen2tod_ = addBevel("kgen2tod", CapturePage, {419, 233, 104, 25}, R | B, "ToD->R7GPX");
    kgen2tod_->setToolTip(QStringLiteral("Send Computer time to R7GPX"));
    connect(kgen2tod_, &QPushButton::clicked, this,
            kestrane::guarded(this, &Main::kgen2tod_Action));

    // The generated EDL can run to many thousands of lines: a plain model of
    // texts with one row height for all.
    edllist_ = add(new QListView(content_), "edllist", CapturePage, {14, 267, 612, 163}, L | R | B);
    // setModel does not take ownership, so the list is made the model's parent. newcmd casts the
    // model back to QStringListModel without a check, so another model type here would break it.
    edllist_->setModel(new QStringListModel(edllist_));
    edllist_->setUniformItemSizes(true);
    // QStringListModel marks its rows as editable; without this line a double click would open an
    // editor on an EDL line.
    edllist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalScrollOnly(edllist_);
    oneRowAtATime(edllist_);

    cameraname_ = add(new QTableWidget(0, 2, content_), "cameraname", CapturePage,
                      {448, 57, 178, 169}, T | R | B);
    cameraname_->setToolTip(QStringLiteral("The Camera name is used as the reel name in the EDL"));
    // The headings arrive when the list opens; until then the heading row is blank.
    cameraname_->setHorizontalHeaderLabels({QString(), QString()});
    cameraname_->horizontalHeader()->setVisible(true);
    cameraname_->verticalHeader()->setVisible(false);
    // Rows as tall as the capture list's, so that most cameras show at once;
    // the wheel and the arrow keys bring up the others.
    kestrane::listBoxRows(cameraname_);
    cameraname_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cameraname_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dottedGrid(cameraname_);
    oneRowAtATime(cameraname_);
    cameraname_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Typing edits a picked name, but the space bar marks: it must not replace the name.
    cameraname_->installEventFilter(new kestrane::SpaceBarMarksOnly(cameraname_));
    // cellChanged fires for changes made by code as well as by typing, so filling the table from
    // now on also calls the handler.
    connect(cameraname_, &QTableWidget::cellChanged, this,
            kestrane::guarded(this, &Main::cameraname_CellTextChange));

    Label2_ = addLabel("Label2", CapturePage, {458, 37, 158, 16}, T | R, "Camera Names", centred);

    // The box is a frame and not the parent of the selectors. It is created before them so that it
    // lies behind them, and each selector is shown and hidden on its own.
    masterbox_ = add(new QGroupBox(QStringLiteral("Master"), content_), "masterbox", ConfigPage,
                     {30, 28, 332, 106}, None);
    reference_ = addSelector("reference", {38, 47, 96, 40}, QStringLiteral("Reference"));
    tcsource_ = addSelector("tcsource", {38, 88, 96, 35}, QStringLiteral("Timecode Source"));
    vidrate1_ = addSelector("vidrate1", {147, 88, 96, 40}, QStringLiteral("Ref Rate"));
    tcgstd_ = addSelector("tcgstd", {147, 47, 96, 40}, QStringLiteral("Timecode Standard"));
    gpio_ = addSelector("gpio", {256, 47, 96, 40}, QStringLiteral("GP Output"));
    statkod_ = addSelector("statkod", {256, 88, 96, 40}, QStringLiteral("Stationary Code"));

    TextArea1_ = addTextArea("TextArea1", HelpPage, {20, 42, 614, 415}, kestrane::helpText());

    BevelButton1_ = addBevel("BevelButton1", CapturePage, {535, 233, 91, 25}, R | B, "Conform");
    BevelButton1_->setToolTip(QStringLiteral("Define Recorder start time"));
    kmark_ = addBevel("kmark", CapturePage, {493, 442, 120, 22}, L | B, "Mark - space bar");
    kmark_->setToolTip(QStringLiteral("Add a mark number to current GPO event "));

    // Refresh only requests the unit's configuration, while LTC and Time of Day first write a new
    // timecode source. Time of Day runs the same tod2vmcn as kgen2tod_ on the capture page.
    krefresh_ = addBevel("krefresh", ConfigPage, {381, 41, 96, 22}, L | T, "Refresh");
    kltc_ = addBevel("kltc", ConfigPage, {381, 71, 96, 22}, L | T, "LTC");
    ktod_ = addBevel("ktod", ConfigPage, {381, 106, 95, 22}, L | T, "Time of Day");
    connect(krefresh_, &QPushButton::clicked, this,
            kestrane::guarded(this, &Main::krefresh_Action));
    connect(kltc_, &QPushButton::clicked, this, kestrane::guarded(this, &Main::kltc_Action));
    connect(ktod_, &QPushButton::clicked, this, kestrane::guarded(this, &Main::ktod_Action));
    TextArea2_ =
        addTextArea("TextArea2", ConfigPage, {27, 272, 599, 183}, kestrane::configHelpText());
    GroupBox1_ = add(new QGroupBox(QStringLiteral("New Command"), content_), "GroupBox1",
                     ConfigPage, {504, 28, 119, 106}, L | T);
    // The position in this table is the value kept in fnewcmd: newcmd sends nothing extra for 0,
    // calls setltc for 1 and tod2vmcn for 2. Reordering the rows would change what a stored choice
    // means.
    const struct {
        const char* name;
        QRect rect;
        const char* caption;
    } radios[kRbnewCount] = {
        {"rbnew0", {516, 47, 93, 20}, "None"},
        {"rbnew1", {516, 72, 75, 20}, "LTC"},
        {"rbnew2", {516, 98, 101, 20}, "Time of day"},
    };
    for (std::size_t i = 0; i < rbnew_.size(); ++i) {
        rbnew_[i] = add(new QRadioButton(QString::fromLatin1(radios[i].caption), content_),
                        radios[i].name, ConfigPage, radios[i].rect, L | T);
        rbnew_[i]->setChecked(false);
        const int index = static_cast<int>(i);
        // Radio buttons with the same parent exclude each other, so one click raises toggled
        // twice. Going from None to LTC, rbnew0 reports false and is ignored, then rbnew1 reports
        // true and rbnew_Action(1) runs once. The index is captured by value because the loop
        // moves on.
        connect(rbnew_[i], &QRadioButton::toggled, this, [this, index](bool chosen) {
            if (chosen)
                kestrane::guard([&] { rbnew_Action(index); });
        });
    }

    // One left edge per input: addgpo lights LED i from bit i, so the first entry is input 1 and
    // the last is input 8.
    const int ledX[kLedCount] = {124, 159, 195, 231, 267, 303, 339, 375};
    for (std::size_t i = 0; i < led_.size(); ++i) {
        const QByteArray name = "led" + QByteArray::number(static_cast<int>(i));
        led_[i] =
            add(new qxled(content_), name.constData(), CapturePage, {ledX[i], 233, 25, 25}, L | R);
        led_[i]->setFillColor(Qt::white);
        led_[i]->setBorderColor(Qt::black);
        led_[i]->setBorderWidth(1);
        led_[i]->litcolor = kLedLit;
    }

    // While this is ticked, addgpo takes input 8 as the record switch and adds no capture line for
    // it.
    qxrecord_ = add(new QCheckBox(QStringLiteral("GPIO 8 = Remote Record"), content_), "qxrecord",
                    ConfigPage, {32, 234, 188, 20}, L | T);
    qxauto_ = add(
        new kestrane::WrappingCheckBox(QStringLiteral("Make and Save on Record Stop"), content_),
        "qxauto", ConfigPage, {237, 225, 132, 41}, L | T);
    // A click leaves the keyboard focus where it was: the space bar is the mark
    // key, and on a focused box it would also tick or untick the box.
    qxrecord_->setFocusPolicy(Qt::TabFocus);
    qxauto_->setFocusPolicy(Qt::TabFocus);

    ksave_ = addBevel("ksave", CapturePage, {214, 442, 97, 22}, L | T, "Save EDL");
    // There is no EDL to save yet; newcmd disables the button again whenever it empties the lists.
    ksave_->setEnabled(false);

    GroupBox4_ = add(new QGroupBox(QStringLiteral("Project Name"), content_), "GroupBox4",
                     ConfigPage, {371, 220, 186, 46}, L | T);
    tproject_ = add(new QLineEdit(content_), "tproject", ConfigPage, {378, 240, 173, 22}, L | T);
    blackOnWhite(tproject_);
    // QLineEdit would otherwise cut the text at 32767 characters.
    tproject_->setMaxLength(std::numeric_limits<int>::max());

    // These two numbers share the left edges of the first and last LED, 124 and 375. They are made
    // after the LEDs so that they are drawn on top of them.
    Label5_ = addLabel("Label5", CapturePage, {124, 231, 27, 27}, L | T, "1", centred);
    Label6_ = addLabel("Label6", CapturePage, {375, 234, 26, 22}, L | T, "8", centred);

    TCbox_ = add(new kestrane::RectangleShape(content_), "TCbox", StatusStrip, {329, 480, 117, 26},
                 L | B);
    TCbox_->setFillColor(kStripFill);
    TCbox_->setBorderColor(Qt::black);
    TCbox_->setBorderWidth(1);
    // The two texts lie on the rectangle; being transparent they let its fill show.
    tcstd_ = addLabel("tcstd", StatusStrip, {429, 483, 17, 20}, R | B, "P", centred);
    tcstd_->setToolTip(QStringLiteral("Reader Standard"));
    tcpoz_ = addLabel("tcpoz", StatusStrip, {332, 480, 88, 25}, R | B, "00:00:00:00", centred);
    tcpoz_->setToolTip(QStringLiteral("Reader Timrcode"));
    // Sizes in points of the layout are points of a 72-dpi screen, so 14 points
    // are 14 pixels; the 88 pixels of the field are measured for that.
    QFont big = tcpoz_->font();
    big.setBold(true);
    big.setPixelSize(14);
    // The fit is worked out once, for the eleven characters of the opening text; later captions
    // change the text and keep this font.
    tcpoz_->setFont(kestrane::narrowedToFit(big, tcpoz_->text(), tcpoz_->width()));

    showmidi_ = add(new qxkey(content_), "showmidi", StatusStrip, {463, 480, 178, 25}, R | B);
    showmidi_->caption = QStringLiteral("Caption");
    showmidi_->litcolor = kKeyLit;
    showmidi_->setFocusPolicy(Qt::NoFocus);
    connect(showmidi_, &qxkey::action, this, kestrane::guarded(this, &Main::showmidi_action));
    connect(showmidi_, &qxkey::open1, this, kestrane::guarded(this, &Main::showmidi_open1));
    Label4_ = addLabel("Label4", StatusStrip, {209, 482, 111, 20}, L | B, "Timecode + Std", left);
    krecord_ = add(new qxkey(content_), "krecord", StatusStrip, {8, 480, 141, 26}, L | B);
    // Shown until the key raises open1 and krecord_open1 sets the caption to Record.
    krecord_->caption = QStringLiteral("Caption");
    krecord_->litcolor = kKeyLit;
    krecord_->setFocusPolicy(Qt::NoFocus);
}

// Goes through every page list, so the old page is hidden and the new one shown in one pass. With
// page 1, the Config list becomes visible and the other lists are hidden; an index of -1 matches
// no list and hides them all.
void Main::showPage(int page) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        for (QWidget* control : pages_[p])
            control->setVisible(static_cast<int>(p) == page);
    }
}
