/*
 * Builds and drives the main window. The parcel grid is on the left, with the addressees grid and
 * a remarks label stacked on the right, and the status bar shows the version, the GML file and an
 * update-check notice. Most commands run through RunCommand, which hands them to ShowingFailure
 * and then refreshes the title, the GML label and the commands' enabled state from the session's
 * document. A change of the current parcel row clears the addressees and starts a 500 ms
 * single-shot timer that lists them; AfterDocumentChanged and the parcel context menu list them at
 * once. A 200 ms timer after the first show opens the start-up document and starts the automatic
 * update check, and closing asks to save, then shuts the GML reader, writes the settings and
 * empties the temporary folder.
 */
#include "ui/main/Unit_1KTL.h"

#include "core/AppInfo.h"
#include "core/AppSession.h"
#include "core/VersionInfo.h"
#include "editor/Unit_EdytorWzorow.h"
#include "services/FileIO.h"
#include "services/Guarded.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/AddresseeGridModel.h"
#include "ui/main/ParcelGridModel.h"
#include "ui/options/Unit_Opcje.h"
#include "ui/parameters/Unit_Parametry.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "ui/updates/Unit_Aktualizacje.h"
#include "widgets/AppIcons.h"
#include "widgets/BusyCursor.h"
#include "widgets/CaptionPanel.h"
#include "widgets/DialogKit.h"
#include "widgets/GridLook.h"
#include "widgets/TemplateCellDelegate.h"
#include "widgets/TemplatePicker.h"
#include "widgets/WebBrowser.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>

namespace {

// The settings section for this window's placement, splitter panes and column widths.
const QString kMainSection = QStringLiteral("TForm_1KTL");
// The same red as the grid's remarks cells, used for the remarks label.
const QColor kRemarksColour(192, 0, 0);

// The designed column widths of a grid and the settings keys that store them.
const QList<WindowSettings::ColumnKey> kParcelColumns = {
    {ParcelGridModel::ColObreb, "C1O"}, {ParcelGridModel::ColNumer, "C1N"},
    {ParcelGridModel::ColNrKW, "C1K"},  {ParcelGridModel::ColTyp, "C1T"},
    {ParcelGridModel::ColWzor, "C1W"},  {ParcelGridModel::ColUwagi, "C1U"}};
// Neither list holds the Lp column, which is sized from the widest number, and the parcels' list
// leaves out the hidden Id column, so those widths are never stored.
const QList<WindowSettings::ColumnKey> kAddresseeColumns = {{AddresseeGridModel::ColNazwa, "C2N"},
                                                            {AddresseeGridModel::ColAdres, "C2A"},
                                                            {AddresseeGridModel::ColTyp, "C2T"}};

// The designed widths of the grids' columns.
void SetDesignedWidths(QTableView* grid, std::initializer_list<std::pair<int, int>> widths) {
    for (const auto& [column, width] : widths)
        grid->setColumnWidth(column, width);
}

} // namespace

