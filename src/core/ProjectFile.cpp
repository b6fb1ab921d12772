#include "core/ProjectFile.h"

#include "core/ParcelSource.h"
#include "core/ProjectDocument.h"
#include "core/RecentFiles.h"
#include "services/Guarded.h"
#include "services/IniFile.h"
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/TSParser.h"
#include "services/TextUtils.h"
#include "services/Unit_DM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kDane = QStringLiteral("Dane");
const QString kDzialki = QStringLiteral("Dzialki");
const QString kSeparator = QString(QChar(TextUtils::kAddressSeparator));

// A value is one line of the file: a line break inside it (a KW number from a damaged GML
// file, say) would start a new key or section.
QString OneLine(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// A path with a drive letter or a network share (C:\Dane\x.gml, \\serwer\Dane\x.gml) is a
// Windows path: absolute there, and left as written elsewhere.
bool IsWindowsAbsolute(const QString& path) {
    return (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter()) ||
           path.startsWith(QStringLiteral("\\\\"));
}
} // namespace

QString ProjectFile::GmlPathOf(const QString& written, const QString& projectPath) {
    if (written.isEmpty() || QDir::isAbsolutePath(written) || IsWindowsAbsolute(written))
        return written;
    // A project kept beside its GML file ("PlikGML=dzialki.gml") opens wherever the two are
    // moved together and whatever the current folder is.
    return QDir::cleanPath(QFileInfo(projectPath).absoluteDir().filePath(written));
}

ProjectFile::ProjectFile(ProjectDocument& document, RecentFiles& recentFiles)
    : m_document(document), m_recentFiles(recentFiles) {}

void ProjectFile::ReadDane(const IniFile& file) {
    // One field after the other, so an impossible date leaves the fields after it as they were.
    m_document.PlikGML =
        GmlPathOf(file.ReadString(kDane, QStringLiteral("PlikGML"), {}), file.Path());
    m_document.IdRoboty = file.ReadString(kDane, QStringLiteral("IdRoboty"), {});
    m_document.Data = TextUtils::TextToDate(file.ReadString(kDane, QStringLiteral("Data"), {}));
    m_document.Godz = TextUtils::TextToTime(file.ReadString(kDane, QStringLiteral("Godz"), {}));
    m_document.Wzor = file.ReadString(kDane, QStringLiteral("Wzor"), {});
}

void ProjectFile::ReadParcels(const IniFile& file, ParcelList& parcels) {
    ParcelList::UpdateScope update(parcels);
    for (const QString& key : file.ReadSection(kDzialki)) {
        const TSParser fields(file.ReadString(kDzialki, key, {}), kSeparator);
        parcels.Add(fields.Item(0), key.left(1), fields.Item(1), fields.Item(2));
    }
}

bool ProjectFile::Read(const QString& path) {
    ProjectDocument::BusyScope busy(m_document);
    m_document.PlikProjektu = path;
    m_document.Parcels().Clear();
    return Guarded(Loc::U1_OP_380, false, [&] {
        const IniFile file(path);
        ReadDane(file);
        m_document.Source().OtworzDokumentGML(m_document.PlikGML, true);
        ReadParcels(file, m_document.Parcels());
        m_document.Parcels().Check();
        m_document.SetZmiany(false);
        m_recentFiles.Note(path);
        return true;
    });
}

void ProjectFile::WriteDane(IniFile& file) const {
    file.WriteString(kDane, QStringLiteral("PlikGML"), OneLine(m_document.PlikGML));
    file.WriteString(kDane, QStringLiteral("IdRoboty"), OneLine(m_document.IdRoboty));
    file.WriteString(kDane, QStringLiteral("Data"), TextUtils::DateToText(m_document.Data));
    file.WriteString(kDane, QStringLiteral("Godz"), TextUtils::TimeToText(m_document.Godz));
    file.WriteString(kDane, QStringLiteral("Wzor"), OneLine(m_document.Wzor));
}

void ProjectFile::WriteParcels(IniFile& file, const ParcelList& parcels) {
    file.EraseSection(kDzialki);
    const QList<ParcelEntry>& entries = parcels.Entries();
    for (int i = 0; i < entries.size(); ++i) {
        const ParcelEntry& entry = entries.at(i);
        if (entry.Id.isEmpty())
            continue;
        const QString key = TextUtils::FormatText(QStringLiteral("%s%d"), {entry.Typ, i + 1});
        const QString value =
            TextUtils::FormatText(QStringLiteral("%s¦%s¦%s"), {entry.Id, entry.NrKW, entry.Wzor});
        file.WriteString(kDzialki, OneLine(key), OneLine(value));
    }
}

bool ProjectFile::MayHoldProject(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The beginning is enough: a project file starts with its sections.
    QByteArray start = file.read(4096);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    const QByteArray text = start.trimmed();
    return text.isEmpty() || text.startsWith('[') || text.startsWith(';');
}

bool ProjectFile::Write(const QString& path) {
    ProjectDocument::BusyScope busy(m_document);
    return Guarded(Loc::U1_ZP_494, false, [&] {
        m_document.PlikProjektu = path;
        {
            IniFile file(path);
            IniFile::BatchUpdate batch(file); // the whole file in one atomic write
            WriteDane(file);
            WriteParcels(file, m_document.Parcels());
            batch.Commit();
        }
        m_recentFiles.Note(path);
        m_document.SetZmiany(false);
        return true;
    });
}
