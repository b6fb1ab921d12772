#pragma once

#include <QStringList>

#include <memory>

class AppSession;
class TForm_1KTL;
class TForm_Aktualizacje;
class TForm_GenerujRTF;
class TForm_Dzialki;
class TForm_EdytorWzorow;
class TForm_OProgramie;
class TForm_Opcje;
class TForm_Parametry;

// The program's windows, created once in the start-up order and living until the end: the
// main window first, then the shared data module's log (in the session's settings folder),
// then the other windows, which the main window opens as modal windows. Each is handed the
// session; none holds a pointer into another's members.
class AppWindows {
public:
    // arguments: the command line without the program. The session outlives the windows.
    AppWindows(AppSession& session, const QStringList& arguments);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    TForm_1KTL& Form_1KTL() { return *m_form1KTL; }
    TForm_OProgramie& Form_OProgramie() { return *m_formOProgramie; }
    TForm_Dzialki& Form_Dzialki() { return *m_formDzialki; }
    TForm_Parametry& Form_Parametry() { return *m_formParametry; }
    TForm_Opcje& Form_Opcje() { return *m_formOpcje; }
    TForm_Aktualizacje& Form_Aktualizacje() { return *m_formAktualizacje; }
    TForm_GenerujRTF& Form_GenerujRTF() { return *m_formGenerujRTF; }
    TForm_EdytorWzorow& Form_EdytorWzorow() { return *m_formEdytorWzorow; }

private:
    void StartLog(AppSession& session);

    // Declared in the order of creation: destroyed the other way round, the main window,
    // the parent of the others, last.
    std::unique_ptr<TForm_1KTL> m_form1KTL;
    std::unique_ptr<TForm_OProgramie> m_formOProgramie;
    std::unique_ptr<TForm_Opcje> m_formOpcje;
    std::unique_ptr<TForm_Dzialki> m_formDzialki;
    std::unique_ptr<TForm_Parametry> m_formParametry;
    std::unique_ptr<TForm_Aktualizacje> m_formAktualizacje;
    std::unique_ptr<TForm_GenerujRTF> m_formGenerujRTF;
    std::unique_ptr<TForm_EdytorWzorow> m_formEdytorWzorow;
};