// CreateGridMenus needs SG1 and SG2 from CreateGrids, and CreateStatusBar fills the GML label it
// makes at once, so this order must stay. Nothing is read from the settings until the first show.
TForm_1KTL::TForm_1KTL(AppSession& session, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_arguments(std::move(arguments)) {
    setObjectName(QStringLiteral("TForm_1KTL"));
    setWindowIcon(AppIcons::ApplicationIcon());
    ConnectCommands();
    setCentralWidget(CreateGrids());
    CreateGridMenus();
    CreateStatusBar();
    ConnectDocument();

    // Holds back the start-up document and the update check until the window is on screen;
    // OnFirstShow starts it.
    m_startTimer = new QTimer(this);
    m_startTimer->setObjectName(QStringLiteral("TimerStart"));
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(200);
    connect(m_startTimer, &QTimer::timeout, this, &TForm_1KTL::TimerStartTimer);

    // The first size; ReadSettings on the first show may replace it with the stored placement.
    resize(1000, 620);
    setWindowTitle(m_session.Document().Caption());
}

ProjectDocument& TForm_1KTL::Document() {
    return m_session.Document();
}

TForm_1KTL::~TForm_1KTL() {
    // The focus moves while the children go: no panel may be repainted after its grid is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TForm_1KTL::FollowFocus);
}

// --- Building the window -----------------------------------------------------------------

void TForm_1KTL::ConnectCommands() {
    // Each action goes through Connect, so its handler runs inside RunCommand and the commands'
    // state is refreshed after it.
    Connect(m_actions.aNowy, &TForm_1KTL::aNowyExecute);
    Connect(m_actions.aOtworz, &TForm_1KTL::aOtworzExecute);
    Connect(m_actions.aZapisz, &TForm_1KTL::aZapiszExecute);
    Connect(m_actions.aZapiszJako, &TForm_1KTL::aZapiszJakoExecute);
    Connect(m_actions.aPlikGML, &TForm_1KTL::aPlikGMLExecute);
    Connect(m_actions.aParametry, &TForm_1KTL::aParametryExecute);
    Connect(m_actions.aGenerujRTF, &TForm_1KTL::aGenerujRTFExecute);
    Connect(m_actions.aOProgramie, &TForm_1KTL::aOProgramieExecute);
    Connect(m_actions.aOpcje, &TForm_1KTL::aOpcjeExecute);
    Connect(m_actions.aAktualizacje, &TForm_1KTL::aAktualizacjeExecute);
    Connect(m_actions.aInstrukcja, &TForm_1KTL::aInstrukcjaExecute);
    Connect(m_actions.aProgramyNaZamowienie, &TForm_1KTL::aProgramyNaZamowienieExecute);
    Connect(m_actions.aDzialki, &TForm_1KTL::aDzialkiExecute);
    Connect(m_actions.aWzoryPism, &TForm_1KTL::aWzoryPismExecute);
    // A recent entry takes its path from its own caption, which popmenuOtworzPopup sets just
    // before the drop-down shows.
    for (QAction* entry : m_actions.RecentEntries())
        connect(entry, &QAction::triggered, this,
                [this, entry] { RunCommand([this, entry] { OpenRecent(entry->text()); }); });
    connect(m_actions.popmenuOtworz, &QMenu::aboutToShow, this, &TForm_1KTL::popmenuOtworzPopup);
}

QWidget* TForm_1KTL::CreateGrids() {
    // The model keeps a reference to the session's parcel list, so that list must live as long as
    // the window.
    m_parcelModel = new ParcelGridModel(m_session.Document().Parcels(), this);
    SG1 = GridLook::MakeGrid("SG1", m_parcelModel, this);
    // Shift+click or Shift+arrows extend the selection over several rows for "Kopiuj".
    SG1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The Lp column is sized to show numbers up to 9999.
    SG1->setColumnWidth(ParcelGridModel::ColLp, GridLook::NumberColumnWidth(*SG1, 9999));
    // At the window's first size every column shows, "Uwagi" and the template buttons too.
    SetDesignedWidths(SG1, {{ParcelGridModel::ColObreb, 80},
                            {ParcelGridModel::ColNumer, 65},
                            {ParcelGridModel::ColTyp, 90},
                            {ParcelGridModel::ColWzor, 115},
                            {ParcelGridModel::ColNrKW, 110},
                            {ParcelGridModel::ColUwagi, 95}});
    // ListAddressees reads the Id, but the grid never shows it, and the copy command skips hidden
    // columns.
    SG1->setColumnHidden(ParcelGridModel::ColId, true);
    SG1->setDragEnabled(true);
    SG1->setAcceptDrops(true);
    // InternalMove with overwrite off: rows are dropped between rows, and the model's dropMimeData
    // does the actual move.
    SG1->setDragDropMode(QAbstractItemView::InternalMove);
    SG1->setDragDropOverwriteMode(false);
    SG1->setDropIndicatorShown(true);
    // After a drag, the moved entry becomes current and its addressees are listed.
    connect(m_parcelModel, &ParcelGridModel::EntryMoved, this, &TForm_1KTL::MakeRowCurrent);
    // Only the template column gets the button delegate; a click on its button drops the picker
    // down at that cell.
    auto* templateCells = new TemplateCellDelegate(SG1);
    SG1->setItemDelegateForColumn(ParcelGridModel::ColWzor, templateCells);
    connect(templateCells, &TemplateCellDelegate::ButtonClicked, this,
            &TForm_1KTL::SG1_OnTemplateButton);
    // One picker serves the whole window. It stays hidden until a template button drops it down,
    // and m_pickRow records which row it serves.
    m_templatePicker = new TemplatePicker(this);
    m_templatePicker->SetLibrary(&m_session.Templates());
    // A folder clears the row's template.
    m_templatePicker->SetFolderPicks(true);
    m_templatePicker->hide();
    connect(m_templatePicker, &TemplatePicker::Picked, this, &TForm_1KTL::TemplatePickerPicked);
    connect(m_templatePicker, &TemplatePicker::ClosedUp, this, &TForm_1KTL::TemplatePickerClosedUp);
    // The panel shows a caption over SG1, and FollowFocus lights it up while SG1 has the focus.
    m_parcelPanel = new CaptionPanel(QStringLiteral("Działki"), SG1);
    m_parcelPanel->setObjectName(QStringLiteral("panelParcels"));

    m_addresseeModel = new AddresseeGridModel(this);
    SG2 = GridLook::MakeGrid("SG2", m_addresseeModel, this);
    SG2->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SG2->setColumnWidth(AddresseeGridModel::ColLp, GridLook::NumberColumnWidth(*SG2, 999));
    SetDesignedWidths(SG2, {{AddresseeGridModel::ColNazwa, 127},
                            {AddresseeGridModel::ColAdres, 127},
                            {AddresseeGridModel::ColTyp, 70}});

    // The remarks label is selectable, so a remark can be copied. It is word-wrapped inside a
    // scroll area that resizes it, so long remarks scroll.
    Label01 = new QLabel(this);
    Label01->setObjectName(QStringLiteral("Label01"));
    Label01->setWordWrap(true);
    Label01->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label01->setContentsMargins(4, 4, 4, 4);
    Label01->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* remarksScroll = new QScrollArea(this);
    remarksScroll->setWidget(Label01);
    remarksScroll->setWidgetResizable(true);
    remarksScroll->setFrameShape(QFrame::NoFrame);
    m_remarksPanel = new CaptionPanel(QStringLiteral("Uwagi"), remarksScroll);
    m_remarksPanel->setObjectName(QStringLiteral("panelRemarks"));
    Label01->setAccessibleDescription(QStringLiteral("Uwagi"));

    // Addressees sit above the remarks. Neither pane can be collapsed or made lower than 50 px,
    // and extra height goes to the addressees only.
    m_rightSplitter = new QSplitter(Qt::Vertical);
    m_rightSplitter->setObjectName(QStringLiteral("splitterRight"));
    m_rightSplitter->setHandleWidth(4);
    m_rightSplitter->setChildrenCollapsible(false);
    m_rightSplitter->addWidget(SG2);
    m_rightSplitter->addWidget(m_remarksPanel);
    SG2->setMinimumHeight(50);
    m_remarksPanel->setMinimumHeight(50);
    m_rightSplitter->setStretchFactor(0, 1);
    m_rightSplitter->setStretchFactor(1, 0);
    m_addresseePanel = new CaptionPanel(QStringLiteral("Właściciele, Władający"), m_rightSplitter);
    m_addresseePanel->setObjectName(QStringLiteral("panelAddressees"));
    SG2->setAccessibleName(m_addresseePanel->Caption());

    // Parcels on the left, addressees and remarks on the right; extra width goes to the parcels.
    m_mainSplitter = new QSplitter(Qt::Horizontal, this);
    m_mainSplitter->setObjectName(QStringLiteral("splitterMain"));
    m_mainSplitter->setHandleWidth(4);
    m_mainSplitter->setChildrenCollapsible(false);
    m_mainSplitter->addWidget(m_parcelPanel);
    m_mainSplitter->addWidget(m_addresseePanel);
    m_parcelPanel->setMinimumWidth(60);
    m_addresseePanel->setMinimumWidth(60);
    m_mainSplitter->setStretchFactor(0, 1);
    m_mainSplitter->setStretchFactor(1, 0);
    // The first layout; ReadSettings may replace the second pane's size from the stored settings.
    m_mainSplitter->setSizes({620, 380});
    m_rightSplitter->setSizes({400, 107});

    // Listing the addressees waits 500 ms after the current row changes. Each change restarts the
    // timer, so moving quickly through rows asks the reader only for the row where the user stops.
    TimerWczytajWlascicieli = new QTimer(this);
    TimerWczytajWlascicieli->setObjectName(QStringLiteral("TimerWczytajWlascicieli"));
    TimerWczytajWlascicieli->setSingleShot(true);
    TimerWczytajWlascicieli->setInterval(500);
    connect(TimerWczytajWlascicieli, &QTimer::timeout, this,
            &TForm_1KTL::TimerWczytajWlascicieliTimer);
    connect(SG1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { SG1_OnCurrentRowChanged(current.row()); });
    // After each reset of the parcel rows, the first row is made current again at the Obręb
    // column.
    connect(m_parcelModel, &QAbstractItemModel::modelReset, this,
            [this] { SG1->setCurrentIndex(m_parcelModel->index(0, ParcelGridModel::ColObreb)); });
    // Follows the focus to light up the panel and the selection colour of the focused grid; the
    // destructor undoes this connection.
    connect(qApp, &QApplication::focusChanged, this, &TForm_1KTL::FollowFocus);
    return m_mainSplitter;
}

void TForm_1KTL::CreateGridMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    popmenuSG1 = new QMenu(this);
    popmenuSG1->setObjectName(QStringLiteral("popmenuSG1"));
    pmKopiuj = addItem(popmenuSG1, "pmKopiuj", QStringLiteral("Kopiuj"));
    popmenuSG1->addSeparator();
    pmUsunDzialke = addItem(popmenuSG1, "pmUsunDzialke", QStringLiteral("Usuń działkę"));
    pmUsunWszystkie =
        addItem(popmenuSG1, "pmUsunWszystkie", QStringLiteral("Usuń wszystkie działki"));
    popmenuSG2 = new QMenu(this);
    popmenuSG2->setObjectName(QStringLiteral("popmenuSG2"));
    pmKopiujSG2 = addItem(popmenuSG2, "pmKopiujSG2", QStringLiteral("Kopiuj"));

    connect(pmKopiuj, &QAction::triggered, this,
            [this] { RunCommand([this] { pmKopiujClick(SG1); }); });
    connect(pmKopiujSG2, &QAction::triggered, this,
            [this] { RunCommand([this] { pmKopiujClick(SG2); }); });
    connect(pmUsunDzialke, &QAction::triggered, this,
            [this] { RunCommand([this] { pmUsunDzialkeClick(); }); });
    connect(pmUsunWszystkie, &QAction::triggered, this,
            [this] { RunCommand([this] { pmUsunWszystkieClick(); }); });
    // Both grids raise customContextMenuRequested instead of showing a default menu.
    for (QTableView* grid : {SG1, SG2})
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SG1, &QWidget::customContextMenuRequested, this, &TForm_1KTL::SG1_OnContextMenu);
    connect(SG2, &QWidget::customContextMenuRequested, this, &TForm_1KTL::SG2_OnContextMenu);
}

