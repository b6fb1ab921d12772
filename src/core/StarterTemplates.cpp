/*
 * Walks the resource tree under the starter prefix and copies each file to the same relative place
 * in the templates folder, making folders as needed. A target that already exists is skipped, and
 * so is one whose folder cannot be made. The relative paths actually copied are returned sorted.
 */
#include "core/StarterTemplates.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace StarterTemplates {

namespace {
const QString kRoot = QStringLiteral(":/starter/");
}

QStringList Place(const QString& templatesFolder) {
    QStringList placed;
    const QDir library(templatesFolder);
    QDirIterator files(kRoot, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Strips the resource prefix, so ":/starter/a/b.rtf" becomes "a/b.rtf".
        const QString relative = source.mid(kRoot.size());
        const QString target = library.filePath(relative);
        if (QFileInfo::exists(target) || !QDir().mkpath(QFileInfo(target).path()))
            continue;
        if (QFile::copy(source, target)) {
            // Copies of resources are read-only; a template is the user's to edit.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
            placed << relative;
        }
    }
    // QDirIterator gives no fixed order; sorting makes the result stable.
    placed.sort();
    return placed;
}

} // namespace StarterTemplates
