/*
 * Tests the options dialog TForm_Opcje against an AppSession built on a ProjectFixture. Each test
 * opens the form at a page and drives its widgets by object name. It then checks what the session
 * holds after OK, Anuluj or the close box. SetUp seeds the session with known values, and the
 * const references general, update, generate and reader are read after closing to see what the
 * form wrote back. Questions and file choices are queued on the scripted dialogs before the action
 * that shows them, and their records are inspected afterwards. The last test checks on its own how
 * TemplateComboBox shortens a long reference.
 */
#include "FindChild.h"
#include "UrlRecorder.h"
#include "core/AppSession.h"
#include "support/ScriptedDialogs.h"
#include "support/core/ProjectFixture.h"
#include "ui/options/PageTreeDelegate.h"
#include "ui/options/Unit_Opcje.h"
#include "widgets/TemplateComboBox.h"
#include "widgets/TemplatePicker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

class OpcjeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every template write and the session below depend on the fixture's folders, so a broken
        // fixture stops the test here.
        ASSERT_TRUE(m_project.IsValid());
        // One template sits in the Podziały subfolder, so the picker shows a folder node; the
        // picker tests look up that node and the reference "Podziały\Zawiadomienie.rtf".
        for (const char* name : {"Pouczenie.rtf", "Podziały/Zawiadomienie.rtf"})
            ASSERT_TRUE(m_project.WriteTemplate(QString::fromUtf8(name)));
        SetAutoPlik(true);
        // Each settings group is copied, changed in one field and set back, so the fields SetUp
        // does not touch keep the session's own values.
        GeneralSettings newGeneral = general;
        newGeneral.DefPlikGML = QStringLiteral("/dane/obręb.gml");
        session.SetGeneral(newGeneral);
        UpdateSettings newUpdate = update;
        newUpdate.SprAkualCoDni = 7;
        session.SetUpdate(newUpdate);
        GenerateSettings newGenerate = generate;
        newGenerate.Miejscowosc = QStringLiteral("Zgierz");
        newGenerate.DolaczajDokum = QStringLiteral("Pouczenie.rtf");
        newGenerate.DodajPustyDokum = false;
        session.SetGenerate(newGenerate);
        session.SetZmianaDanych({QStringLiteral("SKARB PAŃSTWA"), QStringLiteral("Starosta"),
                                 QStringLiteral("ul. Długa 1"), QStringLiteral("95-100 Zgierz")});
    }
    // The value the main window holds, changed through the session as it is changed.
    void SetAutoPlik(bool autoPlik) {
        // Copies the whole group so only AutoPlik differs. The answer test calls this each round
        // because saving with "Tak" leaves AutoPlik false.
        GeneralSettings newGeneral = general;
        newGeneral.AutoPlik = autoPlik;
        session.SetGeneral(newGeneral);
    }
    void TearDown() override {
        // Tests that expect the form to stay open, such as the "Anuluj" answer, leave it visible.
        // It is cancelled here so nothing is saved after the checks.
        if (form.isVisible())
            form.btnAnulujClick();
    }

    ScriptedDialogs& Dialogs() { return m_dialogs.Scripted(); }
    template <typename T>
    T* Find(const char* name) {
        return FindChild<T>(form, name);
    }
    // An empty page name opens the general page, as the first case of OpensAtTheNamedPage shows.
    // The window is made active so that the focus checks on the tree and the line edits hold.
    void Open(const QString& page = {}) {
        form.OpenAtPage(page);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    QString CurrentPage() {
        // Returns the object name of the stacked page on show, e.g. "tsGenRTF", which the tests
        // compare with the node chosen in TV1.
        return Find<QStackedWidget>("PageControl1")->currentWidget()->objectName();
    }
    QString CurrentNode() { return Find<QTreeWidget>("TV1")->currentItem()->text(0); }
    TemplateComboBox* Picker() { return Find<TemplateComboBox>("AdvTreeComboBox1"); }

    // Members are built in declaration order: session needs m_project's folders, and the
    // references and form need session, so this order must be kept.
    ScriptedDialogsScope m_dialogs;
    ProjectFixture m_project;
    AppSession session{m_project.Folders()};
    // The session's values, as the options window gives them back.
    const GeneralSettings& general = session.General();
    const UpdateSettings& update = session.Update();
    const GenerateSettings& generate = session.Generate();
    const TFunGML& reader = session.Reader();
    TForm_Opcje form{session};
};

