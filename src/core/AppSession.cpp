/*
 * Builds the session's members from one set of folders and moves each group of settings between
 * the settings file and memory. Set methods store a group and emit its change signal. Read methods
 * load a group from the file through Set, so listeners hear of the change too. Write methods only
 * save. The owner-data replacement is kept in the project's GML reader, not in the session.
 */
#include "core/AppSession.h"

AppSession::AppSession() : AppSession(AppFolders::FixAndCreate()) {}

// m_folders is declared first, so it is moved in before the settings file, project and template
// library are built from it.
AppSession::AppSession(AppFolders folders, QObject* parent)
    : QObject(parent), m_folders(std::move(folders)), m_settings(m_folders.SettingsFilePath()),
      m_project(m_folders.templates), m_templates(m_folders.templates) {}

AppSession::~AppSession() = default;

void AppSession::SetGeneral(const GeneralSettings& general) {
    m_general = general;
    Q_EMIT GeneralSettingsChanged();
}

void AppSession::ReadGeneral() {
    SetGeneral(GeneralSettings::Read(m_settings));
}

void AppSession::WriteGeneral() {
    m_general.Write(m_settings);
}

void AppSession::SetGenerate(const GenerateSettings& generate) {
    m_generate = generate;
    Q_EMIT GenerateSettingsChanged();
}

void AppSession::ReadGenerate() {
    SetGenerate(GenerateSettings::Read(m_settings));
}

void AppSession::WriteGenerate() {
    m_generate.Write(m_settings);
}

void AppSession::SetUpdate(const UpdateSettings& update) {
    m_update = update;
    Q_EMIT UpdateSettingsChanged();
}

void AppSession::ReadUpdate() {
    SetUpdate(UpdateSettings::Read(m_settings));
}

void AppSession::WriteUpdate() {
    m_update.Write(m_settings);
}

void AppSession::SetZmianaDanych(const TZmianaDanych& zmiana) {
    m_project.Reader().UstawZmianeDanych(zmiana);
    Q_EMIT ZmianaDanychChanged();
}

void AppSession::ReadZmianaDanych() {
    m_project.Reader().WczytajZmianeDanych(m_settings);
    Q_EMIT ZmianaDanychChanged();
}

void AppSession::WriteZmianaDanych() {
    m_project.Reader().ZapiszZmianeDanych(m_settings);
}

void AppSession::ReadRecent() {
    m_project.Recent().Read(m_settings);
}

void AppSession::WriteRecent() {
    m_project.Recent().Write(m_settings);
}

void AppSession::ReadAddresses() {
    m_addresses = WebAddresses::Read(m_settings);
}
