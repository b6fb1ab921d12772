// Reads arbitrary bytes as the maker's version file and checks what the update check may then
// do: a usable answer always names an http or https page, and every version key is a digit
// string that compares equal to itself.
#include "core/UpdateCheck.h"
#include "core/WebAddresses.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const UpdateCheck::Answer answer = UpdateCheck::Evaluate(reply, QStringLiteral("1.0.2.2"));
    if (answer.outcome == UpdateCheck::Outcome::NoData) {
        if (!answer.Strona.isEmpty())
            std::abort();
    } else if (!WebAddresses::IsWebAddress(answer.Strona)) {
        std::abort();
    }
    const UpdateCheck::VersionFile values = UpdateCheck::ParseVersionFile(reply);
    const QString key = UpdateCheck::VersionKey(values.Wersja);
    if (key.size() < 12 || UpdateCheck::CompareKeys(key, key) != 0)
        std::abort();
    for (const QChar c : key)
        if (c < u'0' || c > u'9')
            std::abort();
    return 0;
}
