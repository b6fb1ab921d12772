/*
 * Maps library-relative paths onto the templates folder and carries out the editor's create,
 * rename, copy, move and delete operations on them, alongside the naming and drop decisions that
 * need no disk. Each operation first resolves its paths through AbsolutePath, which rejects
 * escapes. It then checks them with Occupied, ThrowIfMissing or ExistingFolder, so a clash or a
 * missing source is reported before anything changes. Folder copies and removals work from
 * FolderTreeListing's entry list and treat links as single entries instead of following them. The
 * helpers in the anonymous namespace turn system error codes into Polish messages that show native
 * separators.
 */
#include "core/TemplateLibraryFiles.h"

#include "core/FolderTreeListing.h"
#include "services/FileErrorText.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/TemplateLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {
// A library holds far fewer names than this in one folder; the search for a free name ends
// here instead of running on.
constexpr int kMaxCounter = 100000;

// Messages show paths with the platform's separators, e.g. "C:/Wzory/a.rtf" as "C:\Wzory\a.rtf" on
// Windows.
QString Shown(const QString& absolute) {
    return QDir::toNativeSeparators(absolute);
}

// Falls back to a generic message when FileErrorText has no text for the code.
QString ReasonOf(int systemError) {
    const QString reason = FileErrorText::OfSystemError(systemError);
    return reason.isEmpty() ? QStringLiteral("Nieznany błąd systemu.") : reason;
}

// Item paths and references keep "\" between names; "/" is taken as well.
QString Normal(const QString& path) {
    QString normal = path;
    normal.replace(u'/', u'\\');
    // Trailing separators are chopped, so "a/b/" and "a\b\" both become "a\b" and FolderOf and
    // NameOf see the last name.
    while (normal.endsWith(u'\\'))
        normal.chop(1);
    return normal;
}

QString Join(const QString& folder, const QString& name) {
    // The empty folder is the library root, so a top-level name gets no leading separator.
    return folder.isEmpty() ? name : folder + u'\\' + name;
}

// Something is there, a dangling link included.
bool Occupied(const QString& absolute) {
    // QFileInfo::exists follows links and is false for a dangling one, hence the separate link
    // test.
    return QFileInfo::exists(absolute) || FolderTreeListing::IsLink(absolute);
}

bool IsInside(const QString& absolute, const QString& folder) {
    // The folder gets a trailing "/", so "/lib/a" is inside "/lib" but "/libx" is not, and a
    // folder is not inside itself.
    return QDir::cleanPath(absolute).startsWith(QDir::cleanPath(folder) + u'/');
}

std::filesystem::path FileSystemPath(const QString& absolute) {
#ifdef Q_OS_WIN
    // Windows takes wide strings; elsewhere the name is encoded with Qt's file-name encoding so
    // non-ASCII names reach the system unchanged.
    return std::filesystem::path(absolute.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(absolute).toStdString());
#endif
}

void CopyLink(const QString& from, const QString& to) {
    std::error_code error;
    // Recreates the link itself with the same target, without reading what it points to.
    std::filesystem::copy_symlink(FileSystemPath(from), FileSystemPath(to), error);
    if (error)
        throw KError(QStringLiteral("Nie można skopiować dowiązania:\r\n%1\r\n%2")
                         .arg(Shown(from), ReasonOf(error.value())));
}

void ThrowIfOccupied(const QString& absolute) {
    // Guards each create, copy and move destination so that nothing already there is overwritten.
    if (Occupied(absolute))
        throw KError(QStringLiteral("Plik lub folder o tej nazwie już istnieje:\r\n%1")
                         .arg(Shown(absolute)));
}

void ThrowIfMissing(const QString& absolute) {
    if (!Occupied(absolute))
        throw KError(QStringLiteral("Plik lub folder nie istnieje:\r\n%1").arg(Shown(absolute)));
}

