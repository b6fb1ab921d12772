#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// An INI file in the layout of the Windows profile functions: "[Section]" and "Key=Value"
// lines with CR LF, section and key names without regard to letter case, values trimmed.
// The whole file is held in memory; lines the program does not touch (unknown sections and
// keys, comments, blank lines) are written back in place and order. Every change is written
// through at once, atomically, unless a BatchUpdate is open.
class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty one. Throws KError when an
    // existing file cannot be read.
    explicit IniFile(QString path);

    const QString& Path() const { return m_path; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    // Key names of a section in file order (each name once, as first written).
    QStringList ReadSection(const QString& section) const;

    // Writers throw KError when the file cannot be written; the old file then stays.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);
    // Deletes every key of the section one by one (the section header stays).
    void EraseSection(const QString& section);

    // Writes the file now (atomically), as Windows-1250 when every character has its byte,
    // otherwise as UTF-8 with a byte order mark.
    void Flush();

    // Holds back writing until the outermost batch is committed, so many writes cost one
    // file write. A batch that ends without Commit() (an exception on the way) writes nothing;
    // its changes stay in memory and go out with the next write.
    class BatchUpdate {
    public:
        explicit BatchUpdate(IniFile& file);
        ~BatchUpdate();
        BatchUpdate(const BatchUpdate&) = delete;
        BatchUpdate& operator=(const BatchUpdate&) = delete;

        // Ends the batch; the outermost one writes the file. Throws KError when it cannot.
        void Commit();

    private:
        IniFile& m_file;
        bool m_open = true;
    };

    // The whole text as it would be written.
    QString Text() const;
    static QByteArray Encode(const QString& text);
    static QString Decode(const QByteArray& bytes);

private:
    struct Line {
        QString text;
        QString key; // lower-case key name; empty for a line that is no key line
        QString value;
    };
    struct Section {
        QString header; // the "[...]" line as written; empty for lines before any section
        QString name;   // lower-case name
        std::vector<Line> lines;
        QHash<QString, int> keyIndex; // lower-case key -> first line with it
    };

    void Parse(const QString& text);
    void Reindex(Section& section);
    const Section* FindSection(const QString& name) const;
    Section& SectionForWrite(const QString& name);
    const Line* FindLine(const QString& section, const QString& key) const;
    void Changed();

    QString m_path;
    std::vector<Section> m_sections;    // the first one holds lines before any header
    QHash<QString, int> m_sectionIndex; // lower-case name -> first section of that name
    int m_batchDepth = 0;
    bool m_dirty = false;
};
