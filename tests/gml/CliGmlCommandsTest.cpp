// kartolist-cli parcels / owners / check, run as a user runs them.
#include "GmlFixtures.h"

#include "services/IniFile.h"
#include "support/TestPaths.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Outcome of one CLI run: exit code, then stdout and stderr decoded as UTF-8; status is -1 until a
// run fills it.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Each test gets its own temporary home, passed to every run as KARTOLIST_HOME, so settings one
// test writes into it reach only that test's runs and are removed with the fixture.
class CliGmlCommands : public ::testing::Test {
protected:
    // The tests run only when KARTOLIST_CLI names an executable file; an unset variable or a
    // missing binary skips them instead of failing.
    void SetUp() override {
        m_cli = qEnvironmentVariable("KARTOLIST_CLI");
        if (m_cli.isEmpty() || !QFileInfo(m_cli).isExecutable())
            GTEST_SKIP() << "kartolist-cli not built (KARTOLIST_CLI not set)";
    }

    // Starts the CLI with the whole system environment plus KARTOLIST_HOME and waits up to 60 s. A
    // timeout is recorded as a test failure, but the exit code and whatever output was read are
    // still returned.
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

// One tab-separated line per parcel: id, precinct, number, land register. Missing fields stay as
// empty fields, so 146501_1.00011, which has neither number nor register, ends in two tabs.
TEST_F(CliGmlCommands, ParcelsListsIdPrecinctNumberAndRegister) {
    const CliRun run = Run({QStringLiteral("parcels"), m_owners});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("146501_1.0001.12/3\tLipno\t12/3\tTO1L/00012345/6\n"
                                      "146501_1.0001.15\tLipno\t15\tTO1L/00099999/1\n"
                                      "146501_1.00011\tLipno\t\t\n"
                                      "146501_1.0001.20\tLipno\t20\t\n"
                                      "146501_1.0001.30\tLipno\t30\t\n"));
}

// The ZmianaDanych entries go into the home's Kartolist.ini, and the braces end the IniFile object
// before the CLI starts. The run is expected to show owner EGiB-IN-1 under NazwaB's name with
// Adres1 as its address.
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
    // Two parcel ids are given, yet their owners come out as one list. Each line is id, name,
    // address lines joined by ¦, and role.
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
    // count() == 1 rather than contains(), so a message repeated for each parcel or share also
    // fails.
    EXPECT_EQ(run.err.count(QStringLiteral("Błąd: UFGML.DW.250\nNieznany udział "
                                           "'egb:EGB_UdzialInny'\n")),
              1)
        << "an unrecognised share is shown once per load";
}

