#pragma once

#include "letters/TemplateParcels.h"

#include <QHash>

#include <memory>

// What the GML reader answered for each parcel during a letter run, so that the run's
// addressee list is made from the very answers its letters were made from: nothing asked
// twice, and nothing changed in between (an owner-data replacement set after the run).
class RecordedAddressees {
public:
    RecordedAddressees();

    // A loader that asks load and keeps what it added for the parcel. The recorder's copies
    // share what they keep.
    AddresseeLoader Recording(AddresseeLoader load) const;
    // A loader that answers from what was kept, as load answered: it adds the kept addressees
    // of the parcel that the list does not hold yet; nothing for a parcel never asked.
    AddresseeLoader Replaying() const;

private:
    std::shared_ptr<QHash<QString, TWlascList>> m_answers; // by parcel identifier
};
