/*
 * Tests the format of log entries, the order of log entry and dialog when DM reports an error,
 * starting and emptying the log, task dialog answers, and the location code table.
 * ScriptedDialogsScope supplies queued answers and records each dialog shown, every beep and the
 * text written to the log, so the tests run without a user.
 */
#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LogEntryTest, HasHeaderMessageOptionalDetailAndMessageAgain) {
    // An entry is a header line made of "-- ", the timestamp and the code in brackets, then the
    // message, the detail only when it is not empty, and the message again, each line ending in
    // CRLF.
    EXPECT_EQ(LogFile::FormatEntry("05.03.2024 08:30:15", "UFGML.WW1.210", "Brak JRG", ""),
              "-- 05.03.2024 08:30:15 [UFGML.WW1.210]\r\nBrak JRG\r\nBrak JRG\r\n");
    EXPECT_EQ(LogFile::FormatEntry("t", "U1.OP.380", "m", "d"),
              "-- t [U1.OP.380]\r\nm\r\nd\r\nm\r\n");
    // A message containing its own CRLF is written as it stands, both times.
    EXPECT_EQ(LogFile::FormatEntry("t", "C", "Nie znaleziono pliku/katalogu:\r\n/x", ""),
              "-- t [C]\r\nNie znaleziono pliku/katalogu:\r\n/x\r\n"
              "Nie znaleziono pliku/katalogu:\r\n/x\r\n");
    // The timestamp is two digits, a dot, two digits, a dot and four digits, then a blank and
    // three colon-separated pairs of digits.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(LogFile::CurrentTimestamp())
                    .hasMatch());
}

TEST(ReportTest, WritesTheEntryBeforeTheErrorDialog) {
    ScriptedDialogsScope scope;
    // Without the last argument the report is only logged and no dialog appears.
    DM().Report(Loc::UFGML_WW1_210, "bez okna");
    EXPECT_TRUE(scope.Scripted().shown.empty());

    scope.Scripted().QueueAnswer(mrOK);
    // The true argument asks for a dialog, which uses the error icon and an OK button and beeps
    // once.
    DM().Report(Loc::UFGML_DW_250, "Nieznany rodzaj udziału", "", true);
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    const TaskDialogRequest& shown = scope.Scripted().shown[0].request;
    EXPECT_EQ(shown.instruction, "Błąd: UFGML.DW.250");
    EXPECT_EQ(shown.content, "Nieznany rodzaj udziału");
    EXPECT_EQ(shown.icon, TaskIcon::Error);
    EXPECT_EQ(shown.buttons, TaskButtons(tbOK));
    EXPECT_EQ(scope.Scripted().beeps, 1);

    const QStringList lines = scope.LogText().split("\r\n");
    // Two entries of three lines each, with the empty detail left out, plus the empty piece after
    // the final CRLF make 7.
    ASSERT_EQ(lines.size(), 7) << scope.LogText().toStdString();
    EXPECT_TRUE(lines[0].startsWith("-- ") && lines[0].endsWith(" [UFGML.WW1.210]"));
    EXPECT_EQ(lines[1], "bez okna");
    EXPECT_EQ(lines[2], "bez okna");
    EXPECT_TRUE(lines[3].endsWith("[UFGML.DW.250]"));
    EXPECT_EQ(lines[4], "Nieznany rodzaj udziału");
}

TEST(ReportTest, StartingTheLogEmptiesItAndAnUnopenableLogNamesItsPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kartolist.log");
    DM().StartLog(path);
    DM().Report("U1.OP.380", "pierwszy");
    // Starting the same log again empties it, dropping the entry just written.
    DM().StartLog(path);
    EXPECT_EQ(QFile(path).size(), 0);

    const QString badPath = dir.filePath("brak/Kartolist.log");
    try {
        DM().StartLog(badPath);
        FAIL() << "starting a log in a missing folder must fail";
    } catch (const KError& error) {
        EXPECT_TRUE(error.Message().contains(badPath));
    }
    // The log path is cleared before the temporary folder is removed at the end of the test.
    DM().StartLog({});
}

TEST(TaskDialogTest, ReturnsTheAnswerAndKeepsTheVerificationState) {
    ScriptedDialogsScope scope;
    // The queued answer also ticks the verification box, which VerificationChecked reports
    // afterwards.
    scope.Scripted().QueueAnswer(mrCustomFirst, true);
    EXPECT_EQ(DM().TaskDialog("Po zmianie struktury plików/katalogów - przeładuj drzewko plików.",
                              TaskIcon::Information, tbCancel, {}, {}, "Przeładuj"),
              mrCustomFirst);
    EXPECT_TRUE(DM().VerificationChecked());
    EXPECT_EQ(scope.Scripted().beeps, 0) << "only the error icon beeps";
    EXPECT_EQ(scope.Scripted().shown[0].request.customButtons, "Przeładuj");

    scope.Scripted().QueueAnswer(mrCancel);
    // An answer given without the box sets the state back to unchecked.
    EXPECT_EQ(DM().TaskDialog("?", TaskIcon::Question, tbYes | tbNo | tbCancel), mrCancel);
    EXPECT_FALSE(DM().VerificationChecked());

    DM().HtmlMessage("<b>Kartolist</b><br>1.0", 300, 200);
    EXPECT_TRUE(scope.Scripted().shown.back().isHtml);
}

TEST(TaskDialogTest, UnsavedChangesQuestionFollowsTheAnswer) {
    struct Case {
        bool changed;
        int answer;
        bool goesOn;
        int saves;
    };
    // With no changes no dialog is shown and the work goes on; Yes saves once, No goes on without
    // saving, and Cancel stops.
    const Case cases[] = {{false, 0, true, 0},
                          {true, mrYes, true, 1},
                          {true, mrNo, true, 0},
                          {true, mrCancel, false, 0}};
    for (const Case& c : cases) {
        ScriptedDialogsScope scope;
        if (c.changed)
            scope.Scripted().QueueAnswer(c.answer);
        int saves = 0;
        EXPECT_EQ(DM().AskToSaveChanges(c.changed, "projekt.ktl", [&] { ++saves; }), c.goesOn);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(scope.Scripted().shown.size(), c.changed ? 1u : 0u);
        if (c.changed) {
            EXPECT_EQ(scope.Scripted().shown[0].request.content, "Czy zapisać zmiany?");
            EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "projekt.ktl");
            EXPECT_EQ(scope.Scripted().shown[0].request.icon, TaskIcon::Question);
        }
    }
}

TEST(LocationCodesTest, AreWellFormedAndUnique) {
    QSet<QString> seen;
    // A code is U followed by 1, A, EW, FGML or GR, then a dot, letters or digits, a dot and a
    // number, for example UFGML.WW1.210.
    const QRegularExpression shape(R"(^U(1|A|EW|FGML|GR)\.[A-Za-z0-9]+\.\d+$)");
    for (const auto& info : Loc::kAllCodes) {
        const QString code = QString::fromLatin1(info.code.data(), qsizetype(info.code.size()));
        EXPECT_TRUE(shape.match(code).hasMatch()) << code.toStdString();
        EXPECT_FALSE(seen.contains(code)) << code.toStdString();
        seen.insert(code);
    }
}

} // namespace
