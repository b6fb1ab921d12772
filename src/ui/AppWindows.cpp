/*
 * Creates the program's windows in a fixed order and wires each into the main window through its
 * Set methods; the main window is the parent of all the others. The log starts right after the
 * main window exists, because a failure to start it is reported through that window's start
 * warning.
 */
#include "ui/AppWindows.h"

#include "core/AppSession.h"
#include "editor/Unit_EdytorWzorow.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/options/Unit_Opcje.h"
#include "ui/parameters/Unit_Parametry.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "ui/updates/Unit_Aktualizacje.h"

#include <QDir>

AppWindows::AppWindows(AppSession& session, const QStringList& arguments)
    : m_form1KTL(std::make_unique<TForm_1KTL>(session, arguments)) {
    StartLog(session);
    // Every other window takes the main window as its parent, so the main window must already
    // exist here.
    m_formOProgramie = std::make_unique<TForm_OProgramie>(m_form1KTL.get());
    m_formOpcje = std::make_unique<TForm_Opcje>(session, m_form1KTL.get());
    m_formDzialki = std::make_unique<TForm_Dzialki>(session, m_form1KTL.get());
    m_form1KTL->SetFormDzialki(m_formDzialki.get());
    m_formParametry = std::make_unique<TForm_Parametry>(m_form1KTL.get());
    m_form1KTL->SetForms(m_formOProgramie.get(), m_formParametry.get());
    m_formAktualizacje = std::make_unique<TForm_Aktualizacje>(session, m_form1KTL.get());
    m_form1KTL->SetOptionForms(m_formOpcje.get(), m_formAktualizacje.get());
    m_formGenerujRTF = std::make_unique<TForm_GenerujRTF>(session, m_form1KTL.get());
    m_form1KTL->SetGenerateForm(m_formGenerujRTF.get());
    m_formEdytorWzorow = std::make_unique<TForm_EdytorWzorow>(session, m_form1KTL.get());
    m_form1KTL->SetTemplateEditor(m_formEdytorWzorow.get());
}

AppWindows::~AppWindows() = default;

// A settings folder that cannot be written (read-only, full, a log path taken by a folder)
// does not stop the program: it runs without its log and says that nothing it remembers will
// be kept.
void AppWindows::StartLog(AppSession& session) {
    try {
        DM().StartLog(session.Folders().LogFilePath());
    } catch (const std::exception& error) {
        // The empty path replaces the failed one, so later log entries go nowhere instead of to
        // the folder that cannot be written.
        DM().StartLog({});
        // The folder is shown with the platform's separators, and the error's message follows
        // after a blank line.
        m_form1KTL->SetStartWarning(
            QStringLiteral("Program działa, ale nie może zapisywać w folderze ustawień %1, więc "
                           "nie zapamięta ustawień ani nie prowadzi dziennika.\r\n\r\n%2")
                .arg(QDir::toNativeSeparators(session.Folders().settings), ErrorMessage(error)));
    }
}
