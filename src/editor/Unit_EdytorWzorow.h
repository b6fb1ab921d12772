#pragma once

#include "editor/TemplateDocument.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class AppSession;
class IniFile;
class QFileSystemWatcher;
class QSplitter;
class TFrmParagraf;
class TForm_Akapit;
class TForm_Numerowanie;
class TemplateEditing;
class TemplateLibraryPanel;
class TemplateStatusBar;
class TemplateTextEdit;
class TemplateToolBar;

// The template editor: the library tree on the left, the open template's text on the right,
// the formatting tool bar across the top and the status bar with the zoom along the bottom.
// The text shown is always the file of the selected tree item, or nothing; every change of
// what is shown first asks about unsaved changes. The window is a view of its
// TemplateDocument; the tree works on the session's template library.
class TForm_EdytorWzorow : public QDialog {
    Q_OBJECT

public:
    explicit TForm_EdytorWzorow(AppSession& session, QWidget* parent = nullptr);
    ~TForm_EdytorWzorow() override;

    // Shows the window modally; the library is read again and nothing is open at the start.
    int ShowModal();

    void ReadSettings(const IniFile& settings);
    void WriteSettings(IniFile& settings) const;

    TemplateDocument& Document() { return m_document; }
    TemplateLibraryPanel& Library() { return *m_library; }
    TemplateTextEdit& Text() { return *RE1; }
    TemplateEditing& Editing() { return *m_editing; }
    TFrmParagraf& Ruler() { return *m_ruler; }
    TForm_Akapit& ParagraphDialog() { return *m_akapit; }
    TForm_Numerowanie& NumberingDialog() { return *m_numerowanie; }

    // The question about unsaved changes: true when the operation may go on (nothing to
    // save, saved, or the changes left aside), false when it stops (cancelled, or the save
    // failed, so that no edit is lost behind the user's back).
    bool MayLeaveDocument();

    // The window asks about a change made on disk by another program when it is active: this
    // is what the file watcher and the activation call.
    void CheckOutsideChange();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void ConnectParts();
    void PrepareForShow();

    void TV1_SelectionMoved(const QString& path);
    void TV1_PathChanged(const QString& oldPath, const QString& newPath);
    void aZapiszExecute();
    void aInstrukcjaExecute();

    bool SaveDocument();
    void OpenDocument(const QString& path);
    void CloseDocument();
    void RememberDiskState();
    void WatchOpenTemplate();
    void OpenTemplateChangedOnDisk();
    void RefreshCaption();
    void RefreshAll();
    QByteArray EmptyTemplateBytes() const;
    QString TemplatesFolder() const;
    int TreeWidth() const;
    void ApplyTreeWidth();
    void RememberTreeWidth();

    AppSession& m_session;
    TemplateDocument m_document;
    TemplateLibraryPanel* m_library = nullptr;
    TemplateTextEdit* RE1 = nullptr;
    TFrmParagraf* m_ruler = nullptr;
    TemplateEditing* m_editing = nullptr;
    TemplateToolBar* m_toolBar = nullptr;
    TemplateStatusBar* HTMLStatusBar1 = nullptr;
    TForm_Akapit* m_akapit = nullptr;
    TForm_Numerowanie* m_numerowanie = nullptr;
    QSplitter* m_splitter = nullptr;
    int m_treeWidth; // until the splitter is laid out
    QFileSystemWatcher* m_watcher = nullptr;
    // What the open template's file was when it was read or written here: a watcher signal
    // for a file that still matches it is the window's own save.
    QDateTime m_diskModified;
    qint64 m_diskSize = -1;
    bool m_diskExisted = false;
    bool m_outsideChangePending = false;
    bool m_askingAboutOutsideChange = false;
};
