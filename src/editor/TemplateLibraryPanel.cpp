/*
 * Builds the template library's side panel: a caption header over a sorted tree of the library
 * model, with commands and menus that create, rename, clone, delete, copy and move library files
 * and folders. A command works through m_files, then Relist notes the open folders, refreshes the
 * model under m_relisting, reopens them and selects a path with m_selectingItself set, so the
 * selection gate and TV1_OnSelectionChanged stand aside. The window's answers come from optional
 * callbacks, each with a fallback when unset. A rename runs in two steps: the delegate hands over
 * the typed text, and the rename happens once the editor has closed.
 */
#include "editor/TemplateLibraryPanel.h"

#include "core/TemplateLibraryModel.h"
#include "editor/TemplateNameRules.h"
#include "editor/TemplateTreeDelegate.h"
#include "editor/TemplateTreeSelectionModel.h"
#include "editor/TemplateTreeSortModel.h"
#include "editor/TemplateTreeView.h"
#include "services/Guarded.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"
#include "widgets/AppIcons.h"
#include "widgets/CaptionPanel.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <exception>

namespace {
// Given to the caption panel as its caption height.
constexpr int kHeaderHeight = 25;
// The content of an empty RTF document, for a panel that is not told what a new file holds.
const QByteArray kEmptyRtf = QByteArrayLiteral("{\\rtf1\\ansi\\deff0\n\\par\n}");

// Library paths use backslashes, and an empty folder means the library root: Join("", "a.rtf") is
// "a.rtf", Join("X", "a.rtf") is "X\a.rtf".
QString Join(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'\\' + name;
}

// Whether the path is the folder itself or lies below it.
bool IsAtOrBelow(const QString& path, const QString& folder) {
    // The separator is appended so that a sibling sharing a prefix does not match: "Ab\x" lies
    // below "Ab", but "Abc" does not.
    return path == folder || path.startsWith(folder + u'\\');
}
} // namespace

TemplateLibraryPanel::TemplateLibraryPanel(TemplateLibraryModel& library, QWidget* parent)
    : QWidget(parent), m_library(library), m_files(library.Folder()) {
    setObjectName(QStringLiteral("TemplateLibraryPanel"));
    setAccessibleName(QStringLiteral("Wzory"));
    // Actions come first because the menus and the caption buttons add them; the tree comes before
    // the header because the caption panel is built around TV1.
    CreateActions();
    CreateMenus();
    CreateTree();
    CreateHeader();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    // The caption shows as active while focus is in the tree or any widget inside it; focus
    // elsewhere, or on nothing, shows it inactive.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        m_panel->SetActive(now && (now == TV1 || TV1->isAncestorOf(now)));
    });
    // Nothing is selected yet, so rename, clone, delete and the external editor start disabled.
    RefreshCommandStates();
}

// --- Building the panel ------------------------------------------------------------------

QAction* TemplateLibraryPanel::MakeAction(const char* name, const QString& caption,
                                          const char* icon, bool hinted) {
    // Parenting each action to the panel is what lets Action find it by objectName through
    // findChild.
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", QStringLiteral("Drzewko"));
    if (icon)
        action->setIcon(AppIcons::Icon(QString::fromLatin1(icon)));
    // A hint is the caption itself; without one, a tool button would show the caption anyway,
    // so "no hint" is an empty status tip and a tool tip of nothing but the caption.
    action->setStatusTip(hinted ? caption : QString());
    action->setToolTip(hinted ? caption : QString());
    addAction(action);
    return action;
}

