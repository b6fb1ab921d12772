#include "letters/PostingBookRtf.h"

#include "letters/AddresseeList.h"
#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfValueEncoder.h"
#include "services/CodePage.h"

#include <QStringList>

#include <array>

namespace PostingBookRtf {

namespace {

// A4 landscape in twips, with margins of 1.5 cm; the table fills the width between them.
constexpr int kPageWidth = 16838;
constexpr int kPageHeight = 11906;
constexpr int kMargin = 850;
// The lowest row leaves room for the registered-mail number's sticker or handwriting.
constexpr int kRowHeight = 567;

struct Column {
    const char* caption; // UTF-8
    int width;           // twips
};

// The columns of the post's posting book; the widths add up to the page's width between the
// margins.
constexpr std::array<Column, 6> kColumns{{
    {"Lp.", 700},
    {"Adresat (imię i nazwisko lub nazwa)", 4400},
    {"Dokładne miejsce doręczenia (ulica, numer domu i lokalu, kod pocztowy, miejscowość)", 5400},
    {"Numer nadawczy", 2200},
    {"Uwagi", 1400},
    {"Opłata (zł, gr)", kPageWidth - 2 * kMargin - 700 - 4400 - 5400 - 2200 - 1400},
}};

const char* const kDots =
    "..........................................................................";

QByteArray Text(const QString& text) {
    static const RtfCodePageTable& codePage = RtfCodePageTable::Of(CodePage::kWindows1250);
    return RtfValueEncoder::Encode(text, 1, &codePage);
}

QByteArray Text(const char* utf8) {
    return Text(QString::fromUtf8(utf8));
}

QByteArray Paragraph(const QByteArray& format, const QByteArray& text) {
    return "\\pard\\plain\\f0" + format + ' ' + text + "\\par\r\n";
}

// The row's definition: its cells' borders and right edges; no row breaks across a page.
QByteArray RowDefinition(bool shaded) {
    QByteArray out =
        "\\trowd\\trgaph57\\trleft0\\trrh" + QByteArray::number(kRowHeight) + "\\trkeep";
    int right = 0;
    for (const Column& column : kColumns) {
        right += column.width;
        out += "\\clvertalc";
        if (shaded)
            out += "\\clcbpat2";
        out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
               "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx" +
               QByteArray::number(right);
    }
    return out + "\r\n";
}

// Appends a cell: its paragraph's format, then its text.
void AppendCell(QByteArray& out, const char* format, const QByteArray& text) {
    out += "\\pard\\intbl\\plain\\f0";
    out += format;
    out += ' ';
    out += text;
    out += "\\cell\r\n";
}

// The columns' captions as a table of one row, which stands in the page header right above
// the table of the addressees. A page header, not a table heading row (\trhdr): Word repeats
// either on every page, LibreOffice only the page header.
QByteArray Captions() {
    QByteArray out = RowDefinition(true);
    for (const Column& column : kColumns)
        AppendCell(out, "\\qc\\fs16\\b", Text(column.caption));
    // A story of a page header cannot end with a table.
    return out + "\\row\r\n" + Paragraph("\\fs2", {});
}

QByteArray Heading(const AddresseeList& list) {
    QByteArray out = Paragraph("\\fs28\\b\\sa120", Text("Książka nadawcza"));
    out += Paragraph("\\fs20", Text("Nadawca (imię i nazwisko lub nazwa, adres):"));
    for (int line = 0; line < 2; ++line)
        out += Paragraph("\\fs20\\sb120", kDots);
    if (!list.IdRoboty().isEmpty())
        out += Paragraph("\\fs20\\sb120", Text("Nr roboty: ") + Text(list.IdRoboty()));
    const QStringList captions = list.TemplateCaptions();
    if (!captions.isEmpty())
        out += Paragraph("\\fs20", Text(captions.size() == 1 ? "Wzór pisma: " : "Wzory pism: ") +
                                       Text(captions.join(QStringLiteral("; "))));
    return out + Paragraph("\\fs20", {});
}

QByteArray PageNumber() {
    return "\\pard\\plain\\qr\\f0\\fs16 " + Text("Książka nadawcza – strona ") +
           "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} z "
           "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par";
}

// The first page's header holds the title, the sender's box and what the letters are; every
// page's header ends with the columns' captions.
QByteArray Start(const AddresseeList& list) {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red230\\green230\\blue230;}\r\n";
    out += "{\\info{\\title " + Text("Książka nadawcza") + "}}\r\n";
    const QByteArray width = QByteArray::number(kPageWidth);
    const QByteArray height = QByteArray::number(kPageHeight);
    const QByteArray margin = QByteArray::number(kMargin);
    out += "\\paperw" + width + "\\paperh" + height + "\\margl" + margin + "\\margr" + margin +
           "\\margt" + margin + "\\margb" + margin + "\\landscape\r\n";
    out += "\\sectd\\lndscpsxn\\pgwsxn" + width + "\\pghsxn" + height + "\\marglsxn" + margin +
           "\\margrsxn" + margin + "\\margtsxn" + margin + "\\margbsxn" + margin +
           "\\headery425\\footery425\\titlepg\r\n";
    out += "{\\headerf\r\n" + Heading(list) + Captions() + "}\r\n";
    out += "{\\header\r\n" + Captions() + "}\r\n";
    out += "{\\footerf " + PageNumber() + "}\r\n";
    out += "{\\footer " + PageNumber() + "}\r\n";
    return out;
}

// Appends a row, straight into the output: a list of thousands of rows makes no copies.
void AppendRow(QByteArray& out, const AddresseeRow& row) {
    static const QByteArray definition = RowDefinition(false); // alike for every row
    out += definition;
    AppendCell(out, "\\qc\\fs20", QByteArray::number(row.Lp));
    AppendCell(out, "\\fs20", Text(row.Nazwa));
    QByteArray place = Text(row.Adres1);
    if (!row.Adres1.isEmpty() && !row.Adres2.isEmpty())
        place += "\\line ";
    place += Text(row.Adres2);
    AppendCell(out, "\\fs20", place);
    for (qsizetype i = 3; i < qsizetype(kColumns.size()); ++i)
        AppendCell(out, "\\fs20", {});
    out += "\\row\r\n";
}

QByteArray Closing(const AddresseeList& list) {
    QByteArray out =
        Paragraph("\\fs20\\sb240", Text("Liczba przesyłek: ") + QByteArray::number(list.size()));
    out += Paragraph("\\fs20\\sb600\\keepn", kDots);
    out += Paragraph("\\fs16",
                     Text("data, podpis i pieczęć placówki pocztowej przyjmującej przesyłki"));
    return out;
}

} // namespace

QByteArray ToBytes(const AddresseeList& list) {
    QByteArray out = Start(list);
    out.reserve(out.size() + list.size() * 1200);
    for (const AddresseeRow& row : list.Rows())
        AppendRow(out, row);
    out += Closing(list);
    out += "}\r\n";
    return out;
}

} // namespace PostingBookRtf
