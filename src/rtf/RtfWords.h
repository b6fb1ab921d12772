/*
 * Lists, in one X-macro, every control word the engine recognises, each with a role and the
 * character it stands for. The list expands into the RtfWord enumeration below and into the name
 * table in RtfWords.cpp, so the two always agree in order and length. The tokenizer stores the
 * RtfWord of each control word in its token, using Find, so later code can switch on the word's
 * role instead of comparing names. The role comes from the second column, not from the section
 * comment a row sits under: f and deff sit among the decoding state but are FontRef, and list,
 * listoverride, listtemplateid and listlevel sit among the references but are State. Names match
 * case-sensitively, as in mmathPr.
 */
#pragma once

#include <QByteArrayView>

#include <cstdint>

// The control words the engine acts on, each with what it means to the engine. A control word
// that is not listed is kept and written back untouched.
//
// Columns: name, role, the character it stands for (0 for none).
#define KL_RTF_WORDS(X)                                                                            \
    /* destinations whose text a reader never sees */                                              \
    X(fonttbl, HiddenDestination, 0)                                                               \
    X(colortbl, HiddenDestination, 0)                                                              \
    X(stylesheet, HiddenDestination, 0)                                                            \
    X(listtable, HiddenDestination, 0)                                                             \
    X(listoverridetable, HiddenDestination, 0)                                                     \
    X(info, HiddenDestination, 0)                                                                  \
    X(pict, HiddenDestination, 0)                                                                  \
    X(nonshppict, HiddenDestination, 0)                                                            \
    X(shprslt, HiddenDestination, 0)                                                               \
    X(objdata, HiddenDestination, 0)                                                               \
    X(objclass, HiddenDestination, 0)                                                              \
    X(objname, HiddenDestination, 0)                                                               \
    X(objalias, HiddenDestination, 0)                                                              \
    X(objsect, HiddenDestination, 0)                                                               \
    X(objtime, HiddenDestination, 0)                                                               \
    X(objitem, HiddenDestination, 0)                                                               \
    X(objtopic, HiddenDestination, 0)                                                              \
    X(fldinst, HiddenDestination, 0)                                                               \
    X(datafield, HiddenDestination, 0)                                                             \
    X(formfield, HiddenDestination, 0)                                                             \
    X(pntext, HiddenDestination, 0)                                                                \
    X(listtext, HiddenDestination, 0)                                                              \
    X(pn, HiddenDestination, 0)                                                                    \
    X(pnseclvl, HiddenDestination, 0)                                                              \
    X(pntxta, HiddenDestination, 0)                                                                \
    X(pntxtb, HiddenDestination, 0)                                                                \
    X(xe, HiddenDestination, 0)                                                                    \
    X(tc, HiddenDestination, 0)                                                                    \
    X(tcn, HiddenDestination, 0)                                                                   \
    X(txe, HiddenDestination, 0)                                                                   \
    X(rxe, HiddenDestination, 0)                                                                   \
    X(bkmkstart, HiddenDestination, 0)                                                             \
    X(bkmkend, HiddenDestination, 0)                                                               \
    X(annotation, HiddenDestination, 0)                                                            \
    X(atnid, HiddenDestination, 0)                                                                 \
    X(atnauthor, HiddenDestination, 0)                                                             \
    X(ftnsep, HiddenDestination, 0)                                                                \
    X(ftnsepc, HiddenDestination, 0)                                                               \
    X(ftncn, HiddenDestination, 0)                                                                 \
    X(aftnsep, HiddenDestination, 0)                                                               \
    X(aftnsepc, HiddenDestination, 0)                                                              \
    X(aftncn, HiddenDestination, 0)                                                                \
    X(filetbl, HiddenDestination, 0)                                                               \
    X(revtbl, HiddenDestination, 0)                                                                \
    X(rsidtbl, HiddenDestination, 0)                                                               \
    X(generator, HiddenDestination, 0)                                                             \
    X(template, HiddenDestination, 0)                                                              \
    X(title, HiddenDestination, 0)                                                                 \
    X(subject, HiddenDestination, 0)                                                               \
    X(author, HiddenDestination, 0)                                                                \
    X(manager, HiddenDestination, 0)                                                               \
    X(company, HiddenDestination, 0)                                                               \
    X(operator, HiddenDestination, 0)                                                              \
    X(category, HiddenDestination, 0)                                                              \
    X(keywords, HiddenDestination, 0)                                                              \
    X(comment, HiddenDestination, 0)                                                               \
    X(doccomm, HiddenDestination, 0)                                                               \
    X(hlinkbase, HiddenDestination, 0)                                                             \
    X(userprops, HiddenDestination, 0)                                                             \
    X(docvar, HiddenDestination, 0)                                                                \
    X(falt, HiddenDestination, 0)                                                                  \
    X(panose, HiddenDestination, 0)                                                                \
    X(fontemb, HiddenDestination, 0)                                                               \
    X(fontfile, HiddenDestination, 0)                                                              \
    X(do, HiddenDestination, 0)                                                                    \
    X(macpict, HiddenDestination, 0)                                                               \
    X(buptim, HiddenDestination, 0)                                                                \
    X(creatim, HiddenDestination, 0)                                                               \
    X(printim, HiddenDestination, 0)                                                               \
    X(revtim, HiddenDestination, 0)                                                                \
    X(pgdsctbl, HiddenDestination, 0)                                                              \
    X(xmlnstbl, HiddenDestination, 0)                                                              \
    X(latentstyles, HiddenDestination, 0)                                                          \
    X(themedata, HiddenDestination, 0)                                                             \
    X(colorschememapping, HiddenDestination, 0)                                                    \
    X(datastore, HiddenDestination, 0)                                                             \
    /* destinations whose text is shown */                                                         \
    X(header, VisibleDestination, 0)                                                               \
    X(headerl, VisibleDestination, 0)                                                              \
    X(headerr, VisibleDestination, 0)                                                              \
    X(headerf, VisibleDestination, 0)                                                              \
    X(footer, VisibleDestination, 0)                                                               \
    X(footerl, VisibleDestination, 0)                                                              \
    X(footerr, VisibleDestination, 0)                                                              \
    X(footerf, VisibleDestination, 0)                                                              \
    X(footnote, VisibleDestination, 0)                                                             \
    X(fldrslt, VisibleDestination, 0)                                                              \
    X(result, VisibleDestination, 0)                                                               \
    X(ud, VisibleDestination, 0)                                                                   \
    X(upr, UnicodePair, 0)                                                                         \
    /* characters */                                                                               \
    X(par, Character, u'\n')                                                                       \
    X(sect, Character, u'\n')                                                                      \
    X(row, Character, u'\n')                                                                       \
    X(nestrow, Character, u'\n')                                                                   \
    X(line, Character, u'\u2028')                                                                  \
    X(lbr, Character, u'\u2028')                                                                   \
    X(tab, Character, u'\t')                                                                       \
    X(cell, Character, u'\u0007')                                                                  \
    X(nestcell, Character, u'\u0007')                                                              \
    X(page, Character, u'\f')                                                                      \
    X(column, Character, u'\f')                                                                    \
    X(emdash, Character, u'\u2014')                                                                \
    X(endash, Character, u'\u2013')                                                                \
    X(emspace, Character, u'\u2003')                                                               \
    X(enspace, Character, u'\u2002')                                                               \
    X(qmspace, Character, u'\u2005')                                                               \
    X(bullet, Character, u'\u2022')                                                                \
    X(lquote, Character, u'\u2018')                                                                \
    X(rquote, Character, u'\u2019')                                                                \
    X(ldblquote, Character, u'\u201C')                                                             \
    X(rdblquote, Character, u'\u201D')                                                             \
    X(zwj, Character, u'\u200D')                                                                   \
    X(zwnj, Character, u'\u200C')                                                                  \
    X(zwbo, Character, u'\u200B')                                                                  \
    X(zwnbo, Character, u'\uFEFF')                                                                 \
    X(ltrmark, Character, u'\u200E')                                                               \
    X(rtlmark, Character, u'\u200F')                                                               \
    /* decoding state */                                                                           \
    X(u, Unicode, 0)                                                                               \
    X(uc, State, 0)                                                                                \
    X(bin, State, 0)                                                                               \
    X(f, FontRef, 0)                                                                               \
    X(plain, State, 0)                                                                             \
    X(ansi, State, 0)                                                                              \
    X(mac, State, 0)                                                                               \
    X(pc, State, 0)                                                                                \
    X(pca, State, 0)                                                                               \
    X(ansicpg, State, 0)                                                                           \
    X(deff, FontRef, 0)                                                                            \
    X(fcharset, State, 0)                                                                          \
    X(cpg, State, 0)                                                                               \
    X(rtf, State, 0)                                                                               \
    X(pard, State, 0)                                                                              \
    X(sectd, State, 0)                                                                             \
    X(trowd, State, 0)                                                                             \
    X(intbl, State, 0)                                                                             \
    X(pagebb, State, 0)                                                                            \
    X(ltrpar, State, 0)                                                                            \
    X(rtlpar, State, 0)                                                                            \
    /* references renumbered when documents are joined */                                          \
    X(af, FontRef, 0)                                                                              \
    X(pnf, FontRef, 0)                                                                             \
    X(stshfdbch, FontRef, 0)                                                                       \
    X(stshfloch, FontRef, 0)                                                                       \
    X(stshfhich, FontRef, 0)                                                                       \
    X(stshfbi, FontRef, 0)                                                                         \
    X(adeff, FontRef, 0)                                                                           \
    X(cf, ColorRef, 0)                                                                             \
    X(cb, ColorRef, 0)                                                                             \
    X(highlight, ColorRef, 0)                                                                      \
    X(chcbpat, ColorRef, 0)                                                                        \
    X(chcfpat, ColorRef, 0)                                                                        \
    X(cbpat, ColorRef, 0)                                                                          \
    X(cfpat, ColorRef, 0)                                                                          \
    X(brdrcf, ColorRef, 0)                                                                         \
    X(clcbpat, ColorRef, 0)                                                                        \
    X(clcfpat, ColorRef, 0)                                                                        \
    X(clcbpatraw, ColorRef, 0)                                                                     \
    X(clcfpatraw, ColorRef, 0)                                                                     \
    X(trcbpat, ColorRef, 0)                                                                        \
    X(trcfpat, ColorRef, 0)                                                                        \
    X(ulc, ColorRef, 0)                                                                            \
    X(pncf, ColorRef, 0)                                                                           \
    X(s, StyleRef, 0)                                                                              \
    X(cs, StyleRef, 0)                                                                             \
    X(ds, StyleRef, 0)                                                                             \
    X(ts, StyleRef, 0)                                                                             \
    X(sbasedon, StyleRef, 0)                                                                       \
    X(snext, StyleRef, 0)                                                                          \
    X(slink, StyleRef, 0)                                                                          \
    X(ls, ListRef, 0)                                                                              \
    X(listid, ListIdRef, 0)                                                                        \
    X(list, State, 0)                                                                              \
    X(listoverride, State, 0)                                                                      \
    X(listtemplateid, State, 0)                                                                    \
    X(listlevel, State, 0)                                                                         \
    /* the start of a document's body */                                                           \
    X(fs, BodyStart, 0)                                                                            \
    X(b, BodyStart, 0)                                                                             \
    X(i, BodyStart, 0)                                                                             \
    X(ul, BodyStart, 0)                                                                            \
    X(ql, BodyStart, 0)                                                                            \
    X(qc, BodyStart, 0)                                                                            \
    X(qr, BodyStart, 0)                                                                            \
    X(qj, BodyStart, 0)                                                                            \
    X(li, BodyStart, 0)                                                                            \
    X(ri, BodyStart, 0)                                                                            \
    X(fi, BodyStart, 0)                                                                            \
    X(sb, BodyStart, 0)                                                                            \
    X(sa, BodyStart, 0)                                                                            \
    X(sl, BodyStart, 0)                                                                            \
    X(ltrch, BodyStart, 0)                                                                         \
    X(rtlch, BodyStart, 0)                                                                         \
    X(loch, BodyStart, 0)                                                                          \
    X(hich, BodyStart, 0)                                                                          \
    X(dbch, BodyStart, 0)                                                                          \
    /* groups of a document's header */                                                            \
    X(mmathPr, HiddenDestination, 0)                                                               \
    X(defchp, HiddenDestination, 0)                                                                \
    X(defpap, HiddenDestination, 0)                                                                \
    X(listpicture, HiddenDestination, 0)