// name is passed to OpenAtPage; page and node are the stacked page and tree node expected after
// opening.
struct PageCase {
    const char* name;
    const char* page;
    const char* node;
};

TEST_F(OpcjeTest, OpensAtTheNamedPage) {
    const PageCase cases[] = {
        {"", "tsOgolne", "Ogólne"},                        // the main window
        {"tsGenRTF", "tsGenRTF", "Generowanie pliku RTF"}, // the generation window
        {"tsZmianaDanych", "tsZmianaDanych", "Zmiana danych"},
        {"tsgenrtf", "tsOgolne", "Ogólne"}, // names match exactly
        {"nieznana", "tsOgolne", "Ogólne"},
    };
    // Each case ends with btnAnulujClick, so the next Open starts from a closed form and is not
    // affected by the page left by the case before.
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QString::fromUtf8(c.name));
        EXPECT_EQ(CurrentPage(), QString::fromUtf8(c.page));
        EXPECT_EQ(CurrentNode(), QString::fromUtf8(c.node));
        EXPECT_TRUE(Find<QTreeWidget>("TV1")->hasFocus());
        form.btnAnulujClick();
    }
}

TEST_F(OpcjeTest, TheTreeChoosesThePageByTheNodesFlatIndex) {
    Open();
    auto* tree = Find<QTreeWidget>("TV1");
    // The first child of the second top-level node stands for the tsZmianaDanych page. Its parent
    // must already be expanded when the form opens.
    QTreeWidgetItem* child = tree->topLevelItem(1)->child(0);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->parent()->isExpanded());
    tree->setCurrentItem(child);
    EXPECT_EQ(CurrentPage(), u"tsZmianaDanych");
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(CurrentPage(), u"tsGenRTF");
    // Rows take their height from PageTreeDelegate, not from the font.
    EXPECT_EQ(tree->visualItemRect(tree->topLevelItem(0)).height(), PageTreeDelegate::kRowHeight);

    // A disabled node cannot be chosen with the mouse.
    tree->topLevelItem(0)->setFlags(Qt::NoItemFlags);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_EQ(CurrentPage(), u"tsGenRTF");
    // Flags are restored so TearDown and later code see an ordinary node again.
    tree->topLevelItem(0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

TEST_F(OpcjeTest, TheSelectedPageIsSkyBlueWhileTheTreeHasTheFocusAndSilverOtherwise) {
    Open(QStringLiteral("tsZmianaDanych"));
    auto* tree = Find<QTreeWidget>("TV1");
    // Samples a pixel three pixels in from the row's right edge at mid-height, the row's
    // background colour rather than its text.
    const auto colourAt = [tree](QTreeWidgetItem* item) {
        const QRect row = tree->visualItemRect(item);
        return tree->viewport()->grab().toImage().pixelColor(row.right() - 3, row.center().y());
    };
    QTreeWidgetItem* selected = tree->topLevelItem(1)->child(0);
    ASSERT_TRUE(tree->hasFocus());
    // (135, 206, 235) is the sky blue shown while the tree has focus. An unselected row keeps the
    // palette's Base colour.
    EXPECT_EQ(colourAt(selected), QColor(135, 206, 235));
    EXPECT_EQ(colourAt(tree->topLevelItem(0)), tree->palette().color(QPalette::Base));
    // AdvEdit1 is on the page just opened, so it can take the focus, and the selected row turns
    // silver, (192, 192, 192).
    Find<QLineEdit>("AdvEdit1")->setFocus();
    ASSERT_FALSE(tree->hasFocus());
    EXPECT_EQ(colourAt(selected), QColor(192, 192, 192));
}

TEST_F(OpcjeTest, ShowingCopiesTheHoldersValuesIn) {
    Open();
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("AdvSpinEdit1")->value(), 7);
    EXPECT_EQ(Find<QSpinBox>("AdvSpinEdit1")->maximum(), 100);
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->text(), u"/dane/obręb.gml");
    EXPECT_EQ(Find<QLineEdit>("AdvEdit5")->text(), u"Zgierz");
    EXPECT_EQ(Picker()->currentText(), u"Pouczenie.rtf");
    EXPECT_FALSE(Find<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("AdvEdit1")->text(), u"SKARB PAŃSTWA");
    EXPECT_EQ(Find<QLineEdit>("AdvEdit4")->text(), u"95-100 Zgierz");
    EXPECT_EQ(Find<QLineEdit>("AdvEdit3")->placeholderText(), u"Adres 1 (ulica, numer)");
    // Loading the session's values into the controls does not count as a change.
    EXPECT_FALSE(form.Changed());
    EXPECT_EQ(form.windowTitle(), u"Opcje");
    EXPECT_EQ(form.size(), QSize(694, 301));
    // The picker holds the templates folder.
    EXPECT_NE(Picker()->Picker()->ItemOfReference(QStringLiteral("Podziały\\Zawiadomienie.rtf")),
              nullptr);
}

