/*
 * Builds each test's template library on disk under a temporary root and drives the panel the way
 * a user would. The constructor makes the Wzory folder. Make writes the entries, builds and
 * refreshes the model over that folder, and only then creates the panel, so the panel's tree
 * already holds every entry. The panel's callbacks and signals feed the fixture's recorder fields,
 * which tests read after acting. Each input helper ends with Settle, so queued work has run before
 * a test checks anything.
 */
#include "TemplateLibraryPanelFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

TemplateLibraryPanelFixture::TemplateLibraryPanelFixture() {
    // The folder exists before any entry is written, so Make with an empty list still gives the
    // model a real, empty folder to look at.
    QDir(m_root.path()).mkdir(QStringLiteral("Wzory"));
}

TemplateLibraryPanelFixture::~TemplateLibraryPanelFixture() {
    // The panel was built over the model, so it is destroyed first; the model is then still alive
    // for whatever the panel does on the way out.
    m_panel.reset();
    m_library.reset();
}

void TemplateLibraryPanelFixture::Make(const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString path = Folder() + u'/' + entry;
        // A trailing slash marks a folder: "Pisma/Sub/" makes both levels and writes no file.
        if (entry.endsWith(u'/')) {
            ASSERT_TRUE(QDir().mkpath(path)) << entry.toStdString();
            continue;
        }
        // Parent folders of nested files are made on the way, so "Pisma/Sub/B.rtf" needs no
        // separate "Pisma/Sub/" entry.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
        // Each file holds its own entry text, for example "{\rtf1 Otwarty.rtf}", so tests can tell
        // by its bytes whether a file was rewritten or copied.
        file.write("{\\rtf1 " + entry.toUtf8() + "}");
    }
    // The model is created after every file is on disk, so its first Refresh sees the whole
    // library.
    m_library = std::make_unique<TemplateLibraryModel>(Folder());
    m_library->Refresh();
    m_panel = std::make_unique<TemplateLibraryPanel>(*m_library);
    // Each call is counted. Queued answers are consumed front first; an empty queue answers true,
    // which goes on without saving, while false stands for Cancel.
    m_panel->SetLeaveQuestion([this] {
        ++leaveQuestions;
        if (leaveAnswers.empty())
            return true;
        const bool answer = leaveAnswers.front();
        leaveAnswers.pop_front();
        return answer;
    });
    // The lambdas read the fields when called, not when set up, so a test may change modified or
    // the queue after Make.
    m_panel->SetModifiedQuery([this] { return modified; });
    m_panel->SetEmptyTemplateBytes([this] { return emptyTemplate; });
    m_panel->SetCloseDocument([this] { ++closes; });
    // Records the address and reports success without launching anything, so tests compare opened
    // with the expected URLs.
    m_panel->SetDesktopOpener([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QObject::connect(m_panel.get(), &TemplateLibraryPanel::SelectionMoved,
                     [this](const QString& path) { moves.append(path); });
    QObject::connect(m_panel.get(), &TemplateLibraryPanel::PathChanged,
                     [this](const QString& from, const QString& to) {
                         pathChanges.append(from + QStringLiteral(" -> ") + to);
                     });
    m_panel->resize(300, 500);
    m_panel->show();
    // With every folder expanded, each nested item has an on-screen rectangle for ClickItem and
    // PressRight.
    m_panel->Tree()->expandAll();
}

void TemplateLibraryPanelFixture::Settle() {
    QApplication::processEvents();
    // Objects released with deleteLater are destroyed here, so closed in-place editors really
    // disappear between steps.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TemplateLibraryPanelFixture::Absolute(const QString& relative) const {
    // The parameter is copied, because replace changes the string in place. For example,
    // "Pisma\A.rtf" becomes the cleaned Folder() plus "/Pisma/A.rtf", the same form the panel
    // reports in moves and pathChanges.
    QString path = relative;
    return QDir::cleanPath(Folder()) + u'/' + path.replace(u'\\', u'/');
}

bool TemplateLibraryPanelFixture::IsFile(const QString& relative) const {
    return QFileInfo(Absolute(relative)).isFile();
}

bool TemplateLibraryPanelFixture::IsFolder(const QString& relative) const {
    return QFileInfo(Absolute(relative)).isDir();
}

QByteArray TemplateLibraryPanelFixture::Bytes(const QString& relative) const {
    QFile file(Absolute(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {
// Walks the model depth first, each parent before its children, and joins names with a backslash.
// A library holding only Pisma/Sub/B.rtf gives "Pisma", "Pisma\Sub", "Pisma\Sub\B.rtf".
void AddRows(const QAbstractItemModel& model, const QModelIndex& parent, const QString& prefix,
             QStringList& rows) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString path = prefix + index.data().toString();
        rows.append(path);
        AddRows(model, index, path + u'\\', rows);
    }
}
} // namespace

QStringList TemplateLibraryPanelFixture::Rows() const {
    QStringList rows;
    AddRows(*m_panel->Tree()->model(), {}, {}, rows);
    return rows;
}

void TemplateLibraryPanelFixture::ClickItem(const QString& relative, Qt::MouseButton button) {
    QTreeView* tree = m_panel->Tree();
    const QModelIndex index = m_panel->IndexOfPath(relative);
    ASSERT_TRUE(index.isValid()) << relative.toStdString();
    // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on that
    // item.
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), button, {}, tree->visualRect(index).center());
    Settle();
}

void TemplateLibraryPanelFixture::PressRight(const QString& relativeOrEmpty) {
    QTreeView* tree = m_panel->Tree();
    // With no item given, the press goes 5 pixels above the viewport's bottom edge, which should
    // be empty space below the rows.
    QPoint at(tree->viewport()->width() / 2, tree->viewport()->height() - 5); // below the rows
    if (!relativeOrEmpty.isEmpty()) {
        const QModelIndex index = m_panel->IndexOfPath(relativeOrEmpty);
        ASSERT_TRUE(index.isValid()) << relativeOrEmpty.toStdString();
        at = tree->visualRect(index).center();
    }
    // If a long tree has a row at that point, the press would hit an item, so the test stops here
    // instead of checking the wrong case.
    ASSERT_FALSE(relativeOrEmpty.isEmpty() && tree->indexAt(at).isValid());
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at);
    Settle();
}

QLineEdit* TemplateLibraryPanelFixture::RenameEditor() const {
    // A closed editor is deleted later; only a visible one is open.
    for (QLineEdit* editor :
         m_panel->Tree()->viewport()->findChildren<QLineEdit*>(QStringLiteral("TV1Edit")))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void TemplateLibraryPanelFixture::TypeNewName(const QString& text) {
    QLineEdit* editor = RenameEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    // Return commits the typed name; Settle then lets the rename finish before the test looks at
    // the disk or the tree.
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
}

void TemplateLibraryPanelFixture::Trigger(const char* action) {
    // Commands are looked up by their object name; a misspelt name fails the test here instead of
    // doing nothing.
    QAction* command = m_panel->Action(QString::fromLatin1(action));
    ASSERT_NE(command, nullptr) << action;
    command->trigger();
    Settle();
}
