#pragma once

#include <QString>

// The four folders of the program; every path ends with "/".
struct AppFolders {
    QString program;   // where the executable lies
    QString settings;  // machine-wide data folder + "Tesmar/Kartolist/" (or KARTOLIST_HOME)
    QString templates; // settings + "Wzory/"
    QString temp;      // settings + "Temp/"
    // The template folder did not exist and was created now: the program starts for the
    // first time here.
    bool templatesCreated = false;

    // Fixes the folders for this machine and creates the missing ones; a folder that cannot
    // be created is left alone without a word.
    static AppFolders FixAndCreate();
    // The folders under a given settings folder (created the same way).
    static AppFolders UnderSettingsFolder(const QString& settingsFolder);

    QString SettingsFilePath() const; // settings + "Kartolist.ini"
    QString LogFilePath() const;      // settings + "Kartolist.log"
};
