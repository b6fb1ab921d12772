/*
 * Turns a failed file operation into a Polish sentence for the user. OfSystemError maps an errno
 * value to a fixed text, and OfKind maps Qt's coarser error kind to one. Reason tries them in that
 * order, then falls back to Qt's own text, which is English. The errno number comes first because
 * it names the cause, while Qt's kind only names the step that failed.
 */
#include "services/FileErrorText.h"

#include <cerrno>

namespace FileErrorText {

QString OfSystemError(int systemError) {
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("Brak miejsca na dysku.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Przekroczono przydział miejsca na dysku.");
#endif
    case EFBIG:
        return QStringLiteral("Plik jest za duży dla tego dysku lub systemu.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Brak uprawnień.");
    case EROFS:
        return QStringLiteral("Dysk jest tylko do odczytu.");
    case EIO:
        return QStringLiteral("Błąd wejścia-wyjścia dysku.");
    case ENOENT:
        return QStringLiteral("Plik lub folder nie istnieje.");
    case ENOTDIR:
        return QStringLiteral("Część ścieżki nie jest folderem.");
    case EISDIR:
        return QStringLiteral("To jest folder, nie plik.");
    case ENAMETOOLONG:
        return QStringLiteral("Nazwa pliku jest za długa.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Otwarto zbyt wiele plików.");
    case ENOMEM:
        return QStringLiteral("Za mało pamięci.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Plik jest zajęty przez inny program.");
    case EEXIST:
        return QStringLiteral("Plik już istnieje.");
    case EXDEV:
        return QStringLiteral("Nie można przenieść pliku na inny dysk.");
    // Zero, meaning no system error was recorded, ends here with an empty string, which Reason
    // takes as "no text".
    default:
        return {};
    }
}

namespace {
QString OfKind(QFileDevice::FileError kind) {
    switch (kind) {
    case QFileDevice::ReadError:
        return QStringLiteral("Błąd odczytu.");
    case QFileDevice::WriteError:
        return QStringLiteral("Błąd zapisu.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Brak miejsca na dysku lub innych zasobów systemu.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Brak uprawnień.");
    case QFileDevice::OpenError:
        return QStringLiteral("Nie można otworzyć pliku.");
    case QFileDevice::RenameError:
        return QStringLiteral("Nie można zastąpić pliku nowym.");
    case QFileDevice::AbortError:
        return QStringLiteral("Zapis przerwano.");
    // NoError and every kind not listed give an empty string, so Reason moves on to Qt's text.
    default:
        return {};
    }
}
} // namespace

QString Reason(int systemError, QFileDevice::FileError kind, const QString& qtText) {
    // A listed errno wins over everything else. For example, ENOSPC gives "Brak miejsca na dysku."
    // whatever kind and text Qt reports.
    const QString known = OfSystemError(systemError);
    if (!known.isEmpty())
        return known;
    const QString ofKind = OfKind(kind);
    // Qt's text of an error it got from the system, kept in brackets for the rare errors
    // without a text here (a network drive's, say).
    const bool qtKnows = !qtText.isEmpty() && qtText != u"Unknown error";
    // Example: errno 0, an unlisted kind and the text "Unknown error" give "Nieznany błąd
    // systemu.". The same inputs with any other non-empty text give that text alone.
    if (ofKind.isEmpty())
        return qtKnows ? qtText : QStringLiteral("Nieznany błąd systemu.");
    // Example: errno 0, WriteError and Qt text "Device error" give "Błąd zapisu. (Device error)".
    // With "Unknown error" the result is just "Błąd zapisu.".
    return qtKnows ? ofKind + QStringLiteral(" (") + qtText + u')' : ofKind;
}

} // namespace FileErrorText
