/*
 * Walks a folder depth first in name order, putting each folder before its contents. It throws
 * KError once the depth passes kMaxDepth or the count reaches kMaxEntries, so the whole listing is
 * known before anything acts on it.
 */
#include "core/FolderTreeListing.h"

#include "services/KError.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString TooLarge(const QString& folder) {
    return QStringLiteral("Folder ma zbyt wiele poziomów lub pozycji:\r\n%1")
        .arg(QDir::toNativeSeparators(folder));
}

void ListInto(const QString& root, const QString& relative, int depth,
              std::vector<FolderTreeListing::Entry>& out) {
    // The listed folder itself is depth 1. Its contents at 64 levels are still listed, and a
    // folder needing depth 65 throws.
    if (depth > FolderTreeListing::kMaxDepth)
        throw KError(TooLarge(root));
    const QString folder = relative.isEmpty() ? root : root + u'/' + relative;
    const QDir dir(folder);
    if (!dir.exists())
        throw KError(QStringLiteral("Nie można odczytać folderu:\r\n%1")
                         .arg(QDir::toNativeSeparators(folder)));
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        // Checked before each push, so the list never holds more than kMaxEntries, and any entry
        // beyond that throws.
        if (out.size() >= size_t(FolderTreeListing::kMaxEntries))
            throw KError(TooLarge(root));
        const QString name =
            relative.isEmpty() ? info.fileName() : relative + u'/' + info.fileName();
        // Links are tested before isDir, because isDir follows a link. A linked folder is
        // therefore recorded as a link and never walked.
        if (FolderTreeListing::IsLink(info.filePath())) {
            out.push_back({name, FolderTreeListing::Kind::Link});
        } else if (info.isDir()) {
            out.push_back({name, FolderTreeListing::Kind::Folder});
            ListInto(root, name, depth + 1, out);
        } else {
            out.push_back({name, FolderTreeListing::Kind::File});
        }
    }
}
} // namespace

std::vector<FolderTreeListing::Entry> FolderTreeListing::List(const QString& folder) {
    std::vector<Entry> entries;
    ListInto(folder, QString(), 1, entries);
    return entries;
}

bool FolderTreeListing::IsLink(const QString& path) {
    const QFileInfo info(path);
    return info.isSymbolicLink() || info.isJunction();
}
