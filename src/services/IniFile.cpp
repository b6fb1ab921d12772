/*
 * Keeps an INI file in memory as a list of sections, each a list of raw lines. For each key line
 * it also keeps a lower-case key and a trimmed value, and hash indexes map a lower-case section
 * name or key to its first match. The constructor reads and decodes the file and Parse builds this
 * structure. Readers go through FindSection and FindLine. Writers change lines and indexes in
 * place and then call Changed, which writes the whole Text back through Flush unless a BatchUpdate
 * holds it.
 */
#include "services/IniFile.h"

#include "services/CodePage.h"
#include "services/FileIO.h"
#include "services/KError.h"
#include "services/Utf8Escaped.h"

#include <QFileInfo>

namespace {
// Decode looks for this byte order mark to choose UTF-8. Encode adds it whenever Windows-1250
// cannot hold the text.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// CR LF, a lone CR and a lone LF each end a line. Example: "a\r\nb\n" gives "a" and "b", since a
// final line break adds no empty last line; "\r\r" gives two empty lines.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

bool IsHeader(const QString& line) {
    return line.trimmed().startsWith(u'[');
}

// Example: "[ Main ]; note" gives "Main". Without a closing bracket, the name is the rest of the
// line after "[".
QString HeaderName(const QString& line) {
    const QString trimmed = line.trimmed();
    qsizetype end = trimmed.indexOf(u']');
    if (end < 0)
        end = trimmed.size();
    return trimmed.mid(1, end - 1).trimmed();
}
} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    if (!QFileInfo::exists(m_path)) {
        // A missing file parses as empty text, which leaves only the leading section; the first
        // change then writes a new file.
        Parse({});
        return;
    }
    Parse(Decode(FileIO::ReadAll(m_path)));
}

QString IniFile::Decode(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Bom))
        return Utf8Escaped::Decode(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    return CodePage::Decode(bytes, CodePage::kWindows1250);
}

QByteArray IniFile::Encode(const QString& text) {
    QByteArray bytes;
    if (CodePage::TryEncode(text, CodePage::kWindows1250, bytes))
        return bytes;
    return kUtf8Bom + Utf8Escaped::Encode(text);
}

void IniFile::Parse(const QString& text) {
    m_sections.clear();
    m_sectionIndex.clear();
    // The leading section has a null header, which Text uses to skip a header line for it.
    m_sections.push_back(Section{});
    for (const QString& lineText : SplitLines(text)) {
        if (IsHeader(lineText)) {
            Section section;
            section.header = lineText;
            section.name = HeaderName(lineText).toLower();
            // A later section with the same name is kept and written back, but reads and writes
            // never find it.
            if (!m_sectionIndex.contains(section.name)) // the first of duplicates counts
                m_sectionIndex.insert(section.name, int(m_sections.size()));
            m_sections.push_back(std::move(section));
            continue;
        }
        // A line without "=" keeps an empty key, so blank lines, comments and stray text are
        // carried along but never indexed.
        Line line{lineText, {}, {}};
        const qsizetype eq = lineText.indexOf(u'=');
        if (eq >= 0) {
            line.key = lineText.left(eq).trimmed().toLower();
            // A value ends at a NUL, as the Windows profile functions read it; a path with a
            // NUL inside names no file on any system.
            line.value = lineText.mid(eq + 1);
            if (const qsizetype nul = line.value.indexOf(QChar(u'\0')); nul >= 0)
                line.value.truncate(nul);
            line.value = line.value.trimmed();
        }
        m_sections.back().lines.push_back(std::move(line));
    }
    for (Section& section : m_sections)
        Reindex(section);
}

void IniFile::Reindex(Section& section) {
    section.keyIndex.clear();
    for (int i = 0; i < int(section.lines.size()); ++i) {
        const QString& key = section.lines[size_t(i)].key;
        // Only the first line of each key is indexed. A later duplicate stays in the text and
        // becomes readable only once the first is deleted.
        if (!key.isEmpty() && !section.keyIndex.contains(key))
            section.keyIndex.insert(key, i);
    }
}

const IniFile::Section* IniFile::FindSection(const QString& name) const {
    const auto it = m_sectionIndex.constFind(name.trimmed().toLower());
    // The index holds positions rather than pointers, so it stays valid when push_back reallocates
    // m_sections. Sections are never removed, so positions do not shift.
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[size_t(*it)];
}

const IniFile::Line* IniFile::FindLine(const QString& section, const QString& key) const {
    const Section* found = FindSection(section);
    if (!found)
        return nullptr;
    const auto it = found->keyIndex.constFind(key.trimmed().toLower());
    return it == found->keyIndex.cend() ? nullptr : &found->lines[size_t(*it)];
}

IniFile::Section& IniFile::SectionForWrite(const QString& name) {
    const QString lower = name.trimmed().toLower();
    const auto it = m_sectionIndex.constFind(lower);
    if (it != m_sectionIndex.cend())
        return m_sections[size_t(*it)];
    Section section;
    // A new section goes at the end of the file, with the caller's trimmed name written as its
    // header.
    section.header = QLatin1Char('[') + name.trimmed() + QLatin1Char(']');
    section.name = lower;
    m_sectionIndex.insert(lower, int(m_sections.size()));
    m_sections.push_back(std::move(section));
    // This reference holds only until the next section is added, since push_back may move the
    // vector.
    return m_sections.back();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Line* line = FindLine(section, key);
    return line ? line->value : def;
}

