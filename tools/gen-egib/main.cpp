// kartolist-gen-egib: writes a synthetic EGiB GML export of a requested size, with the
// structure of the real exports (for benchmarks, tests and the demo project).

#include "EgibGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

// Upper bound for --parcels, checked in ParseOptions.
constexpr int kMaxParcels = 5'000'000;

// qPrintable converts through the local 8-bit encoding; the newline is added here, so callers pass
// bare messages.
void Err(const QString& text) {
    std::fputs(qPrintable(text + u'\n'), stderr);
}

bool ParseForm(const QString& text, GenForm& form) {
    // "1.8" is an alias for the 2021 form and "1.10" selects Y2024. Any other text leaves form
    // untouched and returns false.
    if (text == u"mixed")
        form = GenForm::Mixed;
    else if (text == u"2015")
        form = GenForm::Y2015;
    else if (text == u"2021" || text == u"1.8")
        form = GenForm::Y2021;
    else if (text == u"1.10")
        form = GenForm::Y2024;
    else
        return false;
    return true;
}

bool ParseOptions(const QCommandLineParser& parser, GenOptions& options, QString& error) {
    bool ok = false;
    // --parcels has no default, so when it is missing value() is empty, toInt fails and the range
    // error is reported.
    options.parcels = parser.value("parcels").toInt(&ok);
    if (!ok || options.parcels < 1 || options.parcels > kMaxParcels) {
        error = QStringLiteral("--parcels: liczba od 1 do %1").arg(kMaxParcels);
        return false;
    }
    if (parser.isSet("precincts")) {
        options.precincts = parser.value("precincts").toInt(&ok);
        // A precinct count above the parcel count is refused: --parcels 10 --precincts 11 fails,
        // while 10 and 10 pass. Without the option, options.precincts keeps its GenOptions value.
        if (!ok || options.precincts < 1 || options.precincts > 9999 ||
            options.precincts > options.parcels) {
            error = QStringLiteral("--precincts: liczba od 1 do 9999, nie większa niż --parcels");
            return false;
        }
    }
    // Without --seed, options.seed keeps the value GenOptions starts with; the "1" default in the
    // option table is not read here.
    if (parser.isSet("seed")) {
        options.seed = parser.value("seed").toULongLong(&ok);
        if (!ok) {
            error = QStringLiteral("--seed: liczba całkowita bez znaku");
            return false;
        }
    }
    // The option table gives --form the default "mixed", so this fails only for a value the user
    // typed.
    if (!ParseForm(parser.value("form"), options.form)) {
        error = QStringLiteral("--form: mixed, 2015, 2021 albo 1.10");
        return false;
    }
    options.ownersOnly = parser.isSet("owners-only");
    options.output = parser.value("output");
    if (options.output.isEmpty()) {
        error = QStringLiteral("brak pliku wynikowego (-o PLIK.gml)");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kartolist-gen-egib");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Zapisuje syntetyczny plik GML EGiB o strukturze prawdziwych eksportów.");
    parser.addHelpOption();
    parser.addOptions({
        {"parcels", "Liczba działek.", "N"},
        {"precincts", "Liczba obrębów (domyślnie jeden na 400 działek).", "K"},
        {"seed", "Ziarno losowania (domyślnie 1); to samo ziarno daje ten sam plik.", "S", "1"},
        {"form",
         "Postać zapisu: mixed (domyślna: nazwy z obu generacji eksportów przemieszane), "
         "2015, 2021 (schemat 1.8) albo 1.10.",
         "FORM", "mixed"},
        {"owners-only", "Bez obiektów mapy (punktów, konturów, budynków, etykiet, obiektów "
                        "topograficznych): tylko działki, obręby i dane właścicieli."},
        {{"o", "output"}, "Plik wynikowy.", "FILE"},
    });
    // QCommandLineParser::process ends the program by itself for --help and for unknown options,
    // before any check below runs.
    parser.process(app);
    GenOptions options;
    QString error;
    if (!ParseOptions(parser, options, error)) {
        Err(QStringLiteral("kartolist-gen-egib: ") + error);
        Err(parser.helpText());
        // Exit code 1 means bad options, 2 means writing failed, and 0 means success.
        return 1;
    }
    // The timer starts after option parsing, so the reported milliseconds cover building and
    // writing the file only.
    QElapsedTimer timer;
    timer.start();
    EgibGenerator generator(options);
    if (!generator.Write(error)) {
        Err(QStringLiteral("kartolist-gen-egib: ") + error);
        return 2;
    }
    QTextStream(stdout) << options.output << ": " << generator.BytesWritten() << " B, "
                        << generator.Summary() << ", " << timer.elapsed() << " ms\n";
    return 0;
}