void TemplateLibraryPanel::CreateActions() {
    aNowyPlik = MakeAction("aNowyPlik", QStringLiteral("Nowy plik..."), "file", true);
    aNowyFolder = MakeAction("aNowyFolder", QStringLiteral("Nowy folder..."), "folder", true);
    aZmienNazwe = MakeAction("aZmienNazwe", QStringLiteral("Zmień nazwę..."), nullptr, true);
    aKlonuj = MakeAction("aKlonuj", QStringLiteral("Klonuj..."), nullptr, true);
    aUsun = MakeAction("aUsun", QStringLiteral("Usuń..."), nullptr, true);
    aEksploruj = MakeAction("aEksploruj", QStringLiteral("Eksploruj"), "opened_folder", false);
    aOtworzWord = MakeAction("aOtworzWord", QStringLiteral("Otwórz w edytorze zewnętrznym"),
                             "document", true);
    aOdswiez = MakeAction("aOdswiez", QStringLiteral("Odśwież"), "synchronize", true);
    connect(aNowyPlik, &QAction::triggered, this, &TemplateLibraryPanel::aNowyPlikExecute);
    connect(aNowyFolder, &QAction::triggered, this, &TemplateLibraryPanel::aNowyFolderExecute);
    connect(aZmienNazwe, &QAction::triggered, this, &TemplateLibraryPanel::aZmienNazweExecute);
    connect(aKlonuj, &QAction::triggered, this, &TemplateLibraryPanel::aKlonujExecute);
    connect(aUsun, &QAction::triggered, this, &TemplateLibraryPanel::aUsunExecute);
    connect(aEksploruj, &QAction::triggered, this, &TemplateLibraryPanel::aEksplorujExecute);
    connect(aOtworzWord, &QAction::triggered, this, &TemplateLibraryPanel::aOtworzWordExecute);
    connect(aOdswiez, &QAction::triggered, this, &TemplateLibraryPanel::aOdswiezExecute);
}

void TemplateLibraryPanel::CreateMenus() {
    popmenuTV1 = new QMenu(this);
    popmenuTV1->setObjectName(QStringLiteral("popmenuTV1"));
    popmenuTV1->setAccessibleName(QStringLiteral("Wzory"));
    popmenuTV1->addActions({aNowyPlik, aNowyFolder});
    popmenuTV1->addSeparator();
    popmenuTV1->addActions({aZmienNazwe, aKlonuj, aUsun});
    popmenuTV1->addSeparator();
    popmenuTV1->addActions({aEksploruj, aOtworzWord});
    popmenuTV1->addSeparator();
    popmenuTV1->addAction(aOdswiez);
    // The check item is made directly on the menu, not through MakeAction; its check is read from
    // the tree each time the menu is about to show.
    pmPokazLinie = popmenuTV1->addAction(QStringLiteral("Pokaż linie"));
    pmPokazLinie->setObjectName(QStringLiteral("pmPokazLinie"));
    pmPokazLinie->setCheckable(true);
    connect(popmenuTV1, &QMenu::aboutToShow, this, &TemplateLibraryPanel::popmenuTV1Popup);
    connect(pmPokazLinie, &QAction::triggered, this, &TemplateLibraryPanel::pmPokazLinieClick);

    popmenuDragAndDrop = new QMenu(this);
    popmenuDragAndDrop->setObjectName(QStringLiteral("popmenuDragAndDrop"));
    popmenuDragAndDrop->setAccessibleName(QStringLiteral("Kopiuj lub przenieś"));
    pmKopiujDAD = popmenuDragAndDrop->addAction(QStringLiteral("Kopiuj"));
    pmKopiujDAD->setObjectName(QStringLiteral("pmKopiujDAD"));
    pmPrzeniesDAD = popmenuDragAndDrop->addAction(QStringLiteral("Przenieś"));
    pmPrzeniesDAD->setObjectName(QStringLiteral("pmPrzeniesDAD"));
    connect(pmKopiujDAD, &QAction::triggered, this, &TemplateLibraryPanel::pmKopiujDADClick);
    connect(pmPrzeniesDAD, &QAction::triggered, this, &TemplateLibraryPanel::pmPrzeniesDADClick);
}

