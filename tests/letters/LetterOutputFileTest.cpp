// A letter run's output written to its file as the letters are made.
#include "letters/LetterOutputFile.h"
#include "letters/LetterAssembly.h"
#include "services/KError.h"
#include "support/FailingTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each letter lists its parcels, so the bodies pass a small limit many times over.
const QByteArray kTemplate =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Calibri;}}"
    "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0}\\listid100}}"
    "{\\*\\listoverridetable{\\listoverride\\listid100\\listoverridecount0\\ls1}}"
    "\\pard\\ls1 PISMO \\'abNAZWA\\'bb: \\'abDZIALKI.W\\'bb\\par}";
const QByteArray kAttached = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard DODATEK\\par}";
const QByteArray kOld = "{\\rtf1 stare pisma\\par}";

class LetterOutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(m_templates.filePath("Pismo.rtf"), kTemplate);
        Write(m_templates.filePath("Dodatek.rtf"), kAttached);
        for (int i = 0; i < 40; ++i)
            m_parcels.append({"Obręb 1", QString::number(i + 1), "", "P" + QString::number(i),
                              i % 5 == 0 ? "D" : "S"});
        Write(Output(), kOld);
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QString Output() const { return m_outputs.filePath("pisma.rtf"); }
    QStringList OutputFolder() const {
        return QDir(m_outputs.path()).entryList(QDir::Files | QDir::Hidden);
    }

    // Every parcel has its own owner and shares one with the next.
    LetterAssembly Assembly() const {
        GenerateSettings settings;
        settings.DolaczajDokum = "Dodatek.rtf";
        settings.DodajPustyDokum = true;
        LetterAssembly assembly(m_templates.path() + "/", settings,
                                [](TWlascList& list, const QString& id) {
                                    const int n = id.mid(1).toInt();
                                    for (const int owner : {n, n + 1})
                                        list.append(TWlasc{"OF" + QString::number(owner),
                                                           "Właściciel " + QString::number(owner),
                                                           "Wieś 1", "Właściciel"});
                                });
        assembly.SetToday(QDate(2027, 1, 14));
        return assembly;
    }

    void Run(LetterOutputFile& output, const LetterProgress& progress = {}) const {
        Assembly().WriteForTemplate("Pismo.rtf", m_parcels, m_work, output, progress);
    }

    QByteArray InMemory() const {
        return Assembly().GenerateForTemplate("Pismo.rtf", m_parcels, m_work);
    }

    QTemporaryDir m_templates;
    QTemporaryDir m_outputs;
    TDzialki m_parcels;
    const WorkParameters m_work{"GK.1", QDate(2027, 1, 20), QTime(9, 0)};
};

// Whether the bodies stay in memory, go to the scratch file after every letter or now and
// then, the file gets the bytes the run makes in memory, and only at the commit.
TEST_F(LetterOutputFileTest, TheFileGetsTheBytesOfTheRunInMemory) {
    const QByteArray expected = InMemory();
    ASSERT_GT(expected.size(), 10000);
    for (const qsizetype bodiesHeld :
         {qsizetype(0), qsizetype(3000), LetterOutputFile::kBodiesHeld}) {
        SCOPED_TRACE(bodiesHeld);
        Write(Output(), kOld);
        LetterOutputFile output(Output(), bodiesHeld);
        Run(output);
        output.Finish();
        EXPECT_EQ(Read(Output()), kOld) << "not in place before the commit";
        output.Commit();
        EXPECT_EQ(Read(Output()), expected);
        EXPECT_EQ(OutputFolder(), QStringList{"pisma.rtf"}) << "no temporary file left";
    }
}

// A run stopped by a failure (the disk filling under the output or the scratch file, a
// letter that cannot be made) leaves the old file as it was and no file of its own.
TEST_F(LetterOutputFileTest, AFailedRunKeepsTheOldFileAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        FailingTarget::Plan plan;
        int failAtLetter; // the run throws when it comes to this addressee (0: never)
        const char16_t* message;
    };
    const Case cases[] = {
        {"the disk fills while the output is written",
         {.acceptBytes = 5000},
         0,
         u"Brak miejsca na dysku."},
        {"the output cannot be synced",
         {.failFlush = true, .systemError = EIO},
         0,
         u"Błąd wejścia-wyjścia dysku."},
        {"a letter fails halfway through the run", {}, 20, u"pismo 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingTarget target(Output(), c.plan);
        QString message;
        try {
            LetterOutputFile output(target, Output(), 2000);
            Run(output, {{}, [&](int position) {
                             if (position == c.failAtLetter)
                                 throw KError("pismo " + QString::number(position));
                         }});
            output.Commit();
        } catch (const KError& error) {
            message = error.Message();
        }
        EXPECT_TRUE(message.endsWith(QString::fromUtf16(c.message))) << message.toStdString();
        EXPECT_EQ(target.commits, 0);
        EXPECT_EQ(target.cancels, 1);
        EXPECT_EQ(Read(Output()), kOld);
        EXPECT_EQ(OutputFolder(), QStringList{"pisma.rtf"}) << "the scratch file is gone";
    }
}

} // namespace
