/*
 * Runs one command-line command. The first argument picks a registered command by name, or
 * --version prints the version. The other arguments go to that command, and an exception it throws
 * becomes an error message and the failure code.
 */
#include "cli/CliCommand.h"
#include "core/VersionInfo.h"
#include "services/KError.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return CliUsage();
    const QString name = args.takeFirst();
    if (name == u"--version") {
        CliOut(QStringLiteral("Kartolist ") + VersionInfo::VersionText({}, "FileVersion"));
        return kCliOk;
    }
    for (const CliCommand& command : CliRegistry::All()) {
        if (command.name != name)
            continue;
        try {
            return command.run(args);
        } catch (const std::exception& error) {
            CliErr(ErrorMessage(error));
            return kCliFailed;
        }
    }
    // A missing or unknown command name prints the usage.
    return CliUsage();
}