void TForm_1KTL::CreateStatusBar() {
    // The version sits at the left. LabelSB03 takes the remaining width with stretch 1, and the
    // update notice stays hidden at the far right until a check fails.
    LabelSB01 = new QLabel(VersionInfo::VersionText({}, QStringLiteral("FileVersion")), this);
    LabelSB01->setObjectName(QStringLiteral("LabelSB01"));
    LabelSB01->setToolTip(QStringLiteral("Wersja programu"));
    LabelSB01->setAccessibleName(LabelSB01->text());
    LabelSB01->setAccessibleDescription(QStringLiteral("Wersja programu"));
    LabelSB01->setContentsMargins(4, 0, 8, 0);
    LabelSB03 = new QLabel(this);
    LabelSB03->setObjectName(QStringLiteral("LabelSB03"));
    LabelSB03->setContentsMargins(8, 0, 4, 0);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(LabelSB01);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(separator);
    statusBar()->addWidget(LabelSB03, 1);
    LabelAktualizacje = new QLabel(this);
    LabelAktualizacje->setObjectName(QStringLiteral("LabelAktualizacje"));
    LabelAktualizacje->setContentsMargins(8, 0, 4, 0);
    LabelAktualizacje->hide();
    statusBar()->addPermanentWidget(LabelAktualizacje);
    statusBar()->setSizeGripEnabled(true);
    // Filled now, so the label is right before any command has run.
    RefreshGmlLabel();
}

