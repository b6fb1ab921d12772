/*
 * Turns old-style paragraph numbering into list-table levels. NumberedGroups scans a body for
 * {\*\pn ...} groups that contain \pnlvlbody, and gives none at all on meeting \ls or an unmatched
 * closing brace. ListLevel reads one such group's words and its text groups and writes an
 * equivalent \listlevel group. ListLevel needs only the group's brace indices and maps whose font
 * and colour numbers are already set.
 */
#include "rtf/RtfLegacyNumbering.h"

#include "rtf/RtfNumberMaps.h"
#include "rtf/RtfTokenList.h"

#include <array>

namespace {

struct NamedValue {
    const char* word;
    int value;
};

// The number kinds of \pn and of \levelnfc.
constexpr std::array<NamedValue, 8> kKinds{{
    {"pndec", 0},
    {"pnucrm", 1},
    {"pnlcrm", 2},
    {"pnucltr", 3},
    {"pnlcltr", 4},
    {"pnord", 5},
    {"pncard", 6},
    {"pnordt", 7},
}};
constexpr std::array<NamedValue, 3> kAlignments{{{"pnql", 0}, {"pnqc", 1}, {"pnqr", 2}}};
// The number's look: \pn words and their character twins.
constexpr std::array<std::pair<const char*, const char*>, 7> kLooks{{
    {"pnb", "b"},
    {"pni", "i"},
    {"pnul", "ul"},
    {"pncaps", "caps"},
    {"pnscaps", "scaps"},
    {"pnstrike", "strike"},
    {"pnfs", "fs"},
}};

// Searches the table by exact name and returns `absent` when nothing matches, so a caller that
// passes its current value keeps it, and the last matching word wins.
int ValueOf(QByteArrayView name, const auto& table, int absent) {
    for (const NamedValue& entry : table)
        if (name == QByteArrayView(entry.word))
            return entry.value;
    return absent;
}

// Writes a byte as an RTF hex escape with lowercase digits; for example, 200 gives \'c8.
QByteArray Hex(unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    return QByteArray("\\'") + digits[byte >> 4] + digits[byte & 15];
}

// The bytes a text group ({\pntxta .}) stands for.
QByteArray TextOf(const RtfTokenList& tokens, std::size_t open, std::size_t close) {
    QByteArray text;
    // Starts after `open`, which callers set to the \pntxtb or \pntxta word, so that word is left
    // out; raw CR and LF are dropped, and the only control symbols kept are escaped braces and
    // backslashes.
    for (std::size_t i = open + 1; i < close; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::Text)
            text += tokens.Bytes(token).toByteArray().replace("\r", "").replace("\n", "");
        else if (token.kind == RtfTokenKind::HexByte && token.param >= 0)
            text += char(token.param);
        else if (token.kind == RtfTokenKind::ControlSymbol &&
                 (token.param == '{' || token.param == '}' || token.param == '\\'))
            text += char(token.param);
    }
    return text;
}

} // namespace

std::vector<RtfLegacyNumbering::Group>
RtfLegacyNumbering::NumberedGroups(const RtfTokenList& tokens, const RtfDocumentLayout& layout) {
    std::vector<Group> groups;
    std::vector<std::size_t> opens;
    const std::size_t end = std::min(layout.bodyEnd, tokens.size());
    std::size_t numbering = RtfDocumentLayout::kNone; // the open numbering group
    bool numbered = false;
    for (std::size_t i = layout.bodyBegin; i < end; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            opens.push_back(i);
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose) {
            // An unmatched closing brace leaves the nesting unknown, so no groups are given.
            if (opens.empty())
                return {};
            // Only the numbering group's own closing brace ends it; \pnlvlbody anywhere inside it
            // counts, including inside nested groups.
            if (opens.back() == numbering) {
                if (numbered)
                    groups.push_back({numbering, i});
                numbering = RtfDocumentLayout::kNone;
            }
            opens.pop_back();
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const QByteArrayView name = tokens.Name(token);
        // A single \ls anywhere in the body discards every group, including groups found before
        // it.
        if (name == "ls")
            return {};
        // \pn counts only as the third token of its group, as in {\*\pn, and only while no
        // numbering group is open.
        if (name == "pn" && numbering == RtfDocumentLayout::kNone && !opens.empty() &&
            opens.back() + 2 == i) {
            numbering = opens.back();
            numbered = false;
        } else if (name == "pnlvlbody" && numbering != RtfDocumentLayout::kNone) {
            numbered = true;
        }
    }
    return groups;
}