void MakeFolder(const QString& absolute) {
    // errno is cleared before each system call in this file whose failure is reported, so ReasonOf
    // gives that call's error and not a leftover one. mkdir makes one level only, so a missing
    // parent fails.
    errno = 0;
    if (!QDir().mkdir(absolute))
        throw KError(QStringLiteral("Nie można utworzyć folderu:\r\n%1\r\n%2")
                         .arg(Shown(absolute), ReasonOf(errno)));
}

// A link to a folder is a file on Unix and a folder on Windows.
bool RemoveEntry(const QString& absolute) {
    // When QFile::remove fails, rmdir handles a folder link on Windows; either success is enough.
    return QFile::remove(absolute) || QDir().rmdir(absolute);
}
} // namespace

TemplateLibraryFiles::TemplateLibraryFiles(QString templatesFolder)
    : m_folder(QDir::cleanPath(QDir::fromNativeSeparators(templatesFolder))) {}

QString TemplateLibraryFiles::AbsolutePath(const QString& path) const {
    const QString normal = Normal(path);
    // The empty path is the library root itself.
    if (normal.isEmpty())
        return m_folder;
    const QString absolute = TemplateLibrary::FileOfReference(m_folder, normal);
    // An empty result from FileOfReference is reported as leaving the templates folder.
    if (absolute.isEmpty())
        throw KError(QStringLiteral("Ścieżka wychodzi poza folder wzorów:\r\n%1").arg(path));
    // Cleaning makes the result comparable with m_folder and usable by IsInside.
    return QDir::cleanPath(absolute);
}

bool TemplateLibraryFiles::IsFile(const QString& path) const {
    return QFileInfo(AbsolutePath(path)).isFile();
}

bool TemplateLibraryFiles::IsFolder(const QString& path) const {
    return QFileInfo(AbsolutePath(path)).isDir();
}

QString TemplateLibraryFiles::NewFileName(const QString& folder) const {
    const QString absolute = ExistingFolder(folder);
    // Counts from 1: with "Nowy 1.rtf" and "Nowy 2.rtf" present, the loop returns "Nowy 3.rtf".
    for (int n = 1; n <= kMaxCounter; ++n) {
        const QString name = QStringLiteral("Nowy %1.rtf").arg(n);
        if (!QFileInfo(absolute + u'/' + name).isFile())
            return name;
    }
    throw KError(QStringLiteral("Brak wolnej nazwy pliku w folderze:\r\n%1").arg(Shown(absolute)));
}

QString TemplateLibraryFiles::NewFolderName(const QString& folder) const {
    const QString absolute = ExistingFolder(folder);
    const QString first = QStringLiteral("Nowy folder");
    if (!QFileInfo(absolute + u'/' + first).isDir())
        return first;
    // With "Nowy folder" and "Nowy folder 2" taken, the loop returns "Nowy folder 3".
    for (int n = 2; n <= kMaxCounter; ++n) {
        const QString name = QStringLiteral("Nowy folder %1").arg(n);
        if (!QFileInfo(absolute + u'/' + name).isDir())
            return name;
    }
    throw KError(
        QStringLiteral("Brak wolnej nazwy folderu w folderze:\r\n%1").arg(Shown(absolute)));
}

QString TemplateLibraryFiles::RenamedFileName(const QString& text) {
    const qsizetype dot = text.lastIndexOf(u'.');
    // Both searches give -1 when neither "\" nor ":" occurs.
    const qsizetype delimiter = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u':'));
    // "list.v1" gives "list.rtf"; in "a.b\c" the dot comes before the "\", so the result is
    // "a.b\c.rtf".
    if (dot >= 0 && dot > delimiter)
        return text.left(dot) + QStringLiteral(".rtf");
    return text + QStringLiteral(".rtf");
}

