// The parcel window's map and its neighbours, on nine square parcels in a 3 x 3 grid
// (tests/data/gml/grid3x3.gml): the map stays unread until shown, marks and proposals drawn,
// a click on the map choosing the grid's row, and "Zaznacz sąsiednie" marking exactly the
// parcels along an edge of the divided ones.
#include "FindChild.h"
#include "core/ProjectDocument.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/parcels/ParcelMapView.h"
#include "ui/parcels/ParcelSelectionModel.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "widgets/CaptionPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using Col = ParcelSelectionModel::Column;
using Role = ParcelMapView::Role;

// The id prefix of the grid file's parcels; Id(5) is the prefix followed by "5".
const QString kPrefix = QStringLiteral("146501_1.0003.");

QString Id(int number) {
    return kPrefix + QString::number(number);
}

// Each test runs against a fresh application fixture whose project home gets the two templates the
// written projects refer to.
class ParcelMapWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_app.Project().IsValid());
        ASSERT_TRUE(QDir(m_app.Project().Home()).mkpath(QStringLiteral("Wzory")));
        // A minimal RTF body is enough for the template files to exist.
        for (const char* name : {"Wzory/A.rtf", "Wzory/B.rtf"}) {
            QFile file(m_app.Project().Home() + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{\\rtf1 x}");
        }
    }
    // Only a form still open is hidden. Tests that close the application themselves reset m_form
    // to null first.
    void TearDown() override {
        if (m_form)
            m_form->hide();
    }

    // A project on the grid file with the parcels given as "D5", "S2", ... (template A.rtf)
    // and the default template Wzory\B.rtf.
    QString WriteProject(const QStringList& marks,
                         const QString& gml = TestPaths::Data() +
                                              QStringLiteral("gml/grid3x3.gml")) {
        // The old file is removed so entries written by an earlier case do not remain. The batch
        // writes everything when it is committed.
        const QString path = m_app.Project().FilePath(QStringLiteral("p.ktl"));
        QFile::remove(path);
        IniFile project(path);
        IniFile::BatchUpdate batch(project);
        project.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"), gml);
        project.WriteString(QStringLiteral("Dane"), QStringLiteral("Wzor"),
                            QStringLiteral("B.rtf"));
        // A mark is its type letter plus either a full id (it contains a dot) or a parcel number.
        // The key is the type letter plus a running entry count. For example, {"D5", "D4", "S2"}
        // become D1, D2 and S3, each valued as the id followed by "¦¦A.rtf".
        int entry = 0;
        for (const QString& mark : marks)
            project.WriteString(QStringLiteral("Dzialki"), mark.left(1) + QString::number(++entry),
                                mark.mid(1).contains(u'.')
                                    ? mark.mid(1) + QStringLiteral("¦¦A.rtf")
                                    : Id(mark.mid(1).toInt()) + QStringLiteral("¦¦A.rtf"));
        batch.Commit();
        return path;
    }

    // An empty gml means the default grid file; this is needed because a default argument cannot
    // be forwarded. The change flag is cleared after start, so a test's Zmiany checks see only
    // what its own action changed.
    TForm_Dzialki& Open(const QStringList& marks, const QString& gml = {}) {
        m_main = &m_app.Show({gml.isEmpty() ? WriteProject(marks) : WriteProject(marks, gml)});
        m_app.FireStart();
        m_main->Document().SetZmiany(false);
        m_form = &m_app.Windows().Form_Dzialki();
        m_form->Prepare();
        m_form->show();
        QApplication::setActiveWindow(m_form);
        return *m_form;
    }

    ProjectDocument& Document() { return m_main->Document(); }
    ScriptedDialogs& Dialogs() { return m_app.Dialogs(); }
    template <typename T>
    T* Find(const char* name) {
        return FindChild<T>(*m_form, name);
    }
    ParcelMapView* Map() { return Find<ParcelMapView>("MapaDzialek"); }
    QTableView* Grid() { return Find<QTableView>("SG1"); }

    // The source row of a parcel number (rows are the file's order: number - 1).
    static int RowOf(int number) { return number - 1; }
    // Reads the number column of the grid's current row in the view's model, which the number
    // filter can shorten.
    int CurrentNumber() {
        return Grid()->currentIndex().siblingAtColumn(Col::ColNumer).data().toInt();
    }

    // Events are processed so that showing the map takes effect before it is checked as visible.
    void ShowMap() {
        Find<QAction>("aMapa")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(Map()->isVisible());
    }

    // The types of parcels 1 to 9 in the project, "-" for none.
    QString Types() {
        QString types;
        for (int number = 1; number <= 9; ++number) {
            const QString type = Document().Parcels().TypeOf(Id(number));
            types += type.isEmpty() ? QStringLiteral("-") : type;
        }
        return types;
    }

    // The OK answer is queued before the action is triggered. Exactly one new dialog must appear,
    // titled and iconed as the neighbour report; an empty string is returned when the count is
    // wrong.
    QString RunZaznaczSasiednie() {
        Dialogs().QueueAnswer(mrOK);
        const std::size_t before = Dialogs().shown.size();
        Find<QAction>("aZaznaczSasiednie")->trigger();
        EXPECT_EQ(Dialogs().shown.size(), before + 1);
        if (Dialogs().shown.size() != before + 1)
            return {};
        const TaskDialogRequest& request = Dialogs().shown.back().request;
        EXPECT_EQ(request.instruction, u"Zaznacz sąsiednie");
        EXPECT_EQ(request.icon, TaskIcon::Information);
        return request.content;
    }

    AppFixture m_app;
    TForm_1KTL* m_main = nullptr;
    TForm_Dzialki* m_form = nullptr;
};

} // namespace

