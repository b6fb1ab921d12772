/*
 * Checks the task dialog and the dialog service from outside, through widgets found by their
 * object names. TaskDialogWindow cases build the window straight from a request made by Request,
 * press its buttons and read Answer() without any modal loop. QtDialogs cases call the blocking
 * methods instead, so each first queues an action with OnNextModal, which finds the modal window
 * once it is shown and presses its buttons. The filter case checks the pure conversion from
 * pipe-separated filters to the form QFileDialog takes.
 */
#include "ui/dialogs/TaskDialogWindow.h"
#include "ui/dialogs/HtmlMessageWindow.h"
#include "ui/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drops the '&' mnemonic markers, so a caption set as "&Tak" compares equal to "Tak"; a missing
// button yields a fixed placeholder instead of a null dereference, and the failed comparison then
// shows that text.
QString Caption(const QPushButton* button) {
    return button ? QString(button->text()).remove(u'&') : QStringLiteral("(brak)");
}

// Runs the action on the next modal window, once the blocking call has shown it.
void OnNextModal(std::function<void(QWidget*)> action) {
    // A zero-delay timer fires only when an event loop runs, here the modal loop of the blocking
    // call made right after OnNextModal, so the action must be queued before that call; by the
    // time it fires, the dialog is the active modal widget.
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// Optional texts default to empty, which later cases rely on to get a dialog without instruction,
// check box, custom buttons or details.
TaskDialogRequest Request(const QString& content, TaskIcon icon, TaskButtons buttons,
                          const QString& instruction = {}, const QString& verification = {},
                          const QString& custom = {}, const QString& expanded = {}) {
    TaskDialogRequest request;
    request.content = content;
    request.icon = icon;
    request.buttons = buttons;
    request.instruction = instruction;
    request.verificationText = verification;
    request.customButtons = custom;
    request.expandedText = expanded;
    return request;
}

} // namespace

TEST(TaskDialogWindowTest, QuestionButtonsReadInPolish) {
    TaskDialogWindow window(Request(QStringLiteral("Czy zapisać zmiany?"), TaskIcon::Question,
                                    tbYes | tbNo | tbCancel, QStringLiteral("Nowy")));
    // Only the asked-for common buttons are created, so with Yes, No and Cancel there is no
    // button1.
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button6"))), u"Tak");
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button7"))), u"Nie");
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button2"))), u"Anuluj");
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("button1")), nullptr);
    EXPECT_EQ(window.windowTitle(), u"Kartolist");
}

TEST(TaskDialogWindowTest, OtherCommonButtonsReadInPolish) {
    TaskDialogWindow window(
        Request(QStringLiteral("x"), TaskIcon::Error, tbRetry | tbClose | tbOK));
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button4"))), u"Ponów");
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button8"))), u"Zamknij");
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button1"))), u"OK");
}

// One parameter row: the buttons asked for, the custom button text, the object name of the button
// pressed and the result Answer() must then hold.
struct ButtonCase {
    TaskButtons buttons;
    const char16_t* custom;
    const char* pressed;
    int result;
};

class TaskDialogButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TaskDialogButtonTest, ButtonGivesItsResult) {
    const ButtonCase& c = GetParam();
    TaskDialogWindow window(Request(QStringLiteral("Treść"), TaskIcon::Question, c.buttons, {}, {},
                                    QString::fromUtf16(c.custom)));
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(c.pressed));
    ASSERT_NE(button, nullptr);
    // The click records the answer in the window itself, so it can be read at once without exec().
    button->click();
    EXPECT_EQ(window.Answer().result, c.result);
}