QString TemplateLibraryFiles::UniqueCopyPath(const QString& wanted) const {
    const QString normal = Normal(wanted);
    const QString folder = FolderOf(normal);
    const QString name = NameOf(normal);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot has an empty extension, so file copies become "N (2)".
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QString extension = dot >= 0 ? name.mid(dot) : QString();
    QString path = normal;
    int n = 2;
    // Example: for "W\a.rtf" with files "W\a.rtf" and "W\a (2).rtf" present, this loop does
    // nothing, the next tries "W\a (2).rtf" and then returns "W\a (3).rtf". A folder "W\a.rtf"
    // would first yield "W\a.rtf (2)", and n would carry on into the file names.
    while (IsFolder(path) && n <= kMaxCounter)
        path = Join(folder, QStringLiteral("%1 (%2)").arg(name).arg(n++));
    while (IsFile(path) && n <= kMaxCounter)
        path = Join(folder, QStringLiteral("%1 (%2)%3").arg(base).arg(n++).arg(extension));
    if (n > kMaxCounter)
        throw KError(
            QStringLiteral("Brak wolnej nazwy dla kopii:\r\n%1").arg(Shown(AbsolutePath(normal))));
    return path;
}

bool TemplateLibraryFiles::CanDrop(const Item& source, const Item& target) {
    const QString dragged = Normal(source.path);
    const QString onto = Normal(target.path);
    // The empty path is the root, which cannot be dragged.
    if (dragged.isEmpty() || onto == dragged)
        return false;
    // A top-level item's folder is the empty path, the same as no target: such an item cannot
    // be dropped on empty space.
    const QString draggedFolder = FolderOf(dragged);
    if (onto == draggedFolder)
        return false;
    // A file of the dragged item's own folder stands for that folder, so the drop would change
    // nothing: "A\x.rtf" onto "A\y.rtf" is refused.
    if (!onto.isEmpty() && !target.isFolder && FolderOf(onto) == draggedFolder)
        return false;
    // A folder may not go into its own subtree: "A" onto "A\B" is refused, while "A" onto "AB"
    // passes because the separator is appended.
    return !(source.isFolder && onto.startsWith(dragged + u'\\'));
}

QString TemplateLibraryFiles::TargetFolder(const Item& target) {
    const QString onto = Normal(target.path);
    // No item gives the empty path either way, since FolderOf("") is empty.
    return target.isFolder ? onto : FolderOf(onto);
}

bool TemplateLibraryFiles::SortsBefore(const Item& a, const Item& b) {
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    return NameOf(a.path) < NameOf(b.path);
}

QString TemplateLibraryFiles::FolderOf(const QString& path) {
    const QString normal = Normal(path);
    const qsizetype separator = normal.lastIndexOf(u'\\');
    // "A\B\c.rtf" gives "A\B"; "c.rtf" alone has no separator and gives "".
    return separator < 0 ? QString() : normal.left(separator);
}

QString TemplateLibraryFiles::NameOf(const QString& path) {
    const QString normal = Normal(path);
    // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole name: "A\B\c.rtf"
    // and "c.rtf" both give "c.rtf".
    return normal.mid(normal.lastIndexOf(u'\\') + 1);
}

void TemplateLibraryFiles::CreateFile(const QString& path, const QByteArray& bytes) const {
    const QString absolute = AbsolutePath(path);
    // Refuses any existing entry at the path, a dangling link included, before anything is
    // written.
    ThrowIfOccupied(absolute);
    FileIO::WriteAtomically(absolute, bytes);
}

void TemplateLibraryFiles::CreateFolder(const QString& path) const {
    const QString absolute = AbsolutePath(path);
    ThrowIfOccupied(absolute);
    // mkdir makes only the last level, so a missing parent folder makes this throw.
    MakeFolder(absolute);
}

