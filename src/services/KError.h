#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the program: a failure with a message meant for the user.
class KError : public std::runtime_error {
public:
    explicit KError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// The message of any caught exception, for a report.
QString ErrorMessage(const std::exception& error);
