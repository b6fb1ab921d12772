/*
 * Lists in one X-macro each control word the import names beyond the engine's, with the concern
 * that reads it, and expands that list into the Cw enum. The .cpp expands the same list into its
 * name hash and its concern table. So a line added here gives a word its name, its enumerator and
 * its concern at once. The list's order fixes each word's Cw value, and the concern table is
 * indexed by that value, so Cw::None must stay first in both. Small inline helpers read a word's
 * parameter as a toggle, a page measure or a cell edge.
 */
#pragma once

#include "rtf/RtfToken.h"

#include <QByteArrayView>

#include <algorithm>

class RtfTokenList;

// The control words the import acts on beyond those the engine names, each with the concern
// that reads it where it stands in the text.
#define KL_RICH_WORDS(X)                                                                           \
    X(plain, Character)                                                                            \
    X(f, Character)                                                                                \
    X(fs, Character)                                                                               \
    X(b, Character)                                                                                \
    X(i, Character)                                                                                \
    X(ul, Character)                                                                               \
    X(ulnone, Character)                                                                           \
    X(uld, Character)                                                                              \
    X(uldb, Character)                                                                             \
    X(ulw, Character)                                                                              \
    X(ulth, Character)                                                                             \
    X(uldash, Character)                                                                           \
    X(ulwave, Character)                                                                           \
    X(strike, Character)                                                                           \
    X(striked, Character)                                                                          \
    X(cf, Character)                                                                               \
    X(cb, Character)                                                                               \
    X(highlight, Character)                                                                        \
    X(chcbpat, Character)                                                                          \
    X(super, Character)                                                                            \
    X(sub, Character)                                                                              \
    X(nosupersub, Character)                                                                       \
    X(up, Character)                                                                               \
    X(dn, Character)                                                                               \
    X(caps, Character)                                                                             \
    X(scaps, Character)                                                                            \
    X(v, Character)                                                                                \
    X(pard, Paragraph)                                                                             \
    X(ql, Paragraph)                                                                               \
    X(qc, Paragraph)                                                                               \
    X(qr, Paragraph)                                                                               \
    X(qj, Paragraph)                                                                               \
    X(qd, Paragraph)                                                                               \
    X(li, Paragraph)                                                                               \
    X(ri, Paragraph)                                                                               \
    X(fi, Paragraph)                                                                               \
    X(lin, Paragraph)                                                                              \
    X(rin, Paragraph)                                                                              \
    X(sb, Paragraph)                                                                               \
    X(sa, Paragraph)                                                                               \
    X(sl, Paragraph)                                                                               \
    X(slmult, Paragraph)                                                                           \
    X(pagebb, Paragraph)                                                                           \
    X(keep, Paragraph)                                                                             \
    X(keepn, Paragraph)                                                                            \
    X(tx, TabStop)                                                                                 \
    X(tb, TabStop)                                                                                 \
    X(tqr, TabStop)                                                                                \
    X(tqc, TabStop)                                                                                \
    X(tqdec, TabStop)                                                                              \
    X(tldot, TabStop)                                                                              \
    X(tlhyph, TabStop)                                                                             \
    X(tlul, TabStop)                                                                               \
    X(tlth, TabStop)                                                                               \
    X(tleq, TabStop)                                                                               \
    X(intbl, Paragraph)                                                                            \
    X(itap, Paragraph)                                                                             \
    X(ls, Paragraph)                                                                               \
    X(ilvl, Paragraph)                                                                             \
    X(par, Break)                                                                                  \
    X(sect, Break)                                                                                 \
    X(row, Break)                                                                                  \
    X(cell, Break)                                                                                 \
    X(nestcell, Break)                                                                             \
    X(nestrow, Break)                                                                              \
    X(page, Break)                                                                                 \
    X(column, Break)                                                                               \
    X(line, Break)                                                                                 \
    X(lbr, Break)                                                                                  \
    X(tab, Break)                                                                                  \
    X(trowd, TableRow)                                                                             \
    X(cellx, TableCell)                                                                            \
    X(trleft, TableRow)                                                                            \
    X(trgaph, TableRow)                                                                            \
    X(trqc, TableRow)                                                                              \
    X(trqr, TableRow)                                                                              \
    X(clmgf, TableCell)                                                                            \
    X(clmrg, TableCell)                                                                            \
    X(clvmgf, TableCell)                                                                           \
    X(clvmrg, TableCell)                                                                           \
    X(clbrdrt, TableBorder)                                                                        \
    X(clbrdrl, TableBorder)                                                                        \
    X(clbrdrb, TableBorder)                                                                        \
    X(clbrdrr, TableBorder)                                                                        \
    X(trbrdrt, TableBorder)                                                                        \
    X(trbrdrl, TableBorder)                                                                        \
    X(trbrdrb, TableBorder)                                                                        \
    X(trbrdrr, TableBorder)                                                                        \
    X(trbrdrh, TableBorder)                                                                        \
    X(trbrdrv, TableBorder)                                                                        \
    X(brdrs, TableBorder)                                                                          \
    X(brdrth, TableBorder)                                                                         \
    X(brdrdb, TableBorder)                                                                         \
    X(brdrdot, TableBorder)                                                                        \
    X(brdrdash, TableBorder)                                                                       \
    X(brdrnone, TableBorder)                                                                       \
    X(brdrw, TableBorder)                                                                          \
    X(brdrcf, TableBorder)                                                                         \
    X(clcbpat, TableCell)                                                                          \
    X(clshdng, TableCell)                                                                          \
    X(clcfpat, None)                                                                               \
    X(brdrtbl, TableBorder)                                                                        \
    X(clbrdrtbl, TableBorder)                                                                      \
    X(pnlvlblt, Numbering)                                                                         \
    X(pnlvlbody, Numbering)                                                                        \
    X(pnlvlcont, Numbering)                                                                        \
    X(pnlvl, Numbering)                                                                            \
    X(pndec, Numbering)                                                                            \
    X(pnlcltr, Numbering)                                                                          \
    X(pnucltr, Numbering)                                                                          \
    X(pnlcrm, Numbering)                                                                           \
    X(pnucrm, Numbering)                                                                           \
    X(pnstart, Numbering)                                                                          \
    X(pnindent, Numbering)                                                                         \
    X(pnf, Numbering)                                                                              \
    X(pntxta, Numbering)                                                                           \
    X(pntxtb, Numbering)                                                                           \
    X(field, Destination)                                                                          \
    X(fldinst, Destination)                                                                        \
    X(fldrslt, Destination)                                                                        \
    X(pict, Destination)                                                                           \
    X(shppict, Destination)                                                                        \
    X(nonshppict, Destination)                                                                     \
    X(object, Destination)                                                                         \
    X(shp, Destination)                                                                            \
    X(header, Destination)                                                                         \
    X(headerl, Destination)                                                                        \
    X(headerr, Destination)                                                                        \
    X(headerf, Destination)                                                                        \
    X(footer, Destination)                                                                         \
    X(footerl, Destination)                                                                        \
    X(footerr, Destination)                                                                        \
    X(footerf, Destination)                                                                        \
    X(pntext, Destination)                                                                         \
    X(listtext, Destination)                                                                       \
    X(pn, Destination)                                                                             \
    X(nesttableprops, Destination)                                                                 \
    X(nonesttables, Destination)                                                                   \
    X(footnote, Destination)                                                                       \
    X(sectd, Break)                                                                                \
    X(ud, Destination)                                                                             \
    X(upr, Destination)                                                                            \
    X(trrh, TableRow)                                                                              \
    X(trpaddl, TableRow)                                                                           \
    X(trpaddr, TableRow)                                                                           \
    X(clvertalt, TableCell)                                                                        \
    X(clvertalc, TableCell)                                                                        \
    X(clvertalb, TableCell)                                                                        \
    X(clpadl, TableCell)                                                                           \
    X(clpadt, TableCell)                                                                           \
    X(clpadb, TableCell)                                                                           \
    X(clpadr, TableCell)                                                                           \
    X(clpadfl, TableCell)                                                                          \
    X(clpadft, TableCell)                                                                          \
    X(clpadfb, TableCell)                                                                          \
    X(clpadfr, TableCell)

