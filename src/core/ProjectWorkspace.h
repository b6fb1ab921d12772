#pragma once

#include "core/FunGmlParcelSource.h"
#include "core/ProjectCommands.h"
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"

#include <QString>

// The GML reader and the project wired to it: the reader answers the document's parcel
// questions through its parcel source, the project file reads and writes the document and
// notes it in the recent files, the commands work on both. The desktop program's session
// holds one; the command line, the benchmarks and the tests make their own the same way.
class ProjectWorkspace {
public:
    // templatesFolder: where the parcels' template references are looked up.
    explicit ProjectWorkspace(const QString& templatesFolder);
    ProjectWorkspace(const ProjectWorkspace&) = delete;
    ProjectWorkspace& operator=(const ProjectWorkspace&) = delete;

    TFunGML& Reader() { return m_reader; }
    const TFunGML& Reader() const { return m_reader; }
    ParcelSource& Source() { return m_source; }
    ProjectDocument& Document() { return m_document; }
    const ProjectDocument& Document() const { return m_document; }
    RecentFiles& Recent() { return m_recentFiles; }
    const RecentFiles& Recent() const { return m_recentFiles; }
    ProjectFile& File() { return m_file; }
    ProjectCommands& Commands() { return m_commands; }

private:
    // In the order of the wiring: each member is made from those above it.
    TFunGML m_reader;
    FunGmlParcelSource m_source;
    ProjectDocument m_document;
    RecentFiles m_recentFiles;
    ProjectFile m_file;
    ProjectCommands m_commands;
};
