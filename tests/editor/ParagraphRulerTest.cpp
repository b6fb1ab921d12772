/*
 * Tests drive the paragraph ruler by sending synthetic mouse events to its markers and scale, then
 * check both marker pixels and the paragraph attributes written into the document. Each fixture
 * test writes an RTF template whose paragraph words set indents and tabs in twips, opens it in the
 * harness editor, and relies on the ruler's 96 ppi. At 100 % zoom the text edge sits at 16 px, a
 * point is 4/3 px, and markers stand 5 px left of their position. Drag turns ruler points into
 * marker-local ones; the document is read after each release. The last test uses the real editor
 * window to check binding, zoom and release over the window's life.
 */
#include "EditorHarness.h"

#include "core/AppFolders.h"
#include "core/AppSession.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/Unit_EdytorWzorow.h"
#include "support/ScriptedDialogs.h"

#include "editor/RulerGeometry.h"
#include "editor/RulerGuide.h"
#include "editor/RulerMarker.h"
#include "editor/TemplateRulerLink.h"
#include "editor/Unit_FrmParagraf.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QDir>
#include <QMouseEvent>

#include <memory>

namespace {

using Attributes = RichTextParagraphFormat::Attributes;

// Delivers one mouse event straight to the widget with sendEvent, so its handlers have run when
// the call returns and the next assertion sees their result; the global position is mapped from
// the local one.
void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The editor with its ruler bound and linked, at 96 ppi, showing a template whose paragraphs
// carry these RTF paragraph words (indents and tabs in twips).
class ParagraphRulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ruler = h.Find<TFrmParagraf>("FrmParagraf");
        ASSERT_NE(ruler, nullptr);
        // Every pixel number below assumes 96 ppi: 28 pt is 37.3 px, drawn at 37, and 14 pt is
        // 18.7 px, drawn at 19.
        ruler->SetPpi(96);
        link = std::make_unique<TemplateRulerLink>(h.editing, *ruler);
        h.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
        ruler->Bind(*h.edit, TemplateTextEdit::kInset);
    }

    // Builds the RTF by hand: one \pard\plain paragraph per entry, each reading "Akapit n" in 12
    // pt Calibri, with \par only between paragraphs so no empty paragraph follows the last; an
    // empty entry gives a paragraph with no indents or tabs.
    void Open(const QList<QByteArray>& paragraphWords) {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Calibri;}}";
        for (int i = 0; i < paragraphWords.size(); ++i) {
            rtf += "\\pard\\plain" + paragraphWords[i] + "\\f0\\fs24 Akapit " +
                   QByteArray::number(i + 1);
            rtf += i + 1 < paragraphWords.size() ? "\\par " : "";
        }
        rtf += "}";
        const QString path = h.dir.filePath(QStringLiteral("Wzór.rtf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        file.close();
        h.document.Open(path);
        ASSERT_TRUE(h.document.IsOpen());
    }

    RulerMarker* Marker(const char* name) { return h.Find<RulerMarker>(name); }
    QWidget* Scale() { return h.Find<QWidget>("imgLinijka"); }
    const RulerGeometry& Geometry() const { return ruler->Geometry(); }

    // firstIndent, leftOffset and rightIndent come back in points, and leftOffset is the other
    // lines' indent less the first line's: others 14 pt under a 28 pt first line read as -14.
    Attributes ParagraphAt(int position) {
        QTextCursor cursor(&h.document.TextDocument());
        cursor.setPosition(position);
        return RichTextParagraphFormat::ReadAttributes(cursor);
    }
    // Used both to put the caret in the second paragraph and as a position for ParagraphAt.
    int SecondParagraphStart() { return h.document.TextDocument().begin().next().position(); }

    // Presses the marker at `grip` (within it), moves the mouse with the left button held to
    // each point (in the ruler's pixels), then releases it there.
    void Drag(RulerMarker* marker, QPoint grip, const QList<QPoint>& path) {
        Send(marker, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        QPoint at = grip;
        for (const QPoint& point : path) {
            // Each point is taken relative to the marker's current pos(), which changes as the
            // drag moves it, so the point stays a ruler position; the release goes to the last
            // point, or to the grip when the path is empty.
            at = point - marker->pos();
            Send(marker, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        }
        Send(marker, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // The marker's centre in the ruler's pixels, and the ruler point that drags it by dx.
    static QPoint Centre(const RulerMarker* marker) {
        // A marker's x lies HalfWidth (5 px) before the position it shows, so adding it gives the
        // point the marker marks.
        return marker->pos() + QPoint(marker->HalfWidth(), marker->height() / 2);
    }
    static QPoint Grip(const RulerMarker* marker) {
        return QPoint(marker->HalfWidth(), marker->height() / 2);
    }

    void ClickScaleAt(int x) {
        // The x is in the scale widget's own pixels, not the ruler's.
        Send(Scale(), QEvent::MouseButtonPress, QPoint(x, 5), Qt::LeftButton, Qt::LeftButton);
        Send(Scale(), QEvent::MouseButtonRelease, QPoint(x, 5), Qt::LeftButton, Qt::NoButton);
    }

    EditorHarness h;
    TFrmParagraf* ruler = nullptr;
    std::unique_ptr<TemplateRulerLink> link;
};

// 28 pt first line (560 twips), other lines 14 pt before it: \li280\fi280.
const QByteArray kHangingOut = "\\li280\\fi280";

} // namespace

// The ruler's origin and its marks stand over the text they measure: a paragraph's first
// character begins under the first-line marker's point, to the pixel.
TEST_F(ParagraphRulerTest, TheMarkersStandOverTheTextTheyMeasure) {
    // Paragraph 0 has no indent and paragraph 1's first line starts 28 pt in, so both the margin
    // and an indented first line are checked.
    Open({"", kHangingOut});
    EXPECT_EQ(h.edit->TextLeft(), Geometry().Left());
    for (int block = 0; block < 2; ++block) {
        SCOPED_TRACE(block);
        const int start = block == 0 ? 0 : SecondParagraphStart();
        h.Select(start, start);
        // The caret rectangle is mapped to the ruler's parent and the ruler's x removed, which
        // puts it in the ruler's pixels, the same space as Centre.
        const int textX =
            h.edit->viewport()->mapTo(ruler->parentWidget(), h.edit->cursorRect().topLeft()).x() -
            ruler->x();
        EXPECT_NEAR(textX, Centre(Marker("imgFirst")).x(), 1);
    }
}

TEST_F(ParagraphRulerTest, ShowsTheCaretParagraphsIndentsAndTabs) {
    // \ri283 is 14.15 pt, about 5 mm; the tabs at 1417 and 2835 twips are 70.85 and 141.75 pt,
    // shown as 25 and 50 mm.
    Open({kHangingOut + "\\ri283\\tx1417\\tx2835"});
    EXPECT_EQ(ruler->height(), 28);
    EXPECT_EQ(Geometry().Left(), 16);
    EXPECT_TRUE(ruler->isEnabled());
    const RulerGeometry::Positions shown = ruler->Positions();
    EXPECT_EQ(shown.first, 10);
    EXPECT_EQ(shown.others, 5);
    EXPECT_EQ(shown.right, 5);
    EXPECT_EQ(shown.tabs, (QList<int>{25, 50}));
    // 28 pt gives 37 px from the text edge at 16, less the 5 px half width; the right marker is
    // measured back 19 px from the text's right edge.
    EXPECT_EQ(Marker("imgFirst")->x(), 16 + 37 - 5);
    EXPECT_EQ(Marker("imgLeft")->x(), 16 + 19 - 5);
    EXPECT_EQ(Marker("imgRight")->x(), 16 + Geometry().Width() - 19 - 5);
    const QList<RulerMarker*> tabs = ruler->findChildren<RulerMarker*>(QStringLiteral("TAB"));
    ASSERT_EQ(tabs.size(), 2);
    for (RulerMarker* tab : tabs) {
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->toolTip(), u"TAB");
        EXPECT_EQ(tab->cursor().shape(), Qt::PointingHandCursor);
    }
    for (const char* name : {"imgFirst", "imgLeft", "imgRight"}) {
        EXPECT_TRUE(Marker(name)->isVisible()) << name;
        EXPECT_TRUE(Marker(name)->toolTip().isEmpty()) << name;
        EXPECT_EQ(Marker(name)->cursor().shape(), Qt::PointingHandCursor) << name;
    }
}

TEST_F(ParagraphRulerTest, MarkersFollowTheCaretAndTheZoom) {
    Open({kHangingOut, ""});
    h.Select(SecondParagraphStart(), SecondParagraphStart());
    // The second paragraph has no indent, so its first-line marker centres on the text edge at 16.
    EXPECT_EQ(ruler->Positions().first, 0);
    EXPECT_EQ(Marker("imgFirst")->x(), 16 - 5);
    h.Select(0, 0);
    EXPECT_EQ(ruler->Positions().first, 10);
    // At 150 % the text edge moves to 24 px and 28 pt becomes 56 px.
    h.edit->SetZoom(150);
    EXPECT_EQ(Geometry().Left(), 24);
    EXPECT_EQ(Marker("imgFirst")->x(), 24 + 56 - 5);
}

TEST_F(ParagraphRulerTest, FirstLineMarkerStopsAtTheMarginAndAtTheRightMarker) {
    Open({kHangingOut});
    RulerMarker* first = Marker("imgFirst");
    // 200 px left is past the margin: the first line stops at 0, the others stay at 5 mm, so
    // leftOffset becomes their full 14 pt.
    Drag(first, Grip(first), {Centre(first) - QPoint(200, 0)});
    EXPECT_EQ(ruler->Positions().first, 0);
    EXPECT_EQ(first->x(), 16 - 5);
    EXPECT_EQ(ParagraphAt(0).firstIndent, 0);
    EXPECT_EQ(ParagraphAt(0).leftOffset, 14);

    RulerMarker* right = Marker("imgRight");
    // 2000 px right is past the right marker, so the first-line marker stops at it.
    Drag(first, Grip(first), {Centre(first) + QPoint(2000, 0)});
    // Whole millimetres: the centre stands within a millimetre of the right marker's edge.
    const int centre = first->x() + first->HalfWidth();
    // Allows half a millimetre in pixels plus one, since the position snaps to whole millimetres.
    EXPECT_LE(std::abs(centre - right->x()), Geometry().Px(1) / 2 + 1);
    EXPECT_EQ(ruler->Positions().first, Geometry().Mm(right->x() - 16));
}

TEST_F(ParagraphRulerTest, LowerPartMovesThePairAndKeepsItsDistance) {
    Open({"\\li567\\fi-283"}); // others 10 mm, first line 5 mm
    RulerMarker* others = Marker("imgLeft");
    // Gripping at y 11 takes the marker's lower part, which moves both lines;
    // UpperPartMovesTheOtherLinesAlone grips at y 3.
    const QPoint lowerPart(5, 11);
    Drag(others, lowerPart, {others->pos() + lowerPart + QPoint(Geometry().Px(10), 0)});
    EXPECT_EQ(ruler->Positions().others, 20);
    EXPECT_EQ(ruler->Positions().first, 15);
    // Far left: the first-line marker stops at the margin, the distance stays.
    Drag(others, lowerPart, {others->pos() + lowerPart - QPoint(500, 0)});
    EXPECT_EQ(ruler->Positions().first, 0);
    EXPECT_EQ(ruler->Positions().others, 5);
    // 5 mm of other lines is 14.2 pt, stored as 14, under a first line at 0.
    EXPECT_EQ(ParagraphAt(0).firstIndent, 0);
    EXPECT_EQ(ParagraphAt(0).leftOffset, 14);
}

TEST_F(ParagraphRulerTest, PairStopsWhenTheFirstLineWouldPassTheRightMarker) {
    Open({"\\li283\\fi283"}); // others 5 mm, first line 10 mm
    RulerMarker* others = Marker("imgLeft");
    RulerMarker* first = Marker("imgFirst");
    const QPoint lowerPart(5, 11);
    // 2000 px right would carry the first line past the right marker, so the pair stops when the
    // first line's centre reaches it, still 5 mm apart.
    Drag(others, lowerPart, {others->pos() + lowerPart + QPoint(2000, 0)});
    EXPECT_EQ(ruler->Positions().first - ruler->Positions().others, 5);
    // The two bounds allow one millimetre's worth of pixels either side of the right marker's left
    // edge.
    EXPECT_LE(first->x() + first->HalfWidth(), Marker("imgRight")->x() + Geometry().Px(1));
    EXPECT_GT(first->x() + first->HalfWidth(), Marker("imgRight")->x() - Geometry().Px(1));
}

TEST_F(ParagraphRulerTest, UpperPartMovesTheOtherLinesAlone) {
    Open({kHangingOut});
    RulerMarker* others = Marker("imgLeft");
    const QPoint upperPart(5, 3);
    // Others go from 5 to 15 mm while the first line stays at 10 mm; 15 mm is 42.5 pt, stored as
    // 43, so leftOffset reads 43 - 28 = 15.
    Drag(others, upperPart, {others->pos() + upperPart + QPoint(Geometry().Px(10), 0)});
    EXPECT_EQ(ruler->Positions().others, 15);
    EXPECT_EQ(ruler->Positions().first, 10);
    EXPECT_EQ(ParagraphAt(0).firstIndent, 28);
    EXPECT_EQ(ParagraphAt(0).leftOffset, 43 - 28);
}

TEST_F(ParagraphRulerTest, RightMarkerStaysUnderTheMouse) {
    Open({""});
    RulerMarker* right = Marker("imgRight");
    const int startEdge = right->x();
    // Press, move and release are sent one by one so the position and guide can be checked
    // mid-drag, before the release writes the paragraph.
    Send(right, QEvent::MouseButtonPress, Grip(right), Qt::LeftButton, Qt::LeftButton);
    // 38 px is 10 mm at 96 ppi, so the right indent reads 10 mm; the marker moves by exactly the
    // mouse's 38 px and the guide stands at its centre.
    Send(right, QEvent::MouseMove, Grip(right) - QPoint(38, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(ruler->Positions().right, 10);
    EXPECT_EQ(right->x(), startEdge - 38);
    EXPECT_EQ(ruler->GuideX(), startEdge + right->HalfWidth() - 38);
    Send(right, QEvent::MouseButtonRelease, Grip(right), Qt::LeftButton, Qt::NoButton);
    // 10 mm is 28.35 pt, stored as 28.
    EXPECT_EQ(ParagraphAt(0).rightIndent, 28);
}

// Where a tab marker is released below the ruler, and whether its tab should survive.
struct TabDrop {
    int belowMarker; // pixels between the mouse and the tab marker's bottom edge
    bool kept;
};

class TabDropTest : public ParagraphRulerTest, public ::testing::WithParamInterface<TabDrop> {};

TEST_P(TabDropTest, ATabDraggedFarBelowTheRulerIsRemoved) {
    Open({"\\tx1417\\tx2835"});
    RulerMarker* tab = ruler->TabMarkers().at(0);
    const int bottom = tab->y() + tab->height();
    // The mouse keeps the tab's x and drops belowMarker pixels under the marker's bottom edge; the
    // 25 mm tab is 71 pt, the 50 mm one 142 pt.
    Drag(tab, Grip(tab), {QPoint(Centre(tab).x(), bottom + GetParam().belowMarker)});
    const QList<int> expected = GetParam().kept ? QList<int>{71, 142} : QList<int>{142};
    EXPECT_EQ(ParagraphAt(0).tabs, expected);
    EXPECT_EQ(ruler->TabMarkers().size(), expected.size());
    EXPECT_EQ(ruler->findChildren<RulerMarker*>(QStringLiteral("TAB")).size(), expected.size());
}

// 5 and 7 px keep the tab, 8 and 9 remove it, so the limit lies between 7 and 8 px below the
// marker.
INSTANTIATE_TEST_SUITE_P(ParagraphRuler, TabDropTest,
                         ::testing::Values(TabDrop{9, false}, TabDrop{5, true}, TabDrop{7, true},
                                           TabDrop{8, false}));

TEST_F(ParagraphRulerTest, ATabDraggedAlongTheRulerMovesAndKeepsTheOrder) {
    Open({"\\tx1417\\tx2835"});
    RulerMarker* tab = ruler->TabMarkers().at(0);
    // 35 mm right takes the 25 mm tab to 60 mm (170 pt), past the 50 mm tab, and the list comes
    // back sorted.
    Drag(tab, Grip(tab), {Centre(tab) + QPoint(Geometry().Px(35), 0)});
    EXPECT_EQ(ParagraphAt(0).tabs, (QList<int>{142, 170}));
    EXPECT_EQ(ruler->Positions().tabs, (QList<int>{50, 60}));
}

TEST_F(ParagraphRulerTest, AReleaseWritesEveryParagraphOfTheSelectionAsOneUndoStep) {
    Open({kHangingOut + "\\tx1417", "\\li567\\ri567"});
    const Attributes firstBefore = ParagraphAt(0);
    const Attributes secondBefore = ParagraphAt(SecondParagraphStart());
    // The selection spans both paragraphs; after the release both carry the first paragraph's
    // indents and tab with the new right indent.
    h.Select(1, SecondParagraphStart() + 2);
    ASSERT_EQ(ruler->Positions().first, 10);
    RulerMarker* right = Marker("imgRight");
    // 20 mm left from the text's right edge gives a 20 mm right indent, written as 57 pt (56.7).
    Drag(right, Grip(right), {Centre(right) - QPoint(Geometry().Px(20), 0)});
    EXPECT_TRUE(h.document.IsModified());
    EXPECT_TRUE(h.Action("aZapisz")->isEnabled());
    for (int position : {0, SecondParagraphStart()}) {
        const Attributes after = ParagraphAt(position);
        EXPECT_EQ(after.firstIndent, 28) << position;
        EXPECT_EQ(after.leftOffset, 14 - 28) << position;
        EXPECT_EQ(after.rightIndent, 57) << position;
        EXPECT_EQ(after.tabs, QList<int>{71}) << position;
    }
    // A single undo restores both paragraphs, which proves the release made one undo step.
    h.Action("aCofnij")->trigger();
    EXPECT_EQ(ParagraphAt(0).rightIndent, firstBefore.rightIndent);
    EXPECT_EQ(ParagraphAt(0).tabs, firstBefore.tabs);
    const Attributes secondUndone = ParagraphAt(SecondParagraphStart());
    EXPECT_EQ(secondUndone.firstIndent, secondBefore.firstIndent);
    EXPECT_EQ(secondUndone.leftOffset, secondBefore.leftOffset);
    EXPECT_EQ(secondUndone.rightIndent, secondBefore.rightIndent);
    EXPECT_EQ(secondUndone.tabs, secondBefore.tabs);
    // The markers follow the caret's paragraph after the undo.
    EXPECT_EQ(ruler->Positions().right,
              RulerGeometry::PointsToMm(
                  RichTextParagraphFormat::ReadAttributes(h.edit->textCursor()).rightIndent));
}

TEST_F(ParagraphRulerTest, AClickOnTheScaleAt25MillimetresAddsATabAt71Points) {
    Open({"\\tx2835", ""});
    h.Select(0, SecondParagraphStart() + 1);
    // Per the expectations this x falls at 25 mm, written as 71 pt and merged before the existing
    // 142 pt tab in each selected paragraph.
    ClickScaleAt(95);
    EXPECT_EQ(ParagraphAt(0).tabs, (QList<int>{71, 142}));
    EXPECT_EQ(ParagraphAt(SecondParagraphStart()).tabs, (QList<int>{71, 142}));
    EXPECT_EQ(ruler->Positions().tabs, (QList<int>{25, 50}));
    EXPECT_TRUE(h.document.IsModified());
}

TEST_F(ParagraphRulerTest, TheGuideLineShowsThePositionWhileDraggingOnly) {
    Open({""});
    RulerMarker* first = Marker("imgFirst");
    Send(first, QEvent::MouseButtonPress, Grip(first), Qt::LeftButton, Qt::LeftButton);
    // The unindented first line is dragged 25 mm right; the guide labels that position in
    // centimetres with a decimal comma, "2,5".
    Send(first, QEvent::MouseMove, Grip(first) + QPoint(Geometry().Px(25), 0), Qt::NoButton,
         Qt::LeftButton);
    RulerGuide* guide = ruler->Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(ruler->GuideX(), 16 + Geometry().Px(25));
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(guide->Label(), u"2,5");
    // The guide is a separate widget, so its line is compared with the ruler's GuideX in window
    // coordinates.
    EXPECT_EQ(guide->mapTo(&h.window, QPoint(guide->X(), 0)).x(),
              ruler->mapTo(&h.window, QPoint(ruler->GuideX(), 0)).x());
    Send(first, QEvent::MouseButtonRelease, Grip(first), Qt::LeftButton, Qt::NoButton);
    // After the release GuideX reads 0 and the guide hides.
    EXPECT_EQ(ruler->GuideX(), 0);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(ParagraphRulerTest, WithoutATemplateMarkersAreHiddenAndTheMouseIsIgnored) {
    Open({"\\tx1417"});
    // With no template the ruler is disabled, every marker hidden and the tab markers removed.
    h.document.Close();
    EXPECT_FALSE(ruler->isEnabled());
    for (const char* name : {"imgFirst", "imgLeft", "imgRight"})
        EXPECT_FALSE(Marker(name)->isVisible()) << name;
    EXPECT_TRUE(ruler->TabMarkers().isEmpty());
    QList<QList<int>> clicked;
    // Records any TabsClicked emission, so the click below can be checked to emit nothing.
    QObject::connect(ruler, &TFrmParagraf::TabsClicked,
                     [&](const QList<int>& tabs) { clicked.append(tabs); });
    ClickScaleAt(95);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(ruler->TabMarkers().isEmpty());
}

// The window binds the ruler when it is shown, lets it follow what is open and the zoom, and
// releases it when it closes; a drag there makes the template modified.
TEST(ParagraphRulerWindow, FollowsTheOpenTemplateTheZoomAndTheWindow) {
    ScriptedDialogsScope dialogs;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The session lives under a temporary home, so the template folder is new and holds only
    // A.rtf, whose first line sits at 28 pt (10 mm).
    AppSession session(AppFolders::UnderSettingsFolder(home.path()));
    const QString path = session.Folders().templates + QStringLiteral("A.rtf");
    QDir().mkpath(session.Folders().templates);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\pard\\li280\\fi280\\f0 Alfa\\par}");
    file.close();
    TForm_EdytorWzorow window(session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TFrmParagraf& ruler = window.Ruler();
    // A non-null guide means the window bound the ruler on show, yet with no template chosen it
    // stays disabled.
    ASSERT_NE(ruler.Guide(), nullptr) << "bound when shown";
    EXPECT_FALSE(ruler.isEnabled());
    auto* first = window.findChild<RulerMarker*>(QStringLiteral("imgFirst"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible());
    // The ruler's left edge lines up with the text widget's, so its marks stand over the text.
    EXPECT_EQ(ruler.mapTo(&window, QPoint()).x(), window.Text().mapTo(&window, QPoint()).x());

    ASSERT_TRUE(window.Library().ChoosePath(QStringLiteral("A.rtf")));
    EXPECT_TRUE(ruler.isEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(ruler.Positions().first, 10);
    window.Text().SetZoom(150);
    EXPECT_EQ(ruler.Geometry().Left(), 24);

    // Coordinates are in the marker's own pixels; -300 drags far past the margin, so the first
    // line ends at 0 and the title gains '*'.
    Send(first, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    Send(first, QEvent::MouseMove, QPoint(-300, 5), Qt::NoButton, Qt::LeftButton);
    Send(first, QEvent::MouseButtonRelease, QPoint(-300, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(window.windowTitle().startsWith(u'*'));
    EXPECT_EQ(RichTextParagraphFormat::ReadAttributes(window.Text().textCursor()).firstIndent, 0);

    // Queued before the close, so the question the close raises for the modified template is
    // answered No.
    dialogs.Scripted().QueueAnswer(mrNo);
    window.close();
    EXPECT_FALSE(ruler.isEnabled());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(ruler.Guide(), nullptr) << "released when the window closes";
}
