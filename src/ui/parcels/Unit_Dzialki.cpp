/*
 * Runs the parcel selection window: the GML file's parcels in a grid behind a number filter, the
 * owners of the current parcel, and an optional boundary map. ShowModal calls Prepare, which fills
 * the grid from the reader, makes the first row current, lists its owners and fills the map when
 * it is switched on. Hiding the window empties both models again. A box click goes to
 * ParcelSelectionModel, which changes the project and emits dataChanged, and that redraws the
 * map's roles. Reading owners and filtering wait on half-second single-shot timers, so only the
 * last row or text of a quick run is acted on.
 */
#include "ui/parcels/Unit_Dzialki.h"

#include "core/AppSession.h"
#include "core/ParcelGeometry.h"
#include "core/ParcelNeighbours.h"
#include "core/ProjectDocument.h"
#include "gml/Unit_FunGML.h"
#include "services/Guarded.h"
#include "services/IniFile.h"
#include "services/TextUtils.h"
#include "services/Unit_DM.h"
#include "ui/main/AddresseeGridModel.h"
#include "ui/parcels/ParcelMapView.h"
#include "ui/parcels/ParcelNumberFilter.h"
#include "ui/parcels/ParcelSelectionModel.h"
#include "widgets/AppIcons.h"
#include "widgets/BusyCursor.h"
#include "widgets/CaptionPanel.h"
#include "widgets/CheckBoxDelegate.h"
#include "widgets/FixedColumns.h"
#include "widgets/GridFindBar.h"
#include "widgets/GridLook.h"
#include "widgets/TemplateCellDelegate.h"
#include "widgets/TemplateComboBox.h"
#include "widgets/WebBrowser.h"
#include "widgets/WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("TForm_Dzialki");
// The window's first size, and also the screen size ReadSettings assumes when no screen is
// reported.
constexpr int kDesignedWidth = 1184;
constexpr int kDesignedHeight = 611;
constexpr int kTopBarHeight = 25;
constexpr int kNumberWidth = 180, kNumberMin = 100, kNumberMax = 250;
constexpr int kPickerWidth = 279, kPickerMin = 140, kPickerMax = 400;
constexpr int kRightPanelWidth = 430;
constexpr int kPanelMinimum = 60;
constexpr int kMapWidth = 420, kMapMin = 150;
constexpr double kToleranceCm = ParcelNeighbours::kDefaultTolerance * 100;
constexpr double kToleranceMaxCm = 100;

const QString kToleranceKey = QStringLiteral("TolerancjaSasiadowCm");

// The tolerance in centimetres as the settings file holds it (a decimal point or comma); the
// default for a missing, unreadable or unreasonable value.
double ReadTolerance(QString text) {
    bool ok = false;
    // Example: "2,5" becomes "2.5" and reads as 2.5, while "0", "150" or "abc" give the default.
    const double value = text.replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && value > 0 && value <= kToleranceMaxCm ? value : kToleranceCm;
}

using Col = ParcelSelectionModel::Column;
// Only these columns' widths are read and written, each under its key. The number, check box and
// hidden identifier columns keep their set widths.
const QList<WindowSettings::ColumnKey> kParcelColumns = {
    {Col::ColObreb, "C1O"}, {Col::ColNumer, "C1N"}, {Col::ColNrKW, "C1K"}, {Col::ColWzor, "C1W"}};
const QList<WindowSettings::ColumnKey> kAddresseeColumns = {{AddresseeGridModel::ColNazwa, "C2N"},
                                                            {AddresseeGridModel::ColAdres, "C2A"},
                                                            {AddresseeGridModel::ColTyp, "C2T"}};

QToolButton* ActionButton(QAction* action, QWidget* parent) {
    // The button takes the action as its default action, so it follows the action's text, icon and
    // check state. Its object name is "btn" followed by the action's name.
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setAccessibleName(action->text());
    return button;
}

} // namespace

