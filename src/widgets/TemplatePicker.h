#pragma once

#include <QTreeWidget>

// The drop-down tree of the templates folder laid over a parcel's "Wzór pisma" cell: a pick
// of a template file gives its reference ("Folder\Name.rtf") and closes the tree.
class TemplatePicker : public QTreeWidget {
    Q_OBJECT

public:
    explicit TemplatePicker(QWidget* parent = nullptr);

    // Fills the tree from the templates folder (again after the template editor closes).
    void Fill(const QString& templatesFolder);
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

    bool m_folderPicks = false;
};
