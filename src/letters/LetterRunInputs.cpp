/*
 * The loader captures the session's reader by reference, so the reader must outlive the run. The
 * date is left invalid, so the current date is used.
 */
#include "letters/LetterRunInputs.h"

#include "core/AppSession.h"

LetterRunInputs LetterRunInputs::OfSession(AppSession& session) {
    TFunGML& reader = session.Reader();
    return {session.Folders().templates,
            session.Generate(),
            [&reader](TWlascList& list, const QString& parcelId) {
                reader.WczytajWlascicieli(list, parcelId);
            },
            {}};
}
