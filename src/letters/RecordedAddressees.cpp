#include "letters/RecordedAddressees.h"

#include <utility>

RecordedAddressees::RecordedAddressees()
    : m_answers(std::make_shared<QHash<QString, TWlascList>>()) {}

// The parcel's whole answer is asked on a list of its own, whatever the caller's list holds,
// and handed on as the loader hands it: only those the caller's list does not hold yet.
AddresseeLoader RecordedAddressees::Recording(AddresseeLoader load) const {
    return
        [answers = m_answers, load = std::move(load)](TWlascList& list, const QString& parcelId) {
            TWlascList answer;
            if (load)
                load(answer, parcelId);
            for (const TWlasc& addressee : answer)
                if (!list.ContainsId(addressee.Id))
                    list.append(addressee);
            // A parcel listed twice is answered alike each time.
            answers->insert(parcelId, std::move(answer));
        };
}

AddresseeLoader RecordedAddressees::Replaying() const {
    return [answers = m_answers](TWlascList& list, const QString& parcelId) {
        const auto kept = answers->constFind(parcelId);
        if (kept == answers->cend())
            return;
        for (const TWlasc& addressee : *kept)
            if (!list.ContainsId(addressee.Id))
                list.append(addressee);
    };
}