// Custom text is split at line breaks into buttons named from 100 upward: "Pierwszy\nDrugi" gives
// button100 and button101, and pressing the second answers 101, even though Cancel is the only
// common button.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskDialogButtonTest,
    ::testing::Values(ButtonCase{tbYes | tbNo | tbCancel, u"", "button6", mrYes},
                      ButtonCase{tbYes | tbNo | tbCancel, u"", "button7", mrNo},
                      ButtonCase{tbYes | tbNo | tbCancel, u"", "button2", mrCancel},
                      ButtonCase{tbOK | tbCancel, u"", "button1", mrOK},
                      ButtonCase{tbRetry | tbCancel, u"", "button4", mrRetry},
                      ButtonCase{tbClose, u"", "button8", mrClose},
                      ButtonCase{tbCancel, u"Przeładuj", "button100", 100},
                      ButtonCase{tbCancel, u"Pierwszy\nDrugi", "button101", 101}));

TEST(TaskDialogWindowTest, CustomButtonsKeepTheirCaptions) {
    TaskDialogWindow window(Request(QStringLiteral("Po zmianie"), TaskIcon::Information, tbCancel,
                                    {}, {}, QStringLiteral("Przeładuj")));
    EXPECT_EQ(Caption(window.findChild<QPushButton*>(QStringLiteral("button100"))), u"Przeładuj");
}

// No Cancel button exists here, yet both Escape and the close box answer mrCancel; each block uses
// a fresh window so the first answer cannot carry into the second.
TEST(TaskDialogWindowTest, EscapeAndTheCloseBoxAnswerCancel) {
    {
        TaskDialogWindow window(Request(QStringLiteral("x"), TaskIcon::Question, tbYes | tbNo));
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.Answer().result, mrCancel);
    }
    {
        TaskDialogWindow window(Request(QStringLiteral("x"), TaskIcon::Question, tbYes | tbNo));
        window.show();
        window.close();
        EXPECT_EQ(window.Answer().result, mrCancel);
    }
}

TEST(TaskDialogWindowTest, InstructionInLargerTypeAboveTheContent) {
    TaskDialogWindow window(
        Request(QStringLiteral("Treść"), TaskIcon::Question, tbOK, QStringLiteral("Instrukcja")));
    auto* instruction = window.findChild<QLabel*>(QStringLiteral("labelInstruction"));
    auto* content = window.findChild<QLabel*>(QStringLiteral("labelContent"));
    ASSERT_TRUE(instruction && content);
    EXPECT_EQ(instruction->text(), u"Instrukcja");
    EXPECT_EQ(content->text(), u"Treść");
    EXPECT_GT(instruction->font().pointSizeF(), content->font().pointSizeF());
    EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("labelIcon")), nullptr);
}

// An empty instruction or TaskIcon::None leaves the label out entirely rather than creating an
// empty one.
TEST(TaskDialogWindowTest, NoIconNoInstructionNoLabels) {
    TaskDialogWindow window(Request(QStringLiteral("Treść"), TaskIcon::None, tbOK));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("labelIcon")), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("labelInstruction")), nullptr);
}

TEST(TaskDialogWindowTest, VerificationStateIsAnswered) {
    TaskDialogWindow window(Request(QStringLiteral("x"), TaskIcon::Information, tbOK, {},
                                    QStringLiteral("Nie pokazuj więcej")));
    auto* check = window.findChild<QCheckBox*>(QStringLiteral("checkVerification"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), u"Nie pokazuj więcej");
    check->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    EXPECT_TRUE(window.Answer().verificationChecked);
}

TEST(TaskDialogWindowTest, ExpandedTextUnfoldsOnRequest) {
    // The aggregate is filled in declaration order here, with the seventh value meant as the
    // expanded text checked below.
    TaskDialogWindow window(
        {QStringLiteral("x"), TaskIcon::Error, tbOK, {}, {}, {}, QStringLiteral("Szczegół")});
    // The window must be shown, since isVisible() is false for any child of a hidden window
    // whatever its own state.
    window.show();
    auto* details = window.findChild<QLabel*>(QStringLiteral("labelExpanded"));
    auto* toggle = window.findChild<QToolButton*>(QStringLiteral("buttonDetails"));
    ASSERT_TRUE(details && toggle);
    EXPECT_FALSE(details->isVisible());
    toggle->click();
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->text(), u"Szczegół");
}

