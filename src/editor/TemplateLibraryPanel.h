#pragma once

#include "core/TemplateLibraryFiles.h"

#include <QByteArray>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class CaptionPanel;
class QAction;
class QMenu;
class QTreeView;
class TemplateLibraryModel;
class TemplateTreeDelegate;
class TemplateTreeSelectionModel;
class TemplateTreeSortModel;
class TemplateTreeView;

// The left side of the template editor: the "Wzory" header with its three command buttons and
// the tree TV1 of the template library, with every file operation on the library (new file,
// new folder, rename, clone, delete, copy and move by drag and drop, the file manager, the
// external editor, refresh).
//
// The panel does not own the document. It asks the window through the functions given to it
// (the unsaved-changes question, the modified flag, the bytes of a new template, closing the
// document, opening an address on the desktop) and tells it through signals what moved. After
// every file operation the library is listed again, and the tree keeps its open folders and
// selects by path what the operation left selected.
class TemplateLibraryPanel : public QWidget {
    Q_OBJECT

public:
    explicit TemplateLibraryPanel(TemplateLibraryModel& library, QWidget* parent = nullptr);

    // The unsaved-changes question; false means Cancel. Asked before the selection moves, and
    // once by new file, new folder, refresh, the file manager and the external editor.
    void SetLeaveQuestion(std::function<bool()> mayLeave) { m_mayLeave = std::move(mayLeave); }
    // Whether the open document has unsaved changes (the rule of the right-click menu).
    void SetModifiedQuery(std::function<bool()> isModified) {
        m_isModified = std::move(isModified);
    }
    // What a new template file holds.
    void SetEmptyTemplateBytes(std::function<QByteArray()> bytes) {
        m_emptyBytes = std::move(bytes);
    }
    // Closes the document (before a delete, at a reload).
    void SetCloseDocument(std::function<void()> close) { m_closeDocument = std::move(close); }
    // Opens a folder or file address on the desktop; QDesktopServices::openUrl unless set.
    void SetDesktopOpener(std::function<bool(const QUrl&)> open) { m_open = std::move(open); }

    QTreeView* Tree();
    // The panel's command or menu item of that objectName; null when there is none.
    QAction* Action(const QString& objectName);
    QMenu* TreeMenu();
    QMenu* DropMenu();

    // Absolute path of the selected item; empty when nothing is selected.
    QString SelectedPath() const;
    // The selected item's path in the library ("Folder\Name.rtf"); empty when none.
    QString SelectedRelativePath() const;
    // Selects the item of the library path without asking or announcing anything; false when
    // there is no such item (the selection is then empty).
    bool SelectPath(const QString& relativePath);
    // Selects the item of the library path as a click would: the unsaved-changes question
    // first, SelectionMoved after. False when there is no such item or the question stopped it.
    bool ChoosePath(const QString& relativePath);
    // The tree's index of a library path; invalid when there is no such item.
    QModelIndex IndexOfPath(const QString& relativePath) const;
    QString RelativePathOf(const QModelIndex& index) const;

    bool ShowsLines() const;
    void SetShowsLines(bool shows);

    // Lists the library again and selects nothing; the document is closed, nothing is asked.
    void Reload();
    void RefreshCommandStates();
    // Whether an in-place rename is open.
    bool IsRenaming() const { return m_renaming; }

    // Whether the selected item may be dropped on the target (invalid: empty space).
    bool CanDropOn(const QModelIndex& target) const;
    // What a drop does: the selected item and the target are remembered and the drop menu
    // opens at the position; "Kopiuj" and "Przenieś" then work on them.
    void DropOn(const QModelIndex& target, const QPoint& globalPos);

Q_SIGNALS:
    // The selection moved (the path of the item now selected, or empty for none): the window
    // opens that file when it exists and closes the document otherwise.
    void SelectionMoved(const QString& absolutePathOrEmpty);
    // A file or folder got another path (a rename, a move); an open template at or below the
    // old path is now at the new one.
    void PathChanged(const QString& oldAbsolute, const QString& newAbsolute);
    // The panel's commands changed their states; the window refreshes its own too.
    void CommandStatesChanged();

private:
    enum class Notice { Silent, Announced };
    // A file or folder that an operation gave another path.
    struct PathMove {
        QString from;
        QString to;
    };