void TemplateLibraryPanel::CreateTree() {
    // The sort model sits between the library model and the view, so every index the panel
    // handles, including those of IndexOfPath, RelativePathOf and SelectedIndex, is an index of
    // the sorted model.
    m_sorted = new TemplateTreeSortModel(this);
    m_sorted->setSourceModel(&m_library);
    TV1 = new TemplateTreeView(this);
    TV1->setObjectName(QStringLiteral("TV1"));
    m_delegate = new TemplateTreeDelegate(TV1);
    TV1->setItemDelegate(m_delegate);
    TV1->setModel(m_sorted);
    m_selection = new TemplateTreeSelectionModel(m_sorted, TV1);
    TV1->setSelectionModel(m_selection);
    // Changes the panel makes itself pass without a question; any other change of selection must
    // get past the unsaved-changes question first.
    m_selection->SetGate([this] { return m_selectingItself || MayLeave(); });
    TV1->SetDropRule([this](const QModelIndex& target) { return CanDropOn(target); });

    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            &TemplateLibraryPanel::TV1_OnSelectionChanged);
    // The reset pair keeps open folders and the selection across listings that the panel did not
    // start; the panel's own listings skip these slots through m_relisting.
    connect(m_sorted, &QAbstractItemModel::modelAboutToBeReset, this,
            &TemplateLibraryPanel::RememberBeforeReset);
    connect(m_sorted, &QAbstractItemModel::modelReset, this,
            &TemplateLibraryPanel::RestoreAfterReset);
    connect(TV1, &TemplateTreeView::RightPressed, this, &TemplateLibraryPanel::TV1_OnRightPress);
    connect(TV1, &TemplateTreeView::MenuKeyPressed, this, &TemplateLibraryPanel::TV1_OnMenuKey);
    connect(TV1, &TemplateTreeView::Dropped, this, &TemplateLibraryPanel::DropOn);
    connect(m_delegate, &TemplateTreeDelegate::RenameTyped, this,
            &TemplateLibraryPanel::TV1_OnRenameTyped);
    // The view closes its editor on the same signal first; the rename runs once it is gone.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            &TemplateLibraryPanel::TV1_OnEditorClosed);
}

void TemplateLibraryPanel::CreateHeader() {
    m_panel = new CaptionPanel(QStringLiteral("Wzory"), TV1, this);
    m_panel->setObjectName(QStringLiteral("panelWzory"));
    m_panel->setAccessibleName(QStringLiteral("Wzory"));
    m_panel->SetCaptionHeight(kHeaderHeight);
    m_panel->AddCaptionButton(aNowyPlik, QStringLiteral("btnNowyPlik"));
    m_panel->AddCaptionButton(aNowyFolder, QStringLiteral("btnNowyFolder"));
    m_panel->AddCaptionButton(aOdswiez, QStringLiteral("btnOdswiez"));
}

// --- What the window asks ----------------------------------------------------------------

QTreeView* TemplateLibraryPanel::Tree() {
    return TV1;
}

// findChild searches recursively, so the menu items, which are children of the menus, are found as
// well as the panel's own actions.
QAction* TemplateLibraryPanel::Action(const QString& objectName) {
    return findChild<QAction*>(objectName);
}

QMenu* TemplateLibraryPanel::TreeMenu() {
    return popmenuTV1;
}

QMenu* TemplateLibraryPanel::DropMenu() {
    return popmenuDragAndDrop;
}

QString TemplateLibraryPanel::SelectedPath() const {
    return AbsoluteOrEmpty(SelectedRelativePath());
}

QString TemplateLibraryPanel::SelectedRelativePath() const {
    return RelativePathOf(SelectedIndex());
}

bool TemplateLibraryPanel::SelectPath(const QString& relativePath) {
    // An unknown path clears the selection, so false also means that nothing is selected now.
    SelectItself(relativePath, Notice::Silent);
    return SelectedIndex().isValid();
}

bool TemplateLibraryPanel::ChoosePath(const QString& relativePath) {
    const QModelIndex index = IndexOfPath(relativePath);
    if (!index.isValid())
        return false;
    SelectByUser(index);
    // Compared afterwards because the selection gate may refuse the move.
    return SelectedIndex() == index;
}

QModelIndex TemplateLibraryPanel::IndexOfPath(const QString& relativePath) const {
    // An empty path gives an invalid index, not the root.
    if (relativePath.isEmpty())
        return {};
    QModelIndex found;
    // Walks one name per level from the root, taking the first row whose display text equals the
    // name exactly: "A\b.rtf" finds "A" among the root rows, then "b.rtf" among A's rows.
    for (const QString& name : relativePath.split(u'\\')) {
        const int rows = m_sorted->rowCount(found);
        QModelIndex child;
        for (int row = 0; row < rows && !child.isValid(); ++row) {
            const QModelIndex candidate = m_sorted->index(row, 0, found);
            if (candidate.data(Qt::DisplayRole).toString() == name)
                child = candidate;
        }
        if (!child.isValid())
            return {};
        found = child;
    }
    return found;
}