// With D5 divided, the edge neighbours 2, 4, 6 and 8 are proposed along an edge, and the corners
// 1, 3, 7 and 9 at a corner.
TEST_F(ParcelMapWindowTest, TheMapIsHiddenAndUnreadUntilShown) {
    Open({QStringLiteral("D5")});
    EXPECT_FALSE(Map()->isVisible());
    EXPECT_FALSE(Find<QAction>("aMapa")->isChecked());
    // The scene is empty until the map is shown, even though the window is already open.
    EXPECT_EQ(Map()->Scene().Count(), 0); // no boundary read on the window's normal path
    ShowMap();
    EXPECT_EQ(Map()->Scene().Count(), 9);
    EXPECT_EQ(Find<CaptionPanel>("AdvPanelMapa")->Caption(), u"Mapa");
    EXPECT_EQ(Map()->accessibleName(), u"Mapa działek");
    EXPECT_EQ(Find<QAction>("aDopasujDoZaznaczonych")->text(), u"Dopasuj do zaznaczonych");
    // Divided, proposed along an edge, proposed at a corner.
    const Role expected[9] = {Role::ProposedCorner, Role::ProposedEdge, Role::ProposedCorner,
                              Role::ProposedEdge,   Role::Divided,      Role::ProposedEdge,
                              Role::ProposedCorner, Role::ProposedEdge, Role::ProposedCorner};
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(Map()->RoleOf(RowOf(number)), expected[number - 1]) << number;
    // Every visible control of the map has a name to be read out.
    for (QWidget* widget : Find<CaptionPanel>("AdvPanelMapa")->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible()) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
    Find<QAction>("aMapa")->trigger();
    EXPECT_FALSE(Map()->isVisible());
}

