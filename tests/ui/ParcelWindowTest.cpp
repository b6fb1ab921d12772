/*
 * Runs GoogleTest cases against the parcel window, driving it through real clicks and keys and
 * checking both the shown grids and the project document. The fixture builds a project file that
 * points at the owners GML fixture and holds two parcel entries. It also creates a small template
 * library under the project home, starts the main window and shows the parcel window over it
 * without making it modal. Helpers find child widgets by object name, read cells by parcel number
 * rather than row, and click where a person would, so clicks land on the view that lies on top.
 * Timers that delay filtering and the loading of owners are fired by hand. Parameterised suites
 * cover the check-box hit square, number patterns, accent folding and real exports from the shared
 * data folder.
 */
#include "FindChild.h"
#include "core/AppSession.h"
#include "core/ManualFolder.h"
#include "core/ProjectDocument.h"
#include "services/IniFile.h"
#include "services/Unit_DM.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/main/ParcelGridModel.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/parcels/ParcelNumberFilter.h"
#include "ui/parcels/ParcelSelectionModel.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "widgets/CaptionPanel.h"
#include "widgets/CheckBoxDelegate.h"
#include "widgets/SearchText.h"
#include "widgets/TemplateCellDelegate.h"
#include "widgets/TemplateComboBox.h"
#include "widgets/TemplatePicker.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Col = ParcelSelectionModel::Column;

// The parcels the reader lists from the owners fixture, in file order, by number; the third
// identifier is too short to have a number.
const QString kPrefix = QStringLiteral("146501_1.0001.");
// ShownNumbers is compared with this whole list in order, so the empty entry must stay in third
// place; RowOf(QString()) would find that row, row 2.
const QStringList kNumbers = {QStringLiteral("12/3"), QStringLiteral("15"), QString(),
                              QStringLiteral("20"), QStringLiteral("30")};

// Takes the addresses the program opens in the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Every address handed to Open, in arrival order; the manual test expects exactly one.
    QList<QUrl> opened;

public Q_SLOTS:
    // Must stay a slot with this exact name: setUrlHandler registers it by the string "Open", and
    // QDesktopServices calls it through the meta-object system.
    void Open(const QUrl& url) { opened.append(url); }
};

