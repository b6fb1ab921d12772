#include "ui/AppWindows.h"

#include "core/AppSession.h"
#include "editor/Unit_EdytorWzorow.h"
#include "services/Unit_DM.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/options/Unit_Opcje.h"
#include "ui/parameters/Unit_Parametry.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "ui/updates/Unit_Aktualizacje.h"

AppWindows::AppWindows(AppSession& session, const QStringList& arguments)
    : m_form1KTL(std::make_unique<TForm_1KTL>(session, arguments)) {
    DM().StartLog(session.Folders().LogFilePath());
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