// The divided parcels' edge neighbours not yet marked become "S" with the default template,
// exactly as a click on their "DS" boxes makes them; corners are counted and left.
TEST_F(ParcelMapWindowTest, ZaznaczSasiednieMarksTheEdgeNeighbours) {
    const struct {
        const char* name;
        QStringList marks;
        const char* types; // parcels 1 to 9 afterwards
        const char* message;
    } cases[] = {
        {"the middle parcel",
         {QStringLiteral("D5")},
         "-S-SDS-S-",
         "Dodano 4 działki sąsiednie. Pozostawiono do oceny 4 działki stykające się z "
         "dzielonymi tylko narożnikiem."},
        {"two divided, one neighbour marked already",
         {QStringLiteral("D5"), QStringLiteral("D4"), QStringLiteral("S2")},
         "SS-DDSSS-",
         "Dodano 4 działki sąsiednie. Pozostawiono do oceny 2 działki stykające się z "
         "dzielonymi tylko narożnikiem."},
        {"a corner parcel",
         {QStringLiteral("D1")},
         "DS-S-----",
         "Dodano 2 działki sąsiednie. Pozostawiono do oceny 1 działkę stykającą się z "
         "dzielonymi tylko narożnikiem."},
        {"every neighbour marked already",
         {QStringLiteral("D1"), QStringLiteral("S2"), QStringLiteral("D4"), QStringLiteral("S5"),
          QStringLiteral("S7")},
         "DS-DS-S--",
         "Nie dodano żadnej działki: każda działka stykająca się krawędzią z dzielonymi jest już "
         "zaznaczona. Pozostawiono do oceny 1 działkę stykającą się z dzielonymi tylko "
         "narożnikiem."},
    };
    // Each case opens a freshly written project and closes the application at the end, so no marks
    // carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.marks);
        const QString before = Types();
        const int entries = Document().Parcels().EntryCount();
        const QString message = RunZaznaczSasiednie();
        EXPECT_EQ(message, QString::fromUtf8(c.message));
        EXPECT_EQ(Types(), QString::fromLatin1(c.types));
        // The entries grow by exactly the parcels turned into S, and the change flag is set only
        // when at least one was added.
        const int added = int(Types().count(u'S') - before.count(u'S'));
        EXPECT_EQ(Document().Parcels().EntryCount(), entries + added);
        EXPECT_EQ(Document().Zmiany(), added > 0);
        // Newly added parcels take the default template B.rtf; parcels marked before keep the
        // A.rtf they were written with.
        for (int number = 1; number <= 9; ++number) {
            const QString id = Id(number);
            if (before[number - 1] == u'-' && Types()[number - 1] == u'S') {
                EXPECT_EQ(Document().Parcels().TemplateOf(id), u"B.rtf") << number;
            } else if (before[number - 1] != u'-') {
                EXPECT_EQ(Document().Parcels().TemplateOf(id), u"A.rtf") << number;
            }
        }
        // The grid shows the new marks.
        const QModelIndex box = Grid()->model()->index(RowOf(2), Col::ColDS);
        EXPECT_EQ(box.data(Qt::CheckStateRole).toInt() == Qt::Checked, Types()[1] == u'S');
        Document().SetZmiany(false);
        m_form->hide();
        ASSERT_TRUE(m_main->close());
        m_app.Close();
    }
    // Cleared because the form was already hidden and the application closed in the last case.
    m_form = nullptr;
}

