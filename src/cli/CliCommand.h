#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Exit statuses of the command line program.
enum CliStatus { kCliOk = 0, kCliUsage = 1, kCliFailed = 2 };

// One command of kartolist-cli. Commands register themselves from their own source file.
struct CliCommand {
    QString name;
    QString usage; // one line, without the program name
    std::function<int(const QStringList& args)> run;
};

class CliRegistry {
public:
    static bool Add(CliCommand command);
    static const std::vector<CliCommand>& All();
};

// Output of commands: UTF-8 lines on stdout and stderr.
void CliOut(const QString& line);
void CliErr(const QString& line);
// Text on stdout as it is, without a line end of its own.
void CliWrite(QStringView text);
// Whether the project file can be read: a regular file that exists. Otherwise says why on
// stderr.
bool CliProjectFileReadable(const QString& project);
// Prints the usage of the command (or of every command) and returns kCliUsage.
int CliUsage(const QString& commandName = {});