TEST(QtDialogsTest, TaskDialogBlocksUntilAnswered) {
    QtDialogs dialogs;
    OnNextModal([](QWidget* modal) {
        auto* no = modal->findChild<QPushButton*>(QStringLiteral("button7"));
        ASSERT_NE(no, nullptr);
        no->click();
    });
    // Blocks in the modal loop until the queued action clicks button7, which the parameterised
    // cases pair with mrNo.
    const TaskDialogAnswer answer = dialogs.TaskDialog(Request(
        QStringLiteral("Czy zapisać zmiany?"), TaskIcon::Question, tbYes | tbNo | tbCancel));
    EXPECT_EQ(answer.result, mrNo);
    EXPECT_FALSE(answer.verificationChecked);
}

TEST(QtDialogsTest, HtmlMessageShowsMarkupAndClosesWithOk) {
    QtDialogs dialogs;
    QString shownText;
    OnNextModal([&shownText](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), u"HtmlMessage");
        EXPECT_EQ(modal->windowTitle(), u"Kartolist");
        EXPECT_GE(modal->width(), 550);
        shownText = modal->findChild<QLabel*>(QStringLiteral("labelHtml"))->text();
        modal->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    dialogs.HtmlMessage(QStringLiteral("Plik <b>KTL</b><br>programu"), 550, 100);
    EXPECT_EQ(shownText, u"Plik <b>KTL</b><br>programu");
}

TEST(QtDialogsTest, FiltersInQtsForm) {
    // Each "name|pattern" pair becomes "name (pattern)", pairs are joined with ";;", and ';'
    // inside a pattern list becomes a space; an empty filter stays empty.
    EXPECT_EQ(QtDialogs::QtFilter(QStringLiteral("Pliki KTL|*.ktl|Wszystkie pliki|*.*")),
              u"Pliki KTL (*.ktl);;Wszystkie pliki (*.*)");
    EXPECT_EQ(QtDialogs::QtFilter(QStringLiteral("Obrazy|*.png;*.jpg")), u"Obrazy (*.png *.jpg)");
    EXPECT_EQ(QtDialogs::QtFilter(QString()), QString());
    // The suffix comes from the first pattern only, so "*.png *.jpg" gives "png"; the
    // any-extension patterns "*.*" and "*" give an empty suffix.
    EXPECT_EQ(QtDialogs::SuffixOfFilter(QStringLiteral("Arkusz CSV (*.csv)")), u"csv");
    EXPECT_EQ(QtDialogs::SuffixOfFilter(QStringLiteral("Obrazy (*.png *.jpg)")), u"png");
    EXPECT_EQ(QtDialogs::SuffixOfFilter(QStringLiteral("Wszystkie pliki (*.*)")), QString());
    EXPECT_EQ(QtDialogs::SuffixOfFilter(QStringLiteral("Pliki (*)")), QString());
}

// With two file types to choose from, a name typed without an extension gets that of the type
// chosen; a type of any extension leaves the one asked for.
TEST(QtDialogsTest, ANameWithoutExtensionTakesThatOfTheChosenType) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("Zapisz listę adresatów"),
                                    folder.path(),
                                    QStringLiteral("lista.rtf"),
                                    QStringLiteral("Książka nadawcza RTF|*.rtf|Arkusz CSV|*.csv|"
                                                   "Wszystkie pliki|*.*"),
                                    true,
                                    QStringLiteral("rtf")};
    const struct {
        int typePresses; // Down presses on the file type box
        const char* fileName;
    } cases[] = {{0, "lista.rtf"}, {1, "lista.csv"}, {2, "lista.rtf"}};
    for (const auto& c : cases) {
        OnNextModal([&c](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < c.typePresses; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("lista"));
            // Invoked as a slot to finish the dialog as if the save button were pressed, without
            // looking the button up.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Converted to std::string so gtest prints both names on failure; the press count streamed
        // after it tells the cases apart.
        EXPECT_EQ(QFileInfo(dialogs.ChooseFile(request)).fileName().toStdString(), c.fileName)
            << c.typePresses;
    }
}
