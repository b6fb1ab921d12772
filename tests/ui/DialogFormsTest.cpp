/*
 * Drives the parameters dialog, the about box and the caption panel through their child widgets,
 * found by objectName, and checks what they show, report and store. ParametryTest builds a
 * ProjectDocument over a FakeParcelSource and fills a TForm_Parametry from it in SetUp, so every
 * test starts from the same work identifier, date and hour. The tests then edit fields, click
 * buttons or send keys, and check the dialog's Changed flag, its result and the document's fields.
 * The keyboard tests show the window and make it active first, because Qt gives keyboard focus
 * only to widgets of the active window.
 */
#include "core/ProjectDocument.h"
#include "support/core/FakeParcelSource.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/parameters/Unit_Parametry.h"
#include "widgets/CaptionPanel.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

// Fixture holding a document and a Parametry dialog already filled from it.
class ParametryTest : public ::testing::Test {
protected:
    // The values go into the document before Fill, because Fill copies the document into the
    // widgets; the tests compare the widgets against these three values.
    void SetUp() override {
        document.IdRoboty = QStringLiteral("GK.6640.15.2026");
        document.Data = QDate(2027, 1, 12);
        document.Godz = QTime(10, 0);
        form.Fill(document);
    }
    // Looks up a child of the dialog by objectName; findChild gives null when no child has that
    // name and type.
    template <typename T>
    T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    // Declared before document, since members are built in declaration order and the document is
    // constructed with a reference to this source.
    FakeParcelSource source;
    ProjectDocument document{source, QStringLiteral("/")};
    TForm_Parametry form;
};

} // namespace

// Filling the fields from the document is not an edit: Changed stays false before and after OK,
// the document keeps its identifier, and OK still accepts the dialog.
TEST_F(ParametryTest, FillingIsNoChange) {
    EXPECT_EQ(Find<QLineEdit>("AdvEdit1")->text(), u"GK.6640.15.2026");
    EXPECT_EQ(Find<QDateEdit>("DTPicker1")->date(), QDate(2027, 1, 12));
    EXPECT_EQ(Find<QTimeEdit>("DTPicker2")->time(), QTime(10, 0));
    EXPECT_EQ(Find<QTimeEdit>("DTPicker2")->displayFormat(), u"HH:mm");
    EXPECT_FALSE(form.Changed());
    Find<QPushButton>("btnOK")->click();
    EXPECT_FALSE(form.Changed());
    EXPECT_EQ(document.IdRoboty, u"GK.6640.15.2026");
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
}

// Changed records that an edit happened rather than comparing with the filled value: 10:00 to
// 11:00 and back to 10:00 still counts as a change.
TEST_F(ParametryTest, AnHourChangedAndPutBackIsAChange) {
    Find<QTimeEdit>("DTPicker2")->setTime(QTime(11, 0));
    Find<QTimeEdit>("DTPicker2")->setTime(QTime(10, 0));
    EXPECT_TRUE(form.Changed());
}

TEST_F(ParametryTest, OkStoresTheThreeValues) {
    Find<QDateEdit>("DTPicker1")->setDate(QDate(2027, 2, 1));
    Find<QTimeEdit>("DTPicker2")->setTime(QTime(7, 45));
    Find<QPushButton>("btnOK")->click();
    EXPECT_EQ(document.Data, QDate(2027, 2, 1));
    EXPECT_EQ(document.Godz, QTime(7, 45));
    EXPECT_TRUE(form.Changed());
}

// Cancel rejects the dialog and leaves the document as filled, even though the text box was edited
// first.
TEST_F(ParametryTest, AnulujStoresNothing) {
    Find<QLineEdit>("AdvEdit1")->setText(QStringLiteral("inny"));
    Find<QPushButton>("btnAnuluj")->click();
    EXPECT_EQ(document.IdRoboty, u"GK.6640.15.2026");
    EXPECT_EQ(form.result(), int(QDialog::Rejected));
}