// The import's own pieces: not part of RichTextImport's interface, used by its files only.
namespace RichTextImportInternal {

// Each enumerator is spelled as its word is written, since the .cpp turns the same name into the
// hash key with #name. A word listed twice would fail to compile as a duplicate enumerator. None
// holds 0 for words the import does not name, and the listed words follow in list order from 1.
enum class Cw {
    None,
// The concern argument is dropped here. The macro is undefined right after, leaving the name free
// for the other expansions of the list.
#define KL_RICH_WORD_ENUM(name, concern) name,
    KL_RICH_WORDS(KL_RICH_WORD_ENUM)
#undef KL_RICH_WORD_ENUM
};

// What reads a word where it stands in the body.
enum class WordConcern {
    // \clcfpat is the one listed word given None: it has an enumerator and a name in the hash, yet
    // no concern of its own.
    None,        // the walk's general rules: characters taken, page setup kept with the section
    Character,   // character formatting (CharacterFormats)
    // Besides alignment, indents, spacing and keeps, the list gives this concern \intbl, \itap,
    // \ls and \ilvl.
    Paragraph,   // paragraph formatting (ParagraphFormats)
    // The listed words are \tx and \tb with the \tq and \tl words.
    TabStop,     // the tab stop being defined (ParagraphFormats)
    // \sectd is listed here with the breaks, as are \tab, \line and \lbr.
    Break,       // ends of paragraphs, sections, cells and rows; pages, lines and tabs
    // The listed TableRow words are \trowd, \trleft, \trgaph, \trqc, \trqr, \trrh, \trpaddl and
    // \trpaddr, and RowWord has a case for each of them.
    TableRow,    // the row definition's own words (TableRows)
    // \cellx is listed here, so closing a cell goes through CellWord along with the merge,
    // vertical alignment, shading and padding words.
    TableCell,   // the definition of its cell in the making
    // The row and table border words, \brdrtbl and \clbrdrtbl are listed here as well, beside the
    // four cell sides and the \brdr look words.
    TableBorder, // a cell's borders
    // Among them are fields, pictures, shapes, objects, the header and footer variants, footnotes,
    // \pn and the list texts.
    Destination, // names the group it starts: read where the group opens
    // The \pn words from \pnlvlblt through \pntxtb.
    Numbering,   // read inside a \pn group only (Lists)
};

// Cw::None for a word the import does not name.
Cw WordOf(const RtfTokenList& tokens, const RtfToken& token);
// Any value of Cw has its entry, so the lookup needs no check.
WordConcern ConcernOf(Cw word);

// Words a document's body may hold between paragraphs that belong to its page setup, kept and
// written back; the import shows nothing of them. Revision marks (rsid) are dropped.
bool IsDroppedWord(QByteArrayView name);

// A toggle word: on without a parameter and with any parameter but 0.
inline bool IsOn(const RtfToken& token) {
    // \b gives on and \b0 off; \b1, \b2 and \b-1 all give on. Only an explicit 0 turns a toggle
    // off.
    return !token.hasParam || token.param != 0;
}

// A word's measure in twips, bounded by what a page can hold.
inline int Twips(int value) {
    // 40000 gives 31680 and -50000 gives -31680; values inside the bound are kept, negative ones
    // included.
    return std::clamp(value, -31680, 31680);
}

// A cell's edge in twips. A table may be wider than the page (LibreOffice writes tables made
// from HTML so); its edges are kept as given, since clamped to a page the cells past it shrink
// to nothing and their text with them. The bound keeps sums of 63 edges far from overflow.
inline int CellEdgeTwips(int value) {
    // 1 << 22 is 4194304. 63 edges at that bound sum to 264241152, well under the largest int,
    // 2147483647, and 63 is the most cells CellWord keeps in a row.
    constexpr int kMaxEdge = 1 << 22;
    // For example, 5000000 becomes 4194304 and -5000000 becomes -4194304.
    return std::clamp(value, -kMaxEdge, kMaxEdge);
}

} // namespace RichTextImportInternal
