/*
 * Three byte-array builders feed the benchmarks. Header and Body each return a fragment that
 * leaves the outer RTF group open. LetterOutput joins Header, Body(8) and a closing brace, parses
 * the result once, fills 1,000 copies and keeps the built bytes for every later call.
 */
#pragma once

// The rich-text inputs the benchmarks share: a letter template's header and body, and a
// 1,000-letter output made from it by the engine's letter run (every letter on its own page,
// with its own name and address).
#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"

#include <QByteArray>
#include <QString>

namespace BenchRichTextInputs {

// The returned group is never closed: the caller must append the final brace, as LetterOutput
// does.
inline QByteArray Header() {
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1045"
        "{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset238\\fprq2 Arial;}{\\f2\\fswiss\\fcharset238\\fprq2 Calibri;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green56\\blue100;\\red192\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\ql\\sa160\\sl259\\slmult1\\f2\\fs22\\lang1045 \\snext0 Normal;}}\r\n"
        "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\\widowctrl\r\n"
        "\\sectd{\\header\\pard\\plain\\qc\\f1\\fs18\\cf2 Pracownia Geodezyjna\\par}"
        "{\\footer\\pard\\plain\\qc\\f2\\fs16 ul. Kr\\'f3tka 1, 90-001 \\'a3\\'f3d\\'9f\\par}\r\n");
}

// The fixed part holds the date line, the name and address lines and one two-cell table row, each
// with its field markers.
inline QByteArray Body(int paragraphs) {
    QByteArray body =
        "\\pard\\plain\\qr\\f2\\fs22 \\'abMIEJSCOWOSC\\'bb, dnia \\'abDNIA\\'bb\\par\r\n"
        "\\pard\\plain\\li4536\\f2\\fs22{\\b \\'abNAZWA\\'bb}\\par\r\n"
        "\\'abADRES1\\'bb\\line \\'abADRES2\\'bb\\par\r\n"
        "\\trowd\\trgaph108\\clbrdrt\\brdrs\\brdrw10\\cellx3436\\clbrdrt\\brdrs\\brdrw10\\cellx8964"
        "\\pard\\plain\\intbl\\f2\\fs22 Dzia\\'b3ka \\'abDZIALKI.W\\'bb\\cell Obr\\'eab "
        "\\'abOBREB\\'bb\\cell\\row\r\n";
    // Paragraphs are numbered 1 to `paragraphs`; zero or a negative count leaves only the fixed
    // part, and Body(8) adds eight.
    for (int i = 1; i <= paragraphs; ++i)
        body += "\\pard\\plain\\qj\\fi567\\sa120\\f2\\fs22 Pouczenie " + QByteArray::number(i) +
                ". Stawienie si\\'ea stron nie jest obowi\\'b9zkowe; {\\b pogrubione} i "
                "{\\i pochylone} s\\'b3owa, \\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1."
                "\\par\r\n";
    return body;
}

inline QByteArray LetterOutput() {
    // A function-local static is initialised once, so only the first call pays for building the
    // 1,000 letters.
    static const QByteArray bytes = [] {
        const RtfDocument letter = RtfDocument::Parse(Header() + Body(8) + "}");
        RtfOutputBuilder output;
        for (int i = 1; i <= 1000; ++i) {
            // Each letter starts from a copy of the unfilled template; filling `letter` itself
            // would leave no markers for later letters.
            RtfDocument filled = letter;
            filled.SetPageBreakBefore();
            filled.ReplaceField(QStringLiteral("NAZWA"), QStringLiteral("Kowalski Jan %1").arg(i));
            filled.ReplaceField(QStringLiteral("ADRES1"), QStringLiteral("ul. Żółta %1").arg(i));
            output.Append(filled);
        }
        return output.ToBytes();
    }();
    return bytes;
}

} // namespace BenchRichTextInputs
