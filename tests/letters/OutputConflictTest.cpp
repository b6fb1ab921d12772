/*
 * Checks that OutputConflict objects to an output path only when the path, once resolved, is a
 * file the letter run reads. Such a file is the project file, its GML file, a template or the
 * attached document. The test builds a temporary folder holding those files, an unrelated RTF and
 * a symlink to the GML file. It points a ProjectDocument and LetterRunInputs at them and checks
 * that each verdict names the expected kind of input or is empty. CheckAll must report the first
 * conflicting output of several. A project that was never saved must match no file.
 */
#include "letters/OutputConflict.h"
#include "core/ProjectDocument.h"
#include "letters/LetterRunInputs.h"
#include "support/core/FakeParcelSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The letters may go anywhere but over a file the run reads, whatever name the path gives it.
TEST(OutputConflictTest, NamesTheInputThatTheOutputWouldReplace) {
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // The subfolders must exist before the loop below can create files inside them.
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Wzory/Gmina")));
    for (const char* name :
         {"projekt.ktl", "dane.gml", "Wzory/Gmina/Pismo.rtf", "Wzory/Pouczenie.rtf", "inne.rtf"}) {
        QFile file(root + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The link has an RTF name but leads to the GML file, so the check has to follow the link
    // instead of comparing names.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("dane.gml"), root + QStringLiteral("link.rtf")));

    FakeParcelSource source;
    ProjectDocument document(source, root + QStringLiteral("Wzory/"));
    document.PlikProjektu = root + QStringLiteral("projekt.ktl");
    document.PlikGML = root + QStringLiteral("dane.gml");
    LetterRunInputs inputs;
    inputs.templatesFolder = root + QStringLiteral("Wzory/");
    inputs.settings.DolaczajDokum = QStringLiteral("Pouczenie.rtf");
    // The template is named relative to inputs.templatesFolder with a backslash, yet the
    // "Wzory/Gmina/../Gmina/Pismo.rtf" case must still match it.
    const QStringList templates{QStringLiteral("Gmina\\Pismo.rtf")};

    // A null expectation means the verdict must be empty.
    const std::pair<const char*, const char*> cases[] = {
        {"projekt.ktl", "plik projektu"},
        {"dane.gml", "plik GML projektu"},
        {"link.rtf", "plik GML projektu"},
        {"Wzory/Gmina/../Gmina/Pismo.rtf", "wzór pisma"},
        {"Wzory/Pouczenie.rtf", "dokument dołączany"},
        {"inne.rtf", nullptr},
        {"nowy.rtf", nullptr},
    };
    for (const auto& [name, what] : cases) {
        const QString verdict =
            OutputConflict::Check(root + QString::fromUtf8(name), document, templates, inputs);
        if (what)
            EXPECT_TRUE(verdict.contains(QString::fromUtf8(what)))
                << name << ": " << verdict.toStdString();
        else
            EXPECT_TRUE(verdict.isEmpty()) << name << ": " << verdict.toStdString();
    }
    // The outputs of many templates at once: the first that is an input is named.
    const QStringList outputs{root + QStringLiteral("nowy.rtf"), root + QStringLiteral("inne.rtf"),
                              root + QStringLiteral("link.rtf"),
                              root + QStringLiteral("Wzory/Pouczenie.rtf")};
    const QString first = OutputConflict::CheckAll(outputs, document, templates, inputs);
    // nowy.rtf and inne.rtf are not inputs, so link.rtf, the third path, is the one the verdict
    // must name.
    EXPECT_TRUE(first.contains(QStringLiteral("link.rtf: to plik GML projektu")))
        << first.toStdString();
    // Only the two harmless paths are passed here.
    EXPECT_TRUE(OutputConflict::CheckAll(outputs.mid(0, 2), document, templates, inputs).isEmpty());

    // After this, projekt.ktl still exists on disk but no longer belongs to the document.
    document.PlikProjektu = ProjectDocument::NewName();
    EXPECT_TRUE(
        OutputConflict::Check(root + QStringLiteral("projekt.ktl"), document, templates, inputs)
            .isEmpty())
        << "a project never saved has no file";
}

} // namespace
