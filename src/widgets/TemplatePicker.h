#pragma once

#include "core/TemplateLibraryModel.h"

#include <QPointer>
#include <QTreeWidget>

// The drop-down tree of the templates folder laid over a parcel's "Wzór pisma" cell: a pick
// of a template file gives its reference ("Folder\Name.rtf") and closes the tree. It shows
// the session's one library model (with the icons added here) and follows its every reset;
// whoever drops it down refreshes the model first, so it offers what the folder holds.
class TemplatePicker : public QTreeWidget {
    Q_OBJECT

public:
    explicit TemplatePicker(QWidget* parent = nullptr);

    // The library the tree shows; the tree is made again whenever the model is reset.
    void SetLibrary(TemplateLibraryModel* library);
    TemplateLibraryModel* Library() const { return m_library; }
    // Drops down under the cell (given in global coordinates), as wide as the cell, with the
    // node of the reference selected.
    void DropDown(const QRect& cell, const QString& reference, int height = 240);
    // Whether a folder node can be picked too (its reference is empty, so the pick clears the
    // template); otherwise a folder only opens and closes.
    void SetFolderPicks(bool folderPicks) { m_folderPicks = folderPicks; }
    QTreeWidgetItem* ItemOfReference(const QString& reference) const;

Q_SIGNALS:
    void Picked(const QString& reference);
    void ClosedUp();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(QTreeWidgetItem* item);
    void ShowLibrary();

    QPointer<TemplateLibraryModel> m_library;
    bool m_folderPicks = false;
};
