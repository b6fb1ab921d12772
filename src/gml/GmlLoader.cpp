#include "gml/GmlLoader.h"

#include "gml/GmlEncoding.h"
#include "gml/MemoryInfo.h"
#include "gml/XmlStart.h"
#include "services/FileErrorText.h"
#include "services/FileIO.h"
#include "services/KError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// A buffer from pugixml's allocator, so a document can take it over.
class PugiBuffer {
public:
    explicit PugiBuffer(size_t size) : m_size(size) {
        m_data = static_cast<char*>(pugi::get_memory_allocation_function()(size ? size : 1));
        if (!m_data)
            throw std::bad_alloc();
    }
    ~PugiBuffer() {
        if (m_data)
            pugi::get_memory_deallocation_function()(m_data);
    }
    PugiBuffer(PugiBuffer&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(other.m_size) {}
    PugiBuffer(const PugiBuffer&) = delete;
    PugiBuffer& operator=(const PugiBuffer&) = delete;
    PugiBuffer& operator=(PugiBuffer&&) = delete;

    char* data() const { return m_data; }
    size_t size() const { return m_size; }
    void shrink(size_t size) { m_size = size; }
    char* release() {
        char* data = m_data;
        m_data = nullptr;
        return data;
    }

private:
    char* m_data = nullptr;
    size_t m_size = 0;
};

QString Megabytes(qint64 bytes) {
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

QString FileError(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można odczytać pliku GML „%1”: %2").arg(path, reason);
}

QString OutOfMemory(const QString& path, qint64 size) {
    return QStringLiteral("Za mało pamięci, aby wczytać plik GML „%1” (%2 MB).")
        .arg(path, Megabytes(size));
}

QString NotWellFormed(const QString& path, qint64 line, qint64 column, const QString& reason) {
    return QStringLiteral("Plik GML „%1” nie jest poprawnym dokumentem XML: wiersz %2, "
                          "kolumna %3: %4.")
        .arg(path)
        .arg(line)
        .arg(column)
        .arg(reason);
}

QString ParserReason(pugi::xml_parse_status status) {
    switch (status) {
    case pugi::status_out_of_memory:
        return QStringLiteral("za mało pamięci");
    case pugi::status_unrecognized_tag:
        return QStringLiteral("nierozpoznany znacznik");
    case pugi::status_bad_pi:
        return QStringLiteral("błędna deklaracja XML lub instrukcja przetwarzania");
    case pugi::status_bad_comment:
        return QStringLiteral("błędny komentarz");
    case pugi::status_bad_cdata:
        return QStringLiteral("błędna sekcja CDATA");
    case pugi::status_bad_doctype:
        return QStringLiteral("błędna deklaracja typu dokumentu (DOCTYPE)");
    case pugi::status_bad_pcdata:
        return QStringLiteral("błędna treść tekstowa");
    case pugi::status_bad_start_element:
        return QStringLiteral("błędny znacznik otwierający element");
    case pugi::status_bad_attribute:
        return QStringLiteral("błędny atrybut elementu");
    case pugi::status_bad_end_element:
        return QStringLiteral("błędny znacznik zamykający element");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("znacznik zamykający nie pasuje do otwartego elementu albo plik "
                              "jest niekompletny");
    case pugi::status_no_document_element:
        return QStringLiteral("brak elementu głównego (plik jest pusty lub nie zawiera XML)");
    default:
        return QStringLiteral("błąd parsera XML nr %1").arg(int(status));
    }
}

// The whole file in a pugixml buffer; throws KError when it cannot be read.
PugiBuffer ReadWhole(QFile& file, const QString& path) {
    const qint64 size = file.size();
    PugiBuffer buffer{size_t(size)};
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(buffer.data() + done, size - done);
        if (got < 0)
            throw KError(FileError(path, file.errorString()));
        if (got == 0)
            break;
        done += got;
    }
    buffer.shrink(size_t(done));
    return buffer;
}

void CheckMemory(const QString& path, qint64 size, GmlEncoding::Form form) {
    const qint64 available = MemoryInfo::AvailableBytes();
    const qint64 expected = GmlLoader::ExpectedMemory(size, form);
    if (available >= 0 && expected > available)
        throw KError(QStringLiteral("Za mało wolnej pamięci, aby wczytać plik GML „%1” "
                                    "(%2 MB): potrzeba około %3 MB, wolne jest %4 MB.")
                         .arg(path, Megabytes(size), Megabytes(expected), Megabytes(available)));
}

QString Hex(const char* data, size_t size) {
    QStringList bytes;
    for (size_t i = 0; i < size; ++i)
        bytes << QStringLiteral("0x") + QString::number(static_cast<unsigned char>(data[i]), 16)
                                            .toUpper()
                                            .rightJustified(2, u'0');
    return bytes.join(u' ');
}

// A file that does not begin as XML is refused from its first bytes, before it is read.
void CheckStart(const QString& path, const char* head, size_t size) {
    size_t offset = 0;
    qint64 line = 0;
    qint64 column = 0;
    if (XmlStart::Check(head, size, offset, line, column))
        return;
    throw KError(NotWellFormed(path, line, column,
                               QStringLiteral("plik nie zaczyna się od znacznika XML („<”), "
                                              "lecz od bajtów %1, więc nie jest plikiem GML")
                                   .arg(Hex(head + offset, std::min<size_t>(size - offset, 4)))));
}

void CheckDecoded(const QString& path, const QString& text) {
    qint64 line = 0;
    qint64 column = 0;
    QString reason;
    if (!GmlEncoding::CheckDecodedText(text, line, column, reason))
        throw KError(NotWellFormed(path, line, column, reason));
}

// A byte that the declared encoding does not define would be dropped or replaced without a
// word, changing a name: it is an error at its place, as a bad byte of UTF-8 is.
void CheckEveryByteDecodes(const QString& path, const GmlEncoding& encoding,
                           const PugiBuffer& raw) {
    QString before;
    const qint64 at = encoding.FirstUndecodable(raw.data(), raw.size(), before);
    if (at < 0)
        return;
    qint64 line = 0;
    qint64 column = 0;
    QString unused;
    GmlEncoding::CheckDecodedText(before, line, column, unused);
    throw KError(NotWellFormed(
        path, line, column,
        QStringLiteral("bajt %1 nie oznacza żadnego znaku w kodowaniu „%2” zadeklarowanym "
                       "w pliku")
            .arg(Hex(raw.data() + at, 1), QString::fromLatin1(encoding.DeclaredName()))));
}

// A UTF-32 unit past Unicode or in the surrogate range is no character; the decoder would make
// something else of it, and the message would name that instead.
void CheckUtf32Units(const QString& path, const GmlEncoding& encoding, const PugiBuffer& raw) {
    char32_t value = 0;
    QString before;
    if (encoding.FirstInvalidUtf32(raw.data(), raw.size(), value, before) < 0)
        return;
    qint64 line = 0;
    qint64 column = 0;
    QString unused;
    GmlEncoding::CheckDecodedText(before, line, column, unused);
    const QString unit = QString::number(uint(value), 16).toUpper().rightJustified(8, u'0');
    throw KError(NotWellFormed(
        path, line, column,
        value > 0x10FFFF
            ? QStringLiteral("wartość 0x%1 wykracza poza zakres znaków Unicode").arg(unit)
            : QStringLiteral("wartość 0x%1 to połówka pary zastępczej UTF-16, która nie jest "
                             "znakiem")
                  .arg(unit)));
}

// The file's text as UTF-8 in a pugixml buffer, checked to be valid XML characters.
PugiBuffer Utf8Text(QFile& file, const QString& path) {
    char head[1024];
    const qint64 headSize = file.peek(head, sizeof(head));
    const size_t headBytes = size_t(std::max<qint64>(headSize, 0));
    CheckStart(path, head, headBytes);
    const GmlEncoding encoding = GmlEncoding::Detect(head, headBytes);
    CheckMemory(path, file.size(), encoding.EncodingForm());
    std::optional<PugiBuffer> raw{ReadWhole(file, path)};
    if (encoding.IsUtf8())
        return std::move(*raw);
    // Each copy is let go as soon as the next one is made, to keep the peak low.
    CheckUtf32Units(path, encoding, *raw);
    QString text = encoding.Decode(raw->data(), raw->size());
    if (encoding.EncodingForm() == GmlEncoding::Form::Declared8Bit &&
        GmlEncoding::HasUndecodedByte(text))
        CheckEveryByteDecodes(path, encoding, *raw);
    raw.reset();
    CheckDecoded(path, text);
    QByteArray utf8 = text.toUtf8();
    text = QString();
    PugiBuffer converted{size_t(utf8.size())};
    std::memcpy(converted.data(), utf8.constData(), size_t(utf8.size()));
    return converted;
}

PugiBuffer OpenAndRead(const QString& path) {
    const QString special = FileIO::NotRegularFileReason(path);
    if (!special.isEmpty())
        throw KError(FileError(path, special));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw KError(
            FileError(path, FileErrorText::Reason(errno, file.error(), file.errorString())));
    return Utf8Text(file, path);
}

// Where the parser stopped, as line and column of the file's text (read again, because the
// parser changes its buffer as it goes).
void ThrowNotWellFormed(const QString& path, size_t offset, const QString& reason) {
    qint64 line = 0;
    qint64 column = 0;
    try {
        const PugiBuffer text = OpenAndRead(path);
        GmlEncoding::LineAndColumn(text.data(), text.size(), offset, line, column);
    } catch (const std::exception&) {
        throw KError(QStringLiteral("Plik GML „%1” nie jest poprawnym dokumentem XML: %2.")
                         .arg(path, reason));
    }
    throw KError(NotWellFormed(path, line, column, reason));
}

// Every export of the register is a feature collection; a web page or any other XML would
// load without parcels and without a word.
void CheckIsRegisterExport(const QString& path, const pugi::xml_document& document) {
    const std::string_view root = document.document_element().name();
    const size_t colon = root.find(':');
    const std::string_view localName =
        colon == std::string_view::npos ? root : root.substr(colon + 1);
    if (localName == "FeatureCollection")
        return;
    throw KError(QStringLiteral("Plik „%1” nie jest plikiem GML z ewidencji gruntów i budynków: "
                                "jego element główny to „%2”, a nie „FeatureCollection”.")
                     .arg(path, QString::fromUtf8(root.data(), qsizetype(root.size()))));
}

// pugixml accepts more than one top-level element; XML does not.
void CheckSingleRoot(const QString& path, const pugi::xml_document& document) {
    bool rootSeen = false;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        if (rootSeen)
            ThrowNotWellFormed(path, size_t(std::max<ptrdiff_t>(node.offset_debug() - 1, 0)),
                               QStringLiteral("drugi element główny (dokument XML ma tylko "
                                              "jeden)"));
        rootSeen = true;
    }
}

} // namespace

