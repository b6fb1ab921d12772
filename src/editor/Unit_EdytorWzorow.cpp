/*
 * Runs the template editor window: the library tree and the open template's text side by side in a
 * splitter, with the tool bar above and the status bar below. A selection in the tree opens that
 * file into the shared TemplateDocument or closes it. The tree, the editing layer and the
 * paragraph dialogs reach back into the window through callbacks set once in ConnectParts. Every
 * show resets the window, and the tree width and zoom go to and from the settings. A file watcher
 * and the recorded disk state separate the window's own saves from other programs' changes, which
 * are asked about only while the window is active.
 */
#include "editor/Unit_EdytorWzorow.h"

#include "core/AppSession.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateEditorArea.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/TemplateRulerLink.h"
#include "editor/TemplateStatusBar.h"
#include "editor/TemplateTextEdit.h"
#include "editor/TemplateToolBar.h"
#include "editor/Unit_Akapit.h"
#include "editor/Unit_FrmParagraf.h"
#include "editor/Unit_Numerowanie.h"
#include "richtext/RichTextExport.h"
#include "services/Dialogs.h"
#include "services/Guarded.h"
#include "services/IniFile.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"
#include "widgets/AppIcons.h"
#include "widgets/WebBrowser.h"
#include "widgets/WindowSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("TForm_EdytorWzorow");
constexpr int kTreeWidth = 273;
constexpr int kTreeMinimumWidth = 100;

QString OutsideChangeQuestion() {
    return QStringLiteral(
        "Po zmianie treści dokumentu w edytorze zewnętrznym - przeładuj drzewko plików.");
}

} // namespace