// Each test gets a fresh AppFixture; m_main and m_form are plain pointers to windows that m_app
// owns, so Document() is usable only after StartMain or Open has set m_main.
class ParcelWindowTest : public ::testing::Test {
protected:
    // Runs before every test. It creates a library with A.rtf at the top, B.rtf in the Gmina
    // folder and a name with Polish letters, which the pickers and the find bar use.
    void SetUp() override {
        ASSERT_TRUE(m_app.Project().IsValid());
        // Some parcels of the fixture hold shares the reader reports.
        Dialogs().AcceptErrors(true);
        // QFile::open does not create folders, so Wzory/Gmina must exist before the three files
        // are written.
        ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("Wzory/Gmina")));
        for (const char* name : {"Wzory/A.rtf", "Wzory/Gmina/B.rtf", "Wzory/Pismo źródło.rtf"}) {
            QFile file(Home() + QString::fromUtf8(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The files only need to exist so the pickers list them; a minimal RTF body is enough.
            file.write("{\\rtf1 x}");
        }
    }
    // m_form stays null when a test never opened the window, and is set back to null when a test
    // closes the application itself.
    void TearDown() override {
        if (m_form)
            m_form->hide();
    }

    ScriptedDialogs& Dialogs() { return m_app.Dialogs(); }
    QString Home() const { return m_app.Project().Home(); }
    // SettingsOutOfRangeAreBroughtBack writes this file before the window opens, and
    // SettingsAreWrittenAndReadBack reads it after the application has closed.
    QString SettingsPath() const { return Home() + QStringLiteral("Kartolist.ini"); }

    // A project on the owners fixture: parcel 15 divided with template A.rtf, and a parcel
    // that the file does not hold.
    QString WriteProject(const QString& gml = TestPaths::Data() +
                                              QStringLiteral("gml/owners.gml")) {
        // The default argument puts the owners fixture in the project; RealExportTest passes a
        // shared export instead.
        const QString path = m_app.Project().FilePath(QStringLiteral("p.ktl"));
        IniFile project(path);
        // The three writes below go through the batch and are applied by Commit before the path is
        // returned.
        IniFile::BatchUpdate batch(project);
        project.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"), gml);
        // Value fields are separated by ¦: identifier, land-register number, template.
        // ListsTheFileJoinedWithTheProject expects this D1 entry to show parcel 15 ticked as DD
        // with A.rtf.
        project.WriteString(QStringLiteral("Dzialki"), QStringLiteral("D1"),
                            kPrefix + QStringLiteral("15¦KW15¦A.rtf"));
        // Parcel 77 is not in owners.gml and its register field is empty; the same test expects
        // TypeOf to report it as S while the grid leaves it out.
        project.WriteString(QStringLiteral("Dzialki"), QStringLiteral("S2"),
                            kPrefix + QStringLiteral("77¦¦A.rtf"));
        batch.Commit();
        return path;
    }

    void StartMain(const QString& project = {}) {
        // An empty argument means the default project is written first; Show receives it as a
        // one-item argument list.
        m_main = &m_app.Show({project.isEmpty() ? WriteProject() : project});
        m_app.FireStart();
        // Clearing the change flag after start-up lets each test prove that one action of its own
        // sets Zmiany.
        m_main->Document().SetZmiany(false);
    }

    // The main window with the project, and the parcel window shown over it (not modal, so
    // the test goes on).
    TForm_Dzialki& Open() {
        // Tests that change Document() before the window shows (default template, find bar) call
        // StartMain first; Open then reuses that main window.
        if (!m_main)
            StartMain();
        m_form = &m_app.Windows().Form_Dzialki();
        m_form->Prepare();
        m_form->show();
        // Focus checks through QApplication::focusWidget only see widgets of the active window, so
        // the window is made active explicitly.
        QApplication::setActiveWindow(m_form);
        return *m_form;
    }

    ProjectDocument& Document() { return m_main->Document(); }

    template <typename T>
    T* Find(const char* name) {
        // Looks up by object name; the names used in the tests are those the window gives its
        // widgets.
        return FindChild<T>(*m_form, name);
    }
    // SG1's model is the filtered one, so all row numbers used through Grid() are rows as shown,
    // not positions in the file.
    QTableView* Grid() { return Find<QTableView>("SG1"); }

    // Fire lets a test skip the timer interval without waiting.
    void Fire(const char* name) {
        auto* timer = Find<QTimer>(name);
        // Asserting that the timer runs catches code that stops starting it; because this is an
        // ASSERT in a helper, it returns from Fire only and the test goes on.
        ASSERT_TRUE(timer->isActive()) << name << " is not running";
        // Emitting timeout through the meta-object runs the connected slots at once. It does not
        // stop the timer itself, so an inactive timer afterwards shows that the window's slot
        // stopped it.
        QMetaObject::invokeMethod(timer, "timeout");
    }

    // The shown row of a parcel number, or -1.
    int RowOf(const QString& number) {
        // Linear scan of the shown rows; the first row whose number text matches wins, and a
        // parcel hidden by the filter gives -1.
        QAbstractItemModel* model = Grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, Col::ColNumer).data().toString() == number)
                return row;
        }
        return -1;
    }
    QString Cell(const QString& number, int column) {
        // With row -1 the index is invalid, so a parcel that is not shown reads as an empty
        // string.
        return Grid()->model()->index(RowOf(number), column).data().toString();
    }
    bool Checked(const QString& number, int column) {
        // Only Qt::Checked counts; a partly checked or missing state reads as false.
        return Grid()->model()->index(RowOf(number), column).data(Qt::CheckStateRole).toInt() ==
               Qt::Checked;
    }
    // IsEntryRole on the template column tells whether the parcel has a project entry, which the
    // tests tie to the drop-down button being shown in that cell.
    bool HasButton(const QString& number) {
        return Grid()
            ->model()
            ->index(RowOf(number), Col::ColWzor)
            .data(ParcelGridModel::IsEntryRole)
            .toBool();
    }
    // Numbers in view order, including the empty one of the short identifier.
    QStringList ShownNumbers() {
        QStringList numbers;
        for (int row = 0; row < Grid()->model()->rowCount(); ++row)
            numbers.append(Grid()->model()->index(row, Col::ColNumer).data().toString());
        return numbers;
    }

    // A click where a person would click: on whatever lies at that point of the grid (the
    // fixed columns lie over its left edge).
    static void ClickAt(QTableView* grid, const QPoint& viewportPoint) {
        // childAt returns the topmost child at the point. Over the left edge that is the fixed
        // columns' viewport, not the grid's own one, so the click reaches what a user would hit.
        const QPoint inGrid = grid->viewport()->mapTo(grid, viewportPoint);
        QWidget* target = grid->childAt(inGrid);
        // An ASSERT here only returns from ClickAt; the calling test's later checks then report
        // the missing effect.
        ASSERT_NE(target, nullptr);
        // The point is converted from grid coordinates into the target's own coordinates before
        // clicking.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, inGrid));
    }

    // A click at a point of a cell given relative to the cell's check box. The boxes are drawn
    // by the view of the fixed columns, which lies over the grid's left edge.
    void ClickBox(const QString& number, int column, QPoint offset = {6, 6}) {
        // A parcel hidden by the filter gives -1 and stops the helper here, printing the number.
        const int row = RowOf(number);
        ASSERT_GE(row, 0) << number.toStdString();
        auto* fixed = Find<QTableView>("SG1Fixed");
        // The row comes from Grid()'s model and is used on the fixed view's model; the two views
        // show the same rows.
        const QModelIndex index = fixed->model()->index(row, column);
        // Without scrolling, an off-screen cell's rectangle would lie outside the viewport and
        // childAt would find nothing there.
        fixed->scrollTo(index);
        // For a 30×21 cell at (100,40) the 13×13 box has its top-left at (108,44), so the default
        // offset (6,6) clicks its centre at (114,50).
        const QPoint inFixed =
            CheckBoxDelegate::BoxRect(fixed->visualRect(index)).topLeft() + offset;
        // The point goes from the fixed viewport to grid coordinates and then to the grid's
        // viewport, which is the frame ClickAt expects.
        ClickAt(Grid(),
                Grid()->viewport()->mapFrom(Grid(), fixed->viewport()->mapTo(Grid(), inFixed)));
    }

    // Drops the per-parcel picker of the parcel's template cell down.
    TemplatePicker* DropTemplatePicker(const QString& number) {
        // The template cell of the parcel's shown row; its drop-down button only exists for
        // parcels with an entry (HasButton).
        const QModelIndex cell = Grid()->model()->index(RowOf(number), Col::ColWzor);
        Grid()->scrollTo(cell);
        const QPoint button = TemplateCellDelegate::ButtonRect(Grid()->visualRect(cell)).center();
        // Clicking the button opens the per-parcel combo box tcbWzorPisma over the cell; EXPECT
        // rather than ASSERT, so the picker is returned even when it did not show.
        ClickAt(Grid(), button);
        TemplatePicker* picker = Find<TemplateComboBox>("tcbWzorPisma")->Picker();
        EXPECT_TRUE(picker->isVisible());
        return picker;
    }
    // visualItemRect gives an empty rectangle for an item under a collapsed folder, so the tree is
    // expanded before clicking an item such as Gmina\B.rtf.
    static void PickNode(TemplatePicker* picker, QTreeWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        picker->expandAll();
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                          picker->visualItemRect(item).center());
    }
    static QTreeWidgetItem* Folder(TemplatePicker* picker, const QString& name) {
        // Without Qt::MatchRecursive, findItems searches only top-level items, so only folders at
        // the top of the library are found; null when absent, which PickNode asserts.
        const QList<QTreeWidgetItem*> items = picker->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    }

    AppFixture m_app;
    TForm_1KTL* m_main = nullptr;
    TForm_Dzialki* m_form = nullptr;
};

} // namespace

