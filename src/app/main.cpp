#include "core/AppFolders.h"
#include "core/AppInfo.h"
#include "core/AppSession.h"
#include "core/StarterTemplates.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "ui/AppWindows.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/Unit_1KTL.h"
#include "widgets/AppIcons.h"
#include "widgets/PolishTranslations.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());
    QApplication::setApplicationDisplayName(AppInfo::Title());
    QApplication::setWindowIcon(AppIcons::ApplicationIcon());
    PolishTranslations::Install(app);

    DM().SetDialogs(std::make_unique<QtDialogs>());
    // Declared before the windows, so that it outlives them.
    std::unique_ptr<AppSession> session;
    std::unique_ptr<AppWindows> windows;
    try {
        // A first start finds the library empty: it gets the starter templates.
        if (const AppFolders folders = AppFolders::FixAndCreate(); folders.templatesCreated)
            StarterTemplates::Place(folders.templates);
        session = std::make_unique<AppSession>();
        windows = std::make_unique<AppWindows>(*session, QApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        // Without its session and windows the program cannot go on.
        QMessageBox::critical(nullptr, AppInfo::Title(), ErrorMessage(error));
        return 1;
    }
    windows->Form_1KTL().show();
    return QApplication::exec();
}
