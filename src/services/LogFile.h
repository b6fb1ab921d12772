#pragma once

#include <QString>

// The run's log: emptied at start, one entry appended per report.
class LogFile {
public:
    explicit LogFile(QString path = {});

    const QString& Path() const { return m_path; }
    bool IsEnabled() const { return !m_path.isEmpty(); }

    // Creates the file empty; throws KError naming the path when that fails.
    void Reset() const;
    // Appends one entry; throws KError naming the path when the file cannot be written.
    void Append(const QString& code, const QString& message, const QString& detail) const;

    // The entry exactly as it is written (before the code page conversion).
    static QString FormatEntry(const QString& timestamp, const QString& code,
                               const QString& message, const QString& detail);
    static QString CurrentTimestamp();

private:
    // Throws KError with the message (path and reason in) when the path is no regular file.
    void RefuseSpecialFile(const QString& message) const;

    QString m_path;
};