TForm_Dzialki::TForm_Dzialki(AppSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_document(session.Document()),
      m_reader(session.Reader()), m_pickerWidth(kPickerWidth), m_rightPanelWidth(kRightPanelWidth),
      m_mapWidth(kMapWidth), m_toleranceCm(kToleranceCm) {
    setObjectName(QStringLiteral("TForm_Dzialki"));
    setWindowTitle(QStringLiteral("Działki"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // The actions come first because the top bar and the map bar build their buttons from them.
    CreateActions();
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(true);
    LabelPlikGML = new QLabel(statusBar);
    LabelPlikGML->setObjectName(QStringLiteral("LabelPlikGML"));
    statusBar->addWidget(LabelPlikGML, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateTopBar());
    layout->addWidget(CreateGrids(), 1);
    layout->addWidget(statusBar);

    TimerFiltrowanie = new QTimer(this);
    TimerFiltrowanie->setObjectName(QStringLiteral("TimerFiltrowanie"));
    TimerFiltrowanie->setSingleShot(true);
    // Both timers are single-shot and restarted on each trigger, so each fires 500 ms after the
    // last edit or row change.
    TimerFiltrowanie->setInterval(500);
    connect(TimerFiltrowanie, &QTimer::timeout, this, &TForm_Dzialki::TimerFiltrowanieTimer);
    TimerWczytajWlascicieli = new QTimer(this);
    TimerWczytajWlascicieli->setObjectName(QStringLiteral("TimerWczytajWlascicieli"));
    TimerWczytajWlascicieli->setSingleShot(true);
    TimerWczytajWlascicieli->setInterval(500);
    connect(TimerWczytajWlascicieli, &QTimer::timeout, this,
            &TForm_Dzialki::TimerWczytajWlascicieliTimer);
    // Follows focus across the whole application to light the caption of the focused pane; the
    // destructor removes this connection.
    connect(qApp, &QApplication::focusChanged, this, &TForm_Dzialki::FollowFocus);

    resize(kDesignedWidth, kDesignedHeight);
}

TForm_Dzialki::~TForm_Dzialki() {
    // The children go before this object's connections do: a focus change while they go must
    // not reach FollowFocus.
    disconnect(qApp, nullptr, this, nullptr);
}

// --- Building the window -----------------------------------------------------------------

void TForm_Dzialki::CreateActions() {
    const auto addAction = [this](const char* name, const QString& caption,
                                  const QKeySequence& shortcut) {
        // Each action is added to the dialog itself, so its shortcut works wherever the focus lies
        // inside the window.
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(caption);
        action->setShortcut(shortcut);
        QWidget::addAction(action);
        return action;
    };
    aSzukaj = addAction("aSzukaj", QStringLiteral("Szukaj"), QKeySequence(Qt::CTRL | Qt::Key_F));
    aSzukaj->setIcon(AppIcons::Icon(QStringLiteral("search")));
    // Escape only closes the find bar; it never closes the window.
    aKlawiszESC = addAction("aKlawiszESC", QString(), QKeySequence(Qt::Key_Escape));
    aInstrukcja = addAction("aInstrukcja", QStringLiteral("Instrukcja"), {});
    aInstrukcja->setIcon(AppIcons::Icon(QStringLiteral("questions")));
    aMapa = addAction("aMapa", QStringLiteral("Mapa"), {});
    aMapa->setIcon(AppIcons::Icon(QStringLiteral("landscape")));
    aMapa->setCheckable(true);
    aMapa->setToolTip(QStringLiteral("Pokaż lub ukryj mapę działek"));
    aZaznaczSasiednie = addAction("aZaznaczSasiednie", QStringLiteral("Zaznacz sąsiednie"), {});
    aZaznaczSasiednie->setIcon(AppIcons::Icon(QStringLiteral("survey")));
    aZaznaczSasiednie->setToolTip(
        QStringLiteral("Zaznacz jako sąsiednie działki stykające się krawędzią z dzielonymi"));
    aDopasujDoZaznaczonych =
        addAction("aDopasujDoZaznaczonych", QStringLiteral("Dopasuj do zaznaczonych"), {});
    aDopasujDoZaznaczonych->setToolTip(
        QStringLiteral("Pokaż na mapie zaznaczone działki (wszystkie, gdy żadna nie jest "
                       "zaznaczona)"));
    // m_findBar is created later, in CreateGrids; the action can only fire once the window is
    // built.
    connect(aSzukaj, &QAction::triggered, this, [this] { m_findBar->Open(); });
    connect(aMapa, &QAction::toggled, this, &TForm_Dzialki::aMapaExecute);
    connect(aZaznaczSasiednie, &QAction::triggered, this, &TForm_Dzialki::aZaznaczSasiednieExecute);
    connect(aDopasujDoZaznaczonych, &QAction::triggered, this,
            &TForm_Dzialki::aDopasujDoZaznaczonychExecute);
    connect(aKlawiszESC, &QAction::triggered, this, &TForm_Dzialki::aKlawiszESCExecute);
    connect(aInstrukcja, &QAction::triggered, this, &TForm_Dzialki::aInstrukcjaExecute);
}

QWidget* TForm_Dzialki::CreateTopBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("AdvPanel1"));
    bar->setFixedHeight(kTopBarHeight);

    AdvEditBtn1 = new QLineEdit(bar);
    AdvEditBtn1->setObjectName(QStringLiteral("AdvEditBtn1"));
    AdvEditBtn1->setPlaceholderText(QStringLiteral("Nr działki"));
    AdvEditBtn1->setAccessibleName(QStringLiteral("Nr działki"));
    AdvEditBtn1->setFixedWidth(kNumberWidth);
    m_clearFilter = AdvEditBtn1->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                           QLineEdit::TrailingPosition);
    m_clearFilter->setObjectName(QStringLiteral("AdvEditBtn1Button"));
    m_clearFilter->setText(QStringLiteral("Wszystkie działki"));
    m_clearFilter->setToolTip(m_clearFilter->text());
    // textEdited, unlike textChanged, ignores changes made by code, so the clear() in ClearFilter
    // starts no filter timer.
    connect(AdvEditBtn1, &QLineEdit::textEdited, this, &TForm_Dzialki::AdvEditBtn1Change);
    connect(AdvEditBtn1, &QLineEdit::returnPressed, this, &TForm_Dzialki::AdvEditBtn1ReturnPressed);
    connect(m_clearFilter, &QAction::triggered, this, &TForm_Dzialki::AdvEditBtn1ClickBtn);

    auto* label = new QLabel(QStringLiteral("Wzór domyślny:"), bar);
    label->setObjectName(QStringLiteral("Label1"));
    tcbWzorDomys = new TemplateComboBox(bar);
    tcbWzorDomys->setObjectName(QStringLiteral("tcbWzorDomys"));
    tcbWzorDomys->setAccessibleName(label->text());
    tcbWzorDomys->setMinimumWidth(kPickerMin);
    tcbWzorDomys->setMaximumWidth(kPickerMax);
    tcbWzorDomys->SetDropDownHeight(300);
    tcbWzorDomys->SetLibrary(&m_session.Templates());
    label->setBuddy(tcbWzorDomys);
    connect(tcbWzorDomys, &TemplateComboBox::Picked, this, &TForm_Dzialki::tcbWzorDomysPicked);

    // The splitter right of the picker sets the picker's width; the pane behind it is empty.
    Splitter3 = new QSplitter(Qt::Horizontal, bar);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    Splitter3->setChildrenCollapsible(false);
    Splitter3->setHandleWidth(4);
    Splitter3->addWidget(tcbWzorDomys);
    auto* rest = new QWidget(Splitter3);
    rest->setMinimumWidth(0);
    Splitter3->addWidget(rest);
    Splitter3->setStretchFactor(0, 0);
    Splitter3->setStretchFactor(1, 1);
    // Provisional sizes until the splitter has a width; LayOutPanes applies the stored picker
    // width at the first show.
    Splitter3->setSizes({kPickerWidth, 1});
    // The drop-down list follows the picker's width while the user drags the handle.
    connect(Splitter3, &QSplitter::splitterMoved, this,
            [this] { tcbWzorDomys->SetDropDownWidth(tcbWzorDomys->width()); });

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    layout->addWidget(ActionButton(aSzukaj, bar));
    layout->addWidget(AdvEditBtn1);
    layout->addSpacing(8);
    layout->addWidget(label);
    layout->addWidget(Splitter3, 1);
    // The map's switch as an icon: the bar has no room to spare at the window's narrowest.
    QToolButton* mapButton = ActionButton(aMapa, bar);
    mapButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(mapButton);
    layout->addWidget(ActionButton(aInstrukcja, bar));
    return bar;
}