TForm_EdytorWzorow::TForm_EdytorWzorow(AppSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_treeWidth(kTreeWidth) {
    setObjectName(QStringLiteral("TForm_EdytorWzorow"));
    setWindowIcon(AppIcons::Icon(QStringLiteral("template")));
    // The system menu and the close button only: the window is a modal tool.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // BuildLayout must run before ConnectParts, since the connections need the widgets it creates.
    BuildLayout();
    ConnectParts();
    resize(1052, 612);
    // Nothing is open yet, so the caption is the one for an empty document.
    RefreshCaption();
}

TForm_EdytorWzorow::~TForm_EdytorWzorow() = default;

// --- Building the window -----------------------------------------------------------------

void TForm_EdytorWzorow::BuildLayout() {
    m_library = new TemplateLibraryPanel(m_session.Templates(), this);
    // RE1 and m_editing work on the m_document member, which is already built when the constructor
    // body runs.
    RE1 = new TemplateTextEdit(m_document, this);
    m_editing = new TemplateEditing(m_document, *RE1, this);
    m_toolBar = new TemplateToolBar(*m_editing, this);
    HTMLStatusBar1 = new TemplateStatusBar(*RE1, this);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(4);
    // Neither pane can be dragged down to nothing; the tree also stops at kTreeMinimumWidth.
    m_splitter->setChildrenCollapsible(false);
    m_library->setMinimumWidth(kTreeMinimumWidth);
    m_splitter->addWidget(m_library);
    auto* editorArea = new TemplateEditorArea(*RE1, this);
    m_ruler = &editorArea->Ruler();
    new TemplateRulerLink(*m_editing, *m_ruler, this);
    m_splitter->addWidget(editorArea);
    // Extra width from resizing the window goes to the editor pane, so the tree keeps its width.
    m_splitter->setStretchFactor(1, 1);
    // A first share-out at the starting width of 1052: 273 for the tree and 779 for the editor;
    // ApplyTreeWidth corrects it once the window is laid out.
    m_splitter->setSizes({kTreeWidth, 1052 - kTreeWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(HTMLStatusBar1);

    m_watcher = new QFileSystemWatcher(this);
    // Each drag of the handle updates m_treeWidth, which WriteSettings stores.
    connect(m_splitter, &QSplitter::splitterMoved, this, &TForm_EdytorWzorow::RememberTreeWidth);
}

void TForm_EdytorWzorow::ConnectParts() {
    // The panel calls these before it changes what is shown, so the unsaved-changes question and
    // the empty-template bytes come from this window.
    m_library->SetLeaveQuestion([this] { return MayLeaveDocument(); });
    m_library->SetModifiedQuery([this] { return m_document.IsModified(); });
    m_library->SetEmptyTemplateBytes([this] { return EmptyTemplateBytes(); });
    m_library->SetCloseDocument([this] { CloseDocument(); });
    connect(m_library, &TemplateLibraryPanel::SelectionMoved, this,
            &TForm_EdytorWzorow::TV1_SelectionMoved);
    connect(m_library, &TemplateLibraryPanel::PathChanged, this,
            &TForm_EdytorWzorow::TV1_PathChanged);
    connect(m_library, &TemplateLibraryPanel::CommandStatesChanged, m_editing,
            &TemplateEditing::RefreshCommandStates);

    connect(m_editing, &TemplateEditing::SaveRequested, this, &TForm_EdytorWzorow::aZapiszExecute);
    m_editing->SetHelpOpener([this] { aInstrukcjaExecute(); });
    // One dialog of each kind is created and reused on every call from the editing layer.
    m_akapit = new TForm_Akapit(this);
    m_numerowanie = new TForm_Numerowanie(this);
    m_editing->SetParagraphDialog([this](const ParagraphValues& v) { return m_akapit->Run(v); });
    m_editing->SetNumberingDialog(
        [this](const NumberingValues& v) { return m_numerowanie->Run(v); });

    // A save or an edit flips the modified state, which changes the caption and the enabled
    // commands.
    connect(&m_document, &TemplateDocument::ModifiedChanged, this, [this] {
        RefreshCaption();
        m_editing->RefreshCommandStates();
    });
    connect(&m_document, &TemplateDocument::Opened, this, &TForm_EdytorWzorow::RefreshCaption);
    connect(&m_document, &TemplateDocument::Closed, this, &TForm_EdytorWzorow::RefreshCaption);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
            &TForm_EdytorWzorow::OpenTemplateChangedOnDisk);
}

// --- Show and close ----------------------------------------------------------------------

int TForm_EdytorWzorow::ShowModal() {
    return exec();
}

void TForm_EdytorWzorow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore after minimizing;
    // only the show the program asks for resets the window.
    if (!event->spontaneous())
        PrepareForShow();
}

// Every show starts with nothing open and the library read again, so files changed outside
// the program since the last time are what the tree shows.
void TForm_EdytorWzorow::PrepareForShow() {
    ApplyTreeWidth();
    // The ruler is bound on each show because hideEvent releases it.
    m_ruler->Bind(*RE1, TemplateTextEdit::kInset);
    CloseDocument();
    m_editing->RefillContextFieldMenu();
    m_library->Tree()->setFocus();
    m_library->Reload();
    RefreshAll();
}

void TForm_EdytorWzorow::hideEvent(QHideEvent* event) {
    // This runs before the base class hides the window, while the splitter still reports the sizes
    // it was laid out with.
    RememberTreeWidth();
    if (!event->spontaneous())
        m_ruler->Release();
    QDialog::hideEvent(event);
}

void TForm_EdytorWzorow::reject() {
    // Escape and the cancel path come here: a cancelled question keeps the window open.
    if (!MayLeaveDocument())
        return;
    CloseDocument();
    QDialog::reject();
}

void TForm_EdytorWzorow::closeEvent(QCloseEvent* event) {
    if (!MayLeaveDocument()) {
        event->ignore();
        return;
    }
    CloseDocument();
    QDialog::closeEvent(event);
}

void TForm_EdytorWzorow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_outsideChangePending)
        QTimer::singleShot(0, this, &TForm_EdytorWzorow::CheckOutsideChange);
}

// --- Settings ----------------------------------------------------------------------------

void TForm_EdytorWzorow::ReadSettings(const IniFile& settings) {
    WindowSettings::ReadPlacement(*this, settings, kSection);
    // The stored width is raised to at least the minimum: a stored 40 gives 100. With no stored
    // value the current width is kept.
    m_treeWidth = qMax(kTreeMinimumWidth,
                       settings.ReadInteger(kSection, QStringLiteral("DrzewkoSzer"), TreeWidth()));
    // While hidden the width waits in m_treeWidth until PrepareForShow applies it.
    if (isVisible())
        ApplyTreeWidth();
    m_library->SetShowsLines(
        settings.ReadBool(kSection, QStringLiteral("ShowLines"), m_library->ShowsLines()));
    RE1->SetZoom(settings.ReadInteger(kSection, QStringLiteral("Zoom"), 100));
}