struct EditCase {
    const char* name;
    std::function<void(TForm_Opcje&)> edit;
    bool changes;
};

TEST_F(OpcjeTest, OnlyTheListedControlsMarkAChange) {
    // Builds an edit that types "x" into the named line edit; name points to a string literal, so
    // the captured pointer stays valid for the whole loop.
    const auto edit = [](const char* name) {
        return [name](TForm_Opcje& form) {
            form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("x"));
        };
    };
    // Only the place name and the attached document leave Changed() false; each of the other eight
    // controls sets it.
    const EditCase cases[] = {
        {"GML file", edit("AdvEditBtn1"), true},
        {"owner name", edit("AdvEdit1"), true},
        {"replacement name", edit("AdvEdit2"), true},
        {"address 1", edit("AdvEdit3"), true},
        {"address 2", edit("AdvEdit4"), true},
        {"last file", [](TForm_Opcje& f) { f.findChild<QCheckBox*>("CheckBox1")->click(); }, true},
        {"empty document", [](TForm_Opcje& f) { f.findChild<QCheckBox*>("CheckBox2")->click(); },
         true},
        {"interval", [](TForm_Opcje& f) { f.findChild<QSpinBox*>("AdvSpinEdit1")->stepUp(); },
         true},
        {"place name", edit("AdvEdit5"), false},
        {"attached document",
         [](TForm_Opcje& f) {
             Q_EMIT f.findChild<TemplateComboBox*>("AdvTreeComboBox1")
                 ->Picker()
                 ->Picked(QStringLiteral("Podziały\\Zawiadomienie.rtf"));
         },
         false},
    };
    // Each case opens fresh and cancels, so an edit from one case never carries into the next.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.edit(form);
        EXPECT_EQ(form.Changed(), c.changes);
        form.btnAnulujClick();
    }
}

