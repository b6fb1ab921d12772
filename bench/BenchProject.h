#pragma once

// The project a window benchmark opens: the first parcels of a GML file under one template.
#include "core/ParcelSource.h"
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace BenchProject {

// Copies a folder with everything in it; false at the first file that cannot be copied.
inline bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

inline QStringList ParcelIds(const QString& gmlPath, int count) {
    TFunGML reader;
    reader.OtworzDokumentGML(gmlPath, true);
    TDzialki parcels;
    reader.WczytajDzialki(parcels);
    QStringList ids;
    for (const TDzialka& parcel : parcels) {
        if (ids.size() == count)
            break;
        ids.append(parcel.Id);
    }
    return ids;
}

// A project of the given parcels, every fifth divided, each under the template the function
// names for its position.
inline void WriteProject(const QString& path, const QString& gmlPath, const QStringList& ids,
                         const QString& templatesFolder,
                         const std::function<QString(int)>& referenceOf) {
    struct NoSource : ParcelSource {
        void OtworzDokumentGML(const QString&, bool) override {}
        QString NazwaObrebu(const QString&) override { return {}; }
        QString TestujDzialke(const QString&) override { return {}; }
    } source;
    ProjectDocument document(source, templatesFolder);
    RecentFiles recent;
    ProjectFile file(document, recent);
    document.PlikGML = gmlPath;
    {
        ParcelList::UpdateScope batch(document.Parcels());
        for (int i = 0; i < ids.size(); ++i)
            document.Parcels().Add(ids[i], i % 5 == 0 ? "D" : "S", {}, referenceOf(i));
    }
    file.Write(path);
}

// The same, all under one template.
inline void WriteProject(const QString& path, const QString& gmlPath, const QStringList& ids,
                         const QString& templatesFolder, const QString& reference) {
    WriteProject(path, gmlPath, ids, templatesFolder, [&reference](int) { return reference; });
}

inline void FireTimer(QObject& window, const char* name) {
    if (auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name)))
        QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace BenchProject