QWidget* TForm_Dzialki::CreateGrids() {
    m_parcelModel = new ParcelSelectionModel(m_document, this);
    // The grid reads the model only through the filter, so every grid index is a filter index and
    // must pass through mapToSource before it reaches the model.
    m_filter = new ParcelNumberFilter(*m_parcelModel, this);
    SG1 = GridLook::MakeGrid("SG1", m_filter, this);
    SG1->horizontalHeader()->setSectionsMovable(false);
    SG1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A whole commune's parcels: numbers of up to six digits.
    for (auto [column, width] : {std::pair{Col::ColLp, GridLook::NumberColumnWidth(*SG1, 999999)},
                                 {Col::ColDD, 30},
                                 {Col::ColDS, 30},
                                 {Col::ColObreb, 140},
                                 {Col::ColNumer, 140},
                                 {Col::ColNrKW, 140},
                                 {Col::ColWzor, 210}})
        SG1->setColumnWidth(column, width);
    SG1->setColumnHidden(Col::ColId, true);
    auto* boxes = new CheckBoxDelegate(SG1);
    SG1->setItemDelegateForColumn(Col::ColDD, boxes);
    SG1->setItemDelegateForColumn(Col::ColDS, boxes);
    connect(boxes, &CheckBoxDelegate::Clicked, this, &TForm_Dzialki::SG1_OnBoxClicked);
    auto* templateCells = new TemplateCellDelegate(SG1);
    SG1->setItemDelegateForColumn(Col::ColWzor, templateCells);
    connect(templateCells, &TemplateCellDelegate::ButtonClicked, this,
            &TForm_Dzialki::SG1_OnTemplateButton);
    connect(SG1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm_Dzialki::SG1_OnCurrentRowChanged);
    // A mark drawn on the map as soon as it is made; the find bar's highlight changes nothing
    // there.
    connect(m_parcelModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // ClickBox and RowChanged name no roles, so an empty list is taken as a possible
                // mark change.
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    RefreshMapRoles();
            });
    m_fixedColumns = new FixedColumns(SG1, Col::ColObreb);
    // The grid's key presses pass through eventFilter, which turns the space bar into a box click.
    SG1->installEventFilter(this);

    // A child of the viewport, so the cell's visualRect, which is given in viewport coordinates,
    // places the picker exactly over the template cell.
    tcbWzorPisma = new TemplateComboBox(SG1->viewport());
    tcbWzorPisma->setObjectName(QStringLiteral("tcbWzorPisma"));
    tcbWzorPisma->setAccessibleName(QStringLiteral("Wzór pisma"));
    tcbWzorPisma->SetLibrary(&m_session.Templates());
    tcbWzorPisma->hide();
    // A pick is only recorded here; it is applied when the list closes, in tcbWzorPismaClosedUp.
    connect(tcbWzorPisma, &TemplateComboBox::Picked, this, [this] { m_picked = true; });
    connect(tcbWzorPisma, &TemplateComboBox::ClosedUp, this, &TForm_Dzialki::tcbWzorPismaClosedUp);

    // The find bar searches the four text columns through their folded text, and its needle drives
    // the model's cell highlight.
    m_findBar = new GridFindBar(SG1, {Col::ColObreb, Col::ColNumer, Col::ColNrKW, Col::ColWzor},
                                ParcelSelectionModel::FoldedTextRole, this);
    connect(m_findBar, &GridFindBar::NeedleChanged, m_parcelModel,
            &ParcelSelectionModel::SetHighlight);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(SG1, 1);
    leftLayout->addWidget(m_findBar);
    left->setFocusProxy(SG1);
    AdvPanel2 = new CaptionPanel(QStringLiteral("Działki"), left);
    AdvPanel2->setObjectName(QStringLiteral("AdvPanel2"));
    SG1->setAccessibleName(AdvPanel2->Caption());
    m_fixedColumns->Overlay()->setAccessibleName(AdvPanel2->Caption());

    m_addresseeModel = new AddresseeGridModel(this);
    SG2 = GridLook::MakeGrid("SG2", m_addresseeModel, this);
    SG2->setColumnWidth(AddresseeGridModel::ColLp, GridLook::NumberColumnWidth(*SG2, 999));
    for (int column :
         {AddresseeGridModel::ColNazwa, AddresseeGridModel::ColAdres, AddresseeGridModel::ColTyp})
        SG2->setColumnWidth(column, 130);
    AdvPanel3 = new CaptionPanel(QStringLiteral("Właściciele, Władający"), SG2);
    AdvPanel3->setObjectName(QStringLiteral("AdvPanel3"));

    m_panelSplitter = new QSplitter(Qt::Horizontal, this);
    m_panelSplitter->setObjectName(QStringLiteral("Splitter1"));
    m_panelSplitter->setHandleWidth(4);
    m_panelSplitter->setChildrenCollapsible(false);
    m_panelSplitter->addWidget(AdvPanel2);
    m_panelSplitter->addWidget(AdvPanel3);
    AdvPanel2->setMinimumWidth(kPanelMinimum);
    AdvPanel3->setMinimumWidth(kPanelMinimum);
    m_panelSplitter->setStretchFactor(0, 1);
    m_panelSplitter->setStretchFactor(1, 0);
    // Starting sizes for the window at its designed width; the stored right panel width replaces
    // them at the first show.
    m_panelSplitter->setSizes({kDesignedWidth - kRightPanelWidth, kRightPanelWidth});

    m_mapSplitter = new QSplitter(Qt::Horizontal, this);
    m_mapSplitter->setObjectName(QStringLiteral("SplitterMapa"));
    m_mapSplitter->setHandleWidth(4);
    m_mapSplitter->setChildrenCollapsible(false);
    // The map panel sits outside both grid panels, so opening it takes its width from the two of
    // them together.
    m_mapSplitter->addWidget(m_panelSplitter);
    m_mapSplitter->addWidget(CreateMapPanel());
    m_mapSplitter->setStretchFactor(0, 1);
    m_mapSplitter->setStretchFactor(1, 0);
    return m_mapSplitter;
}

