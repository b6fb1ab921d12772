#include "services/Dialogs.h"

#include <cstdio>

namespace {
// The text is written to stderr as UTF-8, and a newline is added after it.
void PrintLine(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}
} // namespace

TaskDialogAnswer ConsoleDialogs::TaskDialog(const TaskDialogRequest& request) {
    if (!request.instruction.isEmpty())
        PrintLine(request.instruction);
    if (!request.content.isEmpty())
        PrintLine(request.content);
    // Only a dialog offering nothing but OK is answered with mrOK; every other dialog gets
    // mrCancel, with the verification box unchecked.
    const bool onlyOk = request.buttons == tbOK && request.customButtons.isEmpty();
    return {onlyOk ? mrOK : mrCancel, false};
}

void ConsoleDialogs::HtmlMessage(const QString& html, int, int) {
    QString text = html;
    // Only <br>, <b> and </b> are handled; any other tag is printed as it is.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    text.remove(QStringLiteral("<b>"), Qt::CaseInsensitive);
    text.remove(QStringLiteral("</b>"), Qt::CaseInsensitive);
    PrintLine(text);
}

QString ConsoleDialogs::ChooseFile(const FileDialogRequest&) {
    // With no user to ask, the empty result reads as a cancel.
    return {};
}
