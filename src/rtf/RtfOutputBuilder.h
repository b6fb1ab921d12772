#pragma once

#include "rtf/RtfDocument.h"

#include <QByteArray>

#include <memory>

class RtfOutputBuilderPrivate;

// Builds one output document from many documents (the letters), one after another.
//
// The output takes the header (document properties, information) of the first document.
// Fonts, colours, styles and lists of every later document are merged into the output's
// tables and renumbered in its body, so each document keeps its look; an entry equal to one
// already there is reused, so letters from one template do not grow the header. Each appended
// body starts with its character and paragraph properties reset (and its own \uc), so nothing
// of one letter's state leaks into the next; an unfinished last paragraph is ended, and braces
// a broken document left open are closed.
//
// Appending is linear: the bodies are collected as bytes and the tables are merged once per
// distinct template header; the output is written once by ToBytes().
class RtfOutputBuilder {
public:
    RtfOutputBuilder();
    ~RtfOutputBuilder();
    RtfOutputBuilder(RtfOutputBuilder&&) noexcept;
    RtfOutputBuilder& operator=(RtfOutputBuilder&&) noexcept;

    void Append(const RtfDocument& document);
    // The number of documents appended.
    int Count() const;
    // The whole output; an empty RTF document (Calibri 12 pt) when nothing was appended.
    QByteArray ToBytes() const;
    RtfDocument ToDocument() const;

private:
    std::unique_ptr<RtfOutputBuilderPrivate> m_d;
};
