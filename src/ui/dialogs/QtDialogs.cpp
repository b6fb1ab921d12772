/*
 * Implements the Dialogs calls with Qt windows parented to the active window, and converts
 * pipe-separated file filters into Qt's filter form.
 */
#include "ui/dialogs/QtDialogs.h"

#include "ui/dialogs/HtmlMessageWindow.h"
#include "ui/dialogs/TaskDialogWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

TaskDialogAnswer QtDialogs::TaskDialog(const TaskDialogRequest& request) {
    TaskDialogWindow window(request, QApplication::activeWindow());
    window.exec();
    return window.Answer();
}

void QtDialogs::HtmlMessage(const QString& html, int width, int height) {
    HtmlMessageWindow window(html, width, height, QApplication::activeWindow());
    window.exec();
}

QString QtDialogs::ChooseFile(const FileDialogRequest& request) {
    // With a file name, the dialog starts at that file inside the folder; without one, it starts
    // at the folder itself.
    const QString start = request.fileName.isEmpty()
                              ? request.folder
                              : QDir(request.folder).filePath(request.fileName);
    QWidget* parent = QApplication::activeWindow();
    const QString filter = QtFilter(request.filter);
    // Opening needs no handling of file types, so the static dialog is enough; saving needs a
    // dialog object that can react to the chosen type.
    if (!request.save)
        return QFileDialog::getOpenFileName(parent, request.caption, start, filter);
    QFileDialog dialog(parent, request.caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without an extension gets that of the file type chosen, where the type
    // names one: with two types to choose from, the type decides what is saved.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &request](const QString& type) {
                         const QString suffix = SuffixOfFilter(type);
                         dialog.setDefaultSuffix(suffix.isEmpty() ? request.defaultSuffix : suffix);
                     });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void QtDialogs::Beep() {
    QApplication::beep();
}

QString QtDialogs::QtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // Parts are read as pairs of name and pattern, and a trailing name without a pattern is
    // dropped. For example, "Dokumenty|*.rtf;*.doc" becomes "Dokumenty (*.rtf *.doc)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') +
                       u')');
    return filters.join(QStringLiteral(";;"));
}

QString QtDialogs::SuffixOfFilter(const QString& qtFilterItem) {
    // Captures the extension right after "(*." up to a space or ")". "Pliki (*.rtf *.doc)" gives
    // "rtf", while "*.*" fails because "*" cannot be captured.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^*?\\s()]+)[\\s)]"));
    const QRegularExpressionMatch match = pattern.match(qtFilterItem);
    return match.hasMatch() ? match.captured(1) : QString();
}
