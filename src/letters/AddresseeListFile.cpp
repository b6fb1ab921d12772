/*
 * Picks the saved list's form from the path's extension alone, and ties together the reasons for
 * refusing a path, the atomic write of the CSV or RTF bytes, and the proposed file name. Refusal
 * checks the extension and then whether the path is one of the runs' inputs; Write checks only the
 * extension.
 */
#include "letters/AddresseeListFile.h"

#include "letters/AddresseeList.h"
#include "letters/AddresseeListCsv.h"
#include "letters/OutputConflict.h"
#include "letters/OutputFileName.h"
#include "letters/PostingBookRtf.h"
#include "services/FileIO.h"
#include "services/KError.h"

#include <QDir>
#include <QFileInfo>

namespace AddresseeListFile {

Form FormOfPath(const QString& path) {
    // QFileInfo::suffix takes the text after the last dot, so "lista.tar.CSV" gives Csv and a name
    // without a dot gives None.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return Form::Csv;
    if (suffix == u"rtf")
        return Form::Rtf;
    return Form::None;
}

QString UnknownFormReason(const QString& path) {
    if (FormOfPath(path) != Form::None)
        return {};
    return QStringLiteral("Listy adresatów nie można zapisać w pliku %1: jej rodzaj wynika z "
                          "rozszerzenia nazwy – .rtf (książka nadawcza do wydruku) albo .csv "
                          "(arkusz kalkulacyjny).")
        .arg(QDir::toNativeSeparators(path));
}

QString Refusal(const QString& path, const ProjectDocument& document,
                const QStringList& templateReferences, const LetterRunInputs& inputs) {
    // The extension is judged first, so a path that names no form gets that reason even when it is
    // also an input file.
    const QString unknownForm = UnknownFormReason(path);
    if (!unknownForm.isEmpty())
        return unknownForm;
    const QString input = OutputConflict::InputAt(path, document, templateReferences, inputs);
    if (input.isEmpty())
        return {};
    return QStringLiteral("Listy adresatów nie można zapisać w pliku %1: to %2, który zostałby "
                          "zastąpiony. Wybierz inny plik.")
        .arg(QDir::toNativeSeparators(path), input);
}

void Write(const QString& path, const AddresseeList& list) {
    switch (FormOfPath(path)) {
    case Form::Csv:
        FileIO::WriteAtomically(path, AddresseeListCsv::ToBytes(list));
        return;
    case Form::Rtf:
        FileIO::WriteAtomically(path, PostingBookRtf::ToBytes(list));
        return;
    case Form::None:
        break;
    }
    // Reached only for Form::None, whose reason is never empty.
    throw KError(UnknownFormReason(path));
}

QString ProposedFileName(const QString& templateReference, const QString& idRoboty) {
    return ProposedOutputFileName(templateReference, idRoboty) + QStringLiteral("_adresaci");
}

} // namespace AddresseeListFile