TEST_F(OpcjeTest, ThePlaceNameAloneIsDroppedByTheCloseBoxWithoutAQuestion) {
    Open(QStringLiteral("tsGenRTF"));
    // Both edits here fall outside change tracking, so the close box shuts the form with Rejected
    // and writes neither value.
    Find<QLineEdit>("AdvEdit5")->setText(QStringLiteral("Łódź"));
    Q_EMIT Picker()->Picker()->Picked(QStringLiteral("Podziały\\Zawiadomienie.rtf"));
    form.close(); // the scripted dialogs fail the test on any question
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), int(QDialog::Rejected));
    EXPECT_EQ(generate.Miejscowosc, u"Zgierz");
    EXPECT_EQ(generate.DolaczajDokum, u"Pouczenie.rtf");
    EXPECT_TRUE(Dialogs().shown.empty());

    // On reopening, the form shows the session's value again, not the dropped "Łódź".
    Open(QStringLiteral("tsGenRTF"));
    EXPECT_EQ(Find<QLineEdit>("AdvEdit5")->text(), u"Zgierz");
    Find<QLineEdit>("AdvEdit5")->setText(QStringLiteral("Łódź"));
    // The same untracked edit is still copied when OK is pressed, so OK saves values whether or
    // not Changed() was set.
    Find<QPushButton>("btnOK")->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(generate.Miejscowosc, u"Łódź");
}

TEST_F(OpcjeTest, AFolderPickedMeansNoAttachedDocument) {
    Open(QStringLiteral("tsGenRTF"));
    TemplatePicker* tree = Picker()->Picker();
    // The popup opens on the node for the current text, "Pouczenie.rtf", and is exactly as wide as
    // the combo box.
    Picker()->showPopup();
    EXPECT_TRUE(tree->isVisible());
    ASSERT_NE(tree->currentItem(), nullptr); // the node of the current text
    EXPECT_EQ(tree->currentItem()->text(0), u"Pouczenie.rtf");
    EXPECT_EQ(tree->width(), Picker()->width());
    QTreeWidgetItem* folder = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == u"Podziały")
            folder = tree->topLevelItem(i);
    ASSERT_NE(folder, nullptr);
    // Clicking a folder node closes the popup and empties the text, so OK then stores an empty
    // reference.
    Q_EMIT tree->itemClicked(folder, 0);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(Picker()->currentText(), u"");
    Find<QPushButton>("btnOK")->click();
    EXPECT_EQ(generate.DolaczajDokum, u"");
}

struct AnswerCase {
    const char* name;
    // answer is queued for the save question. copied says whether the AutoPlik edit reaches the
    // session, and open says whether the form stays visible.
    int answer;
    bool copied;
    bool open;
};

