#pragma once

#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"

#include <exception>
#include <type_traits>
#include <utility>

// The boundary of an operation that has a location code: the work's failure is reported
// under the code (a log entry, and the error dialog when the code shows one) and the
// operation ends normally with the fallback.
template <typename Work>
std::invoke_result_t<Work> Guarded(const char* code, std::invoke_result_t<Work> fallback,
                                   Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        DM().Report(code, ErrorMessage(error), {}, Loc::ShowsDialog(code));
        return fallback;
    }
}

// The same for work that gives nothing back.
template <typename Work>
void GuardedRun(const char* code, Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        DM().Report(code, ErrorMessage(error), {}, Loc::ShowsDialog(code));
    }
}

// The boundary of a user's command that has no location code: its failure is shown in the
// error dialog and the command ends there. True when the work ran to its end.
template <typename Work>
bool ShowingFailure(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        DM().ShowError(ErrorMessage(error));
        return false;
    }
}
