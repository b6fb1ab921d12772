// kartolist-screenshot FOLDER [PROJECT.ktl]: starts the program's windows as kartolist does
// (settings from KARTOLIST_HOME), opens the project and saves the main window as
// FOLDER/main-window.png, the parcel selection window as parcels-window.png and with its map as
// parcels-map.png, the generate window with the letters of the project's first template as
// generate-window.png, the options window as options-window.png, the update window, waiting
// for the server, as update-window.png, the work parameters as parameters-window.png, the
// about box as about-window.png and the template editor as template-editor.png (the manual
// shows them all). Run it
// with QT_QPA_PLATFORM=offscreen for the same pictures on every machine, or through
// scripts/with-window-manager.sh to see the windows as a desktop shows them.
#include "core/AppInfo.h"
#include "core/AppSession.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/Unit_EdytorWzorow.h"
#include "ui/AppWindows.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/options/Unit_Opcje.h"
#include "ui/parameters/Unit_Parametry.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "ui/updates/Unit_Aktualizacje.h"
#include "widgets/PolishTranslations.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace {

// Offscreen, the window as it draws itself; on a real display (scripts/with-window-manager.sh),
// the screen where the window stands, with the frame and title bar of the window manager.
QPixmap Picture(QWidget& window) {
    if (QGuiApplication::platformName() != u"xcb")
        return window.grab();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(500);
    const QRect frame = window.frameGeometry();
    return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

bool Save(QWidget& window, const QString& folder, const char* name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!Picture(window).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The letters of the first template in use, with the preview read.
bool SaveGenerateWindow(TForm_1KTL& main, TForm_GenerujRTF& window, const QString& folder) {
    QStringList templates;
    main.Document().Parcels().TemplatesInUse(templates);
    window.show();
    if (!templates.isEmpty()) {
        QEventLoop loop;
        QObject::connect(&window, &TForm_GenerujRTF::PreviewShown, &loop, &QEventLoop::quit);
        window.Generate(templates.first());
        if (window.IsPreviewPending())
            loop.exec();
    }
    QApplication::processEvents();
    const bool saved = Save(window, folder, "generate-window.png");
    window.hide();
    return saved;
}

// The editor with the first template of the library open, as a user sees it after a click.
bool SaveTemplateEditor(TForm_EdytorWzorow& editor, const QString& folder) {
    editor.show();
    auto* tree = editor.Library().Tree();
    tree->expandAll();
    for (QModelIndex index = tree->model()->index(0, 0); index.isValid();
         index = tree->indexBelow(index)) {
        if (!tree->model()->hasChildren(index)) {
            tree->setCurrentIndex(index);
            break;
        }
    }
    const bool saved = Save(editor, folder, "template-editor.png");
    editor.close();
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());
    PolishTranslations::Install(app);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: kartolist-screenshot FOLDER [PROJECT.ktl]\n");
        return 2;
    }
    AppSession session;
    AppWindows windows(session, arguments.mid(1));
    TForm_1KTL& main = windows.Form_1KTL();
    main.show();
    main.resize(1100, 640);
    // A picture needs no answer from the maker's server.
    UpdateSettings update = session.Update();
    update.SprAkualCoDni = 0;
    session.SetUpdate(update);
    if (auto* timer = main.findChild<QTimer*>(QStringLiteral("TimerStart")))
        QMetaObject::invokeMethod(timer, "timeout");
    main.findChild<QTableView*>(QStringLiteral("SG1"))->setFocus();
    QApplication::processEvents();
    const QString folder = arguments.first();
    if (!Save(main, folder, "main-window.png"))
        return 1;
    if (session.Reader().DokumentOtwarty()) {
        TForm_Dzialki& parcels = windows.Form_Dzialki();
        parcels.Prepare();
        parcels.show();
        parcels.resize(1100, 560);
        parcels.findChild<QTableView*>(QStringLiteral("SG1"))->setFocus();
        const bool parcelsSaved = Save(parcels, folder, "parcels-window.png");
        // And with its map, wider, the map fitted to the marked parcels.
        auto* map = parcels.findChild<QAction*>(QStringLiteral("aMapa"));
        parcels.resize(1400, 640);
        map->setChecked(true);
        parcels.findChild<QAction*>(QStringLiteral("aDopasujDoZaznaczonych"))->trigger();
        const bool mapSaved = Save(parcels, folder, "parcels-map.png");
        map->setChecked(false);
        parcels.resize(1100, 560);
        parcels.hide();
        if (!parcelsSaved || !mapSaved)
            return 1;
    }
    if (!SaveGenerateWindow(main, windows.Form_GenerujRTF(), folder))
        return 1;

    TForm_Opcje& options = windows.Form_Opcje();
    options.OpenAtPage({});
    options.show();
    const bool optionsSaved = Save(options, folder, "options-window.png");
    options.btnAnulujClick();
    // Its timer never fires: the picture asks no server.
    TForm_Aktualizacje& updates = windows.Form_Aktualizacje();
    updates.ShowChecking(true);
    updates.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    const bool updatesSaved = Save(updates, folder, "update-window.png");
    updates.close();
    TForm_Parametry& parameters = windows.Form_Parametry();
    parameters.Fill(main.Document());
    parameters.show();
    const bool parametersSaved = Save(parameters, folder, "parameters-window.png");
    parameters.close();
    TForm_OProgramie& about = windows.Form_OProgramie();
    about.SetAddresses(session.Addresses());
    about.Fill();
    about.show();
    const bool aboutSaved = Save(about, folder, "about-window.png");
    about.close();
    if (!optionsSaved || !updatesSaved || !parametersSaved || !aboutSaved)
        return 1;
    if (!SaveTemplateEditor(windows.Form_EdytorWzorow(), folder))
        return 1;
    // The picture leaves the settings and the project as they were.
    main.Document().SetZmiany(false);
    return 0;
}