// The map with its command bar, hidden until the command "Mapa" shows it; nothing of it is
// read before.
QWidget* TForm_Dzialki::CreateMapPanel() {
    auto* content = new QWidget(this);
    m_map = new ParcelMapView(content);
    // The hint text comes from the window, which holds the parcel records behind each map
    // position.
    m_map->SetLabels([this](int row) { return MapLabel(row); });
    connect(m_map, &ParcelMapView::ParcelClicked, this, &TForm_Dzialki::MapParcelClicked);
    auto* bar = new QWidget(content);
    bar->setObjectName(QStringLiteral("MapaPasek"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->setSpacing(4);
    barLayout->addWidget(ActionButton(aDopasujDoZaznaczonych, bar));
    barLayout->addWidget(ActionButton(aZaznaczSasiednie, bar));
    barLayout->addStretch(1);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_map, 1);
    content->setFocusProxy(m_map);
    m_mapPanel = new CaptionPanel(QStringLiteral("Mapa"), content);
    m_mapPanel->setObjectName(QStringLiteral("AdvPanelMapa"));
    m_mapPanel->setMinimumWidth(kMapMin);
    m_mapPanel->hide();
    return m_mapPanel;
}

// --- Showing and closing -----------------------------------------------------------------

int TForm_Dzialki::ShowModal() {
    Prepare();
    return exec();
}

void TForm_Dzialki::Prepare() {
    BusyCursor busy;
    // Clearing the filter first means every parcel is shown when FillGrid makes row 0 current.
    ClearFilter();
    LabelPlikGML->setText(QDir::toNativeSeparators(m_document.PlikGML));
    LabelPlikGML->setAccessibleName(LabelPlikGML->text());
    // The pickers report only the user's picks, so filling them changes nothing.
    m_session.Templates().Refresh();
    tcbWzorDomys->SelectReference(m_document.Wzor);
    FillGrid();
    // The map is filled only when its switch is on; otherwise aMapaExecute fills it once it is
    // switched on.
    if (aMapa->isChecked())
        FillMap();
    // MakeCurrent is silent and started no timer; any pending owner read is dropped, and the
    // current row's owners are read at once.
    TimerWczytajWlascicieli->stop();
    ListAddressees(CurrentSourceRow());
    SG1->setFocus();
}

void TForm_Dzialki::FillGrid() {
    BusyCursor busy;
    TDzialki parcels;
    m_reader.WczytajDzialki(parcels);
    m_parcelModel->Fill(std::move(parcels));
    // MakeCurrent holds back the selection signals, so no owners are listed here; Prepare lists
    // them.
    MakeCurrent(0);
}

// Splitters share out their width only once they have one: the stored widths wait for the
// first show.
void TForm_Dzialki::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_laidOut) {
        m_laidOut = true;
        LayOutPanes();
    }
}

void TForm_Dzialki::LayOutPanes() {
    // total is the splitter's width less its handle. A negative second means the second pane takes
    // what is left, at least 1, and the first pane gets the rest but never less than firstMinimum.
    // Example: the panel splitter at 1184 with a 4-pixel handle and a right width of 430 gives 750
    // and 430.
    const auto share = [](QSplitter* splitter, int first, int second, int firstMinimum) {
        const int total = splitter->width() - splitter->handleWidth();
        if (second < 0)
            second = std::max(total - first, 1);
        splitter->setSizes({std::max(total - second, firstMinimum), second});
    };
    share(Splitter3, m_pickerWidth, -1, kPickerMin);
    // A hidden map panel keeps its stored width for the time it is shown.
    if (m_mapPanel->isVisibleTo(this))
        share(m_mapSplitter, 0, m_mapWidth, kPanelMinimum);
    share(m_panelSplitter, 0, m_rightPanelWidth, kPanelMinimum);
    tcbWzorDomys->SetDropDownWidth(tcbWzorDomys->width());
}

int TForm_Dzialki::PickerWidth() const {
    // Before the first layout the splitter sizes are only provisional, so the stored width is
    // reported instead.
    return m_laidOut ? Splitter3->sizes().value(0) : m_pickerWidth;
}

