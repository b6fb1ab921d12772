#pragma once

#include "core/TemplateLibraryModel.h"
#include "editor/TemplateLibraryPanel.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// A template library in a temporary folder shown by a panel, with the window's side played by
// recorders: the unsaved-changes question answers from a queue (and counts), the modified flag
// is a plain field, closing the document and opening addresses are counted and recorded.
class TemplateLibraryPanelFixture : public ::testing::Test {
protected:
    TemplateLibraryPanelFixture();
    ~TemplateLibraryPanelFixture() override;

    // Makes the library's entries (a trailing "/" makes a folder) and shows the panel over it.
    void Make(const QStringList& entries);
    QString Folder() const { return m_root.filePath(QStringLiteral("Wzory")); }
    // The absolute path of a library path ("Pisma\A.rtf").
    QString Absolute(const QString& relative) const;
    bool IsFile(const QString& relative) const;
    bool IsFolder(const QString& relative) const;
    QByteArray Bytes(const QString& relative) const;
    // Every item of the tree, in the tree's order, as library paths.
    QStringList Rows() const;

    // Runs what the events left queued (the current row put back, editors deleted).
    static void Settle();
    void ClickItem(const QString& relative, Qt::MouseButton button = Qt::LeftButton);
    void PressRight(const QString& relativeOrEmpty);
    // The open in-place editor; null when none is open.
    class QLineEdit* RenameEditor() const;
    void TypeNewName(const QString& text);
    void Trigger(const char* action);

    ScriptedDialogs& Dialogs() { return m_dialogs.Scripted(); }
    QString LogText() const { return m_dialogs.LogText(); }

    QTemporaryDir m_root;
    ScriptedDialogsScope m_dialogs;
    std::unique_ptr<TemplateLibraryModel> m_library;
    std::unique_ptr<TemplateLibraryPanel> m_panel;

    // The window's side.
    std::deque<bool> leaveAnswers; // empty: "No" (go on without saving)
    int leaveQuestions = 0;
    bool modified = false;
    int closes = 0;
    QList<QUrl> opened;
    QStringList moves;       // SelectionMoved, in order
    QStringList pathChanges; // "old -> new"
    const QByteArray emptyTemplate = QByteArrayLiteral("{\\rtf1 empty}");
};
