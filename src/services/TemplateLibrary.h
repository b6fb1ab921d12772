#pragma once

#include <QString>

#include <memory>
#include <vector>

// One node of a template tree: a folder or a file of the templates folder.
struct TemplateNode {
    static constexpr int kFolderPicture = 0;
    static constexpr int kFilePicture = 1;

    QString text; // the bare name of the folder or file
    int picture = kFolderPicture;
    int selectedPicture = kFolderPicture;
    TemplateNode* parent = nullptr; // none for a top-level node
    std::vector<std::unique_ptr<TemplateNode>> children;
};

// A tree of template nodes with no widget behind it; the pickers and the template editor
// show it.
class TemplateTree {
public:
    // Adds a child of parent (a top-level node when parent is null) at the end.
    TemplateNode* Add(TemplateNode* parent, const QString& text, int picture);
    void Clear() { m_top.clear(); }

    const std::vector<std::unique_ptr<TemplateNode>>& Top() const { return m_top; }
    // All nodes, each before its children, children in order.
    std::vector<const TemplateNode*> Flat() const;

private:
    std::vector<std::unique_ptr<TemplateNode>> m_top;
};

// Template references ("Folder\Sub\Name.rtf", relative to the templates folder) and the tree
// of the templates folder.
namespace TemplateLibrary {

// Adds the folder's contents under parent: every sub-folder (followed at once by its own
// contents), then every file of any extension; each group by name without regard to case.
// Throws KError when a folder cannot be listed.
void FillTree(TemplateTree& tree, TemplateNode* parent, const QString& folder, bool clearFirst);

// The reference of a file node; empty for a folder node or no node.
QString ReferenceOfNode(const TemplateNode* node);
// The first node, in flat order, whose reference equals the reference exactly; null if none.
const TemplateNode* NodeOfReference(const TemplateTree& tree, const QString& reference);
// Copies node and everything under it as the last child of newParent (top level when null).
TemplateNode* CopyBranch(TemplateTree& target, const TemplateNode& node, TemplateNode* newParent);

// The reference as the pickers and grids show it: folders joined by " » ".
QString ShownReference(const QString& reference);

// Whether the reference can name a file inside the library: not empty, not absolute, without
// a drive letter or any other colon, without a ".." component.
bool IsSafeReference(const QString& reference);
// The path of the file the reference names under the templates folder, with the separators
// of this platform; empty when the reference is not safe.
QString FileOfReference(const QString& templatesFolder, const QString& reference);
// The file whose content the reference gives: as FileOfReference, and empty as well when a
// link on the way leads out of the library (a link that stays inside is followed).
QString FileToRead(const QString& templatesFolder, const QString& reference);
// Whether the reference names an existing file of the library.
bool TemplateExists(const QString& templatesFolder, const QString& reference);

} // namespace TemplateLibrary
