#pragma once

#include <QString>

// A fault found while reading an RTF file: where it is (a byte offset in the bytes that were
// read) and what it is, in words for the user.
struct RtfProblem {
    qsizetype offset = 0;
    QString message;
};