    void CreateActions();
    void CreateMenus();
    void CreateTree();
    void CreateHeader();
    QAction* MakeAction(const char* name, const QString& caption, const char* icon, bool hinted);

    void aNowyPlikExecute();
    void aNowyFolderExecute();
    void aZmienNazweExecute();
    void aKlonujExecute();
    void aUsunExecute();
    void aEksplorujExecute();
    void aOtworzWordExecute();
    void aOdswiezExecute();
    void popmenuTV1Popup();
    void pmPokazLinieClick(bool checked);
    void pmKopiujDADClick();
    void pmPrzeniesDADClick();
    void TV1_OnSelectionChanged();
    void TV1_OnRightPress(const QModelIndex& index, const QPoint& globalPos);
    void TV1_OnMenuKey();
    void TV1_OnRenameTyped(const QPersistentModelIndex& index, const QString& text);
    void TV1_OnEditorClosed();

    bool MayLeave();
    bool IsModified() const;
    bool Refreshed();
    void CloseDocument();
    bool OpenOnDesktop(const QUrl& url);
    void AskToReload(const QString& content, const QString& relativePath);

    TemplateLibraryFiles::Item SelectedItem() const;
    TemplateLibraryFiles::Item ItemOf(const QModelIndex& index) const;
    QString AbsoluteOrEmpty(const QString& relativePath) const;
    QModelIndex SelectedIndex() const;
    void SelectItself(const QString& relativePath, Notice notice);
    void SelectByUser(const QModelIndex& index);
    // Lists the library again, keeps the open folders (those below a moved path go along) and
    // selects the path.
    void Relist(const QString& selectPath, Notice notice, const PathMove& moved = {});
    void BeginRename();
    void Rename(const QString& oldPath, bool isFolder, const QString& typed);
    void CopyItem(const TemplateLibraryFiles::Item& source, const QString& destination,
                  bool renameAfter);
    void DeleteItem(const TemplateLibraryFiles::Item& item);

    void RememberBeforeReset();
    void RestoreAfterReset();
    QSet<QString> ExpandedPaths() const;
    void RestoreExpanded();
    void MoveExpanded(const QString& oldPath, const QString& newPath);

    TemplateLibraryModel& m_library;
    TemplateLibraryFiles m_files;
    TemplateTreeSortModel* m_sorted = nullptr;
    TemplateTreeView* TV1 = nullptr;
    TemplateTreeSelectionModel* m_selection = nullptr;
    TemplateTreeDelegate* m_delegate = nullptr;
    CaptionPanel* m_panel = nullptr;

    QAction* aNowyPlik = nullptr;
    QAction* aNowyFolder = nullptr;
    QAction* aZmienNazwe = nullptr;
    QAction* aKlonuj = nullptr;
    QAction* aUsun = nullptr;
    QAction* aEksploruj = nullptr;
    QAction* aOtworzWord = nullptr;
    QAction* aOdswiez = nullptr;
    QMenu* popmenuTV1 = nullptr;
    QAction* pmPokazLinie = nullptr;
    QMenu* popmenuDragAndDrop = nullptr;
    QAction* pmKopiujDAD = nullptr;
    QAction* pmPrzeniesDAD = nullptr;

    std::function<bool()> m_mayLeave;
    std::function<bool()> m_isModified;
    std::function<QByteArray()> m_emptyBytes;
    std::function<void()> m_closeDocument;
    std::function<bool(const QUrl&)> m_open;

    // The library paths of the open folders, noted before every new listing.
    QSet<QString> m_expanded;
    QString m_selectedBeforeReset;
    TemplateLibraryFiles::Item m_dragSource;
    TemplateLibraryFiles::Item m_dropTarget;
    QPersistentModelIndex m_renamedIndex;
    QString m_renamedText;
    bool m_renameTyped = false;
    bool m_renaming = false;
    // The panel moves the selection itself: no question, no notice unless it gives one.
    bool m_selectingItself = false;
    // The panel lists the library itself and selects afterwards what it means to.
    bool m_relisting = false;
};