QString TemplateLibraryFiles::Rename(const QString& path, const QString& newName) const {
    // The new name must be one plain name: a separator would move the item, and "." or ".." would
    // leave its folder.
    if (newName.isEmpty() || newName.contains(u'/') || newName.contains(u'\\') || newName == u"." ||
        newName == u"..")
        throw KError(QStringLiteral("Niedozwolona nazwa: „%1”").arg(newName));
    const QString from = AbsolutePath(path);
    // The new path keeps the item's folder; only its last name changes.
    const QString newPath = Join(FolderOf(path), newName);
    const QString to = AbsolutePath(newPath);
    ThrowIfMissing(from);
    // A change of letter case alone meets the file itself on a file system that ignores case.
    const QString canonical = QFileInfo(from).canonicalFilePath();
    // When the source cannot be resolved, canonical is empty and the occupancy test runs as usual.
    // When both paths resolve to the same entry, e.g. "a.rtf" renamed to "A.rtf" where case is
    // ignored, the test is skipped because the target is the source itself.
    if (canonical.isEmpty() || canonical != QFileInfo(to).canonicalFilePath())
        ThrowIfOccupied(to);
    errno = 0;
    if (!QDir().rename(from, to))
        throw KError(QStringLiteral("Nie można zmienić nazwy:\r\n%1\r\nna: %2\r\n%3")
                         .arg(Shown(from), newName, ReasonOf(errno)));
    // Returns the library-relative path, with "\" between names.
    return newPath;
}

void TemplateLibraryFiles::CopyFile(const QString& source, const QString& destination) const {
    const QString from = AbsolutePath(source);
    const QString to = AbsolutePath(destination);
    // QFileInfo::isFile follows links, so a link to a file passes; a folder or a missing path
    // fails.
    if (!QFileInfo(from).isFile())
        throw KError(QStringLiteral("Plik nie istnieje:\r\n%1").arg(Shown(from)));
    ThrowIfOccupied(to);
    // The whole content is read into memory and then written as a new file.
    FileIO::WriteAtomically(to, FileIO::ReadAll(from));
}

void TemplateLibraryFiles::CopyFolder(const QString& source, const QString& destination) const {
    const QString from = AbsolutePath(source);
    const QString to = AbsolutePath(destination);
    ThrowIfOccupied(to);
    // A folder that is itself a link is copied as a link before the other checks, so its target is
    // never read.
    if (FolderTreeListing::IsLink(from)) {
        CopyLink(from, to);
        return;
    }
    // Called only for its checks: it throws when the source is missing or is not a folder.
    ExistingFolder(source);
    // Copying "A" to "A\B" would copy into its own result; "A" to "AB" passes.
    if (IsInside(to, from))
        throw KError(QStringLiteral("Nie można skopiować folderu do jego własnego podfolderu:"
                                    "\r\n%1")
                         .arg(Shown(from)));
    CopyFolderContents(from, to);
}

void TemplateLibraryFiles::CopyFolderContents(const QString& from, const QString& to) {
    // The listing is taken before the target is made, and it orders each folder before its
    // contents (RemoveTree walks it backwards), so every parent exists when an entry is made.
    const std::vector<FolderTreeListing::Entry> entries = FolderTreeListing::List(from);
    // Stays outside the try: if the top folder cannot be made there is nothing to remove, and a
    // folder that already existed is never deleted.
    MakeFolder(to);
    try {
        for (const FolderTreeListing::Entry& entry : entries) {
            const QString source = from + u'/' + entry.relative;
            const QString target = to + u'/' + entry.relative;
            if (entry.kind == FolderTreeListing::Kind::Link)
                CopyLink(source, target);
            else if (entry.kind == FolderTreeListing::Kind::Folder)
                MakeFolder(target);
            else
                FileIO::WriteAtomically(target, FileIO::ReadAll(source));
        }
    } catch (const std::exception&) {
        // A half-made copy is taken away again; the failure that stopped it is what the user
        // needs to read, not a second one of the clean-up.
        try {
            RemoveTree(to);
        } catch (const std::exception&) {
        }
        // The original exception is passed on unchanged.
        throw;
    }
}