TEST_F(OpcjeTest, AChangeAsksOnCloseAndTheAnswerDecides) {
    const AnswerCase cases[] = {
        {"Tak", mrYes, true, false},
        {"Nie", mrNo, false, false},
        {"Anuluj", mrCancel, false, true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetAutoPlik(true);
        Dialogs().shown.clear();
        Open();
        // The click turns AutoPlik from true to false, so the session holds false only when the
        // answer saves: "Tak" gives false, "Nie" and "Anuluj" leave true.
        Find<QCheckBox>("CheckBox1")->click();
        Dialogs().QueueAnswer(c.answer);
        form.close();
        ASSERT_EQ(Dialogs().shown.size(), 1u);
        EXPECT_EQ(Dialogs().shown[0].request.content, u"Czy zapisać zmiany?");
        EXPECT_EQ(Dialogs().shown[0].request.instruction, u"");
        EXPECT_EQ(Dialogs().shown[0].request.buttons, unsigned(tbYes | tbNo | tbCancel));
        EXPECT_EQ(general.AutoPlik, !c.copied);
        EXPECT_EQ(form.isVisible(), c.open);
        // After "Anuluj" the form is still open and has no result yet; the btnAnulujClick below
        // closes it before the next case.
        if (!c.open) {
            EXPECT_EQ(form.result(), int(c.copied ? QDialog::Accepted : QDialog::Rejected));
        }
        form.btnAnulujClick();
    }
}

TEST_F(OpcjeTest, AWindowBroughtBackFromTheTaskBarKeepsTheEdits) {
    Open();
    Find<QLineEdit>("AdvEdit1")->setText(QStringLiteral("wpisane"));
    // A show event marked spontaneous stands for the window system restoring the form. The form
    // must not reload the session's values then, so the typed text and Changed() survive.
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    // Delivered as the window system does; sendEvent would clear the flag.
    static_cast<QObject&>(form).event(&restored);
    EXPECT_EQ(Find<QLineEdit>("AdvEdit1")->text(), u"wpisane");
    EXPECT_TRUE(form.Changed());
}

TEST_F(OpcjeTest, AnulujLeavesNoTrace) {
    Open();
    // Three tracked edits are made, yet Anuluj closes without asking and restores none of them to
    // the session.
    Find<QCheckBox>("CheckBox1")->click();
    Find<QSpinBox>("AdvSpinEdit1")->setValue(30);
    Find<QLineEdit>("AdvEdit1")->setText(QStringLiteral("inny"));
    Find<QPushButton>("btnAnuluj")->click(); // no question
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), int(QDialog::Rejected));
    EXPECT_TRUE(general.AutoPlik);
    EXPECT_EQ(update.SprAkualCoDni, 7);
    EXPECT_EQ(reader.ZmianaDanych().NazwaA, u"SKARB PAŃSTWA");
    // Reopening loads the session's values, which are unchanged: AutoPlik true, interval 7 and the
    // seeded owner name.
    Open();
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("AdvSpinEdit1")->value(), 7);
    EXPECT_EQ(Find<QLineEdit>("AdvEdit1")->text(), u"SKARB PAŃSTWA");
    EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(OpcjeTest, OkCopiesEveryValueToItsHolderAsTyped) {
    Open();
    Find<QCheckBox>("CheckBox1")->click();
    // The spin box accepts 0, and OK stores it as 0.
    Find<QSpinBox>("AdvSpinEdit1")->setValue(0);
    // Leading and trailing spaces are kept: the path and "Łódź " reach the session exactly as
    // typed.
    Find<QLineEdit>("AdvEditBtn1")->setText(QStringLiteral(" /inne/plik.gml "));
    Find<QLineEdit>("AdvEdit5")->setText(QStringLiteral("Łódź "));
    Q_EMIT Picker()->Picker()->Picked(QStringLiteral("Podziały\\Zawiadomienie.rtf"));
    // CheckBox2 starts unchecked because SetUp set DodajPustyDokum false, so one click stores
    // true.
    Find<QCheckBox>("CheckBox2")->click();
    Find<QLineEdit>("AdvEdit1")->setText(QStringLiteral("Gmina"));
    Find<QLineEdit>("AdvEdit2")->setText(QStringLiteral("Wójt Gminy"));
    Find<QLineEdit>("AdvEdit3")->setText(QStringLiteral("ul. Krótka 2"));
    Find<QLineEdit>("AdvEdit4")->setText(QStringLiteral("95-200 Pabianice"));
    Find<QPushButton>("btnOK")->click();
    // After OK, Changed() is false again.
    EXPECT_FALSE(form.Changed());
    EXPECT_FALSE(general.AutoPlik);
    EXPECT_EQ(update.SprAkualCoDni, 0);
    EXPECT_EQ(general.DefPlikGML, u" /inne/plik.gml ");
    EXPECT_EQ(generate.Miejscowosc, u"Łódź ");
    EXPECT_EQ(generate.DolaczajDokum, u"Podziały\\Zawiadomienie.rtf");
    EXPECT_TRUE(generate.DodajPustyDokum);
    const TZmianaDanych expected{QStringLiteral("Gmina"), QStringLiteral("Wójt Gminy"),
                                 QStringLiteral("ul. Krótka 2"),
                                 QStringLiteral("95-200 Pabianice")};
    EXPECT_EQ(reader.ZmianaDanych(), expected);
}

