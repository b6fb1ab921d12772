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
    void DropDown(const QRect& cell, const QString& reference);
    QTreeWidgetItem* ItemOfReference(const QString& reference) const;
    // Whether a folder can be picked too (giving the empty reference: no template); by
    // default a click on a folder only opens or closes it.
    void SetFoldersPickable(bool pickable) { m_foldersPickable = pickable; }

Q_SIGNALS:
    void Picked(const QString& reference);
    void ClosedUp();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(QTreeWidgetItem* item);

    bool m_foldersPickable = false;
};