// Opening joins the file with the project: parcels come in file order, project entries supply
// ticks and templates, and parcels without an entry have neither.
TEST_F(ParcelWindowTest, ListsTheFileJoinedWithTheProject) {
    TForm_Dzialki& form = Open();
    EXPECT_EQ(form.windowTitle(), u"Działki");
    // The project parcel that the file no longer holds is not shown, yet stays in the project.
    EXPECT_EQ(ShownNumbers(), kNumbers);
    // Entry 77 is missing from the grid but still in the document with type S.
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + QStringLiteral("77")), u"S");
    EXPECT_TRUE(Checked(QStringLiteral("15"), Col::ColDD));
    EXPECT_FALSE(Checked(QStringLiteral("15"), Col::ColDS));
    EXPECT_EQ(Cell(QStringLiteral("15"), Col::ColWzor), u"A.rtf");
    EXPECT_EQ(Cell(QStringLiteral("12/3"), Col::ColNrKW), u"TO1L/00012345/6");
    EXPECT_TRUE(HasButton(QStringLiteral("15")));
    EXPECT_FALSE(Checked(QStringLiteral("20"), Col::ColDD));
    EXPECT_FALSE(Checked(QStringLiteral("20"), Col::ColDS));
    EXPECT_FALSE(HasButton(QStringLiteral("20")));
    EXPECT_EQ(Cell(QStringLiteral("20"), Col::ColWzor), QString());
    // Lp counts from 1: parcel 20 is fourth in file order, row 3, so its cell reads 4.
    EXPECT_EQ(Cell(QStringLiteral("20"), Col::ColLp), u"4");
    EXPECT_EQ(Cell(QStringLiteral("20"), Col::ColObreb), u"Lipno");
    EXPECT_TRUE(Grid()->isColumnHidden(Col::ColId));
    EXPECT_EQ(Find<QLabel>("LabelPlikGML")->text(),
              QDir::toNativeSeparators(TestPaths::Data() + QStringLiteral("gml/owners.gml")));
    // Only opening and showing the window must leave the document unchanged.
    EXPECT_FALSE(Document().Zmiany());
}

TEST_F(ParcelWindowTest, HeadersHintsAndNames) {
    Open();
    QAbstractItemModel* model = Grid()->model();
    // Eight headings in column order; the first column has no heading.
    const char16_t* const headings[] = {u"",           u"DD",    u"DS",         u"Obręb",
                                        u"Nr działki", u"Nr KW", u"Wzór pisma", u"C1I"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  QString::fromUtf16(headings[column]));
    EXPECT_EQ(model->headerData(Col::ColDD, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Działka Dzielona");
    EXPECT_EQ(model->headerData(Col::ColDS, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Działka Sąsiadująca");
    EXPECT_EQ(model->index(0, Col::ColLp).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignCenter));
    EXPECT_EQ(Grid()->accessibleName(), u"Działki");
    EXPECT_EQ(Find<QTableView>("SG2")->accessibleName(), u"Właściciele, Władający");
    EXPECT_EQ(Find<CaptionPanel>("AdvPanel2")->Caption(), u"Działki");
    EXPECT_EQ(Find<CaptionPanel>("AdvPanel3")->Caption(), u"Właściciele, Władający");
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->placeholderText(), u"Nr działki");
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->accessibleName(), u"Nr działki");
    EXPECT_EQ(Find<TemplateComboBox>("tcbWzorDomys")->accessibleName(), u"Wzór domyślny:");
    EXPECT_EQ(Find<QAction>("aSzukaj")->text(), u"Szukaj");
    EXPECT_EQ(Find<QAction>("aSzukaj")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(Find<QAction>("aInstrukcja")->text(), u"Instrukcja");
    EXPECT_EQ(Find<QAction>("aInstrukcja")->toolTip(), u"Instrukcja");
    EXPECT_EQ(Find<QPushButton>("btnNastepny")->accessibleName(), u"Następny");
    EXPECT_EQ(Find<QPushButton>("btnPoprzedni")->accessibleName(), u"Poprzedni");
    // Every control a person reaches has a name to be read out.
    for (QWidget* widget : m_form->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible() &&
            !widget->inherits("QSplitterHandle")) {
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

// Mark D, change to S keeping the template, unmark.
TEST_F(ParcelWindowTest, MarkChangeAndUnmarkAParcel) {
    // Mark D, change to S keeping the template, unmark.
    Open();
    Document().Wzor = QStringLiteral("Gmina\\B.rtf");
    const QString id = kPrefix + QStringLiteral("20");
    const QString twenty = QStringLiteral("20");

    // Marking creates an entry carrying the current default template, shown with " » " in place of
    // the backslash; the main title gains a leading asterisk.
    ClickBox(twenty, Col::ColDD);
    EXPECT_EQ(Document().Parcels().TypeOf(id), u"D");
    EXPECT_EQ(Document().Parcels().TemplateOf(id), u"Gmina\\B.rtf");
    EXPECT_TRUE(Document().Zmiany());
    EXPECT_EQ(m_main->windowTitle(), u"*p.ktl  -  Kartolist");
    EXPECT_TRUE(Checked(twenty, Col::ColDD));
    EXPECT_FALSE(Checked(twenty, Col::ColDS));
    EXPECT_EQ(Cell(twenty, Col::ColWzor), u"Gmina » B.rtf");
    EXPECT_TRUE(HasButton(twenty));
    EXPECT_EQ(Grid()->currentIndex().row(), RowOf(twenty));
    // The count lets the next steps prove that a type change replaces the entry in place and that
    // unmarking removes exactly one.
    const int entries = Document().Parcels().EntryCount();

    Document().Wzor = QStringLiteral("A.rtf"); // the parcel keeps the template it was given
    // The flag is cleared before each click so that each step's own change is what sets it.
    Document().SetZmiany(false);
    ClickBox(twenty, Col::ColDS);
    EXPECT_EQ(Document().Parcels().TypeOf(id), u"S");
    EXPECT_EQ(Document().Parcels().TemplateOf(id), u"Gmina\\B.rtf");
    EXPECT_EQ(Document().Parcels().EntryCount(), entries);
    EXPECT_TRUE(Document().Zmiany());
    EXPECT_FALSE(Checked(twenty, Col::ColDD));
    EXPECT_TRUE(Checked(twenty, Col::ColDS));

    Document().SetZmiany(false);
    // A second click on the ticked box removes the entry: no type, empty template cell and no
    // button.
    ClickBox(twenty, Col::ColDS);
    EXPECT_EQ(Document().Parcels().TypeOf(id), QString());
    EXPECT_EQ(Document().Parcels().EntryCount(), entries - 1);
    EXPECT_TRUE(Document().Zmiany());
    EXPECT_EQ(Cell(twenty, Col::ColWzor), QString());
    EXPECT_FALSE(HasButton(twenty));
    EXPECT_FALSE(Checked(twenty, Col::ColDS));
}

// Clicks one pixel outside each edge of the box must not mark the parcel.
TEST_F(ParcelWindowTest, AClickOutsideTheBoxChangesNothing) {
    Open();
    const QString twenty = QStringLiteral("20");
    // The box covers offsets 0 to 12 from its top-left corner, so -1 and 13 fall just outside on
    // each axis.
    for (const QPoint offset : {QPoint(-1, 6), QPoint(13, 6), QPoint(6, 13), QPoint(6, -1)}) {
        ClickBox(twenty, Col::ColDD, offset);
        EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + twenty), QString())
            << offset.x() << "," << offset.y();
    }
    EXPECT_FALSE(Document().Zmiany());
    ClickBox(twenty, Col::ColDD, {0, 0}); // the box's corner is inside
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + twenty), u"D");
}

