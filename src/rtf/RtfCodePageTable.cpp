/*
 * Builds one 256-entry decode table per code-page name and caches it in a static map behind a
 * mutex, so each name's decoders run only once; Of hands out references into that map, and the map
 * only ever grows. Single-byte pages decode by table lookup and encode by searching the table.
 * Multi-byte pages keep their table and a flag, and with the flag set Encode gives bytes only for
 * ASCII.
 */
#include "rtf/RtfCodePageTable.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <cstring>
#include <memory>

namespace {

// Names are compared by exact, case-sensitive spelling; any other spelling counts as single-byte
// here.
bool IsMultiByteCodePage(const char* name) {
    for (const char* multi : {"Shift_JIS", "GBK", "windows-949", "Big5", "UTF-8"})
        if (std::strcmp(name, multi) == 0)
            return true;
    return false;
}

} // namespace

RtfCodePageTable::RtfCodePageTable(const char* name)
    : m_name(name), m_multiByte(IsMultiByteCodePage(name)) {
    if (std::strcmp(name, kSymbol) == 0) {
        // Word and LibreOffice give the bytes of a symbol font as private-use characters.
        for (int byte = 0; byte < 256; ++byte)
            m_chars[std::size_t(byte)] = char16_t(0xF000 + byte);
        return;
    }
    for (int byte = 0; byte < 256; ++byte) {
        // A fresh decoder for each byte, so that state left by one byte (such as a lead byte)
        // cannot change how the next one decodes.
        QStringDecoder decoder(name);
        const char one = char(byte);
        const QString decoded =
            decoder.isValid() ? decoder.decode(QByteArrayView(&one, 1)) : QString();
        // A byte that decodes to exactly one UTF-16 unit keeps it; otherwise a byte below 0x80
        // stands for itself and any other becomes U+FFFD. For example, a lead byte of a multi-byte
        // page decodes to nothing, so at 0x80 or above it gives U+FFFD.
        m_chars[std::size_t(byte)] = decoded.size() == 1 ? decoded[0].unicode()
                                     : byte < 0x80       ? char16_t(byte)
                                                         : u'\uFFFD';
    }
}

const RtfCodePageTable& RtfCodePageTable::Of(const char* name) {
    static QMutex mutex;
    static QHash<QByteArray, std::shared_ptr<RtfCodePageTable>> tables;
    if (!name)
        name = "windows-1252";
    const QMutexLocker lock(&mutex);
    // operator[] inserts an empty pointer for a name seen for the first time, and it is filled
    // just below; an unknown name is cached under its own key with a Windows-1252 table of its
    // own.
    std::shared_ptr<RtfCodePageTable>& table = tables[QByteArray(name)];
    if (!table) {
        if (std::strcmp(name, kSymbol) == 0 || QStringDecoder(name).isValid())
            table.reset(new RtfCodePageTable(name));
        else
            table.reset(new RtfCodePageTable("windows-1252"));
    }
    return *table;
}

int RtfCodePageTable::Encode(char16_t character) const {
    if (m_multiByte)
        return character < 0x80 ? int(character) : -1;
    // The search returns the lowest byte that decodes to the character; U+FFFD is never encoded,
    // because it marks bytes that had no character.
    for (int byte = 0; byte < 256; ++byte)
        if (m_chars[std::size_t(byte)] == character && character != u'\uFFFD')
            return byte;
    return -1;
}
