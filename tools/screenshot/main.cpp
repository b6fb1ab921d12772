// kartolist-screenshot FOLDER [PROJECT.ktl]: starts the program's windows as kartolist does
// (settings from KARTOLIST_HOME), opens the project and saves the main window as
// FOLDER/main-window.png and the parcel selection window as FOLDER/parcels-window.png. Run it with
// QT_QPA_PLATFORM=offscreen for the same picture on every machine.
#include "core/AppInfo.h"
#include "ui/AppWindows.h"
#include "ui/PolishTranslations.h"
#include "ui/Unit_1KTL.h"
#include "ui/Unit_Dzialki.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());
    PolishTranslations::Install(app);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: kartolist-screenshot FOLDER [PROJECT.ktl]\n");
        return 2;
    }
    AppWindows windows(arguments.mid(1));
    TForm_1KTL& main = windows.Form_1KTL();
    main.show();
    main.resize(1100, 640);
    if (auto* timer = main.findChild<QTimer*>(QStringLiteral("TimerStart")))
        QMetaObject::invokeMethod(timer, "timeout");
    main.findChild<QTableView*>(QStringLiteral("SG1"))->setFocus();
    QApplication::processEvents();
    const QString path = QDir(arguments.first()).filePath(QStringLiteral("main-window.png"));
    if (!main.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    if (main.FunGML().DokumentOtwarty()) {
        TForm_Dzialki& parcels = windows.Form_Dzialki();
        parcels.Prepare();
        parcels.show();
        parcels.resize(1100, 560);
        parcels.findChild<QTableView*>(QStringLiteral("SG1"))->setFocus();
        QApplication::processEvents();
        const QString parcelsPath =
            QDir(arguments.first()).filePath(QStringLiteral("parcels-window.png"));
        if (!parcels.grab().save(parcelsPath)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(parcelsPath));
            return 1;
        }
        std::printf("%s\n", qPrintable(parcelsPath));
        parcels.hide();
    }
    // The picture leaves the settings and the project as they were.
    main.Document().SetZmiany(false);
    return 0;
}
