#pragma once

#include "core/AppFolders.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

// A test's own settings folder: while the fixture lives, KARTOLIST_HOME points at it, so the
// program's folders, settings file and log are made there; and the projects, templates and
// settings a test writes into it.
class ProjectFixture {
public:
    using Keys = QList<std::pair<QString, QString>>;

    ProjectFixture();
    ~ProjectFixture();
    ProjectFixture(const ProjectFixture&) = delete;
    ProjectFixture& operator=(const ProjectFixture&) = delete;

    bool IsValid() const { return m_home.isValid(); }
    // The settings folder, ending with "/".
    QString Home() const { return m_home.path() + u'/'; }
    QString FilePath(const QString& name) const { return m_home.filePath(name); }
    QString SettingsPath() const { return Home() + QStringLiteral("Kartolist.ini"); }
    QString TemplatesFolder() const { return Home() + QStringLiteral("Wzory/"); }
    // The program's folders under the settings folder (made as the program makes them).
    AppFolders Folders() const { return AppFolders::UnderSettingsFolder(m_home.path()); }

    void WriteSetting(const QString& section, const QString& key, const QString& value) const;
    // A file of the template library ("Folder/Name.rtf" under Wzory), with its folders.
    bool WriteTemplate(const QString& relativePath, const QByteArray& bytes = "{\\rtf1 x}") const;
    // A project file in the settings folder: section Dane with the GML file first and then the
    // keys given, section Dzialki with the entries given ("D1" = "id¦KW¦template").
    QString WriteProject(const QString& name, const QString& gml, const Keys& dane,
                         const Keys& dzialki) const;

    // examples/demo, ending with "/".
    static QString DemoFolder();
    // The demo's templates and settings file in the settings folder, as scripts/run.sh makes
    // them.
    bool CopyDemoSettings() const;
    // The demo project (examples/demo/Demo.ktl.in with the full path of the demo GML file):
    // Windows-1250 like the original, or UTF-8 with a byte order mark when the path does not
    // fit that code page.
    QString WriteDemoProject() const;

private:
    QTemporaryDir m_home;
};