void TForm_1KTL::ConnectDocument() {
    // Both the modified flag and the busy flag change which commands are enabled.
    connect(&m_session.Document(), &ProjectDocument::ZmianyChanged, this,
            &TForm_1KTL::RefreshCommands);
    connect(&m_session.Document(), &ProjectDocument::BusyChanged, this,
            &TForm_1KTL::RefreshCommands);
    // Whichever command reads or makes a document, the hourglass shows while it works.
    connect(&m_session.Document(), &ProjectDocument::BusyChanged, this, [](bool busy) {
        // Override cursors stack, so every true must be matched by a false, or the wait cursor
        // stays.
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

// --- Commands ----------------------------------------------------------------------------

void TForm_1KTL::RunCommand(const std::function<void()>& command) {
    // The refresh follows every command, so the title, the GML label and the enabled states track
    // whatever the command changed.
    ShowingFailure(command);
    RefreshCommands();
}

void TForm_1KTL::Connect(QAction* action, void (TForm_1KTL::*command)()) {
    // A member pointer, so every action's handler is wrapped the same way in RunCommand.
    connect(action, &QAction::triggered, this,
            [this, command] { RunCommand([this, command] { (this->*command)(); }); });
}

void TForm_1KTL::aNowyExecute() {
    BusyCursor busy;
    // A new document from the default GML file of the general settings, which may be empty.
    m_session.Commands().New(m_session.General().DefPlikGML);
    AfterDocumentChanged();
}

void TForm_1KTL::aOtworzExecute() {
    // The view is refreshed only when Open reports that a project was read.
    if (m_session.Commands().Open())
        AfterDocumentChanged();
}

void TForm_1KTL::aZapiszExecute() {
    m_session.Commands().Save();
}

void TForm_1KTL::aZapiszJakoExecute() {
    m_session.Commands().SaveAs();
}

// Must be called before the commands that use these forms run. parametry must not be null, since
// it is used at once; oProgramie is checked where it is used.
void TForm_1KTL::SetForms(TForm_OProgramie* oProgramie, TForm_Parametry* parametry) {
    m_formOProgramie = oProgramie;
    m_formParametry = parametry;
    parametry->SetHelpPage(
        [this] { return m_session.Addresses().HelpPage(QStringLiteral("parametry")); });
}

void TForm_1KTL::SetGenerateForm(TForm_GenerujRTF* generujRTF) {
    m_formGenerujRTF = generujRTF;
    // generujRTF must not be null for the same reason.
    generujRTF->SetHelpPage(
        [this] { return m_session.Addresses().HelpPage(QStringLiteral("generujrtf")); });
    // From the generation window, the options open at their generation page.
    generujRTF->SetOpenOptions([this] { OpenOptionsAt(QStringLiteral("tsGenRTF")); });
}

// The work parameters: true when confirmed with OK; a change marks the document modified.
bool TForm_1KTL::EditParameters() {
    // No form, or Cancel, gives false, so aGenerujRTFExecute does not go on to generation.
    if (!m_formParametry || !m_formParametry->ShowModal(m_session.Document()))
        return false;
    // A change made in the window marks the document modified; OK without a change does not.
    if (m_formParametry->Changed())
        m_session.Document().MarkModified();
    return true;
}

void TForm_1KTL::aPlikGMLExecute() {
    // The dialog starts in the current file's folder and offers its name; with no file yet, no
    // folder is given.
    const QFileInfo current(m_session.Document().PlikGML);
    const QString path = DM().CurrentDialogs().ChooseFile(
        {QStringLiteral("Plik GML"),
         m_session.Document().PlikGML.isEmpty() ? QString() : current.absolutePath(),
         current.fileName(),
         QStringLiteral("Pliki GML|*.gml|Wszystkie pliki|*.*"),
         false,
         {}});
    // Cancelled: the document and the label stay as they were.
    if (path.isEmpty())
        return;
    m_session.Document().PlikGML = path;
    RefreshGmlLabel();
    {
        // A file that is not well-formed ends the command here: the label shows the new
        // file, the reader has none, and the parcels stay as they were.
        BusyCursor busy;
        m_session.Source().OtworzDokumentGML(path, true);
    }
    // Reached only when the reading did not end the command, so a failed file leaves the document
    // unmarked.
    m_session.Document().MarkModified();
    // Offered only while no default is set. The general settings are copied, changed and put back
    // as a whole.
    if (m_session.General().DefPlikGML.isEmpty() &&
        DM().TaskDialog(QStringLiteral("Ustawić wybrany plik GML jako domyślny?"),
                        TaskIcon::Question, tbYes | tbNo, QFileInfo(path).fileName()) == mrYes) {
        GeneralSettings general = m_session.General();
        general.DefPlikGML = m_session.Document().PlikGML;
        m_session.SetGeneral(general);
    }
    // The marks stay as they are, saved or not; only their check follows the new file.
    BusyCursor busy;
    m_session.Document().Parcels().Check();
    // The current row's addressees are listed again from the new file.
    AfterDocumentChanged();
}

void TForm_1KTL::aParametryExecute() {
    EditParameters();
}

void TForm_1KTL::aGenerujRTFExecute() {
    // Generation follows only once the parameters are confirmed with OK.
    if (EditParameters() && m_formGenerujRTF)
        m_formGenerujRTF->ShowModal();
}

void TForm_1KTL::aOProgramieExecute() {
    if (!m_formOProgramie)
        return;
    // The window gets the session's current addresses on every opening.
    m_formOProgramie->SetAddresses(m_session.Addresses());
    m_formOProgramie->ShowModal();
}

void TForm_1KTL::SetOptionForms(TForm_Opcje* opcje, TForm_Aktualizacje* aktualizacje) {
    m_formOpcje = opcje;
    m_formAktualizacje = aktualizacje;
    // A null updates form is allowed; when present, its automatic-check failures reach the status
    // bar.
    if (m_formAktualizacje)
        connect(m_formAktualizacje, &TForm_Aktualizacje::AutomaticCheckFailed, this,
                &TForm_1KTL::ShowUpdateCheckFailure);
}

// At the right of the status bar, apart from the version and the GML file, until the next
// start; the whole message is in the hint and in the log.
void TForm_1KTL::ShowUpdateCheckFailure(const QString& message) {
    LabelAktualizacje->setText(QStringLiteral("Nie udało się sprawdzić aktualizacji"));
    LabelAktualizacje->setToolTip(message);
    LabelAktualizacje->setAccessibleName(LabelAktualizacje->text());
    LabelAktualizacje->setAccessibleDescription(message);
    LabelAktualizacje->show();
}

// The options reach the session on OK; the settings file gets them at once, whatever the
// answer, as it gets every setting.
void TForm_1KTL::aOpcjeExecute() {
    OpenOptionsAt(QString());
}

// The options window at a page (its first for an empty name); every setting is written
// afterwards, whatever the answer.
void TForm_1KTL::OpenOptionsAt(const QString& pageName) {
    if (!m_formOpcje)
        return;
    m_formOpcje->ExecuteAtPage(pageName);
    WriteSettings();
}

void TForm_1KTL::aAktualizacjeExecute() {
    if (m_formAktualizacje)
        m_formAktualizacje->ShowChecking(true);
}

void TForm_1KTL::aInstrukcjaExecute() {
    WebBrowser::Open(m_session.Addresses().HelpPage({}));
}

void TForm_1KTL::aProgramyNaZamowienieExecute() {
    // ReadSettings hides this command when the address is empty.
    WebBrowser::Open(m_session.Addresses().AdresProducenta);
}

// The parcels were marked in the selection window: the list is checked and the addressees of
// the current row are listed at once.
void TForm_1KTL::aDzialkiExecute() {
    if (!m_formDzialki)
        return;
    // Marking happens inside the modal window; afterwards the list is checked again under the
    // hourglass.
    m_formDzialki->ShowModal();
    BusyCursor busy;
    m_session.Document().Parcels().Check();
    AfterDocumentChanged();
}

// The library may have changed in the editor: the pickers offer what the folder holds now,
// and the list is checked again, since a template a parcel names may be gone or renamed.
void TForm_1KTL::aWzoryPismExecute() {
    if (!m_formEdytorWzorow)
        return;
    m_formEdytorWzorow->ShowModal();
    BusyCursor busy;
    // RefreshTemplates runs the library refresh through a RunCommand of its own, nested in this
    // command.
    RefreshTemplates();
    m_session.Document().Parcels().Check();
    AfterDocumentChanged();
}

void TForm_1KTL::popmenuOtworzPopup() {
    // One menu entry per slot, for the current project file, each with its path, visibility,
    // enabled and checked state.
    const std::vector<RecentFiles::MenuEntry> entries =
        m_session.Recent().Menu(m_session.Document().PlikProjektu);
    const QList<QAction*> items = m_actions.RecentEntries();
    // Only as many items as both lists hold are updated; items beyond the entries keep their last
    // state.
    for (int i = 0; i < items.size() && i < int(entries.size()); ++i) {
        items[i]->setText(entries[size_t(i)].path);
        items[i]->setVisible(entries[size_t(i)].visible);
        items[i]->setEnabled(entries[size_t(i)].enabled);
        items[i]->setChecked(entries[size_t(i)].checked);
    }
}

void TForm_1KTL::OpenRecent(const QString& path) {
    BusyCursor busy;
    m_session.Commands().OpenRecent(path);
    AfterDocumentChanged();
}

// --- The grids' context menus ---------------------------------------------------------------

void TForm_1KTL::SG1_OnContextMenu(const QPoint& position) {
    // A right-click on a cell makes it current first, so the menu acts on the clicked row.
    const QModelIndex index = SG1->indexAt(position);
    if (index.isValid())
        SG1->setCurrentIndex(index);
    // A pending listing is done now, before exec blocks, so the right grid shows the addressees of
    // the row the menu acts on.
    if (TimerWczytajWlascicieli->isActive()) {
        TimerWczytajWlascicieli->stop();
        ListAddressees(m_addresseeRow);
    }
    // A row that is not an entry (the blank row of an empty list) disables every item.
    const bool entry = m_session.Document().Parcels().IsEntry(SG1->currentIndex().row());
    pmUsunDzialke->setEnabled(entry);
    pmUsunWszystkie->setEnabled(entry);
    // Kopiuj also needs a selection.
    pmKopiuj->setEnabled(entry && SG1->selectionModel()->hasSelection());
    popmenuSG1->exec(SG1->viewport()->mapToGlobal(position));
}

void TForm_1KTL::SG2_OnContextMenu(const QPoint& position) {
    const QModelIndex index = SG2->indexAt(position);
    if (index.isValid())
        SG2->setCurrentIndex(index);
    pmKopiujSG2->setEnabled(SG2->selectionModel()->hasSelection());
    popmenuSG2->exec(SG2->viewport()->mapToGlobal(position));
}

// The selected cells as text: a tab between the visible cells of a row, a line per row.
void TForm_1KTL::pmKopiujClick(QTableView* grid) {
    // Sorted indexes run row by row and, within a row, by column, so the lines follow the grid's
    // order.
    QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    QStringList lines;
    QStringList cells;
    // Example: cells "a" and "b" in row 0 and "c" in row 1 give "a", a tab, "b", a line break,
    // then "c".
    int row = selected.isEmpty() ? -1 : selected.first().row();
    for (const QModelIndex& index : std::as_const(selected)) {
        if (grid->isColumnHidden(index.column()))
            continue;
        // A new row closes the cells gathered so far into one line.
        if (index.row() != row) {
            lines.append(cells.join(u'\t'));
            cells.clear();
            row = index.row();
        }
        cells.append(index.data().toString());
    }
    if (!cells.isEmpty())
        lines.append(cells.join(u'\t'));
    // An empty selection leaves the clipboard as it was.
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void TForm_1KTL::pmUsunDzialkeClick() {
    const int row = SG1->currentIndex().row();
    if (!m_session.Document().Parcels().IsEntry(row))
        return;
    m_session.Document().Parcels().RemoveAt(row);
    // The next row takes the removed row's place. Removing the last row moves up one: removing row
    // 4 of 5 makes row 3 current.
    MakeRowCurrent(std::min(row, m_session.Document().Parcels().RowCount() - 1));
}

void TForm_1KTL::pmUsunWszystkieClick() {
    if (!m_session.Document().Parcels().IsEntry(SG1->currentIndex().row()))
        return;
    // Anything but OK keeps the list.
    if (DM().TaskDialog(QStringLiteral("Na pewno usunąć wszystkie działki z listy?"),
                        TaskIcon::Question, tbOK | tbCancel) != mrOK)
        return;
    m_session.Document().Parcels().RemoveAll();
    MakeRowCurrent(0);
}

// The row becomes current and its addressees are listed at once.
void TForm_1KTL::MakeRowCurrent(int row) {
    // The Obręb column, the first shown after Lp; AfterDocumentChanged then lists the addressees
    // at once.
    SG1->setCurrentIndex(m_parcelModel->index(row, ParcelGridModel::ColObreb));
    AfterDocumentChanged();
}

// --- The template of an entry ---------------------------------------------------------------

void TForm_1KTL::RefreshTemplates() {
    // Wrapped in its own RunCommand, so it can also be called from handlers that are not
    // themselves commands, such as the template button.
    RunCommand([this] { m_session.Templates().Refresh(); });
}

// The library is read again first, so the picker offers what the folder holds now.
void TForm_1KTL::SG1_OnTemplateButton(const QModelIndex& index) {
    // A row that is not an entry has no template to pick.
    if (!m_session.Document().Parcels().IsEntry(index.row()))
        return;
    SG1->setCurrentIndex(index);
    // Holds the row while the picker is open, so the pick goes to this entry even if the current
    // row changes meanwhile.
    m_pickRow = index.row();
    RefreshTemplates();
    const QRect cell = SG1->visualRect(index);
    // The picker drops down over the cell in screen coordinates and starts at the entry's current
    // template.
    m_templatePicker->DropDown(QRect(SG1->viewport()->mapToGlobal(cell.topLeft()), cell.size()),
                               m_session.Document().Parcels().Entries()[m_pickRow].Wzor);
}

// The document is modified only when the entry gets another template.
void TForm_1KTL::TemplatePickerPicked(const QString& reference) {
    m_session.Document().Parcels().SetTemplateAt(m_pickRow, reference);
}

void TForm_1KTL::TemplatePickerClosedUp() {
    // Reset to -1 on close. The list is then checked again so the remarks and the commands reflect
    // the new template.
    m_pickRow = -1;
    SG1->setFocus();
    RunCommand([this] {
        m_session.Document().Parcels().Check();
        ShowRemarks(SG1->currentIndex().row());
    });
}

// --- Start and close ---------------------------------------------------------------------

// Hints show as tool tips; in the status bar they would hide the version and the GML file.
bool TForm_1KTL::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TForm_1KTL::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show starts up; later shows do nothing more.
    if (!m_shown) {
        m_shown = true;
        OnFirstShow();
    }
}

void TForm_1KTL::OnFirstShow() {
    // Remarks for row 0 come first, then the settings, so the stored placement and column widths
    // are in place before the start timer fires.
    ShowRemarks(0);
    ReadSettings();
    SG1->setFocus();
    RefreshCommands();
    m_startTimer->start();
}

void TForm_1KTL::TimerStartTimer() {
    m_startTimer->stop();
    // The start-up warning shows once, since std::exchange empties it.
    if (!m_startWarning.isEmpty())
        DM().TaskDialog(std::exchange(m_startWarning, QString()), TaskIcon::Warning, tbOK,
                        QStringLiteral("Ustawienia nie zostaną zapisane"));
    RunCommand([this] {
        BusyCursor busy;
        OpenStartDocument();
    });
    // In the background: the start-up document never waits for the maker's server.
    if (m_formAktualizacje)
        m_formAktualizacje->AutomaticCheck();
}

// A GML file on the command line (as a file manager passes it) starts a new project with
// that file chosen: it is the project's data, never the project itself.
void TForm_1KTL::OpenStartDocument() {
    // Only the first argument that names an existing file is used; the rest are ignored.
    for (const QString& argument : std::as_const(m_arguments)) {
        const QFileInfo file(argument);
        if (!file.isFile())
            continue;
        // Case-insensitive, so "a.GML" also starts a new project.
        if (file.suffix().compare(QStringLiteral("gml"), Qt::CaseInsensitive) == 0)
            m_session.Document().New(file.absoluteFilePath());
        else
            m_session.File().Read(file.absoluteFilePath());
        AfterDocumentChanged();
        return;
    }
    // Reached only when no argument names a file; the user hears only about the first argument.
    SayWhyNoArgumentOpens();
    const GeneralSettings& general = m_session.General();
    // With AutoPlik on, the last project is read again if it still exists; otherwise a new project
    // uses the default GML file.
    if (general.AutoPlik && !general.OstatniPlik.isEmpty() &&
        QFileInfo(general.OstatniPlik).isFile()) {
        m_session.File().Read(general.OstatniPlik);
    } else {
        m_session.Document().New(general.DefPlikGML);
    }
    AfterDocumentChanged();
}

// Files named on the command line of which none can be opened (a file manager passes files;
// a typing error or a pipe does not open one): the user hears of the first, and the program
// starts as without them.
void TForm_1KTL::SayWhyNoArgumentOpens() {
    if (m_arguments.isEmpty())
        return;
    const QString& argument = m_arguments.first();
    // An empty reason gives the "not found" text; any other reason is shown after the path.
    const QString special = FileIO::NotRegularFileReason(argument);
    const QString shown = QDir::toNativeSeparators(argument);
    DM().TaskDialog(special.isEmpty() ? QStringLiteral("Nie znaleziono pliku %1.").arg(shown)
                                      : QStringLiteral("%1: %2").arg(shown, special),
                    TaskIcon::Error, tbOK, QStringLiteral("Nie można otworzyć pliku"));
}

void TForm_1KTL::closeEvent(QCloseEvent* event) {
    // goOn starts false, so the window stays open unless AskToSaveChanges returns true.
    bool goOn = false;
    RunCommand([this, &goOn] { goOn = m_session.Commands().AskToSaveChanges(); });
    if (!goOn) {
        event->ignore();
        return;
    }
    RunCommand([this] { CloseDown(); });
    event->accept();
}

void TForm_1KTL::CloseDown() {
    BusyCursor busy;
    // The GML reader is closed first and the settings are written next; the temporary folder is
    // emptied last.
    m_session.Reader().ZamknijDokumentGML();
    WriteSettings();
    EmptyTemporaryFolder();
}

void TForm_1KTL::EmptyTemporaryFolder() {
    QDir folder(m_session.Folders().temp);
    // Files only, hidden and system ones included; subfolders and their contents stay.
    const QStringList files =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : files)
        folder.remove(name);
}

// --- The view of the document --------------------------------------------------------------

void TForm_1KTL::RefreshCommands() {
    setWindowTitle(m_session.Document().Caption());
    RefreshGmlLabel();
    const bool busy = m_session.Document().Busy();
    // While the document is busy every command is disabled and nothing else is refreshed.
    for (QAction* action : m_actions.Commands())
        action->setEnabled(!busy);
    if (busy)
        return;
    // Save needs unsaved changes, and the parcel selection needs an open GML document.
    m_actions.aZapisz->setEnabled(m_session.Document().Zmiany());
    m_actions.aDzialki->setEnabled(m_session.Reader().DokumentOtwarty());
    RefreshGenerateCommand();
}

// A disabled "Generuj" says why in its hint, so that a reason off the screen (a remark in a
// column scrolled away) is still found.
void TForm_1KTL::RefreshGenerateCommand() {
    // An empty reason means letters can be generated.
    const QString reason = m_session.Document().WhyNoLetters();
    const QString hint = reason.isEmpty()
                             ? QStringLiteral("Generuj plik RTF")
                             : QStringLiteral("Generuj plik RTF – niedostępne: %1").arg(reason);
    m_actions.aGenerujRTF->setEnabled(reason.isEmpty());
    m_actions.aGenerujRTF->setToolTip(hint);
    m_actions.aGenerujRTF->setStatusTip(hint);
}

void TForm_1KTL::RefreshGmlLabel() {
    const QString& path = m_session.Document().PlikGML;
    // Red when no file is chosen or the file is missing, dark green when the file exists.
    QColor colour = Qt::red;
    if (path.isEmpty()) {
        LabelSB03->setText(QStringLiteral("Nie wybrano pliku GML"));
        LabelSB03->setToolTip({});
    } else {
        const bool exists = QFileInfo(path).isFile();
        LabelSB03->setText(QDir::toNativeSeparators(path));
        LabelSB03->setToolTip(exists ? QStringLiteral("Źródłowy plik GML")
                                     : QStringLiteral("Brak źródłowego pliku GML"));
        colour = exists ? QColor(Qt::darkGreen) : QColor(Qt::red);
    }
    QPalette palette = LabelSB03->palette();
    palette.setColor(QPalette::WindowText, colour);
    LabelSB03->setPalette(palette);
    LabelSB03->setAccessibleName(LabelSB03->text());
    LabelSB03->setAccessibleDescription(QStringLiteral("Plik GML"));
}

void TForm_1KTL::ShowRemarks(int row) {
    const ParcelList& parcels = m_session.Document().Parcels();
    QPalette palette = Label01->palette();
    // A row that is not an entry gives an empty label, and the palette is put back unchanged.
    if (!parcels.IsEntry(row)) {
        DialogKit::ShowValue(Label01, {});
    } else if (const QString& uwagi = parcels.Entries()[row].Uwagi; uwagi.isEmpty()) {
        DialogKit::ShowValue(Label01, QStringLiteral("OK"));
        palette.setColor(QPalette::WindowText, Qt::darkGreen);
    } else {
        DialogKit::ShowValue(Label01, ParcelGridModel::RemarksAsLines(uwagi));
        palette.setColor(QPalette::WindowText, kRemarksColour);
    }
    Label01->setPalette(palette);
}

void TForm_1KTL::SG1_OnCurrentRowChanged(int row) {
    // Cleared at once, so the right grid never shows another row's addressees while the timer
    // runs.
    m_addresseeModel->Clear();
    m_addresseeRow = row;
    // Restarts the 500 ms wait if a wait is already running.
    TimerWczytajWlascicieli->start();
    ShowRemarks(row);
}

void TForm_1KTL::TimerWczytajWlascicieliTimer() {
    TimerWczytajWlascicieli->stop();
    RunCommand([this] {
        BusyCursor busy;
        ListAddressees(m_addresseeRow);
    });
}

void TForm_1KTL::ListAddressees(int row) {
    m_addresseeModel->Clear();
    const ParcelList& parcels = m_session.Document().Parcels();
    // Nothing is listed for a row that is not an entry, for an entry without an Id, or while no
    // GML document is open.
    if (!parcels.IsEntry(row) || parcels.Entries()[row].Id.isEmpty() ||
        !m_session.Reader().DokumentOtwarty())
        return;
    TWlascList list;
    m_session.Reader().WczytajWlascicieli(list, parcels.Entries()[row].Id);
    m_addresseeModel->SetAddressees(list);
}

// After a new document or a reading: the first row is current and its addressees are listed
// at once, without waiting for the timer.
void TForm_1KTL::AfterDocumentChanged() {
    // No current row (-1) counts as row 0.
    const int row = std::max(SG1->currentIndex().row(), 0);
    // Stopping the timer prevents a second, delayed listing of the same row.
    TimerWczytajWlascicieli->stop();
    m_addresseeRow = row;
    ShowRemarks(row);
    ListAddressees(row);
}

void TForm_1KTL::FollowFocus() {
    const QWidget* focused = QApplication::focusWidget();
    // Only the grid that has the focus shows its panel as active; focus on any other widget, the
    // remarks label included, makes both inactive.
    for (auto [panel, grid] : {std::pair{m_parcelPanel, SG1}, std::pair{m_addresseePanel, SG2}}) {
        const bool active = focused == grid;
        panel->SetActive(active);
        GridLook::SetSelectionColour(grid, active);
    }
}

// --- Settings ------------------------------------------------------------------------------

void TForm_1KTL::ReadSettings() {
    // The placement is read first, then the general settings, then the pane sizes and column
    // widths, then the other sections in turn.
    WindowSettings::ReadPlacement(*this, m_session.Settings(), kMainSection);
    m_session.ReadGeneral();
    WindowSettings::ReadSecondPane(*m_mainSplitter, m_session.Settings(), kMainSection,
                                   QStringLiteral("PanelPrawySzer"));
    WindowSettings::ReadSecondPane(*m_rightSplitter, m_session.Settings(), kMainSection,
                                   QStringLiteral("PanelUwagiWys"));
    WindowSettings::ReadColumns(*SG1, kParcelColumns, m_session.Settings(), kMainSection);
    WindowSettings::ReadColumns(*SG2, kAddresseeColumns, m_session.Settings(), kMainSection);
    m_session.ReadRecent();
    m_session.ReadZmianaDanych();
    if (m_formDzialki)
        m_formDzialki->ReadSettings(m_session.Settings());
    m_session.ReadGenerate();
    m_session.ReadAddresses();
    // The maker's page is a command only where the installation names one.
    m_actions.aProgramyNaZamowienie->setVisible(!m_session.Addresses().AdresProducenta.isEmpty());
    m_session.ReadUpdate();
    if (m_formGenerujRTF)
        m_formGenerujRTF->ReadSettings(m_session.Settings());
    if (m_formEdytorWzorow)
        m_formEdytorWzorow->ReadSettings(m_session.Settings());
}

void TForm_1KTL::WriteSettings() {
    // Every write below goes into one batch, which is committed at the end.
    IniFile::BatchUpdate batch(m_session.Settings());
    WindowSettings::WritePlacement(*this, m_session.Settings(), kMainSection);
    GeneralSettings general = m_session.General();
    // The current project becomes the last file for AutoPlik, even when it is empty; the next
    // start then makes a new project.
    general.OstatniPlik = m_session.Document().PlikProjektu;
    m_session.SetGeneral(general);
    m_session.WriteGeneral();
    WindowSettings::WriteSecondPane(*m_mainSplitter, m_session.Settings(), kMainSection,
                                    QStringLiteral("PanelPrawySzer"));
    WindowSettings::WriteSecondPane(*m_rightSplitter, m_session.Settings(), kMainSection,
                                    QStringLiteral("PanelUwagiWys"));
    WindowSettings::WriteColumns(*SG1, kParcelColumns, m_session.Settings(), kMainSection);
    WindowSettings::WriteColumns(*SG2, kAddresseeColumns, m_session.Settings(), kMainSection);
    m_session.WriteRecent();
    m_session.WriteZmianaDanych();
    if (m_formDzialki)
        m_formDzialki->WriteSettings(m_session.Settings());
    m_session.WriteGenerate();
    m_session.WriteUpdate();
    if (m_formGenerujRTF)
        m_formGenerujRTF->WriteSettings(m_session.Settings());
    if (m_formEdytorWzorow)
        m_formEdytorWzorow->WriteSettings(m_session.Settings());
    batch.Commit();
}
