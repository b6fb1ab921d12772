/*
 * Fixes the program folder and a settings folder with its Wzory and Temp subfolders, creates the
 * missing ones, and names the settings and log files. The settings folder is KARTOLIST_HOME when
 * set, otherwise the machine-wide data folder plus "Tesmar/" and the title. Every folder path is
 * cleaned and ends with one slash.
 */
#include "core/AppFolders.h"

#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString WithSlash(const QString& path) {
    // cleanPath drops any trailing slash, so exactly one is added back: "C:/Data/" and "C:/Data"
    // both give "C:/Data/".
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

QString MachineDataFolder() {
#ifdef Q_OS_WIN
    const QString common = qEnvironmentVariable("ProgramData");
    if (!common.isEmpty())
        return common;
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DefaultSettingsFolder() {
    const QString home = qEnvironmentVariable("KARTOLIST_HOME");
    if (!home.isEmpty())
        return home;
    return WithSlash(MachineDataFolder()) + QStringLiteral("Tesmar/") + AppInfo::Title();
}

QString ProgramFolder() {
    // Without an application object the executable's folder cannot be asked for, so the current
    // folder is used.
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return WithSlash(dir);
}
} // namespace

AppFolders AppFolders::UnderSettingsFolder(const QString& settingsFolder) {
    AppFolders folders;
    folders.program = ProgramFolder();
    folders.settings = WithSlash(QDir(settingsFolder).absolutePath());
    folders.templates = folders.settings + QStringLiteral("Wzory/");
    folders.temp = folders.settings + QStringLiteral("Temp/");
    folders.templatesCreated = !QFileInfo::exists(folders.templates);
    for (const QString& path : {folders.settings, folders.templates, folders.temp})
        QDir().mkpath(path);
    folders.templatesCreated = folders.templatesCreated && QFileInfo(folders.templates).isDir();
    return folders;
}

AppFolders AppFolders::FixAndCreate() {
    return UnderSettingsFolder(DefaultSettingsFolder());
}

QString AppFolders::SettingsFilePath() const {
    return settings + AppInfo::Title() + QStringLiteral(".ini");
}

QString AppFolders::LogFilePath() const {
    return settings + AppInfo::Title() + QStringLiteral(".log");
}