int TForm_Dzialki::RightPanelWidth() const {
    return m_laidOut ? m_panelSplitter->sizes().value(1) : m_rightPanelWidth;
}

int TForm_Dzialki::MapWidth() const {
    // A hidden splitter pane reports a size of 0, so the stored width stands in while the map is
    // hidden.
    return m_laidOut && m_mapPanel->isVisibleTo(this) ? m_mapSplitter->sizes().value(1)
                                                      : m_mapWidth;
}

void TForm_Dzialki::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised. Only a
    // hide caused by closing the window ends the showing and empties the models, which Prepare
    // fills again.
    if (event->spontaneous())
        return; // minimised
    tcbWzorPisma->hidePopup();
    tcbWzorPisma->hide();
    m_findBar->hide();
    ClearFilter();
    TimerWczytajWlascicieli->stop();
    m_parcelModel->Clear();
    m_addresseeModel->Clear();
}

// --- The current parcel and its addressees ---------------------------------------------------

int TForm_Dzialki::CurrentSourceRow() const {
    // An invalid current index maps to an invalid source index, so -1 means there is no current
    // row.
    return m_filter->mapToSource(SG1->currentIndex()).row();
}

// The source row becomes current (the first shown row when it is not shown), silently: the
// caller lists its addressees.
void TForm_Dzialki::MakeCurrent(int sourceRow) {
    QModelIndex shown = m_filter->mapFromSource(m_parcelModel->index(sourceRow, Col::ColObreb));
    // When the filter shows no row at all, index(0, …) is invalid too, and the grid is left with
    // no current row.
    if (!shown.isValid())
        shown = m_filter->index(0, Col::ColObreb);
    // The blocker keeps SG1_OnCurrentRowChanged from running, so no owners are cleared or read
    // here. The caller lists them, and the map is updated below.
    const QSignalBlocker quiet(SG1->selectionModel());
    SG1->setCurrentIndex(shown);
    SG1->selectionModel()->select(shown,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Up or down only: the grid does not scroll sideways to the number column.
    if (shown.isValid())
        SG1->scrollTo(shown.siblingAtColumn(Col::ColLp));
    // The view repaints a selection through the selection model's signals, which the blocker has
    // held back.
    SG1->viewport()->update();
    ShowCurrentOnMap();
}

void TForm_Dzialki::SG1_OnCurrentRowChanged(const QModelIndex& current) {
    m_addresseeModel->Clear();
    // The row is kept for the timer. Moving through many rows with the keys reads owners only for
    // the row reached once the keys pause for 500 ms.
    m_addresseeRow = m_filter->mapToSource(current).row();
    TimerWczytajWlascicieli->start();
    ShowCurrentOnMap();
}

void TForm_Dzialki::TimerWczytajWlascicieliTimer() {
    TimerWczytajWlascicieli->stop();
    ListAddressees(m_addresseeRow);
}

void TForm_Dzialki::ListAddressees(int sourceRow) {
    // Kept even for a row that lists nothing, so ApplyFilter can tell whether the current row
    // changed.
    m_addresseeRow = sourceRow;
    m_addresseeModel->Clear();
    // No row, a row past the end or a reader without an open document lists nothing.
    if (sourceRow < 0 || sourceRow >= m_parcelModel->ParcelCount() || !m_reader.DokumentOtwarty())
        return;
    BusyCursor busy;
    TWlascList list;
    m_reader.WczytajWlascicieli(list, m_parcelModel->Parcel(sourceRow).Id);
    m_addresseeModel->SetAddressees(list);
}

// --- Marking parcels and their templates -------------------------------------------------------

void TForm_Dzialki::SG1_OnBoxClicked(const QModelIndex& index) {
    // Making the row current first, with its signals, starts the owner timer and moves the map's
    // highlight to the clicked parcel.
    SG1->setCurrentIndex(index);
    m_parcelModel->ClickBox(m_filter->mapToSource(index).row(), index.column());
}

// The space bar on a "DD" or "DS" cell acts as a click on its box, so the parcels can be
// marked without a mouse.
bool TForm_Dzialki::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SG1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        const QModelIndex current = SG1->currentIndex();
        if (current.column() == Col::ColDD || current.column() == Col::ColDS) {
            SG1_OnBoxClicked(current);
            // The event is consumed, so the grid does not also act on the space bar.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_Dzialki::SG1_OnTemplateButton(const QModelIndex& index) {
    const int row = m_filter->mapToSource(index).row();
    // Only parcels in the project have a template, matching the button the template cell shows
    // only for them.
    if (row < 0 || m_parcelModel->TypeOfRow(row).isEmpty())
        return;
    SG1->setCurrentIndex(index);
    // The source row is kept, not the index, so the pick lands on the same parcel when the list
    // closes.
    m_pickRow = row;
    // Cleared so that only a pick made during this opening counts; closing the list without a pick
    // changes nothing.
    m_picked = false;
    tcbWzorPisma->setGeometry(SG1->visualRect(index));
    tcbWzorPisma->show();
    tcbWzorPisma->SetDropDownWidth(SG1->columnWidth(Col::ColWzor));
    tcbWzorPisma->SelectReference(m_parcelModel->TemplateOfRow(row));
    tcbWzorPisma->setFocus();
    tcbWzorPisma->showPopup();
}

// Picked or cancelled: a picked template that differs from the parcel's is given to it.
void TForm_Dzialki::tcbWzorPismaClosedUp() {
    if (m_picked && m_pickRow >= 0)
        m_parcelModel->SetRowTemplate(m_pickRow, tcbWzorPisma->Reference());
    m_pickRow = -1;
    m_picked = false;
    tcbWzorPisma->hide();
    SG1->setFocus();
}

void TForm_Dzialki::tcbWzorDomysPicked(const QString& reference) {
    // The project's default template is what later additions by ClickBox receive; parcels already
    // marked keep theirs.
    m_document.Wzor = reference;
    m_document.MarkModified();
}

// --- The number filter ---------------------------------------------------------------------

void TForm_Dzialki::AdvEditBtn1Change() {
    // Each edit restarts the timer, so typing "123" filters once, 500 ms after the "3".
    TimerFiltrowanie->start();
}

void TForm_Dzialki::TimerFiltrowanieTimer() {
    TimerFiltrowanie->stop();
    ApplyFilter();
}

void TForm_Dzialki::AdvEditBtn1ReturnPressed() {
    // Return filters at once and cancels the wait.
    TimerFiltrowanie->stop();
    ApplyFilter();
    SG1->setFocus();
}

void TForm_Dzialki::AdvEditBtn1ClickBtn() {
    // The current source row is read before clearing, so the same parcel stays current among all
    // rows.
    const int row = CurrentSourceRow();
    ClearFilter();
    MakeCurrent(row);
    // MakeCurrent is silent, so the owners are listed here.
    ListAddressees(CurrentSourceRow());
    SG1->setFocus();
}

// The parcel that was current stays current when the filter still shows it; otherwise the
// first shown parcel becomes current. Either way its addressees are listed at once.
void TForm_Dzialki::ApplyFilter() {
    const int row = CurrentSourceRow();
    m_filter->SetFilterText(AdvEditBtn1->text());
    MakeCurrent(row);
    const int current = CurrentSourceRow();
    // Owners are read again only when the current parcel changed or its list is empty. A new text
    // that still shows the current parcel reads nothing.
    if (current != m_addresseeRow || m_addresseeModel->rowCount() == 0)
        ListAddressees(current);
}

void TForm_Dzialki::ClearFilter() {
    AdvEditBtn1->clear();
    // Stopping the timer drops a filter that is still waiting to be applied.
    TimerFiltrowanie->stop();
    m_filter->SetFilterText({});
}

// --- The map and the neighbours ------------------------------------------------------------

void TForm_Dzialki::aMapaExecute(bool shown) {
    // The width is saved before hiding, while MapWidth can still read it from the splitter.
    if (!shown)
        m_mapWidth = MapWidth();
    m_mapPanel->setVisible(shown);
    if (shown && m_laidOut) {
        const int total = m_mapSplitter->width() - m_mapSplitter->handleWidth();
        // The map keeps at least kMapMin and leaves at least kPanelMinimum to the grids. Example:
        // a total of 1180 and a stored 420 give 760 and 420, while a stored 1200 is cut to 1120,
        // leaving 60.
        const int width = std::clamp(m_mapWidth, kMapMin, std::max(total - kPanelMinimum, kMapMin));
        m_mapSplitter->setSizes({std::max(total - width, kPanelMinimum), width});
    }
    // While the window is hidden, Prepare fills the map at the next showing.
    if (shown && isVisible())
        FillMap();
    // Focus leaves the hidden map for the grid.
    if (!shown && QApplication::focusWidget() == m_map)
        SG1->setFocus();
}

ParcelGeometry* TForm_Dzialki::Geometry() {
    if (!m_reader.DokumentOtwarty())
        return nullptr;
    // The shapes are read once per reader load; LoadNumber tells a newly opened file from the one
    // read before.
    if (!m_geometry || m_geometryLoad != m_reader.LoadNumber()) {
        BusyCursor busy;
        m_geometry = std::make_unique<ParcelGeometry>(m_reader.ReadParcelShapes());
        m_geometryLoad = m_reader.LoadNumber();
    }
    // Map positions are grid rows, so shapes whose count differs from the grid's row count are not
    // used.
    return m_geometry->Count() == m_parcelModel->ParcelCount() ? m_geometry.get() : nullptr;
}

// The map shows the loaded file's boundaries (read now if they were not), the marks and the
// current parcel; at its first showing of a file it looks at the marked parcels.
void TForm_Dzialki::FillMap() {
    ParcelGeometry* geometry = Geometry();
    if (!geometry) {
        m_map->ClearShapes();
        // Load 0 marks the map as showing nothing, so the next FillMap with geometry sets the
        // shapes again.
        m_mapLoad = 0;
        m_map->SetEmptyText(QStringLiteral("Nie wczytano pliku GML."));
        return;
    }
    // Shapes are set and the view fitted only at the first showing of each load. Later calls only
    // redraw the roles and keep the user's zoom and pan.
    if (m_mapLoad != m_geometryLoad) {
        BusyCursor busy;
        m_map->SetShapes(geometry->Shapes());
        m_mapLoad = m_geometryLoad;
        m_map->SetEmptyText(QStringLiteral("Plik GML nie zawiera granic działek."));
        RefreshMapRoles();
        m_map->FitTo(MarkedRows());
    } else {
        RefreshMapRoles();
    }
    ShowCurrentOnMap();
}

void TForm_Dzialki::RefreshMapRoles() {
    // Skipped while aZaznaczSasiednieExecute marks parcels in a batch (it refreshes once at the
    // end), while the map is hidden or empty, and when the grid rows no longer match the shapes.
    if (m_marking || !m_mapPanel->isVisibleTo(this) || m_mapLoad == 0 || !m_geometry ||
        m_geometry->Count() != m_parcelModel->ParcelCount())
        return;
    using Role = ParcelMapView::Role;
    std::vector<bool> marked;
    const std::vector<int> divided = DividedRows(marked);
    std::vector<Role> roles(marked.size(), Role::None);
    // Roles are assigned in rising precedence: for a row in more than one list, the later list
    // wins.
    for (std::size_t row = 0; row < marked.size(); ++row) {
        if (marked[row])
            roles[row] = Role::Neighbour;
    }
    for (int row : divided)
        roles[std::size_t(row)] = Role::Divided;
    // The proposal is worked out afresh on each refresh from the current divided and marked rows,
    // at NeighbourTolerance().
    const ParcelGeometry::Proposal proposal =
        m_geometry->Propose(divided, marked, NeighbourTolerance());
    for (int row : proposal.edges)
        roles[std::size_t(row)] = Role::ProposedEdge;
    for (int row : proposal.corners)
        roles[std::size_t(row)] = Role::ProposedCorner;
    m_map->SetRoles(std::move(roles));
}

void TForm_Dzialki::ShowCurrentOnMap() {
    // -1, from an empty grid or from a filter that shows nothing, clears the highlight.
    if (m_mapPanel->isVisibleTo(this) && m_mapLoad != 0)
        m_map->SetCurrent(CurrentSourceRow());
}

// A click on a parcel of the map makes its row current, showing every parcel again when the
// number filter hides it.
void TForm_Dzialki::MapParcelClicked(int sourceRow) {
    if (sourceRow < 0 || sourceRow >= m_parcelModel->ParcelCount())
        return;
    const QModelIndex source = m_parcelModel->index(sourceRow, Col::ColObreb);
    // A row hidden by the filter has no shown index, so the filter is cleared and the row is
    // mapped again.
    if (!m_filter->mapFromSource(source).isValid())
        ClearFilter();
    const QModelIndex shown = m_filter->mapFromSource(source);
    // Not silent: SG1_OnCurrentRowChanged runs, which starts the owner timer and moves the map's
    // highlight.
    SG1->setCurrentIndex(shown);
    SG1->selectionModel()->select(shown,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    SG1->scrollTo(shown.siblingAtColumn(Col::ColLp));
}

QString TForm_Dzialki::MapLabel(int sourceRow) const {
    if (sourceRow < 0 || sourceRow >= m_parcelModel->ParcelCount())
        return {};
    const TDzialka& parcel = m_parcelModel->Parcel(sourceRow);
    // A parcel without a number is named by its identifier, and a shape's remark goes on a second
    // line.
    QString label = parcel.Numer.isEmpty()
                        ? parcel.Id
                        : QStringLiteral("Obręb %1, działka %2").arg(parcel.Obreb, parcel.Numer);
    if (m_geometry && sourceRow < m_geometry->Count()) {
        const QString& remark = m_geometry->Shapes()[std::size_t(sourceRow)].remark;
        if (!remark.isEmpty())
            label += u'\n' + remark;
    }
    return label;
}

std::vector<int> TForm_Dzialki::DividedRows(std::vector<bool>& marked) const {
    const int count = m_parcelModel->ParcelCount();
    std::vector<int> divided;
    // marked holds every parcel of either type; only the "D" rows are returned.
    marked.assign(std::size_t(count), false);
    for (int row = 0; row < count; ++row) {
        const QString type = m_parcelModel->TypeOfRow(row);
        marked[std::size_t(row)] = !type.isEmpty();
        if (type == u"D")
            divided.push_back(row);
    }
    return divided;
}

// The marked parcels with the neighbours proposed for them, so that a fitted map shows what
// is left to decide around the divided parcels.
std::vector<int> TForm_Dzialki::MarkedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < m_parcelModel->ParcelCount(); ++row) {
        // Proposed neighbours count too, through the map's roles, so a fit shows them beside the
        // marked ones. With nothing marked, FitTo shows every parcel.
        if (!m_parcelModel->TypeOfRow(row).isEmpty() ||
            m_map->RoleOf(row) != ParcelMapView::Role::None)
            rows.push_back(row);
    }
    return rows;
}