// Every id gets a line, the unknown "x" too. An empty verdict after the tab means the parcel
// passed, and the exit status stays 0 even when some ids fail.
TEST_F(CliGmlCommands, CheckGivesOneVerdictPerId) {
    const CliRun run = Run({QStringLiteral("check"), m_owners, QStringLiteral("146501_1.0001.12/3"),
                            QStringLiteral("146501_1.0001.20"), QStringLiteral("x")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("146501_1.0001.12/3\t\n"
                                      "146501_1.0001.20\tNie znaleziono noda 'egb:JRG2'.\n"
                                      "x\tNie znaleziono działki 'x'.\n"));
}

// Exit status 2 is for a file that is missing or does not parse, and 1 is for a wrong command
// line.
TEST_F(CliGmlCommands, MissingOrBrokenFileExitsWithTwoAndBadUsageWithOne) {
    const QString missing = m_home.filePath(QStringLiteral("brak.gml"));
    CliRun run = Run({QStringLiteral("parcels"), missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Błąd: UFGML.ODGML.66\nBrak skojarzonego pliku GML:")));
    EXPECT_TRUE(run.out.isEmpty());

    // In "<a><b></a>", column 9 is the 'a' of the close tag that does not match the open <b>.
    const QString broken = GmlFixtures::Write(m_home, QStringLiteral("zly.gml"), "<a><b></a>");
    run = Run({QStringLiteral("owners"), broken, QStringLiteral("1")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("wiersz 1, kolumna 9"))) << run.err.toStdString();

    // Each command is run without the ids or file it needs, and each must print its usage text to
    // stderr.
    for (const QStringList& args :
         {QStringList{QStringLiteral("parcels")}, QStringList{QStringLiteral("owners"), m_owners},
          QStringList{QStringLiteral("check"), m_owners}}) {
        run = Run(args);
        EXPECT_EQ(run.status, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Użycie:")));
    }
}

// Neighbour sets of real exports, checked against the coordinates with a geometry of their
// own (point-to-segment distances and the boundary within 1 cm sampled every 2 mm).
TEST_F(CliGmlCommands, NeighboursOfRealParcelsAsOneSet) {
    KL_REQUIRE_SHARED("gml-samples");
    const QString zsk = TestPaths::Shared() + QStringLiteral("gml-samples/ZSK/zsk.xml");
    const QString zis =
        TestPaths::Shared() + QStringLiteral("gml-samples/Zinformatyzowane-Systemy-Katastralne/"
                                             "poprawiony.gml");
    // Each case gives a file, a set of parcel ids taken together, and the expected lines: id,
    // precinct, number, and whether the neighbour touches the set along an edge (krawędź) or only
    // at a corner (narożnik).
    const struct {
        QString file;
        QStringList set;
        QString expected;
    } cases[] = {
        {zsk,
         {QStringLiteral("143204_2.0015.26/35")},
         QStringLiteral("143204_2.0015.26/30\tMarianów\t26/30\tnarożnik\n"
                        "143204_2.0015.26/32\tMarianów\t26/32\tkrawędź\n"
                        "143204_2.0015.26/42\tMarianów\t26/42\tkrawędź\n"
                        "143204_2.0015.26/48\tMarianów\t26/48\tkrawędź\n")},
        // As a set, 26/30 borders 26/32 along an edge: no longer a corner.
        {zsk,
         {QStringLiteral("143204_2.0015.26/35"), QStringLiteral("143204_2.0015.26/32")},
         QStringLiteral("143204_2.0015.26/30\tMarianów\t26/30\tkrawędź\n"
                        "143204_2.0015.26/31\tMarianów\t26/31\tkrawędź\n"
                        "143204_2.0015.26/42\tMarianów\t26/42\tkrawędź\n"
                        "143204_2.0015.26/48\tMarianów\t26/48\tkrawędź\n"
                        "143204_2.0015.26/50\tMarianów\t26/50\tkrawędź\n"
                        "143204_2.0015.26/51\tMarianów\t26/51\tkrawędź\n"
                        "143204_2.0018.94/1\tPowązki\t94/1\tkrawędź\n")},
        {zis,
         {QStringLiteral("143204_2.0033.213/1")},
         QStringLiteral("143204_2.0033.194\t%1\t194\tkrawędź\n"
                        "143204_2.0033.212/2\t%1\t212/2\tnarożnik\n"
                        "143204_2.0033.213/2\t%1\t213/2\tkrawędź\n"
                        "143204_2.0033.213/3\t%1\t213/3\tkrawędź\n"
                        "143204_2.0033.214/1\t%1\t214/1\tkrawędź\n"
                        "143204_2.0033.214/2\t%1\t214/2\tnarożnik\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.join(u' ').toStdString());
        // The ids of the set follow the file on one command line.
        const CliRun run = Run(QStringList{QStringLiteral("neighbours"), c.file} + c.set);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        QString expected = c.expected;
        // For the second export the expected text carries %1 in place of the precinct name.
        if (expected.contains(QStringLiteral("%1"))) {
            // The precinct's name as the parcel list gives it.
            const CliRun parcels = Run({QStringLiteral("parcels"), c.file});
            // Splitting the whole parcels output at tabs, field 1 is the precinct of its first
            // line.
            expected = expected.arg(parcels.out.section(u'\t', 1, 1));
        }
        // Compared as std::string so that a mismatch prints as readable text.
        EXPECT_EQ(run.out.toStdString(), expected.toStdString());
    }
}

// The demo divides 3/1 and 3/3 and notifies 3/2, 3/4, 4, 9 and 14: exactly the parcels that
// border them; 5 touches 3/1 at a corner only.
TEST_F(CliGmlCommands, TheDemosNeighboursAreItsNotifiedParcels) {
    // The demo data is found relative to the test data directory.
    const CliRun run =
        Run({QStringLiteral("neighbours"),
             TestPaths::Data() + QStringLiteral("../../examples/demo/dane.gml"),
             QStringLiteral("041408_2.0001.3/1"), QStringLiteral("041408_2.0001.3/3")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("041408_2.0001.14\tŹrebięta\t14\tkrawędź\n"
                                      "041408_2.0001.3/2\tŹrebięta\t3/2\tkrawędź\n"
                                      "041408_2.0001.3/4\tŹrebięta\t3/4\tkrawędź\n"
                                      "041408_2.0001.4\tŹrebięta\t4\tkrawędź\n"
                                      "041408_2.0001.5\tŹrebięta\t5\tnarożnik\n"
                                      "041408_2.0001.9\tŹrebięta\t9\tkrawędź\n"));
}

// Parcel 146501_1.0001.15 exists in owners.gml (the parcels test lists it) but has no boundary.
// Both it and an unknown id end with status 2, while a command line with no ids ends with 1.
TEST_F(CliGmlCommands, NeighboursOfAnUnknownParcelOrOneWithoutBoundaryExitWithTwo) {
    CliRun run = Run({QStringLiteral("neighbours"), m_owners, QStringLiteral("146501_1.0001.99")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Nie znaleziono działki „146501_1.0001.99”")))
        << run.err.toStdString();
    run = Run({QStringLiteral("neighbours"), m_owners, QStringLiteral("146501_1.0001.15")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nie ma w pliku GML geometrii")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    run = Run({QStringLiteral("neighbours"), m_owners});
    EXPECT_EQ(run.status, 1);
}

} // namespace