namespace {
// A whole-number text as the profile readers take it: optional sign, decimal digits, or
// hexadecimal after "$" or "0x"; anything else (or a number out of range) is no number.
bool ParseInteger(const QString& text, int& value) {
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.startsWith(u'-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    // Only a letter or digit may follow the sign and prefix, so text such as "--5" or "- 5" is no
    // number.
    if (digits.isEmpty() || !digits.at(0).isLetterOrNumber())
        return false;
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok, base);
    // Example: "-2147483648" parses as 2147483648 and negates to INT_MIN, which is in range.
    // "2147483648" is out of range, and "$1F" and "0x1f" both give 31.
    const qlonglong signedNumber = negative ? -number : number;
    if (!ok || signedNumber < INT_MIN || signedNumber > INT_MAX)
        return false;
    value = int(signedNumber);
    return true;
}
} // namespace

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    const Line* line = FindLine(section, key);
    int value = def;
    if (line && ParseInteger(line->value, value))
        return value;
    return def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // Any non-zero number is true, and text that is no number gives def: "2" is true, while "yes"
    // returns def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return FindLine(section, key) != nullptr;
}

bool IniFile::SectionExists(const QString& section) const {
    return FindSection(section) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const Section* found = FindSection(section);
    if (!found)
        return keys;
    for (int i = 0; i < int(found->lines.size()); ++i) {
        const Line& line = found->lines[size_t(i)];
        // Checking that the index points at this very line lists a duplicated key once, at its
        // first place. The name is taken from the text, so its written letter case is kept.
        if (!line.key.isEmpty() && found->keyIndex.value(line.key) == i)
            keys.append(line.text.left(line.text.indexOf(u'=')).trimmed());
    }
    return keys;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section& target = SectionForWrite(section);
    const QString lowerKey = key.trimmed().toLower();
    const QString trimmedValue = value.trimmed();
    const auto it = target.keyIndex.constFind(lowerKey);
    if (it != target.keyIndex.cend()) {
        Line& line = target.lines[size_t(*it)];
        // An equal value, compared after trimming, changes nothing and writes no file.
        if (line.value == trimmedValue)
            return;
        // The key keeps its spelling from the file, and the untrimmed value replaces everything
        // after "=". Example: "  Name = old" written with " new " becomes "Name= new ", stored
        // value "new".
        const QString writtenKey = line.text.left(line.text.indexOf(u'=')).trimmed();
        line = Line{writtenKey + QLatin1Char('=') + value, lowerKey, trimmedValue};
    } else {
        // After the last line of the section that is not blank, so blank lines that part
        // this section from the next one stay where they are.
        size_t position = target.lines.size();
        // Example: with lines "a=1", "", "" the position is 1, so "b=2" lands between "a=1" and
        // the blank lines.
        while (position > 0 && target.lines[position - 1].text.trimmed().isEmpty())
            --position;
        target.lines.insert(target.lines.begin() + qsizetype(position),
                            Line{key.trimmed() + QLatin1Char('=') + value, lowerKey, trimmedValue});
        // Only blank lines follow the new one, so no indexed line moved: no reindexing,
        // which keeps writing a section of many thousand keys linear.
        target.keyIndex.insert(lowerKey, int(position));
    }
    Changed();
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    // The index is looked up directly rather than through SectionForWrite, so deleting from a
    // missing section does not create it.
    const auto sectionIt = m_sectionIndex.constFind(section.trimmed().toLower());
    if (sectionIt == m_sectionIndex.cend())
        return;
    Section& target = m_sections[size_t(*sectionIt)];
    const auto it = target.keyIndex.constFind(key.trimmed().toLower());
    if (it == target.keyIndex.cend())
        return;
    // Only the first line of the key is erased. After Reindex, a later line with the same key
    // takes its place: with "a=1" and "a=2", ReadString then gives "2".
    target.lines.erase(target.lines.begin() + *it);
    Reindex(target);
    Changed();
}

void IniFile::EraseSection(const QString& section) {
    const auto sectionIt = m_sectionIndex.constFind(section.trimmed().toLower());
    if (sectionIt == m_sectionIndex.cend())
        return;
    Section& target = m_sections[size_t(*sectionIt)];
    // Deleting the keys one by one takes out every key line of the first section of that
    // name, a duplicate key included; other lines stay.
    const auto before = target.lines.size();
    std::erase_if(target.lines, [](const Line& line) { return !line.key.isEmpty(); });
    // When the section had no key lines, nothing changed and no file is written.
    if (target.lines.size() == before)
        return;
    Reindex(target);
    Changed();
}

QString IniFile::Text() const {
    QString text;
    const QString crlf = QStringLiteral("\r\n");
    for (const Section& section : m_sections) {
        if (!section.header.isNull())
            text += section.header + crlf;
        for (const Line& line : section.lines)
            text += line.text + crlf;
    }
    return text;
}

void IniFile::Changed() {
    m_dirty = true;
    if (m_batchDepth == 0)
        Flush();
}

void IniFile::Flush() {
    FileIO::WriteAtomically(m_path, Encode(Text()));
    // The flag is cleared only after the write returns. A thrown write leaves the change marked,
    // so a later batch commit writes it again.
    m_dirty = false;
}

IniFile::BatchUpdate::BatchUpdate(IniFile& file) : m_file(file) {
    ++m_file.m_batchDepth;
}

IniFile::BatchUpdate::~BatchUpdate() {
    if (m_open)
        --m_file.m_batchDepth;
}

void IniFile::BatchUpdate::Commit() {
    if (!m_open)
        return;
    // m_open is cleared before the flush so that, if Flush throws, the destructor does not lower
    // the depth a second time.
    m_open = false;
    // Only the outermost batch writes, and only if something changed: two nested batches give one
    // write, at the outer Commit.
    if (--m_file.m_batchDepth == 0 && m_file.m_dirty)
        m_file.Flush();
}
