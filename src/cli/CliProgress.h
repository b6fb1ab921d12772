#pragma once

#include <QString>

// Progress of one letter run on stderr: a bar redrawn in place on a terminal, otherwise a
// single line when the run is done.
class CliProgress {
public:
    explicit CliProgress(QString label);
    void Start(int count);
    void Step(int position);
    void Finish(const QString& outputPath);

private:
    void Draw(int position) const;

    QString m_label;
    int m_count = 0;
    bool m_terminal = false;
};