// One point to test against the box and the expected answer.
struct HitCase {
    QPoint offset; // from the box's top-left corner
    bool inside;
};

class CheckBoxHitTest : public ::testing::TestWithParam<HitCase> {};

// Cell (100,40,30,21) has centre (114,50); the 13×13 box around it spans 108–120 by 44–56, so
// offsets 0 and 12 are inside and 13 or -1 are outside.
TEST_P(CheckBoxHitTest, TheSquareHasItsLeftAndTopEdgesInside) {
    const QRect cell(100, 40, 30, 21);
    const QRect box = CheckBoxDelegate::BoxRect(cell);
    EXPECT_EQ(box.size(), QSize(13, 13));
    EXPECT_EQ(box.center(), cell.center());
    EXPECT_EQ(CheckBoxDelegate::Hit(cell, box.topLeft() + GetParam().offset), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxHitTest,
                         ::testing::Values(HitCase{{0, 0}, true}, HitCase{{12, 12}, true},
                                           HitCase{{13, 0}, false}, HitCase{{0, 13}, false},
                                           HitCase{{-1, 5}, false}, HitCase{{5, -1}, false}));

// For a 21-px-high cell the margin is (21−13)/2 = 4. Left alignment keeps 4 px from the left edge,
// and right alignment puts the box at 40−13−4 = 23.
TEST(CheckBoxAlignment, LeftAndRightKeepTheTopMarginFromTheEdge) {
    const QRect cell(0, 0, 40, 21); // top margin 4
    EXPECT_EQ(CheckBoxDelegate::BoxRect(cell, CheckBoxDelegate::AlignLeft).left(), 4);
    EXPECT_EQ(CheckBoxDelegate::BoxRect(cell, CheckBoxDelegate::AlignRight).left(), 40 - 13 - 4);
}

// Space acts only on a box column: on the precinct cell nothing happens, while on DS it marks S
// and then unmarks.
TEST_F(ParcelWindowTest, TheSpaceBarOnABoxCellClicksTheBox) {
    Open();
    const QString thirty = QStringLiteral("30");
    Grid()->setFocus();
    Grid()->setCurrentIndex(Grid()->model()->index(RowOf(thirty), Col::ColObreb));
    QTest::keyClick(Grid(), Qt::Key_Space); // not a box: nothing
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + thirty), QString());
    Grid()->setCurrentIndex(Grid()->model()->index(RowOf(thirty), Col::ColDS));
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + thirty), u"S");
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + thirty), QString());
}

// An empty default still creates an entry; the template is empty but the row has its button.
TEST_F(ParcelWindowTest, MarkingWithAnEmptyDefaultTemplateGivesAnEmptyTemplate) {
    Open();
    Document().Wzor.clear();
    ClickBox(QStringLiteral("12/3"), Col::ColDS);
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + QStringLiteral("12/3")), u"S");
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + QStringLiteral("12/3")), QString());
    EXPECT_TRUE(HasButton(QStringLiteral("12/3")));
}

// The default is set after StartMain but before Open, so the window opens with a template that is
// not in the library.
TEST_F(ParcelWindowTest, ADefaultTemplateThatLeftTheLibraryIsStillGiven) {
    StartMain();
    Document().Wzor = QStringLiteral("Usunięty.rtf");
    Open();
    auto* picker = Find<TemplateComboBox>("tcbWzorDomys");
    // The combo box shows nothing for an unknown template, yet the document value is kept and used
    // for marking.
    EXPECT_EQ(picker->currentText(), QString());
    EXPECT_EQ(Document().Wzor, u"Usunięty.rtf");
    ClickBox(QStringLiteral("30"), Col::ColDD);
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + QStringLiteral("30")), u"Usunięty.rtf");
}

// Opening with a default in a subfolder shows it as a path and leaves Zmiany false; picking
// changes only the default.
TEST_F(ParcelWindowTest, TheDefaultTemplatePickerShowsThePathAndKeepsMarkedParcels) {
    StartMain();
    Document().Wzor = QStringLiteral("Gmina\\B.rtf");
    Open();
    auto* box = Find<TemplateComboBox>("tcbWzorDomys");
    EXPECT_EQ(box->currentText(), u"Gmina » B.rtf");
    EXPECT_FALSE(Document().Zmiany());

    box->showPopup();
    ASSERT_TRUE(box->Picker()->isVisible());
    PickNode(box->Picker(), box->Picker()->ItemOfReference(QStringLiteral("A.rtf")));
    EXPECT_FALSE(box->Picker()->isVisible());
    EXPECT_EQ(Document().Wzor, u"A.rtf");
    EXPECT_EQ(box->currentText(), u"A.rtf");
    EXPECT_TRUE(Document().Zmiany());
    // Parcel 15 keeps its own template.
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + QStringLiteral("15")), u"A.rtf");

    box->showPopup();
    // Picking a folder rather than a template clears the default.
    PickNode(box->Picker(), Folder(box->Picker(), QStringLiteral("Gmina")));
    EXPECT_EQ(Document().Wzor, QString());
    EXPECT_EQ(box->currentText(), QString());
}

