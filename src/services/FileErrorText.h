#pragma once

#include <QFileDevice>
#include <QString>

// Why a file operation failed, in the user's language. Qt names the system's reason in
// English, and only "Unknown error" when the failure surfaced at a later step (a buffered
// write failing at flush), so the reason is taken from the system's error number where there
// is one and from Qt's error kind otherwise.
namespace FileErrorText {

// The reason for a system error number (errno); empty for 0 or a number without a text of
// its own.
QString OfSystemError(int systemError);

// The best reason there is: the system error's text, else one for Qt's error kind, else Qt's
// own text.
QString Reason(int systemError, QFileDevice::FileError kind, const QString& qtText);

} // namespace FileErrorText
