/*
 * Backs a test's settings folder. The constructor points KARTOLIST_HOME at the temporary folder
 * and the destructor removes the variable, so code made in between resolves its folders there. The
 * writers put settings, templates and project files into that folder. The demo helpers copy
 * examples/demo beside them and rewrite the demo project's GML placeholder to a full path.
 */
#include "support/core/ProjectFixture.h"

#include "services/CodePage.h"
#include "services/IniFile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProjectFixture::ProjectFixture() {
    qputenv("KARTOLIST_HOME", m_home.path().toUtf8());
}

ProjectFixture::~ProjectFixture() {
    qunsetenv("KARTOLIST_HOME");
}

void ProjectFixture::WriteSetting(const QString& section, const QString& key,
                                  const QString& value) const {
    IniFile settings(SettingsPath());
    settings.WriteString(section, key, value);
}

bool ProjectFixture::WriteTemplate(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = TemplatesFolder() + relativePath;
    // Fails when the template's folders cannot be made; for relativePath "A/B.rtf" that folder is
    // Wzory/A.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString ProjectFixture::WriteProject(const QString& name, const QString& gml, const Keys& dane,
                                     const Keys& dzialki) const {
    const QString path = FilePath(name);
    IniFile project(path);
    // The writes go through the batch, which Commit ends; PlikGML is written ahead of the keys of
    // dane.
    IniFile::BatchUpdate batch(project);
    project.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"), gml);
    for (const auto& [key, value] : dane)
        project.WriteString(QStringLiteral("Dane"), key, value);
    for (const auto& [key, value] : dzialki)
        project.WriteString(QStringLiteral("Dzialki"), key, value);
    batch.Commit();
    return path;
}

QString ProjectFixture::DemoFolder() {
    // Two levels above tests/data, so this is the repository's examples/demo.
    return QDir(TestPaths::Data() + QStringLiteral("../../examples/demo")).absolutePath() + u'/';
}

bool ProjectFixture::CopyDemoSettings() const {
    // False when any template or the settings file fails to copy; QFile::copy also fails when
    // Kartolist.ini already exists.
    return TestPaths::CopyFolder(DemoFolder() + QStringLiteral("Wzory"),
                                 Home() + QStringLiteral("Wzory")) &&
           QFile::copy(DemoFolder() + QStringLiteral("Kartolist.ini"), SettingsPath());
}

QString ProjectFixture::WriteDemoProject() const {
    QFile in(DemoFolder() + QStringLiteral("Demo.ktl.in"));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // Decoded first so the placeholder can be replaced as text before the file is encoded again.
    QString text = CodePage::Decode(in.readAll(), "windows-1250");
    text.replace(QStringLiteral("@DEMO_GML@"), DemoFolder() + QStringLiteral("dane.gml"));
    QByteArray bytes;
    if (!CodePage::TryEncode(text, "windows-1250", bytes))
        bytes = "\xEF\xBB\xBF" + text.toUtf8();
    const QString path = FilePath(QStringLiteral("Demo.ktl"));
    QFile out(path);
    // An empty path tells the caller that the project could not be written.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}
