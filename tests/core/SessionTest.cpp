/*
 * Tests TemplateLibraryModel, a tree model listing the templates folder, and AppSession, which
 * holds the generation settings for the folders of a ProjectFixture. Rows flattens a model into
 * text, so a test can compare the whole tree as one list. The model tests cover sorting, lookup of
 * an item by its backslash-separated reference, resets on refresh, and failure when the folder is
 * gone. The session test covers change signals and the explicit writing and reading of the
 * settings.
 */
#include "core/AppSession.h"
#include "core/TemplateLibraryModel.h"
#include "services/KError.h"
#include "support/ScriptedDialogs.h"
#include "support/core/ProjectFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Walks the tree depth first. Each child row comes right after its parent, prefixed with one '>'
// per level below the top, so Alfa/Pod/z.rtf appears as ">>z.rtf" after "Alfa" and ">Pod".
QStringList Rows(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        rows.append(index.data().toString());
        for (const QString& child : Rows(model, index))
            rows.append(u'>' + child);
    }
    return rows;
}

} // namespace

TEST(TemplateLibraryModelTest, FoldersFirstThenFilesEachByNameWithoutRegardToCase) {
    ProjectFixture project;
    for (const char* name : {"b.rtf", "A.rtf", "zeta/x.rtf", "Alfa/y.rtf", "Alfa/Pod/z.rtf"})
        ASSERT_TRUE(project.WriteTemplate(QString::fromLatin1(name)));
    TemplateLibraryModel model(project.TemplatesFolder());
    model.Refresh();
    // Alfa sorts before zeta regardless of case, and both folders come before the top-level files
    // A.rtf and b.rtf.
    EXPECT_EQ(Rows(model), (QStringList{"Alfa", ">Pod", ">>z.rtf", ">y.rtf", "zeta", ">x.rtf",
                                        "A.rtf", "b.rtf"}));
    const QModelIndex deep = model.IndexOfReference(QStringLiteral("Alfa\\Pod\\z.rtf"));
    ASSERT_TRUE(deep.isValid());
    EXPECT_EQ(deep.data(TemplateLibraryModel::ReferenceRole).toString(), u"Alfa\\Pod\\z.rtf");
    EXPECT_FALSE(deep.data(TemplateLibraryModel::FolderRole).toBool());
    EXPECT_EQ(deep.parent().data().toString(), u"Pod");
    EXPECT_TRUE(deep.parent().data(TemplateLibraryModel::FolderRole).toBool());
    EXPECT_TRUE(deep.parent().data(TemplateLibraryModel::ReferenceRole).toString().isEmpty());
    // Folders carry no reference, so IndexOfReference of a folder name gives an invalid index.
    EXPECT_FALSE(model.IndexOfReference(QStringLiteral("Alfa")).isValid());
}

TEST(TemplateLibraryModelTest, RefreshResetsOnlyWhenTheFolderChanged) {
    ProjectFixture project;
    ASSERT_TRUE(project.WriteTemplate(QStringLiteral("A.rtf")));
    TemplateLibraryModel model(project.TemplatesFolder());
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    model.Refresh();
    // A second Refresh over an unchanged folder emits no reset; after B.rtf is added, the next
    // Refresh resets the model.
    model.Refresh();
    EXPECT_EQ(resets, 1);
    ASSERT_TRUE(project.WriteTemplate(QStringLiteral("B.rtf")));
    model.Refresh();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(Rows(model), (QStringList{"A.rtf", "B.rtf"}));
}

TEST(TemplateLibraryModelTest, AFolderThatCannotBeListedThrowsAndEmptiesTheModel) {
    ProjectFixture project;
    ASSERT_TRUE(project.WriteTemplate(QStringLiteral("A.rtf")));
    TemplateLibraryModel model(project.TemplatesFolder());
    model.Refresh();
    ASSERT_TRUE(QDir(project.TemplatesFolder()).removeRecursively());
    EXPECT_THROW(model.Refresh(), KError);
    // After the failed listing the model holds no rows rather than the stale A.rtf entry.
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(AppSessionTest, ASettingChangedThroughTheSessionIsAnnouncedAndWrittenWhenAsked) {
    ScriptedDialogsScope dialogs;
    ProjectFixture project;
    AppSession session(project.Folders());
    int generateChanged = 0;
    int generalChanged = 0;
    QObject::connect(&session, &AppSession::GenerateSettingsChanged,
                     [&generateChanged] { ++generateChanged; });
    QObject::connect(&session, &AppSession::GeneralSettingsChanged,
                     [&generalChanged] { ++generalChanged; });
    GenerateSettings generate = session.Generate();
    generate.Miejscowosc = QStringLiteral("Łódź");
    session.SetGenerate(generate);
    EXPECT_EQ(generateChanged, 1);
    EXPECT_EQ(generalChanged, 0);
    EXPECT_EQ(session.Generate().Miejscowosc, u"Łódź");
    EXPECT_FALSE(QFile::exists(project.SettingsPath())); // nothing written behind the caller's back

    // Only WriteGenerate puts the settings into the file, and a fresh session then reads them
    // back; the new session's document also shares its Source object with the session.
    session.WriteGenerate();
    AppSession next(project.Folders());
    next.ReadGenerate();
    EXPECT_EQ(next.Generate().Miejscowosc, u"Łódź");
    EXPECT_EQ(next.Folders().templates, project.TemplatesFolder());
    EXPECT_EQ(&next.Document().Source(), &next.Source());
}
