/*
 * Builds and tears down the program's session and windows for the window tests. Make replaces
 * both, and Show and Start build on it. Close marks the document unchanged before the windows go,
 * so no question about unsaved changes stops a test.
 */
#include "support/ui/AppFixture.h"

#include "core/AppSession.h"
#include "ui/AppWindows.h"
#include "ui/main/Unit_1KTL.h"

#include <QTimer>

#include <gtest/gtest.h>

AppFixture::AppFixture() = default;

AppFixture::~AppFixture() {
    Close();
}

AppWindows& AppFixture::Make(const QStringList& arguments) {
    Close();
    // The old session goes only after Close has dropped the windows that were made over it.
    m_session.reset();
    m_session = std::make_unique<AppSession>();
    m_windows = std::make_unique<AppWindows>(*m_session, arguments);
    return *m_windows;
}

TForm_1KTL& AppFixture::Show(const QStringList& arguments) {
    Make(arguments);
    Main().show();
    return Main();
}

void AppFixture::FireStart() {
    auto* timer = Main().findChild<QTimer*>(QStringLiteral("TimerStart"));
    // On failure ASSERT_NE returns only from this method, and the caller carries on.
    ASSERT_NE(timer, nullptr);
    QMetaObject::invokeMethod(timer, "timeout");
}

TForm_1KTL& AppFixture::Start(const QStringList& arguments) {
    Show(arguments);
    UpdateSettings update = Session().Update();
    update.SprAkualCoDni = 0;
    Session().SetUpdate(update);
    FireStart();
    return Main();
}

void AppFixture::Close() {
    if (m_windows)
        Session().Document().SetZmiany(false);
    m_windows.reset();
}

TForm_1KTL& AppFixture::Main() {
    return m_windows->Form_1KTL();
}