TEST_F(OpcjeTest, TheGmlBrowseStartsAtTheCurrentFile) {
    Open();
    // The queued path is returned by the next file request, which the browse action makes.
    Dialogs().QueueFile(QStringLiteral("/inne/nowy.gml"));
    Find<QAction>("AdvEditBtn1Przegladaj")->trigger();
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    // The current text "/dane/obręb.gml" is split into the start folder "/dane" and the file name
    // "obręb.gml". The filter lists pairs of description and pattern, separated by bars.
    EXPECT_EQ(Dialogs().fileRequests[0].folder, u"/dane");
    EXPECT_EQ(Dialogs().fileRequests[0].fileName, u"obręb.gml");
    EXPECT_EQ(Dialogs().fileRequests[0].filter, u"Pliki GML|*.gml|Wszystkie pliki|*.*");
    EXPECT_FALSE(Dialogs().fileRequests[0].save);
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->text(), u"/inne/nowy.gml");
    EXPECT_TRUE(form.Changed());

    // A cancelled dialog keeps the text.
    Dialogs().QueueFile(QString());
    Find<QAction>("AdvEditBtn1Przegladaj")->trigger();
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->text(), u"/inne/nowy.gml");
}

TEST_F(OpcjeTest, TheHelpButtonOpensTheOptionsHelpPage) {
    session.Settings().WriteString(QStringLiteral("Adresy"), QStringLiteral("AdresPomocy"),
                                   QStringLiteral("https://pomoc.example.com/k/"));
    // The help address is read from the settings only by ReadAddresses, so it has to run after the
    // write and before the click.
    session.ReadAddresses();
    // The recorder is created before the click, so it records the URL the button opens: the
    // configured base with "opcje.html" appended.
    UrlRecorder browser;
    Open();
    Find<QPushButton>("btnInstrukcja")->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://pomoc.example.com/k/opcje.html")));
}

TEST_F(OpcjeTest, EveryControlHasAnAccessibleName) {
    for (const char* name : {"TV1", "CheckBox1", "AdvSpinEdit1", "AdvEditBtn1", "AdvEdit5",
                             "AdvTreeComboBox1", "CheckBox2", "AdvEdit1", "AdvEdit2", "AdvEdit3",
                             "AdvEdit4", "btnInstrukcja", "btnOK", "btnAnuluj"}) {
        QWidget* widget = Find<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        const QString accessible = widget->accessibleName();
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // A button may rely on its visible text in place of an accessible name; every other
        // control needs a non-empty accessible name.
        EXPECT_TRUE(!accessible.isEmpty() || (button && !button->text().isEmpty())) << name;
    }
    // The place name and picker fields carry their label texts as accessible names.
    EXPECT_EQ(Find<QWidget>("AdvEdit5")->accessibleName(), u"Miejscowość:");
    EXPECT_EQ(Find<QWidget>("AdvTreeComboBox1")->accessibleName(), u"Dołączaj dokument:");
}

TEST(TemplateComboBoxTest, ALongReferenceIsShortenedInTheMiddleNotCut) {
    TemplateComboBox box;
    // At 140 pixels the long reference cannot fit, so the box has to shorten it.
    box.resize(140, 22);
    box.SetReference(QStringLiteral("Gmina Lipno\\Podziały\\Zawiadomienie o ustaleniu granic.rtf"));
    const QString drawn = box.DrawnText();
    // The start and the ".rtf" ending are kept, with an ellipsis between them, and the drawn text
    // is narrower than the box.
    EXPECT_TRUE(drawn.startsWith(u"Gm")) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(u'…')) << drawn.toStdString();
    EXPECT_TRUE(drawn.endsWith(u".rtf")) << drawn.toStdString();
    EXPECT_LT(box.fontMetrics().horizontalAdvance(drawn), box.width());
    // A reference that fits is drawn unchanged.
    box.SetReference(QStringLiteral("A.rtf"));
    EXPECT_EQ(box.DrawnText(), u"A.rtf");
}

} // namespace