// Both cases must leave the entries and the change flag untouched, with only the report dialog
// shown.
TEST_F(ParcelMapWindowTest, ZaznaczSasiednieWithoutDividedParcelsOrBoundariesChangesNothing) {
    const struct {
        const char* name;
        QStringList marks;
        QString gml;
        const char* message;
    } cases[] = {
        {"no divided parcel",
         {QStringLiteral("S5")},
         {},
         "Nie zaznaczono żadnej działki dzielonej (DD). Działki sąsiednie wyznacza się od "
         "działek dzielonych."},
        {"a file without boundaries",
         {QStringLiteral("D146501_1.0001.15")},
         TestPaths::Data() + QStringLiteral("gml/owners.gml"),
         "Plik GML nie zawiera granic działek, więc nie można wskazać działek sąsiednich."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs().AcceptErrors(true);
        Open(c.marks, c.gml);
        const int entries = Document().Parcels().EntryCount();
        EXPECT_EQ(RunZaznaczSasiednie(), QString::fromUtf8(c.message));
        EXPECT_EQ(Document().Parcels().EntryCount(), entries);
        EXPECT_FALSE(Document().Zmiany());
        m_form->hide();
        ASSERT_TRUE(m_main->close());
        m_app.Close();
    }
    m_form = nullptr;
}

// The map and the grid follow each other both ways: the grid's current row drives the map's
// current parcel, and a click on the map sets the grid's current row.
TEST_F(ParcelMapWindowTest, AClickOnTheMapChoosesTheRowAndTheRowIsShownOnTheMap) {
    Open({QStringLiteral("D5")});
    ShowMap();
    ParcelMapView* map = Map();
    // Selecting a row highlights its parcel.
    Grid()->setCurrentIndex(Grid()->model()->index(RowOf(3), Col::ColNumer));
    EXPECT_EQ(map->Current(), RowOf(3));

    QTest::mouseClick(map, Qt::LeftButton, {}, map->PointIn(RowOf(7)).toPoint());
    EXPECT_EQ(CurrentNumber(), 7);
    EXPECT_EQ(map->Current(), RowOf(7));
    EXPECT_TRUE(Grid()->selectionModel()->isRowSelected(Grid()->currentIndex().row()));

    // A parcel the number filter hides: every parcel is shown again and it becomes current.
    auto* filter = Find<QLineEdit>("AdvEditBtn1");
    // Return applies the filter "5", leaving the single row for parcel 5.
    filter->setText(QStringLiteral("5"));
    QTest::keyClick(filter, Qt::Key_Return);
    ASSERT_EQ(Grid()->model()->rowCount(), 1);
    // Parcel 9 is outside the filter, so the click clears the filter text and all nine rows come
    // back before parcel 9 becomes current.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->PointIn(RowOf(9)).toPoint());
    EXPECT_EQ(Grid()->model()->rowCount(), 9);
    EXPECT_EQ(filter->text(), QString());
    EXPECT_EQ(CurrentNumber(), 9);

    // The hint names the parcel under the cursor; off the parcels it goes.
    const auto hint = [map](const QPointF& at) {
        QHelpEvent help(QEvent::ToolTip, at.toPoint(), map->mapToGlobal(at.toPoint()));
        QApplication::sendEvent(map, &help);
    };
    hint(map->PointIn(RowOf(8)));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), u"Obręb Siatka, działka 8");
    // South-west of every parcel.
    hint(map->Transform().ToScreen(map->Scene().Bounds().topLeft()) + QPointF(-5, 5));
    // The tooltip hides on its own schedule, so the test waits up to two seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    // The wheel zooms about the cursor: the point under it stays.
    const QPointF cursor = map->PointIn(RowOf(6)) + QPointF(3, 2);
    const QPointF under = map->Transform().ToWorld(cursor);
    const double scale = map->Transform().Scale();
    // An angle delta of 240 must double the scale about the cursor position.
    QWheelEvent wheel(cursor, map->mapToGlobal(cursor), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    EXPECT_DOUBLE_EQ(map->Transform().Scale(), 2 * scale);
    EXPECT_NEAR(map->Transform().ToScreen(under).x(), cursor.x(), 1e-6);
    EXPECT_NEAR(map->Transform().ToScreen(under).y(), cursor.y(), 1e-6);

    // A drag pans and chooses nothing.
    const QPointF before = map->Transform().Centre();
    const QPoint from = map->PointIn(RowOf(1)).toPoint();
    QTest::mousePress(map, Qt::LeftButton, {}, from);
    // The move carries the left button as held, which makes it a drag. Dragging 40 px east moves
    // the view centre west, and on release parcel 1 must not become current.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 0)),
                     map->mapToGlobal(QPointF(from + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    QTest::mouseRelease(map, Qt::LeftButton, {}, from + QPoint(40, 0));
    EXPECT_EQ(CurrentNumber(), 9);
    EXPECT_LT(map->Transform().Centre().x(), before.x());
}

// The marked parcels and the neighbours proposed for them: parcel 1 divided, 2 neighbouring, 4
// proposed along an edge and 5 at a corner.
TEST_F(ParcelMapWindowTest, FitToTheMarkedParcelsOrToAll) {
    Open({QStringLiteral("D1"), QStringLiteral("S2")});
    ShowMap();
    ParcelMapView* map = Map();
    map->resize(400, 300);
    Find<QAction>("aDopasujDoZaznaczonych")->trigger();
    const ParcelMapScene& scene = map->Scene();
    const std::vector<int> fitted = {RowOf(1), RowOf(2), RowOf(4), RowOf(5)};
    EXPECT_TRUE(map->Transform().VisibleWorld().contains(scene.BoundsOf(fitted)));
    EXPECT_FALSE(map->Transform().VisibleWorld().contains(scene.BoundsOf(RowOf(9))));
    // Until the user zooms or pans, the same parcels fill the map whatever its size.
    map->resize(250, 300);
    EXPECT_TRUE(map->Transform().VisibleWorld().contains(scene.BoundsOf(fitted)));
    EXPECT_FALSE(map->Transform().VisibleWorld().contains(scene.BoundsOf(RowOf(9))));

    // With both marks clicked away, the fit falls back to every parcel.
    m_form->Parcels().ClickBox(RowOf(1), Col::ColDD);
    m_form->Parcels().ClickBox(RowOf(2), Col::ColDS);
    Find<QAction>("aDopasujDoZaznaczonych")->trigger();
    EXPECT_TRUE(map->Transform().VisibleWorld().contains(scene.Bounds()));
}

TEST_F(ParcelMapWindowTest, TheMapAndTheToleranceAreSettings) {
    {
        Open({QStringLiteral("D5")});
        ShowMap();
        Find<QSplitter>("SplitterMapa")->setSizes({700, 350});
        m_form->close();
        ASSERT_TRUE(m_main->close());
        m_app.Close();
        m_form = nullptr;
    }
    const QString path = m_app.Project().Home() + QStringLiteral("Kartolist.ini");
    {
        IniFile settings(path);
        const QString section = QStringLiteral("TForm_Dzialki");
        EXPECT_TRUE(settings.ReadBool(section, QStringLiteral("Mapa"), false));
        // MapaSzer holds the splitter's second size, the map's 350 px, and the tolerance defaults
        // to "1" cm.
        EXPECT_EQ(settings.ReadInteger(section, QStringLiteral("MapaSzer"), -1), 350);
        EXPECT_EQ(settings.ReadString(section, QStringLiteral("TolerancjaSasiadowCm"), {}), u"1");
    }
    const struct {
        const char* text;
        double metres;
    } tolerances[] = {{"2,5", 0.025}, {"0.5", 0.005}, {"abc", 0.01}, {"-1", 0.01}, {"500", 0.01}};
    for (const auto& t : tolerances) {
        SCOPED_TRACE(t.text);
        {
            IniFile settings(path);
            settings.WriteString(QStringLiteral("TForm_Dzialki"),
                                 QStringLiteral("TolerancjaSasiadowCm"),
                                 QString::fromLatin1(t.text));
        }
        TForm_Dzialki& form = Open({QStringLiteral("D5")});
        EXPECT_DOUBLE_EQ(form.NeighbourTolerance(), t.metres);
        // The stored setting shows the map on opening, so its nine boundaries are read without
        // ShowMap.
        EXPECT_TRUE(Map()->isVisible());
        EXPECT_EQ(Find<QSplitter>("SplitterMapa")->sizes().value(1), 350);
        EXPECT_EQ(Map()->Scene().Count(), 9);
        m_form->hide();
        ASSERT_TRUE(m_main->close());
        m_app.Close();
        m_form = nullptr;
    }
}
