#include "gml/GmlId.h"

#include <algorithm>

namespace GmlId {
namespace {

constexpr std::string_view kUrnPrefix = "urn:pzgik:id:";
constexpr std::string_view kEgib = "EGiB";
constexpr size_t kCharsAfterEgib = 40;

// UTF-16 code units of the UTF-8 sequence that starts with this byte (0 for a continuation).
size_t Utf16UnitsOfLead(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0)
        return 0;
    return lead >= 0xF0 ? 2 : 1;
}

// Byte length of the longest prefix that holds at most maxUnits UTF-16 code units without
// splitting a character.
size_t PrefixBytesForUnits(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t step = Utf16UnitsOfLead(static_cast<unsigned char>(text[i]));
        if (step == 0)
            continue;
        if (units + step > maxUnits)
            return i;
        units += step;
    }
    return text.size();
}

size_t Utf16Units(std::string_view text) {
    size_t units = 0;
    for (const char c : text)
        units += Utf16UnitsOfLead(static_cast<unsigned char>(c));
    return units;
}

} // namespace

void Normalize(std::string_view text, std::string& out) {
    // A gml:id never begins with "#", so dropping it changes no match between two identifiers.
    if (text.starts_with('#'))
        text.remove_prefix(1);
    out.clear();
    out.reserve(text.size());
    // One pass from the left over the original text, as a plain replace-all does.
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t hit = text.find(kUrnPrefix, pos);
        const size_t end = hit == std::string_view::npos ? text.size() : hit;
        out.append(text.substr(pos, end - pos));
        if (hit == std::string_view::npos)
            break;
        pos = hit + kUrnPrefix.size();
    }
    std::replace(out.begin(), out.end(), '_', '-');
    std::replace(out.begin(), out.end(), ':', '-');
    const size_t egib = out.find(kEgib);
    const size_t position = egib == std::string::npos ? 0 : Utf16Units({out.data(), egib}) + 1;
    out.resize(PrefixBytesForUnits(out, position + kCharsAfterEgib));
}

std::string Normalize(std::string_view text) {
    std::string out;
    Normalize(text, out);
    return out;
}

QString Normalize(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(Normalize(std::string_view(utf8.constData(), utf8.size())));
}

} // namespace GmlId
