#pragma once

#include <QByteArray>

class AddresseeList;

// The addressee list as a posting book to print and take to the post office: an RTF document
// on A4 landscape with the work identifier and the templates above a table of the post's usual
// columns (Lp., addressee, exact place of delivery, registered-mail number, remarks, fee),
// whose captions head every page and whose rows never break across a page. The sender's box
// and the post office's confirmation are left blank for a stamp and a signature. Every
// character outside ASCII is written as \uN with its Windows-1250 byte as the fallback.
namespace PostingBookRtf {

QByteArray ToBytes(const AddresseeList& list);

} // namespace PostingBookRtf