QString TemplateLibraryPanel::RelativePathOf(const QModelIndex& index) const {
    // The reverse of IndexOfPath: display texts from the index up to the root, joined with
    // backslashes; an invalid index gives an empty string.
    QStringList names;
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        names.prepend(at.data(Qt::DisplayRole).toString());
    return names.join(u'\\');
}

bool TemplateLibraryPanel::ShowsLines() const {
    return TV1->ShowsLines();
}

void TemplateLibraryPanel::SetShowsLines(bool shows) {
    TV1->SetShowsLines(shows);
}

void TemplateLibraryPanel::Reload() {
    // The selection is cleared silently before the document is closed, so no selection notice can
    // reopen what is about to close; the listing then selects nothing as well.
    SelectItself({}, Notice::Silent);
    CloseDocument();
    ShowingFailure([this] { Relist({}, Notice::Silent); });
    RefreshCommandStates();
}

void TemplateLibraryPanel::RefreshCommandStates() {
    // Only the commands that need an item change state; new file, new folder, the file manager and
    // refresh stay enabled.
    const TemplateLibraryFiles::Item selected = SelectedItem();
    const bool hasItem = !selected.path.isEmpty();
    aZmienNazwe->setEnabled(hasItem);
    aKlonuj->setEnabled(hasItem);
    aUsun->setEnabled(hasItem);
    aOtworzWord->setEnabled(hasItem && !selected.isFolder);
    Q_EMIT CommandStatesChanged();
}

// --- Commands ----------------------------------------------------------------------------

void TemplateLibraryPanel::aNowyPlikExecute() {
    TV1->setFocus();
    if (!MayLeave())
        return;
    // The question was asked; the new file's selection opens it without a second one, and
    // after "No" the editor's changes go with the document it replaces.
    GuardedRun(Loc::UEW_UNP_984, [this] {
        const QString folder = TemplateLibraryFiles::TargetFolder(SelectedItem());
        const QString path = Join(folder, m_files.NewFileName(folder));
        // The window's bytes when it has supplied them, the empty RTF otherwise.
        m_files.CreateFile(path, m_emptyBytes ? m_emptyBytes() : kEmptyRtf);
        // Announced, so the window opens the new file; BeginRename then opens the in-place editor
        // on it as the selected index.
        Relist(path, Notice::Announced);
        BeginRename();
    });
    RefreshCommandStates();
}

void TemplateLibraryPanel::aNowyFolderExecute() {
    TV1->setFocus();
    if (!MayLeave())
        return;
    GuardedRun(Loc::UEW_UNK_1024, [this] {
        const QString folder = TemplateLibraryFiles::TargetFolder(SelectedItem());
        const QString path = Join(folder, m_files.NewFolderName(folder));
        try {
            // A failed folder skips the listing and the rename, but the command states are still
            // refreshed after the run.
            m_files.CreateFolder(path);
        } catch (const std::exception&) {
            // A folder that cannot be made ends the command without a word: the tree shows
            // that nothing came.
            return;
        }
        Relist(path, Notice::Announced);
        BeginRename();
    });
    RefreshCommandStates();
}

void TemplateLibraryPanel::aZmienNazweExecute() {
    BeginRename();
}

void TemplateLibraryPanel::aKlonujExecute() {
    const TemplateLibraryFiles::Item source = SelectedItem();
    if (source.path.isEmpty())
        return;
    GuardedRun(Loc::UEW_KPK_1104,
               [&] { CopyItem(source, m_files.UniqueCopyPath(source.path), true); });
    RefreshCommandStates();
}

void TemplateLibraryPanel::aUsunExecute() {
    const TemplateLibraryFiles::Item item = SelectedItem();
    if (!item.path.isEmpty())
        DeleteItem(item);
    RefreshCommandStates();
}

