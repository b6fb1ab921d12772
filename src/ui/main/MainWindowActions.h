#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

// The main window's commands with their captions, hints, short cuts and icons, and the menus
// and the tool bar that show them (icon above caption). The window connects them to its
// command handlers and keeps their enabled state.
class MainWindowActions {
public:
    explicit MainWindowActions(QMainWindow& window);

    const QList<QAction*>& Commands() const { return m_commands; }
    // The ten entries of the Otwórz button's drop-down, pmOtworzPlik01..10.
    const QList<QAction*>& RecentEntries() const { return m_recentEntries; }

    QAction* aNowy = nullptr;
    QAction* aOtworz = nullptr;
    QAction* aZapisz = nullptr;
    QAction* aZapiszJako = nullptr;
    QAction* aPlikGML = nullptr;
    QAction* aDzialki = nullptr;
    QAction* aParametry = nullptr;
    QAction* aGenerujRTF = nullptr;
    QAction* aWzoryPism = nullptr;
    QAction* aOpcje = nullptr;
    QAction* aInstrukcja = nullptr;
    QAction* aOProgramie = nullptr;
    QAction* aAktualizacje = nullptr;
    QAction* aProgramyNaZamowienie = nullptr;
    QMenu* popmenuOtworz = nullptr;

private:
    QAction* AddAction(const char* name, const QString& caption, const QString& hint,
                       const QKeySequence& shortcut = {});
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();

    QMainWindow& m_window;
    QList<QAction*> m_commands;
    QList<QAction*> m_recentEntries;
};
