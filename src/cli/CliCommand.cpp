/*
 * Keeps one process-wide list of commands, which each command's source file fills through
 * CliRegistry::Add, and writes UTF-8 text to stdout and stderr for them. CliUsage prints usage
 * lines from that list to stderr. CliProjectFileReadable checks a project path before a command
 * opens it.
 */
#include "cli/CliCommand.h"

#include "services/FileIO.h"

#include <QFileInfo>

#include <cstdio>

namespace {
// A function-local static is built on its first call, so Add works even when it runs from another
// file's static initializer.
std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

void WriteLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}
} // namespace

bool CliRegistry::Add(CliCommand command) {
    Commands().push_back(std::move(command));
    // Always true; the result lets a command register by initializing a namespace-scope bool.
    return true;
}

const std::vector<CliCommand>& CliRegistry::All() {
    return Commands();
}

void CliOut(const QString& line) {
    WriteLine(stdout, line);
}
void CliErr(const QString& line) {
    WriteLine(stderr, line);
}
void CliWrite(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// An empty name prints every command's line; a name no command has prints only the --version line.
int CliUsage(const QString& commandName) {
    CliErr(QStringLiteral("Użycie:"));
    CliErr(QStringLiteral("  kartolist-cli --version"));
    for (const CliCommand& command : CliRegistry::All())
        if (commandName.isEmpty() || command.name == commandName)
            CliErr(QStringLiteral("  kartolist-cli ") + command.usage);
    return kCliUsage;
}

bool CliProjectFileReadable(const QString& project) {
    // A non-empty reason ends the check before the existence test, so such a path is reported with
    // that reason rather than as not found.
    if (const QString special = FileIO::NotRegularFileReason(project); !special.isEmpty()) {
        CliErr(QStringLiteral("Nie można odczytać pliku projektu %1: %2").arg(project, special));
        return false;
    }
    if (!QFileInfo(project).isFile()) {
        CliErr(QStringLiteral("Nie znaleziono pliku projektu: %1").arg(project));
        return false;
    }
    return true;
}
