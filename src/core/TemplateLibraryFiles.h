#pragma once

#include <QByteArray>
#include <QString>

// The file operations of the template editor on the templates folder, and the decisions it
// makes about names, copies and drops, without a tree widget.
//
// A path is relative to the templates folder, with "\" (or "/") between names, as the tree's
// item paths and the template references are; the empty path is the templates folder itself.
// A path that could reach outside the folder (absolute, a drive letter, "..") makes every
// operation throw. Every failing operation throws KError with a Polish message naming the path;
// nothing is overwritten, and a file is written atomically.
class TemplateLibraryFiles {
public:
    // A tree item as the decisions see it.
    struct Item {
        QString path;         // empty: no item, the templates folder itself
        bool isFolder = true; // a folder item or a file item
    };

    explicit TemplateLibraryFiles(QString templatesFolder);
    const QString& TemplatesFolder() const { return m_folder; }

    // The file system path of a library path; throws KError when it would leave the library.
    QString AbsolutePath(const QString& path) const;
    bool IsFile(const QString& path) const;
    bool IsFolder(const QString& path) const;

    // "Nowy 1.rtf", "Nowy 2.rtf", ...: the first name no file of the folder has (folders of
    // that name are not looked at, so creating the file may still fail).
    QString NewFileName(const QString& folder) const;
    // "Nowy folder", then "Nowy folder 2", "Nowy folder 3", ...: the first name no folder of
    // the folder has (files are not looked at).
    QString NewFolderName(const QString& folder) const;
    // The name a file item gets for the typed text: the extension (the part from a last "."
    // after any "\" or ":") replaced by ".rtf", or ".rtf" appended. Folder names stay as typed.
    static QString RenamedFileName(const QString& text);
    // Where a copy of the wanted path goes without replacing anything: "N (2)", "N (3)", ...
    // while a folder of that path exists, then, the counter going on, "Base (n).ext" while a
    // file exists; every name is formed from the wanted path's own name.
    QString UniqueCopyPath(const QString& wanted) const;

    // Whether the dragged source may be dropped on the target (no item: empty space): not on
    // itself or its own parent, not on a file of its own folder, a folder not into itself.
    static bool CanDrop(const Item& source, const Item& target);
    // The folder that something put on the item goes into (a new file or folder, a drop): a
    // file item means its folder, no item the templates folder.
    static QString TargetFolder(const Item& target);
    // The tree's order of siblings: folders first, then the names compared code unit by code
    // unit, letter case counting ("B.rtf" before "a.rtf", "Ł" after every ASCII letter).
    static bool SortsBefore(const Item& a, const Item& b);

    // The file's folder and name of a path ("" for a top-level item's folder).
    static QString FolderOf(const QString& path);
    static QString NameOf(const QString& path);

    // A new file with the bytes; fails when anything of that path exists.
    void CreateFile(const QString& path, const QByteArray& bytes) const;
    // One new folder in an existing folder.
    void CreateFolder(const QString& path) const;
    // Gives the file or folder a new name in its folder; returns the new path. Fails when the
    // name holds a separator or something of the new name exists.
    QString Rename(const QString& path, const QString& newName) const;
    void CopyFile(const QString& source, const QString& destination) const;
    // Copies the folder with everything in it; links inside are copied as links, never
    // entered. A failed copy removes what it had made.
    void CopyFolder(const QString& source, const QString& destination) const;
    // Moves a file or a folder (with everything in it) to the destination path.
    void Move(const QString& source, const QString& destination) const;
    void DeleteFile(const QString& path) const;
    // Deletes the folder with everything in it; a link inside, or the folder itself when it is
    // a link, is removed as a link and what it points to stays.
    void DeleteFolder(const QString& path) const;
    bool IsFolderEmpty(const QString& path) const;

private:
    QString ExistingFolder(const QString& path) const;
    static void CopyFolderContents(const QString& from, const QString& to);
    static void RemoveTree(const QString& folder);

    QString m_folder;
};