// Stored in the 16-bit word field of each control-word token. Its values index the table in
// RtfWords.cpp directly.
enum class RtfWord : std::uint16_t {
    // The value a token's word field has by default, and what Find returns for any name not listed
    // or longer than 32 letters.
    Unknown = 0,
// The name is stringized for the table and pasted after w_ for the enumerator, so rows named after
// C++ keywords (operator, template, do) still give valid enumerators such as w_operator.
#define KL_RTF_WORD_ENUM(name, role, character) w_##name,
    KL_RTF_WORDS(KL_RTF_WORD_ENUM)
#undef KL_RTF_WORD_ENUM
        Count
};

// Groups the listed words by how the engine treats them. The token editor treats the two
// destination roles and UnicodePair alike: such a word right after "{" makes the group a
// destination.
enum class RtfWordRole : std::uint8_t {
    // The role of the Unknown row only; every listed word has one of the roles below.
    None,
    // Groups such as fonttbl, colortbl, stylesheet, info, pict and fldinst, together with mmathPr,
    // defchp, defpap and listpicture listed at the end.
    HiddenDestination,
    // Headers, footers, footnote, fldrslt, result and ud.
    VisibleDestination,
    // Held by upr alone.
    UnicodePair,
    // The only role whose rows carry a non-zero third column; par, sect, row and nestrow all stand
    // for a line feed, while line and lbr stand for U+2028, the character RtfValueEncoder::Decoded
    // gives for a line break it writes as \line.
    Character,
    // Held by u alone.
    Unicode,
    // Words such as uc, bin, plain, the character-set words ansi, mac, pc, pca, ansicpg and cpg,
    // and rtf, pard, sectd, trowd, together with the list-table words list, listoverride,
    // listtemplateid and listlevel. The tokenizer checks bin separately by its enumerator to read
    // binary data.
    State,
    // f, deff, af, pnf, adeff and the stshf words.
    FontRef,
    // cf, cb, highlight and the pattern, border, cell, row, underline and numbering colour words.
    ColorRef,
    // s, cs, ds, ts, sbasedon, snext and slink.
    StyleRef,
    // Held by ls alone; listid has a role of its own, below.
    ListRef,
    // Held by listid alone.
    ListIdRef,
    // Character and paragraph formatting words: fs, b, i, ul, the alignment words ql, qc, qr, qj,
    // the indent and spacing words, and the direction and script words ltrch, rtlch, loch, hich,
    // dbch.
    BodyStart,
};

namespace RtfWords {
// The word of a control word's name; RtfWord::Unknown when it is not one of the above.
RtfWord Find(QByteArrayView name);
// The role column of the word's row; the word must be below RtfWord::Count, and Unknown gives
// None.
RtfWordRole Role(RtfWord word);
// The character a character word stands for.
char16_t Character(RtfWord word);
// The name as listed, without backslash; for Unknown the empty name of the table's first row.
const char* Name(RtfWord word);
} // namespace RtfWords
