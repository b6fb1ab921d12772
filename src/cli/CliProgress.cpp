/*
 * Draws a progress bar on stderr only when stderr is a terminal, redrawing it in place after a
 * carriage return. Start sets the count that Step's bar is measured against. Finish closes the bar
 * and reports the label, output path and count on any stream.
 */
#include "cli/CliProgress.h"

#include "cli/CliCommand.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define KL_ISATTY(stream) _isatty(_fileno(stream))
#else
#include <unistd.h>
#define KL_ISATTY(stream) isatty(fileno(stream))
#endif

CliProgress::CliProgress(QString label)
    : m_label(std::move(label)), m_terminal(KL_ISATTY(stderr) != 0) {}

void CliProgress::Start(int count) {
    m_count = count;
    Draw(0);
}

void CliProgress::Step(int position) {
    Draw(position);
}

void CliProgress::Draw(int position) {
    if (!m_terminal)
        return;
    constexpr int kWidth = 30;
    // With a count of 0 the bar is full; position 5 of 12 gives 5 * 30 / 12 = 12 '#' and 18 '.'.
    const int filled = m_count > 0 ? position * kWidth / m_count : kWidth;
    const QString bar = QString(filled, u'#') + QString(kWidth - filled, u'.');
    const QByteArray line =
        QStringLiteral("\r%1 [%2] %3 / %4").arg(m_label, bar).arg(position).arg(m_count).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    m_barDrawn = true;
}

void CliProgress::EndBar() {
    // Only a drawn bar leaves the cursor mid-line, so the newline is written just then.
    if (m_barDrawn)
        std::fputc('\n', stderr);
    m_barDrawn = false;
}

void CliProgress::Finish(const QString& outputPath) {
    EndBar();
    CliErr(QStringLiteral("%1 -> %2 (adresaci: %3)").arg(m_label, outputPath).arg(m_count));
}