void TForm_Dzialki::aDopasujDoZaznaczonychExecute() {
    if (!m_mapPanel->isVisibleTo(this))
        aMapa->setChecked(true);
    m_map->FitTo(MarkedRows());
}

// Every parcel along an edge of the divided ones that is not marked yet becomes a neighbouring
// one with the default template, as a click on its "DS" box makes it; those that touch only at
// a corner are counted and left to the user.
void TForm_Dzialki::aZaznaczSasiednieExecute() {
    std::vector<bool> marked;
    const std::vector<int> divided = DividedRows(marked);
    if (divided.empty()) {
        Inform(QStringLiteral("Nie zaznaczono żadnej działki dzielonej (DD). Działki sąsiednie "
                              "wyznacza się od działek dzielonych."));
        return;
    }
    const ParcelGeometry* geometry = Geometry();
    // At least one divided parcel must have a boundary. The message tells a file with no
    // boundaries at all apart from divided parcels that only lack them.
    const bool bounded =
        geometry && std::any_of(divided.begin(), divided.end(),
                                [geometry](int row) { return geometry->HasShape(row); });
    if (!bounded) {
        Inform(geometry && geometry->AnyShape()
                   ? QStringLiteral("Działki dzielone nie mają w pliku GML granic, więc nie "
                                    "można wskazać działek sąsiednich.")
                   : QStringLiteral("Plik GML nie zawiera granic działek, więc nie można "
                                    "wskazać działek sąsiednich."));
        return;
    }
    const ParcelGeometry::Proposal proposal =
        geometry->Propose(divided, marked, NeighbourTolerance());
    int added = 0;
    {
        BusyCursor busy;
        // m_marking holds back the map refresh of each ClickBox, and the rollback restores it at
        // the end of the block, before the single RefreshMapRoles below.
        const QScopedValueRollback redrawOnce(m_marking, true);
        for (int row : proposal.edges) {
            // A parcel listed twice in the file is marked once: a second click would unmark it.
            if (!m_parcelModel->TypeOfRow(row).isEmpty())
                continue;
            // The same step as a click on the "DS" box: the parcel is added with the default
            // template and the project is marked modified.
            m_parcelModel->ClickBox(row, Col::ColDS);
            ++added;
        }
    }
    RefreshMapRoles();
    // TextUtils::CountedNoun picks one of the three given noun forms to suit the count.
    QString text = added > 0
                       ? QStringLiteral("Dodano %1.")
                             .arg(TextUtils::CountedNoun(added, QStringLiteral("działkę sąsiednią"),
                                                         QStringLiteral("działki sąsiednie"),
                                                         QStringLiteral("działek sąsiednich")))
                       : QStringLiteral("Nie dodano żadnej działki: każda działka "
                                        "stykająca się krawędzią z dzielonymi jest już "
                                        "zaznaczona.");
    if (!proposal.corners.empty())
        text += QStringLiteral(" Pozostawiono do oceny %1 z dzielonymi tylko narożnikiem.")
                    .arg(TextUtils::CountedNoun(int(proposal.corners.size()),
                                                QStringLiteral("działkę stykającą się"),
                                                QStringLiteral("działki stykające się"),
                                                QStringLiteral("działek stykających się")));
    Inform(text);
}