// The per-parcel combo box covers exactly the template cell, its picker is as wide as that column,
// and it starts at the parcel's current template.
TEST_F(ParcelWindowTest, ThePerParcelPickerGivesTheTemplateWhenItCloses) {
    Open();
    const QString fifteen = QStringLiteral("15");
    TemplatePicker* picker = DropTemplatePicker(fifteen);
    auto* box = Find<TemplateComboBox>("tcbWzorPisma");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText(), u"A.rtf");
    EXPECT_EQ(box->geometry(),
              Grid()->visualRect(Grid()->model()->index(RowOf(fifteen), Col::ColWzor)));
    EXPECT_EQ(picker->width(), Grid()->columnWidth(Col::ColWzor));
    EXPECT_EQ(picker->currentItem(), picker->ItemOfReference(QStringLiteral("A.rtf")));

    // Picking closes both the picker and the combo box, stores the template, marks the document
    // changed and returns focus to the grid.
    PickNode(picker, picker->ItemOfReference(QStringLiteral("Gmina\\B.rtf")));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + fifteen), u"Gmina\\B.rtf");
    EXPECT_EQ(Cell(fifteen, Col::ColWzor), u"Gmina » B.rtf");
    EXPECT_TRUE(Document().Zmiany());
    EXPECT_EQ(QApplication::focusWidget(), Grid());
}

// Escape closes the picker with no change, and picking the template the parcel already has leaves
// Zmiany false.
TEST_F(ParcelWindowTest, ThePerParcelPickerClosedWithoutAChangeLeavesTheProject) {
    Open();
    const QString fifteen = QStringLiteral("15");
    TemplatePicker* picker = DropTemplatePicker(fifteen);
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(Document().Zmiany());

    picker = DropTemplatePicker(fifteen); // the same template picked again
    PickNode(picker, picker->ItemOfReference(QStringLiteral("A.rtf")));
    EXPECT_FALSE(Document().Zmiany());
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + fifteen), u"A.rtf");
}

// A folder pick clears the template but keeps the entry and its type D, so the button stays.
TEST_F(ParcelWindowTest, AFolderPickedForAParcelClearsItsTemplate) {
    Open();
    const QString fifteen = QStringLiteral("15");
    TemplatePicker* picker = DropTemplatePicker(fifteen);
    PickNode(picker, Folder(picker, QStringLiteral("Gmina")));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(Document().Parcels().TemplateOf(kPrefix + fifteen), QString());
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + fifteen), u"D");
    EXPECT_EQ(Cell(fifteen, Col::ColWzor), QString());
    EXPECT_TRUE(HasButton(fifteen));
    EXPECT_TRUE(Document().Zmiany());
}

// Typing "1" only starts TimerFiltrowanie and the list stays whole; after "5" the fired timer
// applies "15", which only parcel 15 contains.
TEST_F(ParcelWindowTest, TheFilterAppliesHalfASecondAfterTyping) {
    Open();
    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1"));
    EXPECT_EQ(ShownNumbers().size(), kNumbers.size()); // not yet
    EXPECT_TRUE(Find<QTimer>("TimerFiltrowanie")->isActive());
    QTest::keyClicks(edit, QStringLiteral("5"));
    Fire("TimerFiltrowanie");
    EXPECT_FALSE(Find<QTimer>("TimerFiltrowanie")->isActive());
    EXPECT_EQ(ShownNumbers(), QStringList{QStringLiteral("15")});
    // The shown parcel is current and its addressees are listed.
    EXPECT_EQ(Grid()->currentIndex().row(), 0);
    // Filtering from the timer leaves focus in the edit box.
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// Return applies the filter at once and stops the timer; " 2 " is trimmed to "2", which 12/3 and
// 20 contain.
TEST_F(ParcelWindowTest, EnterFiltersAtOnceAndTheButtonShowsAllAgain) {
    Open();
    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral(" 2 "));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(Find<QTimer>("TimerFiltrowanie")->isActive());
    EXPECT_EQ(ShownNumbers(), (QStringList{QStringLiteral("12/3"), QStringLiteral("20")}));
    EXPECT_EQ(QApplication::focusWidget(), Grid());

    // A click in the filtered grid acts on the parcel shown, not on the row of the full list.
    ClickBox(QStringLiteral("20"), Col::ColDD);
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + QStringLiteral("20")), u"D");
    EXPECT_TRUE(Checked(QStringLiteral("20"), Col::ColDD));

    edit->setFocus();
    // The edit's clear action empties the text, shows every parcel and moves focus to the grid.
    Find<QAction>("AdvEditBtn1Button")->trigger();
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(ShownNumbers(), kNumbers);
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    EXPECT_EQ(Grid()->currentIndex().row(), RowOf(QStringLiteral("20"))); // stays current
}

// With no rows the headings remain and the owners grid is emptied as well.
TEST_F(ParcelWindowTest, AFilterThatMatchesNothingKeepsTheHeadings) {
    Open();
    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    EXPECT_EQ(Grid()->model()->headerData(Col::ColNumer, Qt::Horizontal).toString(), u"Nr działki");
    EXPECT_EQ(Find<QTableView>("SG2")->model()->rowCount(), 0);
}

// A parcel number, the typed pattern and whether the number matches.
struct PatternCase {
    const char16_t* number;
    const char16_t* typed;
    bool shown;
};

class NumberFilterTest : public ::testing::TestWithParam<PatternCase> {};

// Plain text is found anywhere in the number, letter case ignored; "*" stands for any run of
// characters and "?" for one character.
TEST_P(NumberFilterTest, Matches) {
    const PatternCase& c = GetParam();
    const QString typed = QString::fromUtf16(c.typed).trimmed().toCaseFolded();
    EXPECT_EQ(ParcelNumberFilter::Matches(QString::fromUtf16(c.number).toCaseFolded(), typed),
              c.shown);
}

// "1?3" matches "123" but "1?4" finds no one-character gap between 1 and 4; "3?" fails on "123"
// because nothing follows the 3; "4*1" fails because order counts; an empty pattern matches
// everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFilterTest,
    ::testing::Values(PatternCase{u"123/4", u"12", true}, PatternCase{u"123/4", u"23/", true},
                      PatternCase{u"123/4", u"24", false}, PatternCase{u"15", u"", true},
                      PatternCase{u"12a", u"2A", true}, PatternCase{u"1*4", u"1*4", true},
                      PatternCase{u"123/4", u"1*4", true}, PatternCase{u"123/4", u"4*1", false},
                      PatternCase{u"123/4", u"1?3", true}, PatternCase{u"123/4", u"1?4", false},
                      PatternCase{u"123/4", u"3/?", true}, PatternCase{u"123", u"3?", false},
                      PatternCase{u"123/4", u"**", true}, PatternCase{u"", u"?", false},
                      PatternCase{u"1212", u"12*2", true}, PatternCase{u"12/12", u"2*/*1", true}));

