// Windows as a desktop shows them: on an X display with a window manager, which adds title
// bars and frames and places the windows itself. The cases run through
// scripts/with-window-manager.sh (a CTest entry of their own) and skip on any other platform.
#include "core/AppSession.h"
#include "services/IniFile.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/main/Unit_1KTL.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("TForm_1KTL");

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb")
            GTEST_SKIP() << "needs an X display with a window manager "
                            "(scripts/with-window-manager.sh runs these cases)";
        ASSERT_TRUE(m_app.Project().IsValid());
        m_app.Dialogs().AcceptErrors(true);
    }

    // Starts the program and waits until the window manager has framed and placed the window.
    TForm_1KTL& Start() {
        TForm_1KTL& window = m_app.Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
        return window;
    }

    // Lets the window manager answer the last move, resize or state change.
    static void Settle() { QTest::qWait(400); }

    int Stored(const char* key) {
        const IniFile settings(m_app.Project().SettingsPath());
        return settings.ReadInteger(kSection, QString::fromLatin1(key), -1);
    }

    void Store(const char* key, int value) {
        m_app.Project().WriteSetting(kSection, QString::fromLatin1(key), QString::number(value));
    }

    AppFixture m_app;
};

TEST_F(RealWindow, TheMainWindowComesBackExactlyWhereItWasClosed) {
    Store("Left", 150);
    Store("Top", 177);
    Store("Width", 900);
    Store("Height", 600);
    Store("State", 0);
    QRect first;
    for (int run = 0; run < 3; ++run) {
        TForm_1KTL& window = Start();
        const QRect placed = window.geometry();
        if (run == 0)
            first = placed;
        EXPECT_EQ(placed, first) << "run " << run;
        ASSERT_TRUE(window.close());
        EXPECT_EQ(Stored("Left"), first.x()) << "run " << run;
        EXPECT_EQ(Stored("Top"), first.y()) << "run " << run;
        m_app.Close();
    }
    EXPECT_EQ(first.topLeft(), QPoint(150, 177));
}

TEST_F(RealWindow, AMaximisedWindowKeepsItsNormalPlaceOverRestarts) {
    Store("Left", 120);
    Store("Top", 90);
    Store("Width", 800);
    Store("Height", 560);
    Store("State", 0);
    {
        TForm_1KTL& window = Start();
        window.showMaximized();
        Settle();
        ASSERT_TRUE(window.isMaximized());
        ASSERT_TRUE(window.close());
        m_app.Close();
    }
    EXPECT_EQ(Stored("State"), 2);
    EXPECT_EQ(Stored("Left"), 120);
    EXPECT_EQ(Stored("Top"), 90);
    EXPECT_EQ(Stored("Width"), 800);

    TForm_1KTL& window = Start();
    EXPECT_TRUE(window.isMaximized());
    window.showNormal();
    Settle();
    EXPECT_EQ(window.geometry(), QRect(120, 90, 800, 560));
}

} // namespace
