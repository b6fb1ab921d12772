#pragma once

#include <QString>

class ProjectDocument;
class ProjectFile;

// The commands of the "Plik" menu on the open project, asking the user through DM: the
// window only calls them and refreshes its caption and commands afterwards.
class ProjectCommands {
public:
    ProjectCommands(ProjectDocument& document, ProjectFile& file);

    // "Czy zapisać zmiany?" when there are unsaved changes: Yes saves (whatever the save
    // dialog's outcome) and goes on, No goes on, Cancel stops. True when the caller may go on.
    bool AskToSaveChanges();

    // Nowy: the question, then a new document with the default GML file.
    bool New(const QString& defPlikGML);
    // Otwórz: the question, the open dialog, then reading (only *.ktl files).
    bool Open();
    // The open dialog's choice: a *.ktl file is read, any other gets a hint instead.
    bool OpenChosen(const QString& path);
    // An entry of the recent files: the question, then reading (no check of the extension).
    bool OpenRecent(const QString& path);
    // Zapisz: writes to the document's file when it exists, otherwise Save as.
    bool Save();
    // Zapisz jako: the save dialog, then writing to the chosen path.
    bool SaveAs();

    static QString FileFilter() { return QStringLiteral("Pliki KTL|*.ktl|Wszystkie pliki|*.*"); }

private:
    ProjectDocument& m_document;
    ProjectFile& m_file;
};
