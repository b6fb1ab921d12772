#pragma once

class QTextBlockFormat;

// A numbered paragraph with a hanging first line prints its number at the first line's indent
// and its text at the other lines' position, where the number's tab leads (Word and LibreOffice
// alike). Qt starts a list item's text at the first line's indent and puts the number left of
// it, so such a paragraph is shown with its first line at the other lines' position, and its
// own first-line indent is kept in a property of the block: what is read, written and saved is
// always the paragraph's own indent.
namespace RichTextListIndent {

// The paragraph's own first-line indent relative to its left margin, in document pixels.
double TextIndent(const QTextBlockFormat& format);
// Sets the paragraph's own first-line indent and shows it as a paragraph in a list or not.
void SetTextIndent(QTextBlockFormat& format, double textIndent, bool inList);
// Shows the paragraph's own indent again, after the paragraph joined or left a list.
void Show(QTextBlockFormat& format, bool inList);

} // namespace RichTextListIndent