void TemplateLibraryPanel::aEksplorujExecute() {
    if (!MayLeave())
        return;
    const QString relative = SelectedRelativePath();
    // With nothing selected the library folder itself is shown.
    const QString path = relative.isEmpty() ? m_files.TemplatesFolder() : SelectedPath();
    const QFileInfo info(path);
    // A folder opens as itself; a file opens its containing folder; a path that is neither is
    // reported.
    if (info.isDir()) {
        OpenOnDesktop(QUrl::fromLocalFile(path));
    } else if (info.isFile()) {
        // A file manager of Linux cannot be told to mark one file in the folder it shows; the
        // file's folder is the nearest it comes to showing the file.
        OpenOnDesktop(QUrl::fromLocalFile(info.absolutePath()));
    } else {
        DM().Report(Loc::UEW_aEE_322,
                    QStringLiteral("Nie znaleziono pliku/katalogu:\r\n") +
                        QDir::toNativeSeparators(path),
                    {}, Loc::ShowsDialog(Loc::UEW_aEE_322));
    }
    // Asked after every outcome, the report included, with the old selection to restore after a
    // reload; an empty path restores nothing.
    AskToReload(QStringLiteral("Po zmianie struktury plików/katalogów - przeładuj drzewko plików."),
                relative);
}

void TemplateLibraryPanel::aOtworzWordExecute() {
    const TemplateLibraryFiles::Item item = SelectedItem();
    // The file check comes before the question, so a folder never prompts about unsaved changes.
    if (item.path.isEmpty() || item.isFolder)
        return;
    if (!MayLeave())
        return;
    OpenOnDesktop(QUrl::fromLocalFile(AbsoluteOrEmpty(item.path)));
    AskToReload(QStringLiteral("Po zmianie treści dokumentu w edytorze zewnętrznym - przeładuj "
                               "drzewko plików."),
                item.path);
}

void TemplateLibraryPanel::aOdswiezExecute() {
    Refreshed();
}

void TemplateLibraryPanel::popmenuTV1Popup() {
    pmPokazLinie->setChecked(ShowsLines());
}

void TemplateLibraryPanel::pmPokazLinieClick(bool checked) {
    SetShowsLines(checked);
}

void TemplateLibraryPanel::pmKopiujDADClick() {
    // The remembered drag source and drop target are used, not the current selection, because the
    // menu was shown after the drop.
    const TemplateLibraryFiles::Item source = m_dragSource;
    const QString folder = TemplateLibraryFiles::TargetFolder(m_dropTarget);
    if (source.path.isEmpty())
        return;
    GuardedRun(Loc::UEW_KPK_1104, [&] {
        const QString destination =
            m_files.UniqueCopyPath(Join(folder, TemplateLibraryFiles::NameOf(source.path)));
        CopyItem(source, destination, false);
    });
    RefreshCommandStates();
}

void TemplateLibraryPanel::pmPrzeniesDADClick() {
    const TemplateLibraryFiles::Item source = m_dragSource;
    const QString folder = TemplateLibraryFiles::TargetFolder(m_dropTarget);
    if (source.path.isEmpty())
        return;
    GuardedRun(Loc::UEW_PPK_1128, [&] {
        const QString destination =
            m_files.UniqueCopyPath(Join(folder, TemplateLibraryFiles::NameOf(source.path)));
        m_files.Move(source.path, destination);
        // Announced before the listing, so the window can move an open document's path before the
        // selection settles on the destination.
        Q_EMIT PathChanged(AbsoluteOrEmpty(source.path), AbsoluteOrEmpty(destination));
        // The moved item stays the selected one; nothing is opened or closed for it.
        Relist(destination, Notice::Silent, {source.path, destination});
    });
    RefreshCommandStates();
}

// --- The tree's events -------------------------------------------------------------------

void TemplateLibraryPanel::TV1_OnSelectionChanged() {
    // Both flags mark the panel's own changes; SelectItself announces those itself when asked to.
    if (m_selectingItself || m_relisting)
        return;
    Q_EMIT SelectionMoved(SelectedPath());
    RefreshCommandStates();
}

void TemplateLibraryPanel::TV1_OnRightPress(const QModelIndex& index, const QPoint& globalPos) {
    const QModelIndex selected = SelectedIndex();
    // With unsaved changes the menu comes only over the item that is selected already, so
    // the menu never opens over a question that was answered "Cancel".
    const bool opens = !IsModified() || (index.isValid() && index == selected);
    // A press on empty space (invalid index) clears the selection, also through the gate.
    if (index != selected)
        SelectByUser(index);
    if (opens)
        popmenuTV1->popup(globalPos);
}

