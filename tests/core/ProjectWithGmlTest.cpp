/*
 * Reads a project file through a ProjectWorkspace, which hands out one GML reader, one document
 * and one project file bound together, and checks what the GML lookup leaves on the parcels. The
 * fixture makes a temporary folder whose templates folder Wzory holds an empty A.rtf. ProjectOn
 * writes a project naming a GML file and three parcels. Each test calls Read on that project and
 * then inspects the parcels, their remarks and the dialogs recorded by the scripted dialogs scope.
 */
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/ProjectWorkspace.h"
#include "core/RecentFiles.h"
#include "gml/Unit_FunGML.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A project read with the program's GML reader behind it.
class ProjectWithGmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        QDir().mkpath(m_folder.filePath("Wzory"));
        // Every parcel written by ProjectOn names A.rtf, so an empty file of that name is put in
        // the templates folder before any project is read.
        QFile(m_folder.filePath("Wzory/A.rtf")).open(QIODevice::WriteOnly);
    }

    // A project of three parcels on the GML file.
    QString ProjectOn(const QString& gmlFile) {
        const QString path = m_folder.filePath("p.ktl");
        IniFile file(path);
        IniFile::BatchUpdate batch(file);
        file.WriteString("Dane", "PlikGML", gmlFile);
        file.WriteString("Dzialki", "D1", "146502_8.0005.123/4¦¦A.rtf");
        file.WriteString("Dzialki", "S2", "146502_8.0005.124¦¦A.rtf");
        file.WriteString("Dzialki", "S3", "146502_8.0005.999¦¦A.rtf");
        // The writes are grouped in one batch and committed before the path is returned, so Read
        // gets the complete project.
        batch.Commit();
        return path;
    }
    QStringList Remarks() const {
        QStringList remarks;
        for (const ParcelEntry& entry : document.Parcels().Entries())
            remarks.append(entry.Uwagi);
        return remarks;
    }

    QTemporaryDir m_folder;
    ScriptedDialogsScope scope;
    // Members are built in declaration order, so m_folder exists before the workspace gets its
    // Wzory path, and the three references below bind to parts of the workspace built just above
    // them.
    ProjectWorkspace project{m_folder.filePath("Wzory")};
    TFunGML& reader = project.Reader();
    ProjectDocument& document = project.Document();
    ProjectFile& file = project.File();
};

TEST_F(ProjectWithGmlTest, EachParcelGetsItsPrecinctAndTheReadersVerdict) {
    ASSERT_TRUE(file.Read(ProjectOn(TestPaths::Data() + "core/dwie_dzialki.gml")));
    ASSERT_EQ(document.Parcels().EntryCount(), 3);
    EXPECT_EQ(document.Parcels().Entries().at(0).Obreb, "Bałuty");
    // Remarks come in parcel order: the first parcel is matched with no remark, the second gets
    // the reader's own message about a missing node, and the third, ending in 999, is not found.
    EXPECT_EQ(Remarks(), (QStringList{"", "Nie znaleziono noda 'egb:JRG2'.",
                                      "Nie znaleziono działki '146502_8.0005.999'."}));
    // Generation is expected to be refused while two parcels carry remarks.
    EXPECT_FALSE(document.CanGenerate());
    // Lookup problems in this case end up only as remarks, and no dialog is shown.
    EXPECT_TRUE(scope.Scripted().shown.empty());
}

TEST_F(ProjectWithGmlTest, AMissingGmlFileIsReportedAndTheProjectStillLoads) {
    // The missing GML file raises an error dialog, which the scripted dialogs are set to accept so
    // that reading goes on.
    scope.Scripted().AcceptErrors(true);
    ASSERT_TRUE(file.Read(ProjectOn(m_folder.filePath("nie-ma.gml"))));
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "Błąd: UFGML.ODGML.66");
    EXPECT_EQ(document.Parcels().EntryCount(), 3);
    // Without GML data each of the three parcels gets a remark; the first one joins the missing
    // precinct parameter and the unfound parcel.
    EXPECT_EQ(document.Parcels().RemarksCount(), 3);
    EXPECT_EQ(Remarks().first(), "Brak parametru 'Obręb'. "
                                 "Nie znaleziono działki '146502_8.0005.123/4'.");
}

TEST_F(ProjectWithGmlTest, AGmlFileThatIsNoXmlEndsTheReadingWithTheProjectsCode) {
    scope.Scripted().AcceptErrors(true);
    // A GML file that is no XML makes Read fail, unlike a missing file: no parcels are left and
    // the reader's document is closed.
    EXPECT_FALSE(file.Read(ProjectOn(TestPaths::Data() + "core/nie_xml.gml")));
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.instruction, "Błąd: U1.OP.380");
    EXPECT_EQ(document.Parcels().EntryCount(), 0);
    EXPECT_FALSE(reader.DokumentOtwarty());
}

} // namespace