void TForm_EdytorWzorow::WriteSettings(IniFile& settings) const {
    WindowSettings::WritePlacement(*this, settings, kSection);
    settings.WriteInteger(kSection, QStringLiteral("DrzewkoSzer"), TreeWidth());
    settings.WriteBool(kSection, QStringLiteral("ShowLines"), m_library->ShowsLines());
    settings.WriteInteger(kSection, QStringLiteral("Zoom"), RE1->Zoom());
}

// The splitter shares out a width it was given before the window had its size as it likes:
// the tree's width is applied once the window is laid out.
void TForm_EdytorWzorow::ApplyTreeWidth() {
    if (layout())
        layout()->activate();
    // Example: a splitter 1000 wide with a handle 4 wide leaves 996, so a tree of 273 gives sizes
    // {273, 723}. qMax keeps the editor pane at 1 or more when the tree is wider than the total.
    const int total = m_splitter->width() - m_splitter->handleWidth();
    m_splitter->setSizes({m_treeWidth, qMax(1, total - m_treeWidth)});
}

// A splitter reports the sizes it was laid out with only while it is shown: the width is
// taken from it when the user moves it and when the window hides.
int TForm_EdytorWzorow::TreeWidth() const {
    return m_treeWidth;
}

void TForm_EdytorWzorow::RememberTreeWidth() {
    // A width of 0 from a splitter that has not been laid out yet would overwrite the remembered
    // width, so it is skipped.
    if (m_splitter->isVisible() && m_splitter->sizes().value(0) > 0)
        m_treeWidth = m_splitter->sizes().value(0);
}

// --- The document ------------------------------------------------------------------------

bool TForm_EdytorWzorow::MayLeaveDocument() {
    if (!m_document.IsModified())
        return true;
    const int answer =
        DM().TaskDialog(QStringLiteral("Czy zapisać zmiany w pliku?"), TaskIcon::Question,
                        tbYes | tbNo | tbCancel, m_document.RelativePath(TemplatesFolder()));
    switch (answer) {
    case mrYes:
        // A failed save returns false, so the operation that asked stops and the edits stay in the
        // editor.
        return SaveDocument();
    case mrNo:
        return true;
    default:
        return false;
    }
}

bool TForm_EdytorWzorow::SaveDocument() {
    const bool saved = ShowingFailure([this] { m_document.Save(); });
    // The file's new date and size are recorded, so the watcher signal this save causes is
    // recognised as the window's own.
    if (saved)
        RememberDiskState();
    // These run after a failed save as well, since the document's state may have changed either
    // way.
    RefreshCaption();
    m_editing->RefreshCommandStates();
    return saved;
}

void TForm_EdytorWzorow::aZapiszExecute() {
    SaveDocument();
}

void TForm_EdytorWzorow::aInstrukcjaExecute() {
    WebBrowser::Open(m_session.Addresses().HelpPage(QStringLiteral("edytor-wzorow")));
}

void TForm_EdytorWzorow::OpenDocument(const QString& path) {
    GuardedRun(Loc::UEW_WP_1266, [&] { m_document.Open(path); });
    // Comparing the path afterwards shows whether the open succeeded; after a failed open nothing
    // else is done.
    if (m_document.Path() == path) {
        m_editing->DocumentOpened();
        WatchOpenTemplate();
    }
}

void TForm_EdytorWzorow::CloseDocument() {
    m_document.Close();
    WatchOpenTemplate();
}

void TForm_EdytorWzorow::TV1_SelectionMoved(const QString& path) {
    // An empty path or a folder item closes the document, so the text shown always belongs to the
    // selected item.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        OpenDocument(path);
    else
        CloseDocument();
    RefreshAll();
}

// A rename or move of the open template, or of a folder above it, takes the document along.
void TForm_EdytorWzorow::TV1_PathChanged(const QString& oldPath, const QString& newPath) {
    const QString open = m_document.Path();
    if (open.isEmpty())
        return;
    if (open == oldPath)
        m_document.SetPath(newPath);
    else if (open.startsWith(oldPath + QLatin1Char('/')))
        m_document.SetPath(newPath + open.mid(oldPath.size()));
    else
        return;
    // The watcher must follow the new path, or changes to the renamed file would go unseen.
    WatchOpenTemplate();
    RefreshCaption();
}