TEST_F(ParametryTest, DialogLook) {
    EXPECT_EQ(form.windowTitle(), u"Parametry");
    EXPECT_EQ(form.size(), QSize(388, 157));
    EXPECT_EQ(Find<QLineEdit>("AdvEdit1")->accessibleName(), u"ID roboty:");
    EXPECT_EQ(Find<QPushButton>("btnAnuluj")->text(), u"Anuluj");
}

// Uses no fixture: the about box is filled by Fill() alone, from the program's own version data.
TEST(OProgramieTest, VersionTextsOfTheProgram) {
    TForm_OProgramie form;
    form.Fill();
    const auto text = [&form](const char* name) {
        return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(form.windowTitle(), u"O Programie");
    EXPECT_EQ(form.size(), QSize(494, 275));
    EXPECT_EQ(text("Label1"), QString()); // the program's version data has no ProductName
    EXPECT_EQ(text("Label2"), u"Kartolist");
    EXPECT_EQ(text("Label3"), u"Wersja aplikacji: 1.0.2.2");
    EXPECT_EQ(text("Label4"), u"Producent:");
    // No mail address by default (the settings may name one): no mail link.
    const QLabel* mail = form.findChild<QLabel*>(QStringLiteral("Label8"));
    EXPECT_TRUE(mail->isHidden());
    EXPECT_TRUE(mail->toolTip().isEmpty());
    const QLabel* icon = form.findChild<QLabel*>(QStringLiteral("Image1"));
    EXPECT_FALSE(icon->pixmap().isNull()) << "the about box shows the program's icon";
}

// Return in the text box moves focus to the date field, and the dialog stays open instead of being
// accepted.
TEST_F(ParametryTest, EnterInTheTextBoxMovesToTheDate) {
    form.show();
    QApplication::setActiveWindow(&form);
    Find<QLineEdit>("AdvEdit1")->setFocus();
    QTest::keyClick(Find<QLineEdit>("AdvEdit1"), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible()); // Enter does not close the dialog
    EXPECT_FALSE(Find<QLineEdit>("AdvEdit1")->hasFocus());
    // On failure the message names the class and objectName of whichever widget holds focus.
    EXPECT_TRUE(Find<QDateEdit>("DTPicker1")->hasFocus())
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
}

// The help button is no default button: Enter in any field never opens the help page.
TEST_F(ParametryTest, EnterInNoFieldClicksTheHelpButton) {
    form.show();
    QApplication::setActiveWindow(&form);
    auto* help = Find<QPushButton>("btnInstrukcja");
    QSignalSpy clicks(help, &QPushButton::clicked);
    // The same Return check is repeated for each of the three fields, and the field's name is
    // added to any failure message.
    for (const char* name : {"AdvEdit1", "DTPicker1", "DTPicker2"}) {
        auto* field = Find<QWidget>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 0) << name;
        EXPECT_FALSE(help->isDefault()) << name;
    }
}

// The panel wraps a line edit. Another line edit holds focus first, so the check can only pass if
// the click on the panel moves focus to the content.
TEST(CaptionPanelTest, AClickOnThePanelFocusesItsContent) {
    QWidget window;
    auto* content = new QLineEdit;
    auto* panel = new CaptionPanel(QStringLiteral("Działki"), content);
    auto* other = new QLineEdit(&window);
    // Parenting the panel and the second edit to the stack-based window makes the window delete
    // them when the test ends.
    panel->setParent(&window);
    // Moved 40 px down so that the click on the panel does not land on the other line edit, which
    // sits at the window's origin.
    panel->move(0, 40);
    window.resize(200, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // The click is at (5, 5) in the panel's own coordinates.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(content->hasFocus());
    EXPECT_EQ(content->accessibleName(), u"Działki");
    EXPECT_EQ(panel->Caption(), u"Działki");
}
