#pragma once

#include <QString>

class IniFile;
class ParcelList;
class ProjectDocument;
class RecentFiles;

// The project file (*.ktl): an INI file with the work data in section Dane and one key per
// parcel entry in section Dzialki ("D1=id¦KW¦template"). Reading and writing report their
// own failures and end with what they had done.
class ProjectFile {
public:
    ProjectFile(ProjectDocument& document, RecentFiles& recentFiles);

    // Reads the file into the document, loads its GML file, reads the parcels and checks
    // them. An error stops the reading where it happened (reported as "U1.OP.380"); what was
    // read stays in the document. True when the whole file was read.
    bool Read(const QString& path);
    // Writes the document to the file, keeping every other section and key of it; the
    // document takes the path as its name. False after an error (reported as "U1.ZP.494"),
    // with the unsaved changes still marked.
    bool Write(const QString& path);

    // Whether the file may be written over as a project: it does not exist, is empty, or its
    // text begins (after a byte-order mark and blank lines) with a section or a comment, as an
    // INI file does. A GML export, an RTF file or any other document does not.
    static bool MayHoldProject(const QString& path);

    // The GML file a project file names: a relative path is taken from the project file's
    // folder (not from the current folder); an absolute one stays as written.
    static QString GmlPathOf(const QString& written, const QString& projectPath);

    // Appends the entries of section Dzialki to the list, in file order.
    static void ReadParcels(const IniFile& file, ParcelList& parcels);
    // Replaces section Dzialki by the entries of the list (those without identifier left out).
    static void WriteParcels(IniFile& file, const ParcelList& parcels);

private:
    void ReadDane(const IniFile& file);
    void WriteDane(IniFile& file) const;

    ProjectDocument& m_document;
    RecentFiles& m_recentFiles;
};
