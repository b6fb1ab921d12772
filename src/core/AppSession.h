#pragma once

#include "core/AppFolders.h"
#include "core/GeneralSettings.h"
#include "core/GenerateSettings.h"
#include "core/ProjectWorkspace.h"
#include "core/TemplateLibraryModel.h"
#include "core/UpdateSettings.h"
#include "core/WebAddresses.h"
#include "gml/OwnerDataReplacement.h"
#include "services/IniFile.h"

#include <QObject>

// The application's state, made once at start and handed to every window: the folders, the
// settings file and its typed settings, the GML reader and the open project wired to it, and
// the template library. A window never keeps a copy of another window's values: it asks the
// session, changes a setting through it, and hears of a change by its signal.
//
// Each group of settings is read and written on its own, so that the main window keeps the
// settings file's order of sections; nothing is read or written behind the caller's back.
class AppSession : public QObject {
    Q_OBJECT

public:
    // The folders fixed for this machine (KARTOLIST_HOME when set), created when missing.
    AppSession();
    explicit AppSession(AppFolders folders, QObject* parent = nullptr);
    ~AppSession() override;

    const AppFolders& Folders() const { return m_folders; }
    IniFile& Settings() { return m_settings; }

    ProjectWorkspace& Project() { return m_project; }
    TFunGML& Reader() { return m_project.Reader(); }
    ParcelSource& Source() { return m_project.Source(); }
    ProjectDocument& Document() { return m_project.Document(); }
    const ProjectDocument& Document() const { return m_project.Document(); }
    ProjectFile& File() { return m_project.File(); }
    RecentFiles& Recent() { return m_project.Recent(); }
    const RecentFiles& Recent() const { return m_project.Recent(); }
    ProjectCommands& Commands() { return m_project.Commands(); }

    // The templates folder's tree, shared by every picker; empty until the first Refresh().
    TemplateLibraryModel& Templates() { return m_templates; }

    // Section Ogolne.
    const GeneralSettings& General() const { return m_general; }
    void SetGeneral(const GeneralSettings& general);
    void ReadGeneral();
    void WriteGeneral();

    // The letter run's keys of section TForm_GenerujRTF.
    const GenerateSettings& Generate() const { return m_generate; }
    void SetGenerate(const GenerateSettings& generate);
    void ReadGenerate();
    void WriteGenerate();

    // Section TForm_Aktualizacje.
    const UpdateSettings& Update() const { return m_update; }
    void SetUpdate(const UpdateSettings& update);
    void ReadUpdate();
    void WriteUpdate();

    // The GML reader's owner-data replacement (section ZmianaDanych); the reader holds it.
    const TZmianaDanych& ZmianaDanych() const { return m_project.Reader().ZmianaDanych(); }
    void SetZmianaDanych(const TZmianaDanych& zmiana);
    void ReadZmianaDanych();
    void WriteZmianaDanych();

    // Section OstatniePliki.
    void ReadRecent();
    void WriteRecent();

    // Section Adresy, read only.
    const WebAddresses& Addresses() const { return m_addresses; }
    void ReadAddresses();

Q_SIGNALS:
    void GeneralSettingsChanged();
    void GenerateSettingsChanged();
    void UpdateSettingsChanged();
    void ZmianaDanychChanged();

private:
    AppFolders m_folders;
    IniFile m_settings;
    ProjectWorkspace m_project;
    TemplateLibraryModel m_templates;
    GeneralSettings m_general;
    GenerateSettings m_generate;
    UpdateSettings m_update;
    WebAddresses m_addresses;
};
