// Where a project's files are taken from, and project or GML paths that are no regular file.
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/ProjectWorkspace.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"
#include "support/SpecialFiles.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProjectPaths : public ::testing::Test {
protected:
    void SetUp() override {
        // The current folder belongs to the whole process; it is saved here so TearDown can
        // restore it and later tests do not run inside a deleted temporary folder.
        m_previousCurrent = QDir::currentPath();
        QDir().mkpath(Folder("Wzory"));
        // An empty A.rtf, the template named by the entry WriteProject writes; the read entry is
        // expected to carry no remark.
        QFile(Folder("Wzory/A.rtf")).open(QIODevice::WriteOnly);
        // The same two-parcel GML file sits both beside the project and in gml/, so each relative
        // path in the cases below has a real file to reach.
        Copy(Folder("projekty/dwie.gml"));
        Copy(Folder("gml/dwie.gml"));
        // The current folder holds a file of the same name that is no XML: taking the path
        // from there fails the reading.
        QDir().mkpath(Folder("biezacy"));
        QFile decoy(Folder("biezacy/dwie.gml"));
        ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
        decoy.write("to nie jest GML");
        decoy.close();
        ASSERT_TRUE(QDir::setCurrent(Folder("biezacy")));
    }
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }

    QString Folder(const QString& relative) const { return m_folder.filePath(relative); }

    static void Copy(const QString& to) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        ASSERT_TRUE(QFile::copy(TestPaths::Data() + "core/dwie_dzialki.gml", to));
    }

    // Writes a minimal project naming the given GML path and one parcel entry, and returns the
    // path so calls can be nested.
    QString WriteProject(const QString& path, const QString& plikGml) const {
        IniFile file(path);
        IniFile::BatchUpdate batch(file);
        file.WriteString("Dane", "PlikGML", plikGml);
        file.WriteString("Dzialki", "D1", "146502_8.0005.123/4¦¦A.rtf");
        batch.Commit();
        return path;
    }

    QTemporaryDir m_folder;
    QString m_previousCurrent;
    ScriptedDialogsScope scope;
    // Built after m_folder, whose path it takes; the three references below are bound to it in
    // declaration order, so it must come before them.
    ProjectWorkspace project{m_folder.filePath("Wzory")};
    TFunGML& reader = project.Reader();
    ProjectDocument& document = project.Document();
    ProjectFile& file = project.File();
};

struct GmlPathCase {
    const char* written;
    const char* expected; // relative to the test folder; null: as written
};

// A project kept beside its GML file opens wherever the two go and from any current folder.
TEST_F(ProjectPaths, ARelativeGmlPathIsTakenFromTheProjectFilesFolder) {
    // Each case rewrites the same p.ktl; the path is resolved against projekty/, so
    // "./inny/../dwie.gml" collapses to projekty/dwie.gml, while the decoy in the current folder
    // would fail the read.
    const GmlPathCase cases[] = {
        {"dwie.gml", "projekty/dwie.gml"},
        {"../gml/dwie.gml", "gml/dwie.gml"},
        {"./inny/../dwie.gml", "projekty/dwie.gml"},
    };
    for (const GmlPathCase& c : cases) {
        SCOPED_TRACE(c.written);
        const QString project = WriteProject(Folder("projekty/p.ktl"), c.written);
        ASSERT_TRUE(file.Read(project));
        EXPECT_EQ(document.PlikGML, Folder(c.expected));
        // An open reader shows the GML file was actually loaded, not only that its path was set.
        EXPECT_TRUE(reader.DokumentOtwarty());
        ASSERT_EQ(document.Parcels().EntryCount(), 1);
        EXPECT_EQ(document.Parcels().Entries().at(0).Uwagi, "");
        EXPECT_TRUE(scope.Scripted().shown.empty());
    }
}

TEST_F(ProjectPaths, AnAbsoluteOrWindowsGmlPathStaysAsWritten) {
    const QString absolute = Folder("gml/dwie.gml");
    // Absolute, drive-letter, UNC and empty paths are returned exactly as given.
    for (const QString& written : {absolute, QStringLiteral("C:\\Dane\\dwie.gml"),
                                   QStringLiteral("\\\\serwer\\dwie.gml"), QString()}) {
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(ProjectFile::GmlPathOf(written, Folder("projekty/p.ktl")), written);
    }
    // A project path given relative to the current folder makes that folder, biezacy, the base for
    // the relative GML path.
    EXPECT_EQ(ProjectFile::GmlPathOf("dwie.gml", "p.ktl"), Folder("biezacy/dwie.gml"))
        << "a project named relative to the current folder lies there";
}

TEST_F(ProjectPaths, AProjectOrGmlPathThatIsNoRegularFileIsRefusedWithTheReadingsCode) {
    scope.Scripted().AcceptErrors(true);
    // Cases come from two sets: project paths that are themselves no regular file, and ordinary
    // projects whose PlikGML points at such a file; both must fail with the same code, name the
    // case's phrase and leave the reader without a document.
    const SpecialFiles projects(Folder("inne"), ".ktl");
    const SpecialFiles gmlFiles(Folder("inne"), ".gml");
    std::vector<std::pair<QString, QString>> cases; // project path, what the message says
    for (const SpecialFiles::File& special : projects.Files())
        cases.emplace_back(special.path, special.phrase);
    for (const SpecialFiles::File& special : gmlFiles.Files())
        cases.emplace_back(WriteProject(Folder("p-" + special.name + ".ktl"), special.path),
                           special.phrase);
    // Guards against an empty case list passing with nothing checked.
    ASSERT_FALSE(cases.empty());
    for (const auto& [project, phrase] : cases) {
        SCOPED_TRACE(project.toStdString());
        scope.Scripted().shown.clear();
        EXPECT_FALSE(file.Read(project));
        ASSERT_EQ(scope.Scripted().shown.size(), 1u);
        EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "Błąd: U1.OP.380");
        EXPECT_TRUE(scope.Scripted().shown[0].request.content.contains(phrase))
            << scope.Scripted().shown[0].request.content.toStdString();
        EXPECT_FALSE(reader.DokumentOtwarty());
    }
}

} // namespace
