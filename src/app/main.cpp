#include "core/AppInfo.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "ui/PolishTranslations.h"
#include "ui/QtDialogs.h"
#include "ui/Unit_1KTL.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());
    QApplication::setApplicationDisplayName(AppInfo::Title());
    PolishTranslations::Install(app);

    std::unique_ptr<TForm_1KTL> mainWindow;
    try {
        // The main window comes first: creating it fixes the folders that the log needs.
        mainWindow = std::make_unique<TForm_1KTL>(QApplication::arguments().mid(1));
        DM().SetDialogs(std::make_unique<QtDialogs>());
        DM().StartLog(mainWindow->Folders().LogFilePath());
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, AppInfo::Title(), ErrorMessage(error));
        return 1;
    }
    mainWindow->show();
    return QApplication::exec();
}
