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
// distinct template header; the output is written once by ToBytes(). An output too long to
// hold is written as it is made: the caller keeps the bodies as they come (Bodies(), then
// DropBodies()), and writes at the end Header(), the bodies in order, then End().
class RtfOutputBuilder {
public:
    RtfOutputBuilder();
    ~RtfOutputBuilder();
    RtfOutputBuilder(RtfOutputBuilder&&) noexcept;
    RtfOutputBuilder& operator=(RtfOutputBuilder&&) noexcept;

    void Append(const RtfDocument& document);
    // The number of documents appended.
    int Count() const;
    // The whole output; an empty RTF document (Calibri 12 pt) when nothing was appended. Only
    // for a builder whose bodies were never dropped.
    QByteArray ToBytes() const;

    // The bodies appended since they were last dropped.
    QByteArrayView Bodies() const;
    // Forgets them, once the caller has kept them; their buffer is kept for the next ones.
    void DropBodies();
    // What goes in front of the bodies: the first document's header with the table entries of
    // every later document, so it is complete only after the last Append().
    QByteArray Header() const;
    // What goes behind them. Header() + all the bodies + End() == ToBytes().
    QByteArray End() const;
    RtfDocument ToDocument() const;

private:
    std::unique_ptr<RtfOutputBuilderPrivate> m_d;
};