// The empty template that "Nowy plik" writes: an empty text in the editor's base font.
QByteArray TForm_EdytorWzorow::EmptyTemplateBytes() const {
    QTextDocument empty;
    empty.setDefaultFont(RE1->font());
    return RichTextExport::Write(empty);
}

// --- Changes made on disk by other programs ----------------------------------------------

void TForm_EdytorWzorow::RememberDiskState() {
    const QFileInfo file(m_document.Path());
    m_diskExisted = file.exists();
    // A missing file is recorded as a null date and a size of -1.
    m_diskModified = m_diskExisted ? file.lastModified() : QDateTime();
    m_diskSize = m_diskExisted ? file.size() : -1;
    // Recording the disk state also clears any pending question about an earlier change.
    m_outsideChangePending = false;
}

void TForm_EdytorWzorow::WatchOpenTemplate() {
    const QStringList watched = m_watcher->files();
    // At most the open template is watched: every earlier path is dropped and, when nothing is
    // open, the watcher is left empty.
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (m_document.IsOpen())
        m_watcher->addPath(m_document.Path());
    RememberDiskState();
}

// The save here replaces the file by a rename, which the watcher reports too: only a file
// that differs from what was last read or written here is someone else's change. A replaced
// file leaves the watch list, so it is watched again.
void TForm_EdytorWzorow::OpenTemplateChangedOnDisk() {
    if (!m_document.IsOpen())
        return;
    if (!m_watcher->files().contains(m_document.Path()) && QFileInfo::exists(m_document.Path()))
        m_watcher->addPath(m_document.Path());
    const QFileInfo file(m_document.Path());
    // Example: the file still exists with the same date and size as recorded, so the signal came
    // from this window's own save and is ignored; a deleted file differs in existence and counts
    // as a change.
    const bool same =
        file.exists() == m_diskExisted &&
        (!m_diskExisted || (file.lastModified() == m_diskModified && file.size() == m_diskSize));
    if (same)
        return;
    m_outsideChangePending = true;
    // An inactive window keeps the change pending, and changeEvent asks once the window is
    // activated.
    if (isActiveWindow())
        QTimer::singleShot(0, this, &TForm_EdytorWzorow::CheckOutsideChange);
}

// The question the external editor command asks, so that the answer is the same wherever the
// change came from: reloading re-reads the tree (asking about unsaved changes) and opens the
// file again.
void TForm_EdytorWzorow::CheckOutsideChange() {
    // The flag stops a second question while the first dialog is open, since its event loop can
    // deliver more activations and watcher signals.
    if (!m_outsideChangePending || m_askingAboutOutsideChange || !m_document.IsOpen())
        return;
    m_askingAboutOutsideChange = true;
    // The relative path is taken while the document is still open, because it is used again after
    // CloseDocument to choose the file in the reloaded tree.
    const QString reference = m_document.RelativePath(TemplatesFolder());
    RememberDiskState(); // asked once per change
    const int answer = DM().TaskDialog(OutsideChangeQuestion(), TaskIcon::Information, tbCancel,
                                       reference, {}, QStringLiteral("Przeładuj"));
    m_askingAboutOutsideChange = false;
    // Only the mrCustomFirst answer reloads; MayLeaveDocument can still stop it so that unsaved
    // edits are not dropped.
    if (answer != mrCustomFirst || !MayLeaveDocument())
        return;
    CloseDocument();
    m_library->Reload();
    m_library->ChoosePath(reference);
    RefreshAll();
}

QString TForm_EdytorWzorow::TemplatesFolder() const {
    return m_session.Folders().templates;
}

// --- Refreshes ---------------------------------------------------------------------------

void TForm_EdytorWzorow::RefreshCaption() {
    setWindowTitle(m_document.Caption(TemplatesFolder()));
}

void TForm_EdytorWzorow::RefreshAll() {
    // Used after the document shown has changed, when the caption, both command sets and the
    // formatting controls may all be out of date.
    RefreshCaption();
    m_library->RefreshCommandStates();
    m_editing->RefreshCommandStates();
    m_editing->RefreshFormattingControls();
}