void TForm_Dzialki::Inform(const QString& text) {
    // The dialog's title is the neighbour command's text.
    DM().TaskDialog(text, TaskIcon::Information, tbOK, aZaznaczSasiednie->text());
}

// --- Keys, help and focus ----------------------------------------------------------------------

void TForm_Dzialki::aKlawiszESCExecute() {
    // Escape acts only while the find bar's edit has focus; anywhere else nothing happens.
    if (QApplication::focusWidget() == m_findBar->Edit())
        m_findBar->Close();
}

void TForm_Dzialki::aInstrukcjaExecute() {
    ShowingFailure(
        [this] { WebBrowser::Open(m_session.Addresses().HelpPage(QStringLiteral("dzialki"))); });
}

void TForm_Dzialki::FollowFocus() {
    const QWidget* focused = QApplication::focusWidget();
    // The find bar's edit belongs to the parcel pane, so typing in it keeps that caption lit.
    const bool parcels = focused == SG1 || focused == m_findBar->Edit();
    AdvPanel2->SetActive(parcels);
    AdvPanel3->SetActive(focused == SG2);
    m_mapPanel->SetActive(focused == m_map);
    // Only the focused grid, together with its fixed-columns overlay, shows the focused selection
    // colour.
    GridLook::SetSelectionColour(SG1, focused == SG1);
    GridLook::SetSelectionColour(m_fixedColumns->Overlay(), focused == SG1);
    GridLook::SetSelectionColour(SG2, focused == SG2);
}