// "?0" needs one character before a 0, so it matches 20 and 30 only.
TEST_F(ParcelWindowTest, WildcardsTypedInTheBoxFilterToo) {
    Open();
    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    QTest::keyClicks(edit, QStringLiteral("?0"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ShownNumbers(), (QStringList{QStringLiteral("20"), QStringLiteral("30")}));
}

// The first row's owners load as soon as the window shows; after that, owners load only after the
// delay, for the row that is current when the timer fires.
TEST_F(ParcelWindowTest, AddresseesAreListedOnlyForTheRowThatRests) {
    Open();
    auto* sg2 = Find<QTableView>("SG2");
    // Listed at once for the first row when the window shows.
    EXPECT_EQ(Grid()->currentIndex().row(), 0);
    TWlascList first;
    m_app.Session().Reader().WczytajWlascicieli(first, kPrefix + QStringLiteral("12/3"));
    ASSERT_GT(first.size(), 0);
    EXPECT_EQ(sg2->model()->rowCount(), int(first.size()));

    for (const char* number : {"15", "30", "20"})
        Grid()->setCurrentIndex(Grid()->model()->index(RowOf(QString::fromLatin1(number)), 3));
    EXPECT_EQ(sg2->model()->rowCount(), 0);
    // Only parcel 20, the last row made current, is loaded.
    Fire("TimerWczytajWlascicieli");
    TWlascList last;
    m_app.Session().Reader().WczytajWlascicieli(last, kPrefix + QStringLiteral("20"));
    ASSERT_EQ(sg2->model()->rowCount(), int(last.size()));
    for (int row = 0; row < int(last.size()); ++row) {
        EXPECT_EQ(sg2->model()->index(row, 1).data().toString(), last.at(row).Nazwa);
        EXPECT_EQ(sg2->model()->index(row, 2).data().toString(),
                  QString(last.at(row).Adres).replace(u'¦', QStringLiteral(", ")));
        EXPECT_EQ(sg2->model()->index(row, 3).data().toString(), last.at(row).Typ);
    }
}

// Parcel 15's template is set before Open so the grid shows a name with Polish letters for the
// find bar to search.
TEST_F(ParcelWindowTest, TheFindBarIgnoresAccentsCountsAndHighlights) {
    StartMain();
    Document().Parcels().SetTemplate(kPrefix + QStringLiteral("15"),
                                     QStringLiteral("Pismo źródło.rtf"));
    Open();
    auto* bar = Find<QWidget>("FindBar");
    EXPECT_FALSE(bar->isVisible());
    Grid()->setFocus();
    // Ctrl+F shows the bar, moves focus to its edit and keeps the parcels panel active.
    QTest::keyClick(Grid(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    auto* edit = Find<QLineEdit>("FindBarEdit");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_TRUE(Find<CaptionPanel>("AdvPanel2")->IsActive());

    // "ZRODLO" finds "źródło" by ignoring case and accents; the match becomes current and only
    // that cell is given a background.
    QTest::keyClicks(edit, QStringLiteral("ZRODLO"));
    auto* counter = Find<QLabel>("FindBarCounter");
    EXPECT_EQ(counter->text(), u"(1 / 1)");
    EXPECT_EQ(Grid()->currentIndex(),
              Grid()->model()->index(RowOf(QStringLiteral("15")), Col::ColWzor));
    const QModelIndex found = Grid()->model()->index(RowOf(QStringLiteral("15")), Col::ColWzor);
    EXPECT_TRUE(found.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(Grid()->model()->index(0, Col::ColWzor).data(Qt::BackgroundRole).isValid());

    // Every precinct name holds "lip": five matches in reading order, the first current one
    // at or after the current cell (15's template, row 1), going round the end.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("lip"));
    // Matches in Obręb, at rows 0 to 4, come in reading order. The current cell is row 1 in the
    // template column, which lies right of Obręb, so the first match at or after it is row 2, the
    // third of five.
    EXPECT_EQ(counter->text(), u"(3 / 5)");
    EXPECT_EQ(Grid()->currentIndex(), Grid()->model()->index(2, Col::ColObreb));
    // Next steps to the fourth and fifth matches and then wraps round to the first at row 0;
    // Previous from the first wraps to row 4.
    for (const char16_t* expected : {u"(4 / 5)", u"(5 / 5)", u"(1 / 5)"}) {
        Find<QPushButton>("btnNastepny")->click();
        EXPECT_EQ(counter->text(), QString::fromUtf16(expected));
    }
    EXPECT_EQ(Grid()->currentIndex().row(), 0);
    Find<QPushButton>("btnPoprzedni")->click();
    EXPECT_EQ(counter->text(), u"(5 / 5)");
    EXPECT_EQ(Grid()->currentIndex().row(), 4);

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("nic takiego"));
    EXPECT_EQ(counter->text(), u"(0 / 0)");

    // Escape in the bar hides only the bar, returns focus to the grid and removes the highlight.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    EXPECT_FALSE(found.data(Qt::BackgroundRole).isValid()); // no highlight once hidden
}

// Escape in the grid must not close the window.
TEST_F(ParcelWindowTest, EscapeOutsideTheFindBarKeepsTheWindowOpen) {
    Open();
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Escape);
    EXPECT_TRUE(m_form->isVisible());
}

// A text and the form SearchText::Folded must give for it.
struct FoldCase {
    const char16_t* text;
    const char16_t* folded;
};

class SearchTextTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(SearchTextTest, CaseAndAccentsAreIgnored) {
    EXPECT_EQ(SearchText::Folded(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().folded));
}

// Ł has no Unicode decomposition to a base letter, yet it must fold to l; the empty string stays
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTextTest,
                         ::testing::Values(FoldCase{u"Łódź", u"lodz"}, FoldCase{u"ŻÓŁW", u"zolw"},
                                           FoldCase{u"Ząbki 12/3", u"zabki 12/3"},
                                           FoldCase{u"KW1", u"kw1"}, FoldCase{u"", u""}));

// The panel whose grid has focus is marked active, and the parcel grid's highlight colour differs
// between unfocused and focused.
TEST_F(ParcelWindowTest, FocusColoursThePanels) {
    Open();
    auto* left = Find<CaptionPanel>("AdvPanel2");
    auto* right = Find<CaptionPanel>("AdvPanel3");
    Find<QTableView>("SG2")->setFocus();
    EXPECT_FALSE(left->IsActive());
    EXPECT_TRUE(right->IsActive());
    EXPECT_EQ(Grid()->palette().color(QPalette::Active, QPalette::Highlight),
              QColor(192, 192, 192));
    Grid()->setFocus();
    EXPECT_TRUE(left->IsActive());
    EXPECT_FALSE(right->IsActive());
    EXPECT_EQ(Grid()->palette().color(QPalette::Active, QPalette::Highlight),
              QColor(135, 206, 235));
    // A click on the panel's free area gives the focus to its grid.
    Find<QTableView>("SG2")->setFocus();
    // A click at y=2 hits the panel's own free strip rather than a child, and the panel passes
    // focus to its grid.
    QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(left->width() / 2, 2));
    EXPECT_EQ(QApplication::focusWidget(), Grid());
}