void TemplateLibraryPanel::TV1_OnMenuKey() {
    if (popmenuTV1->isVisible())
        return;
    const QModelIndex selected = SelectedIndex();
    // Shown under the selected item's text, or just inside the viewport's top-left corner when
    // nothing is selected.
    popmenuTV1->popup(selected.isValid() ? TV1->TextBottomLeft(selected)
                                         : TV1->viewport()->mapToGlobal(QPoint(4, 4)));
}

void TemplateLibraryPanel::TV1_OnRenameTyped(const QPersistentModelIndex& index,
                                             const QString& text) {
    // Only stored here: the view still holds its editor, so the rename waits for
    // TV1_OnEditorClosed; the persistent index follows its row if the model changes meanwhile.
    m_renamedIndex = index;
    m_renamedText = text;
    m_renameTyped = true;
}

void TemplateLibraryPanel::TV1_OnEditorClosed() {
    m_renaming = false;
    // An editor closed without typed text only ends the renaming state.
    if (!m_renameTyped) {
        RefreshCommandStates();
        return;
    }
    m_renameTyped = false;
    const QModelIndex index = m_renamedIndex;
    // An index whose item went away in the meantime renames nothing.
    if (index.isValid())
        Rename(RelativePathOf(index), ItemOf(index).isFolder, m_renamedText);
    RefreshCommandStates();
}

// --- Operations --------------------------------------------------------------------------

bool TemplateLibraryPanel::MayLeave() {
    // Without a question set, leaving is always allowed.
    return !m_mayLeave || m_mayLeave();
}

bool TemplateLibraryPanel::IsModified() const {
    // Without a query, the document counts as unmodified.
    return m_isModified && m_isModified();
}

bool TemplateLibraryPanel::Refreshed() {
    TV1->setFocus();
    // False when the question was cancelled, so AskToReload does not select anything.
    if (!MayLeave())
        return false;
    Reload();
    return true;
}

void TemplateLibraryPanel::CloseDocument() {
    if (m_closeDocument)
        m_closeDocument();
}

bool TemplateLibraryPanel::OpenOnDesktop(const QUrl& url) {
    // The window's opener replaces the desktop services when set.
    return m_open ? m_open(url) : QDesktopServices::openUrl(url);
}

void TemplateLibraryPanel::AskToReload(const QString& content, const QString& relativePath) {
    const int answer = DM().TaskDialog(content, TaskIcon::Information, tbCancel, {}, {},
                                       QStringLiteral("Przeładuj"));
    // Only the answer mrCustomFirst reloads, and only when the leave question also passes.
    if (answer != mrCustomFirst || !Refreshed())
        return;
    // The reload selected nothing; the old item is selected and announced again only if it still
    // exists after the new listing.
    if (IndexOfPath(relativePath).isValid())
        SelectItself(relativePath, Notice::Announced);
}

TemplateLibraryFiles::Item TemplateLibraryPanel::SelectedItem() const {
    return ItemOf(SelectedIndex());
}

TemplateLibraryFiles::Item TemplateLibraryPanel::ItemOf(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    // The folder flag is read through the sort model's index.
    return {RelativePathOf(index), index.data(TemplateLibraryModel::FolderRole).toBool()};
}

QString TemplateLibraryPanel::AbsoluteOrEmpty(const QString& relativePath) const {
    // The tree's paths are names the folder listing gave, so they never leave the library;
    // the same path the file operations form, also for a name they would refuse.
    if (relativePath.isEmpty())
        return {};
    QString path = relativePath;
    // "Folder\a.rtf" becomes the templates folder + "/Folder/a.rtf"; replace works on the local
    // copy.
    return m_files.TemplatesFolder() + u'/' + path.replace(u'\\', u'/');
}

QModelIndex TemplateLibraryPanel::SelectedIndex() const {
    return m_selection->SelectedIndex();
}

