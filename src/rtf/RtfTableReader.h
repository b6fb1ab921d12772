#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QByteArray>

#include <vector>

class RtfTokenList;

// The entries of a header table, as token ranges of one document.
struct RtfTableEntry {
    int number = 0;
    std::size_t first = 0;                              // first token of the entry
    std::size_t end = 0;                                // past its last token
    std::size_t numberToken = RtfDocumentLayout::kNone; // the word that gives its number
    bool grouped = true;                                // "{...}"; false for "\f0 Arial;" entries
};

class RtfTableReader {
public:
    // Entries of the font, style, list or list override table: one group each (fonts may also
    // be written without groups, up to their ";"). Groups that are no entry (a style sheet's
    // latent styles, a list table's pictures) are left out.
    static std::vector<RtfTableEntry> Entries(const RtfTokenList& tokens, RtfTable table,
                                              RtfDocumentLayout::Span span);
    // The colours, each as its control words without blanks ("\red0\green0\blue255"), in order;
    // the empty first entry is the automatic colour.
    static std::vector<QByteArray> Colors(const RtfTokenList& tokens, RtfDocumentLayout::Span span);
};