// Closing clears both grids and the filter text, but the mark made before closing remains in the
// document.
TEST_F(ParcelWindowTest, ClosingEmptiesTheGridsAndTheFilter) {
    TForm_Dzialki& form = Open();
    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    QTest::keyClicks(edit, QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Return);
    ClickBox(QStringLiteral("20"), Col::ColDD);
    form.close();
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    EXPECT_EQ(Find<QTableView>("SG2")->model()->rowCount(), 0);
    EXPECT_EQ(edit->text(), QString());
    // Nothing is undone.
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + QStringLiteral("20")), u"D");
}

// From the main window: the command opens the window modally; afterwards the list is checked
// and the main window shows the parcel marked here with its remarks.
TEST_F(ParcelWindowTest, TheMainWindowsCommandOpensTheWindowAndChecksAfterwards) {
    StartMain();
    QAction* command = m_main->findChild<QAction*>(QStringLiteral("aDzialki"));
    ASSERT_TRUE(command->isEnabled());
    // With no default template, the new entry gets an empty one, which the main window's check
    // records in Uwagi.
    Document().Wzor.clear();
    bool shown = false;
    // The zero-time single shot runs inside the modal loop started by trigger; closing the form
    // ends that loop so trigger returns, and shown proves the lambda ran.
    QTimer::singleShot(0, qApp, [this, &shown] {
        m_form = qobject_cast<TForm_Dzialki*>(QApplication::activeModalWidget());
        ASSERT_NE(m_form, nullptr);
        shown = true;
        EXPECT_EQ(ShownNumbers(), kNumbers);
        ClickBox(QStringLiteral("30"), Col::ColDS);
        m_form->close();
    });
    command->trigger();
    ASSERT_TRUE(shown);
    const QList<ParcelEntry>& entries = Document().Parcels().Entries();
    // The entries are 15 from D1, 77 from S2 and the new 30, appended last at index 2.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[2].Id, kPrefix + QStringLiteral("30"));
    EXPECT_EQ(entries[2].Typ, u"S");
    EXPECT_TRUE(entries[2].Uwagi.contains(u"Brak parametru 'Wzór pisma'."));
    EXPECT_EQ(m_main->windowTitle(), u"*p.ktl  -  Kartolist");
    auto* mainGrid = m_main->findChild<QTableView*>(QStringLiteral("SG1"));
    EXPECT_EQ(mainGrid->model()->rowCount(), 3);
    // The main grid lists all three entries, the new one with its type written out in full.
    EXPECT_EQ(mainGrid->model()->index(2, ParcelGridModel::ColTyp).data().toString(),
              u"Sąsiadująca");
}

// Sizes set in the window are written on close, read back from the settings file and restored on
// the next open.
TEST_F(ParcelWindowTest, SettingsAreWrittenAndReadBack) {
    {
        TForm_Dzialki& form = Open();
        Grid()->setColumnWidth(Col::ColNumer, 222);
        Grid()->setColumnWidth(Col::ColWzor, 260);
        Find<QTableView>("SG2")->setColumnWidth(2, 199);
        form.resize(780, 560);
        Find<QSplitter>("Splitter3")->setSizes({250, 300});
        Find<QSplitter>("Splitter1")->setSizes({500, 480});
        form.close();
        // The main window and the application are closed before the file is read; the pointers are
        // cleared so the second Open starts a new main window and TearDown does not touch the old
        // form.
        ASSERT_TRUE(m_main->close());
        m_app.Close();
        m_main = nullptr;
        m_form = nullptr;
    }
    IniFile settings(SettingsPath());
    const QString section = QStringLiteral("TForm_Dzialki");
    const auto stored = [&](const char* key) {
        return settings.ReadInteger(section, QString::fromLatin1(key), -1);
    };
    EXPECT_EQ(stored("C1N"), 222);
    EXPECT_EQ(stored("C1W"), 260);
    EXPECT_EQ(stored("C1O"), 140);
    EXPECT_EQ(stored("C2A"), 199);
    EXPECT_EQ(stored("Szer"), 780);
    EXPECT_EQ(stored("Wys"), 560);
    // WzorSzer comes from Splitter3's first pane and PanelPrawySzer from Splitter1's second pane.
    EXPECT_EQ(stored("WzorSzer"), 250);
    EXPECT_EQ(stored("NumerSzer"), 180);
    EXPECT_EQ(stored("PanelPrawySzer"), 480);

    TForm_Dzialki& form = Open();
    EXPECT_EQ(Grid()->columnWidth(Col::ColNumer), 222);
    EXPECT_EQ(Grid()->columnWidth(Col::ColWzor), 260);
    EXPECT_EQ(Find<QTableView>("SG2")->columnWidth(2), 199);
    EXPECT_EQ(form.size(), QSize(780, 560));
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().value(0), 250);
    EXPECT_EQ(Find<QSplitter>("Splitter1")->sizes().value(1), 480);
    // The stored WzorSzer also sets the drop-down width of the default template box.
    EXPECT_EQ(Find<TemplateComboBox>("tcbWzorDomys")->DropDownWidth(), 250);
}

