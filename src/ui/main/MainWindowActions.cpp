/*
 * Makes the main window's commands as actions owned by the window and places them in four menus
 * and one tool bar. It also hangs a list of recent-file entries on the tool bar's Open button. The
 * actions are made first because the menus and the tool bar refer to them. Nothing here connects
 * the actions to work. m_commands lists every action AddAction made, and m_recentEntries lists the
 * recent-file items in order.
 */
#include "ui/main/MainWindowActions.h"

#include "core/RecentFiles.h"
#include "widgets/AppIcons.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

MainWindowActions::MainWindowActions(QMainWindow& window) : m_window(window) {
    CreateActions();
    CreateMenus();
    CreateToolBar();
}

QAction* MainWindowActions::AddAction(const char* name, const QString& caption, const QString& hint,
                                      const QKeySequence& shortcut) {
    // The window owns the action, so it lives as long as the window.
    auto* action = new QAction(caption, &m_window);
    action->setObjectName(QString::fromLatin1(name));
    // An empty hint falls back to the caption; the status bar shows the same text as the tooltip.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(action->toolTip());
    // The default empty key sequence leaves an action without a shortcut.
    action->setShortcut(shortcut);
    // Every action made through AddAction is listed here, in the order it was made.
    m_commands.append(action);
    return action;
}

void MainWindowActions::CreateActions() {
    const auto icon = [](const char* name) { return AppIcons::Icon(QString::fromLatin1(name)); };
    aNowy = AddAction("aNowy", QStringLiteral("Nowy"), {}, QKeySequence(Qt::CTRL | Qt::Key_N));
    aNowy->setIcon(icon("file"));
    aOtworz =
        AddAction("aOtworz", QStringLiteral("Otwórz"), {}, QKeySequence(Qt::CTRL | Qt::Key_O));
    aOtworz->setIcon(icon("opened_folder"));
    aZapisz =
        AddAction("aZapisz", QStringLiteral("Zapisz"), {}, QKeySequence(Qt::CTRL | Qt::Key_S));
    aZapisz->setIcon(icon("download"));
    // Gets no icon; it appears in the Plik menu but not on the tool bar.
    aZapiszJako = AddAction("aZapiszJako", QStringLiteral("Zapisz jako..."), {},
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    aPlikGML = AddAction("aPlikGML", QStringLiteral("Plik GML"), QStringLiteral("Wybór pliku GML"));
    aPlikGML->setIcon(icon("globe"));
    aDzialki = AddAction("aDzialki", QStringLiteral("Działki"),
                         QStringLiteral("Wybór działek dzielonych/sąsiadujących"));
    aDzialki->setIcon(icon("data_sheet"));
    aParametry = AddAction("aParametry", QStringLiteral("Parametry"), QStringLiteral("Parametry"));
    aParametry->setIcon(icon("survey"));
    aGenerujRTF =
        AddAction("aGenerujRTF", QStringLiteral("Generuj"), QStringLiteral("Generuj plik RTF"));
    aGenerujRTF->setIcon(icon("document"));
    aWzoryPism =
        AddAction("aWzoryPism", QStringLiteral("Wzory pism"), QStringLiteral("Wzory pism"));
    aWzoryPism->setIcon(icon("template"));
    aOpcje = AddAction("aOpcje", QStringLiteral("Opcje"), QStringLiteral("Opcje"));
    aOpcje->setIcon(icon("settings"));
    aInstrukcja =
        AddAction("aInstrukcja", QStringLiteral("Instrukcja"), QStringLiteral("Instrukcja"));
    aInstrukcja->setIcon(icon("questions"));
    aOProgramie =
        AddAction("aOProgramie", QStringLiteral("O Programie..."), QStringLiteral("O Programie"));
    aOProgramie->setIcon(icon("about"));
    aAktualizacje = AddAction("aAktualizacje", QStringLiteral("Sprawdź aktualizacje"),
                              QStringLiteral("Sprawdź aktualizacje"));
    aAktualizacje->setIcon(icon("synchronize"));
    aProgramyNaZamowienie =
        AddAction("aProgramyNaZamowienie", QStringLiteral("Programy na zamówienie"),
                  QStringLiteral("Programy na zamówienie"));
    aProgramyNaZamowienie->setIcon(icon("services"));
}

void MainWindowActions::CreateMenus() {
    const auto addMenu = [this](const char* name, const QString& title,
                                const QList<QAction*>& actions) {
        QMenu* menu = m_window.menuBar()->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        for (QAction* action : actions) {
            if (action)
                menu->addAction(action);
            else
                menu->addSeparator();
        }
    };
    addMenu("menuPlik", QStringLiteral("Plik"), {aNowy, aOtworz, aZapisz, aZapiszJako});
    addMenu("menuDokument", QStringLiteral("Dokument"),
            {aPlikGML, nullptr, aDzialki, aParametry, aGenerujRTF});
    addMenu("menuUstawienia", QStringLiteral("Ustawienia"), {aWzoryPism, aOpcje});
    addMenu("menuPomoc", QStringLiteral("Pomoc"),
            {aInstrukcja, aOProgramie, aAktualizacje, nullptr, aProgramyNaZamowienie});
}

void MainWindowActions::CreateToolBar() {
    QToolBar* bar = m_window.addToolBar(QStringLiteral("Narzędzia"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    // Fixed in place: it can neither be moved nor torn off.
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    bar->addActions({aNowy, aOtworz, aZapisz});
    bar->addSeparator();
    bar->addActions({aPlikGML, aDzialki, aParametry, aGenerujRTF});
    bar->addSeparator();
    bar->addActions({aWzoryPism, aOpcje});
    bar->addSeparator();
    bar->addAction(aInstrukcja);
    // An expanding blank widget that pushes the last command to the right end of the bar.
    auto* spring = new QWidget(bar);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spring);
    bar->addAction(aProgramyNaZamowienie);
    // The cast guards against a null or non-button widget for the action.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(aProgramyNaZamowienie)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    popmenuOtworz = new QMenu(&m_window);
    popmenuOtworz->setObjectName(QStringLiteral("popmenuOtworz"));
    // RecentFiles::kCount entries are made once, blank and checkable; their text is not set here.
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        QAction* entry = popmenuOtworz->addAction(QString());
        m_recentEntries.append(entry);
        // The number is padded to two digits: i = 0 gives "pmOtworzPlik01", and i = 9 gives
        // "pmOtworzPlik10".
        entry->setObjectName(QStringLiteral("pmOtworzPlik%1").arg(i + 1, 2, 10, QChar(u'0')));
        entry->setCheckable(true);
    }
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(aOtworz))) {
        button->setMenu(popmenuOtworz);
        // The main part of the button triggers Otwórz, and its arrow drops down the recent files.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}
