// kartolist-cli parcels / owners / check, run as a user runs them.
#include "GmlFixtures.h"

#include "services/IniFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

class CliGmlCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
    }

    CliRun Run(const QStringList& args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KARTOLIST_HOME"), m_home.path());
        process.setProcessEnvironment(environment);
        process.start(m_cli, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir m_home;
    QString m_cli;
    const QString m_owners = GmlFixtures::Path(QStringLiteral("owners.gml"));
};

TEST_F(CliGmlCommands, ParcelsListsIdPrecinctNumberAndRegister) {
    const CliRun run = Run({QStringLiteral("parcels"), m_owners});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("146501_1.0001.12/3\tLipno\t12/3\tTO1L/00012345/6\n"
                                      "146501_1.0001.15\tLipno\t15\tTO1L/00099999/1\n"
                                      "146501_1.00011\tLipno\t\t\n"
                                      "146501_1.0001.20\tLipno\t20\t\n"
                                      "146501_1.0001.30\tLipno\t30\t\n"));
}

TEST_F(CliGmlCommands, OwnersFillsOneListAndAppliesTheOwnerDataReplacement) {
    {
        IniFile settings(m_home.filePath(QStringLiteral("Kartolist.ini")));
        settings.WriteString(QStringLiteral("ZmianaDanych"), QStringLiteral("NazwaA"),
                             QStringLiteral("gmina lipno"));
        settings.WriteString(QStringLiteral("ZmianaDanych"), QStringLiteral("NazwaB"),
                             QStringLiteral("Urząd Gminy Lipno"));
        settings.WriteString(QStringLiteral("ZmianaDanych"), QStringLiteral("Adres1"),
                             QStringLiteral("Rynek 1"));
    }
    const CliRun run = Run({QStringLiteral("owners"), m_owners, QStringLiteral("146501_1.0001.15"),
                            QStringLiteral("146501_1.0001.12/3")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("PL.PZGiK.1.EGiB-OF-1\tJan Maria Kowalski\tPolna 5/3¦87-600 Lipno\t"
                             "Władający\n"
                             "PL.PZGiK.1.EGiB-IN-1\tUrząd Gminy Lipno\tRynek 1\tWłaściciel\n"
                             "PL.PZGiK.1.EGiB-OF-2\tAnna Nowak-Wiśniewska\tKowalewo 12¦87-100 "
                             "Kowalewo\tWłaściciel\n"
                             "PL.PZGiK.1.EGiB-OF-6\tPiotr Nowak\tKowalewo 12¦87-100 Kowalewo\t"
                             "Właściciel\n"
                             "PL.PZGiK.1.EGiB-OF-5\tZAJĄC\t\tWłaściciel\n"));
    EXPECT_EQ(run.err.count(QStringLiteral("Błąd: UFGML.DW.250\nNieznany udział "
                                           "'egb:EGB_UdzialInny'\n")),
              1)
        << "an unrecognised share is shown once per load";
}

TEST_F(CliGmlCommands, CheckGivesOneVerdictPerId) {
    const CliRun run = Run({QStringLiteral("check"), m_owners, QStringLiteral("146501_1.0001.12/3"),
                            QStringLiteral("146501_1.0001.20"), QStringLiteral("x")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("146501_1.0001.12/3\t\n"
                                      "146501_1.0001.20\tNie znaleziono noda 'egb:JRG2'.\n"
                                      "x\tNie znaleziono działki 'x'.\n"));
}

TEST_F(CliGmlCommands, MissingOrBrokenFileExitsWithTwoAndBadUsageWithOne) {
    const QString missing = m_home.filePath(QStringLiteral("brak.gml"));
    CliRun run = Run({QStringLiteral("parcels"), missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Błąd: UFGML.ODGML.66\nBrak skojarzonego pliku GML:")));
    EXPECT_TRUE(run.out.isEmpty());

    const QString broken = GmlFixtures::Write(m_home, QStringLiteral("zly.gml"), "<a><b></a>");
    run = Run({QStringLiteral("owners"), broken, QStringLiteral("1")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("wiersz 1, kolumna 9"))) << run.err.toStdString();

    for (const QStringList& args :
         {QStringList{QStringLiteral("parcels")}, QStringList{QStringLiteral("owners"), m_owners},
          QStringList{QStringLiteral("check"), m_owners}}) {
        run = Run(args);
        EXPECT_EQ(run.status, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Użycie:")));
    }
}

} // namespace