// Values written before Open are brought into range: NumerSzer 900 gives an edit 250 wide,
// WzorSzer 20 gives a pane of 140, and a width of 90000 is cut to the screen.
TEST_F(ParcelWindowTest, SettingsOutOfRangeAreBroughtBack) {
    IniFile settings(SettingsPath());
    settings.WriteInteger(QStringLiteral("TForm_Dzialki"), QStringLiteral("NumerSzer"), 900);
    settings.WriteInteger(QStringLiteral("TForm_Dzialki"), QStringLiteral("WzorSzer"), 20);
    settings.WriteInteger(QStringLiteral("TForm_Dzialki"), QStringLiteral("Szer"), 90000);
    Open();
    EXPECT_EQ(Find<QLineEdit>("AdvEditBtn1")->width(), 250);
    EXPECT_EQ(Find<QSplitter>("Splitter3")->sizes().value(0), 140);
    EXPECT_LE(m_form->width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(ParcelWindowTest, TheFirstThreeColumnsStayWhenTheGridScrollsSideways) {
    TForm_Dzialki& form = Open();
    form.resize(520, 400);
    // Processing events applies the new size, so the horizontal scroll bar has a range before it
    // is moved.
    QApplication::processEvents();
    QScrollBar* sideways = Grid()->horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    ASSERT_GT(sideways->value(), 0);
    auto* fixed = Find<QTableView>("SG1Fixed");
    EXPECT_TRUE(fixed->isVisible());
    // The number column holds numbers of six digits, then the two box columns of 30 px.
    const int numbers = fixed->columnWidth(Col::ColLp);
    EXPECT_GE(numbers, fixed->fontMetrics().horizontalAdvance(QStringLiteral("999999")));
    // The fixed view is the Lp column plus the two 30-px box columns, and the DD column starts
    // right where Lp ends.
    EXPECT_EQ(fixed->width(), numbers + 60);
    EXPECT_EQ(fixed->accessibleName(), u"Działki");
    const QModelIndex box = fixed->model()->index(RowOf(QStringLiteral("20")), Col::ColDD);
    EXPECT_EQ(fixed->visualRect(box).left(), numbers);
    // What lies at the box is the fixed columns' view.
    const QPoint inGrid = fixed->viewport()->mapTo(
        Grid(), CheckBoxDelegate::BoxRect(fixed->visualRect(box)).center());
    // At the box the topmost widget is the fixed view's viewport, so that is the widget the click
    // goes to.
    ASSERT_EQ(Grid()->childAt(inGrid), fixed->viewport());
    QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {},
                      fixed->viewport()->mapFrom(Grid(), inGrid));
    EXPECT_EQ(Document().Parcels().TypeOf(kPrefix + QStringLiteral("20")), u"D");
}

// By default the help is the manual installed with the program (the build's copy here).
TEST_F(ParcelWindowTest, InstrukcjaOpensTheManualsPageOfTheWindow) {
    Open();
    UrlCatcher browser;
    // Registering a handler for the file scheme catches the address instead of opening a browser;
    // removing it right after keeps other tests unaffected.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
    Find<QAction>("aInstrukcja")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].toLocalFile(),
              ManualFolder::Path() + QStringLiteral("dzialki.html"));
}

// The fixture run once for each shared export path.
class RealExportTest : public ParcelWindowTest,
                       public ::testing::WithParamInterface<const char*> {};

// Real exports of three generations: every parcel the reader lists is in the grid, a click
// marks one, the filter finds it by its number and its addressees are those the reader gives.
TEST_P(RealExportTest, ParcelsAreMarkedFilteredAndTheirAddresseesListed) {
    KL_REQUIRE_SHARED(GetParam());
    // The project points at the shared export; the reader's own parcel list is the reference for
    // the grid.
    StartMain(WriteProject(TestPaths::Shared() + QString::fromLatin1(GetParam())));
    ASSERT_TRUE(m_app.Session().Reader().DokumentOtwarty());
    TDzialki parcels;
    m_app.Session().Reader().WczytajDzialki(parcels);
    ASSERT_FALSE(parcels.isEmpty());
    Open();
    ASSERT_EQ(Grid()->model()->rowCount(), parcels.size());
    const TDzialka& last = parcels.last();
    ASSERT_FALSE(last.Numer.isEmpty());

    auto* edit = Find<QLineEdit>("AdvEditBtn1");
    QTest::keyClicks(edit, last.Numer);
    QTest::keyClick(edit, Qt::Key_Return);
    const int row = RowOf(last.Numer);
    ASSERT_GE(row, 0);
    // Clicking after filtering by number marks the parcel, and the new entry takes the reader's
    // land-register number.
    ClickBox(last.Numer, Col::ColDD);
    EXPECT_EQ(Document().Parcels().TypeOf(last.Id), u"D");
    EXPECT_EQ(Document().Parcels().Entries().last().NrKW, last.NrKW);

    Grid()->setCurrentIndex(Grid()->model()->index(row, Col::ColNumer));
    // Fire asserts that the timer runs, so it is called only when changing the current row started
    // it.
    if (Find<QTimer>("TimerWczytajWlascicieli")->isActive())
        Fire("TimerWczytajWlascicieli");
    TWlascList owners;
    m_app.Session().Reader().WczytajWlascicieli(owners, last.Id);
    auto* addressees = Find<QTableView>("SG2")->model();
    ASSERT_EQ(addressees->rowCount(), int(owners.size()));
    if (!owners.isEmpty()) {
        EXPECT_EQ(addressees->index(0, 1).data().toString(), owners.at(0).Nazwa);
    }
}

// Paths relative to TestPaths::Shared(), one per export generation.
INSTANTIATE_TEST_SUITE_P(Samples, RealExportTest,
                         ::testing::Values("gml-samples/ZSK/zsk.xml",
                                           "gml-samples/Zinformatyzowane-Systemy-Katastralne/"
                                           "poprawiony.gml",
                                           "gml-samples/EWID_Tools/221101_1.0001.34_6.gml"));

#include "ParcelWindowTest.moc"