void TemplateLibraryPanel::SelectItself(const QString& relativePath, Notice notice) {
    const QModelIndex index = IndexOfPath(relativePath);
    {
        // The rollback clears the flag on leaving the block, so the signals that setCurrentIndex
        // or clear send pass the gate and are skipped by TV1_OnSelectionChanged.
        const QScopedValueRollback selectingItself(m_selectingItself, true);
        if (index.isValid()) {
            m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
            TV1->scrollTo(index);
        } else {
            m_selection->clear();
        }
    }
    // Sent after the flag is cleared; for an unknown path RelativePathOf gives an empty string, so
    // an empty path is announced.
    if (notice == Notice::Announced)
        Q_EMIT SelectionMoved(AbsoluteOrEmpty(RelativePathOf(index)));
    RefreshCommandStates();
}

void TemplateLibraryPanel::SelectByUser(const QModelIndex& index) {
    // Through the selection's gate, as a click would: the question first, the notice after.
    if (index.isValid()) {
        // ClearAndSelect passes the gate; the current index follows only when the selection really
        // moved, with NoUpdate so the selection is not touched again.
        m_selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (SelectedIndex() == index)
            m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        m_selection->select(QItemSelection(), QItemSelectionModel::Clear);
    }
}

void TemplateLibraryPanel::Relist(const QString& selectPath, Notice notice, const PathMove& moved) {
    // Noted before the refresh because the model reset loses expansion; moved folders are
    // rewritten before reopening so that they open under their new path.
    m_expanded = ExpandedPaths();
    if (!moved.from.isEmpty())
        MoveExpanded(moved.from, moved.to);
    {
        const QScopedValueRollback relisting(m_relisting, true);
        m_library.Refresh();
    }
    RestoreExpanded();
    SelectItself(selectPath, notice);
}

void TemplateLibraryPanel::BeginRename() {
    const QModelIndex index = SelectedIndex();
    if (!index.isValid())
        return;
    TV1->scrollTo(index);
    TV1->edit(index);
    // Taken from the view, because edit may open no editor.
    m_renaming = TV1->IsEditing();
    RefreshCommandStates();
}

void TemplateLibraryPanel::Rename(const QString& oldPath, bool isFolder, const QString& typed) {
    // A typed file name goes through RenamedFileName first; a name equal to the current one does
    // nothing.
    const QString name = isFolder ? typed : TemplateLibraryFiles::RenamedFileName(typed);
    if (name == TemplateLibraryFiles::NameOf(oldPath))
        return;
    QString newPath;
    try {
        // A name the rules refuse takes the same path as a failed rename: a beep, and no listing.
        if (!TemplateNameRules::IsAllowed(name))
            throw KError(QStringLiteral("Niedozwolona nazwa: „%1”").arg(name));
        newPath = m_files.Rename(oldPath, name);
    } catch (const std::exception&) {
        // A refused name is answered with the error sound alone; the item keeps its name.
        DM().CurrentDialogs().Beep();
        return;
    }
    // Announced before the listing, so the window updates its open path before the tree is
    // rebuilt.
    Q_EMIT PathChanged(AbsoluteOrEmpty(oldPath), AbsoluteOrEmpty(newPath));
    ShowingFailure([&] { Relist(newPath, Notice::Silent, {oldPath, newPath}); });
}

void TemplateLibraryPanel::CopyItem(const TemplateLibraryFiles::Item& source,
                                    const QString& destination, bool renameAfter) {
    if (source.isFolder)
        m_files.CopyFolder(source.path, destination);
    else
        m_files.CopyFile(source.path, destination);
    // Selecting the copy is a change of the selection like any other: it may be refused.
    const bool mayMove = MayLeave();
    Relist(mayMove ? destination : source.path, mayMove ? Notice::Announced : Notice::Silent);
    if (mayMove && renameAfter)
        BeginRename();
}