void TemplateLibraryFiles::Move(const QString& source, const QString& destination) const {
    const QString from = AbsolutePath(source);
    const QString to = AbsolutePath(destination);
    ThrowIfMissing(from);
    ThrowIfOccupied(to);
    const QFileInfo info(from);
    // A folder link is moved as the link itself, so only real folders get the inside test.
    if (info.isDir() && !FolderTreeListing::IsLink(from) && IsInside(to, from))
        throw KError(QStringLiteral("Nie można przenieść folderu do jego własnego podfolderu:"
                                    "\r\n%1")
                         .arg(Shown(from)));
    errno = 0;
    // QFile::rename copies a file when a plain rename cannot (another disk).
    const bool moved = info.isDir() ? QDir().rename(from, to) : QFile::rename(from, to);
    if (!moved)
        throw KError(QStringLiteral("Nie można przenieść:\r\n%1\r\ndo: %2\r\n%3")
                         .arg(Shown(from), Shown(to), ReasonOf(errno)));
}

void TemplateLibraryFiles::DeleteFile(const QString& path) const {
    const QString absolute = AbsolutePath(path);
    // A link is deleted even when it dangles or points to a folder; otherwise only a regular file
    // qualifies.
    if (!FolderTreeListing::IsLink(absolute) && !QFileInfo(absolute).isFile())
        throw KError(QStringLiteral("Plik nie istnieje:\r\n%1").arg(Shown(absolute)));
    errno = 0;
    if (!RemoveEntry(absolute))
        throw KError(QStringLiteral("Nie można usunąć pliku:\r\n%1\r\n%2")
                         .arg(Shown(absolute), ReasonOf(errno)));
}

void TemplateLibraryFiles::DeleteFolder(const QString& path) const {
    const QString absolute = AbsolutePath(path);
    // AbsolutePath returns m_folder itself for the empty path, so the root is refused here.
    if (absolute == m_folder)
        throw KError(QStringLiteral("Nie można usunąć folderu wzorów:\r\n%1").arg(Shown(absolute)));
    // A folder link is removed as a single entry, and its target's contents are left alone.
    if (FolderTreeListing::IsLink(absolute)) {
        errno = 0;
        if (!RemoveEntry(absolute))
            throw KError(QStringLiteral("Nie można usunąć folderu:\r\n%1\r\n%2")
                             .arg(Shown(absolute), ReasonOf(errno)));
        return;
    }
    // ExistingFolder throws for a missing path or a file before RemoveTree deletes anything.
    RemoveTree(ExistingFolder(path));
}

bool TemplateLibraryFiles::IsFolderEmpty(const QString& path) const {
    // Hidden and system entries count, so a folder holding only hidden files is not empty.
    return QDir(ExistingFolder(path))
        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString TemplateLibraryFiles::ExistingFolder(const QString& path) const {
    const QString absolute = AbsolutePath(path);
    const QFileInfo info(absolute);
    // An existing non-folder gets its own message; anything else is reported missing. A link to a
    // folder passes, because QFileInfo follows it.
    if (info.exists() && !info.isDir())
        throw KError(QStringLiteral("To nie jest folder:\r\n%1").arg(Shown(absolute)));
    if (!info.isDir())
        throw KError(QStringLiteral("Folder nie istnieje:\r\n%1").arg(Shown(absolute)));
    return absolute;
}

void TemplateLibraryFiles::RemoveTree(const QString& folder) {
    // The entries are listed up front, so removing them does not disturb the walk.
    const std::vector<FolderTreeListing::Entry> entries = FolderTreeListing::List(folder);
    // Backwards, so every folder is empty when its turn comes.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString absolute = folder + u'/' + entry->relative;
        errno = 0;
        // Folders need rmdir; files and links, including a folder link on Windows, go through
        // RemoveEntry.
        const bool removed = entry->kind == FolderTreeListing::Kind::Folder ? QDir().rmdir(absolute)
                                                                            : RemoveEntry(absolute);
        // The first failure stops the removal, and the entries already removed stay removed.
        if (!removed)
            throw KError(QStringLiteral("Nie można usunąć:\r\n%1\r\n%2")
                             .arg(Shown(absolute), ReasonOf(errno)));
    }
    errno = 0;
    // The folder itself goes last, once everything listed in it is gone.
    if (!QDir().rmdir(folder))
        throw KError(QStringLiteral("Nie można usunąć folderu:\r\n%1\r\n%2")
                         .arg(Shown(folder), ReasonOf(errno)));
}