qint64 GmlLoader::ExpectedMemory(qint64 fileSize, GmlEncoding::Form form) {
    // A UTF-8 file: its text plus the tree and indexes, 2.2 x the file as measured on exports
    // of 30 and 300 MB, with a margin. An 8-bit file: the bytes and their UTF-16 text (3 x)
    // while it is decoded. A UTF-16 or UTF-32 file: the bytes and their text (2 x); its UTF-8
    // text and tree are smaller.
    switch (form) {
    case GmlEncoding::Form::Utf8:
        return fileSize * 23 / 10;
    case GmlEncoding::Form::Declared8Bit:
        return fileSize * 31 / 10;
    default:
        return fileSize * 2;
    }
}

void GmlLoader::Load(const QString& path, pugi::xml_document& document) {
    document.reset();
    try {
        PugiBuffer text = OpenAndRead(path);
        size_t offset = 0;
        QString reason;
        if (!GmlEncoding::CheckUtf8Text(text.data(), text.size(), offset, reason)) {
            qint64 line = 0;
            qint64 column = 0;
            GmlEncoding::LineAndColumn(text.data(), text.size(), offset, line, column);
            throw KError(NotWellFormed(path, line, column, reason));
        }
        const size_t size = text.size();
        const pugi::xml_parse_result result = document.load_buffer_inplace_own(
            text.release(), size, kParseOptions, pugi::encoding_utf8);
        if (result.status == pugi::status_out_of_memory)
            throw std::bad_alloc();
        if (!result) {
            document.reset();
            // Without a root element the whole text was read in vain: point at its end.
            const size_t where =
                result.status == pugi::status_no_document_element ? size : size_t(result.offset);
            ThrowNotWellFormed(path, where, ParserReason(result.status));
        }
        CheckSingleRoot(path, document);
        CheckIsRegisterExport(path, document);
    } catch (const std::bad_alloc&) {
        document.reset();
        throw KError(OutOfMemory(path, QFileInfo(path).size()));
    } catch (...) {
        document.reset();
        throw;
    }
}