void TemplateLibraryPanel::DeleteItem(const TemplateLibraryFiles::Item& item) {
    // Neither a file nor a folder (gone meanwhile) does nothing.
    const QFileInfo info(AbsoluteOrEmpty(item.path));
    if (info.isFile()) {
        // A file is confirmed before the run; a folder is confirmed inside it, with a wording that
        // depends on whether the folder is empty.
        if (DM().TaskDialog(QStringLiteral("Na pewno usunąć plik?"), TaskIcon::Question,
                            tbOK | tbCancel, item.path) != mrOK)
            return;
        GuardedRun(Loc::UEW_UP_1050, [&] {
            // Closed before deleting, since the deleted file may be the open document.
            CloseDocument();
            try {
                m_files.DeleteFile(item.path);
            } catch (const std::exception&) {
                // A file that cannot go (locked, read-only folder) keeps its item; the error
                // sound says so.
                DM().CurrentDialogs().Beep();
                return;
            }
            // Nothing is selected afterwards, and the empty path is announced to the window.
            Relist({}, Notice::Announced);
        });
    } else if (info.isDir()) {
        GuardedRun(Loc::UEW_UK_1073, [&] {
            const QString question = m_files.IsFolderEmpty(item.path)
                                         ? QStringLiteral("Na pewno usunąć folder?")
                                         : QStringLiteral("Na pewno usunąć folder wraz z "
                                                          "zawartością?");
            if (DM().TaskDialog(question, TaskIcon::Question, tbOK | tbCancel, item.path) != mrOK)
                return;
            CloseDocument();
            m_files.DeleteFolder(item.path);
            Relist({}, Notice::Announced);
        });
    }
}

bool TemplateLibraryPanel::CanDropOn(const QModelIndex& target) const {
    // The dragged item is taken to be the selected one; nothing can be dropped when nothing is
    // selected.
    const TemplateLibraryFiles::Item source = SelectedItem();
    return !source.path.isEmpty() && TemplateLibraryFiles::CanDrop(source, ItemOf(target));
}

void TemplateLibraryPanel::DropOn(const QModelIndex& target, const QPoint& globalPos) {
    if (!CanDropOn(target))
        return;
    // Remembered because the menu's items fire later, after the selection or the tree may have
    // changed.
    m_dragSource = SelectedItem();
    m_dropTarget = ItemOf(target);
    popmenuDragAndDrop->popup(globalPos);
}

// --- Keeping the tree's state across listings --------------------------------------------

void TemplateLibraryPanel::RememberBeforeReset() {
    if (m_relisting)
        return; // the panel's own listing took its note already
    // Noted for RestoreAfterReset, together with the selected path.
    m_expanded = ExpandedPaths();
    m_selectedBeforeReset = SelectedRelativePath();
}

QSet<QString> TemplateLibraryPanel::ExpandedPaths() const {
    QSet<QString> paths;
    // A folder inside a closed one keeps its own state too; the whole tree is looked at.
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        // Recurses into every folder, collapsed ones too; files are skipped.
        for (int row = 0; row < m_sorted->rowCount(parent); ++row) {
            const QModelIndex index = m_sorted->index(row, 0, parent);
            if (!index.data(TemplateLibraryModel::FolderRole).toBool())
                continue;
            if (TV1->isExpanded(index))
                paths.insert(RelativePathOf(index));
            visit(index);
        }
    };
    visit({});
    return paths;
}

void TemplateLibraryPanel::RestoreAfterReset() {
    if (m_relisting)
        return; // the panel's own listing restores what it means to
    RestoreExpanded();
    // Selected silently: the listing came from elsewhere, so the panel has no change of its own to
    // announce.
    SelectItself(m_selectedBeforeReset, Notice::Silent);
    // Someone else listed the library and the selected item is gone: the tree has moved its
    // selection to none by itself.
    if (!m_selectedBeforeReset.isEmpty() && !SelectedIndex().isValid())
        Q_EMIT SelectionMoved({});
}

void TemplateLibraryPanel::RestoreExpanded() {
    // Iterates a copy because missing paths are removed from m_expanded inside the loop; removing
    // them keeps them from coming back in a later listing.
    const QSet<QString> wanted = m_expanded;
    for (const QString& path : wanted) {
        const QModelIndex index = IndexOfPath(path);
        if (index.isValid())
            TV1->expand(index);
        else
            m_expanded.remove(path);
    }
}

void TemplateLibraryPanel::MoveExpanded(const QString& oldPath, const QString& newPath) {
    // Iterates a copy because entries are swapped inside the loop: moving "A" to "B" turns "A"
    // into "B" and "A\x" into "B\x", while "Ab" stays.
    const QSet<QString> before = m_expanded;
    for (const QString& path : before) {
        if (IsAtOrBelow(path, oldPath)) {
            m_expanded.remove(path);
            m_expanded.insert(newPath + path.mid(oldPath.size()));
        }
    }
}
