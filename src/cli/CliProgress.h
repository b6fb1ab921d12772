#pragma once

#include <QString>

// Progress of one letter run on stderr: a bar redrawn in place on a terminal, otherwise a
// single line when the run is done.
class CliProgress {
public:
    explicit CliProgress(QString label);
    void Start(int count);
    void Step(int position);
    // Ends the bar's line, so that the next run's bar starts on a line of its own.
    void EndBar();
    void Finish(const QString& outputPath);

private:
    void Draw(int position);

    QString m_label;
    int m_count = 0;
    bool m_terminal = false;
    bool m_barDrawn = false; // a bar stands on the current line
};