// --- Settings ------------------------------------------------------------------------------

void TForm_Dzialki::ReadSettings(const IniFile& settings) {
    const auto read = [&](const char* key, int current) {
        // Every read falls back to the value in use, so a missing key changes nothing.
        return settings.ReadInteger(kSection, QString::fromLatin1(key), current);
    };
    const QSize screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry().size()
                             : QSize(kDesignedWidth, kDesignedHeight);
    // A stored size larger than the available screen area is cut down to fit it.
    resize(QSize(read("Szer", width()), read("Wys", height())).boundedTo(screen));
    AdvEditBtn1->setFixedWidth(
        std::clamp(read("NumerSzer", AdvEditBtn1->width()), kNumberMin, kNumberMax));
    // The widths go into members; LayOutPanes applies them now if the window is already laid out,
    // otherwise at its first show.
    m_pickerWidth = std::clamp(read("WzorSzer", PickerWidth()), kPickerMin, kPickerMax);
    m_rightPanelWidth = std::max(read("PanelPrawySzer", RightPanelWidth()), kPanelMinimum);
    tcbWzorDomys->SetDropDownWidth(m_pickerWidth);
    m_mapWidth = std::max(read("MapaSzer", MapWidth()), kMapMin);
    m_toleranceCm = ReadTolerance(settings.ReadString(kSection, kToleranceKey, {}));
    {
        // The panel shows now; its boundaries are read when the window shows.
        const QSignalBlocker quiet(aMapa);
        // With aMapa's signals blocked, aMapaExecute does not run, so the panel's visibility is
        // set directly below.
        aMapa->setChecked(settings.ReadBool(kSection, QStringLiteral("Mapa"), aMapa->isChecked()));
        m_mapPanel->setVisible(aMapa->isChecked());
    }
    if (m_laidOut)
        LayOutPanes();
    WindowSettings::ReadColumns(*SG1, kParcelColumns, settings, kSection);
    WindowSettings::ReadColumns(*SG2, kAddresseeColumns, settings, kSection);
}

void TForm_Dzialki::WriteSettings(IniFile& settings) const {
    const auto write = [&](const char* key, int value) {
        settings.WriteInteger(kSection, QString::fromLatin1(key), value);
    };
    write("Szer", width());
    write("Wys", height());
    write("NumerSzer", AdvEditBtn1->width());
    write("WzorSzer", PickerWidth());
    write("PanelPrawySzer", RightPanelWidth());
    // Written through MapWidth, so a hidden map saves the width stored when it was hidden.
    write("MapaSzer", MapWidth());
    settings.WriteBool(kSection, QStringLiteral("Mapa"), aMapa->isChecked());
    // The tolerance is written back as the same centimetre text that ReadTolerance reads.
    settings.WriteString(kSection, kToleranceKey, QString::number(m_toleranceCm));
    WindowSettings::WriteColumns(*SG1, kParcelColumns, settings, kSection);
    WindowSettings::WriteColumns(*SG2, kAddresseeColumns, settings, kSection);
}