QByteArray RtfLegacyNumbering::ListLevel(const RtfTokenList& tokens, const Group& group,
                                         const RtfNumberMaps& maps) {
    int kind = 0;
    int alignment = 0;
    int start = 1;
    int indent = 0;
    bool hanging = false;
    QByteArray before;
    QByteArray after;
    QByteArray look;
    for (std::size_t i = group.open + 1; i < group.close; ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            // {\pntxtb ...} and {\pntxta ...}: the text before and after the number.
            std::size_t close = i + 1;
            // Finds the matching brace by counting nesting; if none comes before group.close, the
            // rest of the group is skipped.
            for (int inner = 1; close < group.close; ++close) {
                if (tokens[close].kind == RtfTokenKind::GroupOpen)
                    ++inner;
                else if (tokens[close].kind == RtfTokenKind::GroupClose && --inner == 0)
                    break;
            }
            if (i + 1 < close && tokens[i + 1].kind == RtfTokenKind::ControlWord) {
                const QByteArrayView name = tokens.Name(tokens[i + 1]);
                if (name == "pntxtb")
                    before = TextOf(tokens, i + 1, close);
                else if (name == "pntxta")
                    after = TextOf(tokens, i + 1, close);
            }
            // The loop's ++i then resumes after the nested group, so its words never reach the
            // checks below.
            i = close;
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const QByteArrayView name = tokens.Name(token);
        kind = ValueOf(name, kKinds, kind);
        alignment = ValueOf(name, kAlignments, alignment);
        if (name == "pnstart" && token.hasParam)
            start = token.param;
        else if (name == "pnindent" && token.hasParam)
            indent = token.param;
        else if (name == "pnhang")
            hanging = true;
        else if (name == "pnf" && token.hasParam)
            look += "\\f" + QByteArray::number(maps.Map(RtfTable::Fonts, token.param));
        else if (name == "pncf" && token.hasParam)
            look += "\\cf" + QByteArray::number(maps.Map(RtfTable::Colors, token.param));
        // Each look word becomes its character twin with the same parameter; for example, \pnfs20
        // gives \fs20.
        for (const auto& [word, twin] : kLooks)
            if (name == QByteArrayView(word))
                look += '\\' + QByteArray(twin) +
                        (token.hasParam ? QByteArray::number(token.param) : QByteArray());
    }
    // Each text is cut to 100 bytes, so the length byte (before + 1 + after) is at most 201.
    before.truncate(100);
    after.truncate(100);
    // \leveltext is a length byte, the text before, the \'00 placeholder for the number, then the
    // text after; \levelnumbers gives the placeholder's place counted from 1. With one byte before
    // and one after, the length is 3 and the place is 2.
    QByteArray text = Hex(uchar(before.size() + 1 + after.size()));
    for (const char byte : before)
        text += Hex(uchar(byte));
    text += "\\'00";
    for (const char byte : after)
        text += Hex(uchar(byte));
    // \fi is the negative of \pnindent only with \pnhang, so that the number hangs in the indent.
    return "{\\listlevel\\levelnfc" + QByteArray::number(kind) + "\\leveljc" +
           QByteArray::number(alignment) + "\\levelfollow0\\levelstartat" +
           QByteArray::number(start) + "{\\leveltext" + text + ";}{\\levelnumbers" +
           Hex(uchar(before.size() + 1)) + ";}" + look + "\\fi" +
           QByteArray::number(hanging ? -indent : 0) + "\\li" + QByteArray::number(indent) + '}';
}
