#pragma once

#include "core/WebAddresses.h"

#include <QString>

// The maker's texts and addresses shown by the about box and opened by the maker's-page
// command. The addresses are the settings' defaults (section Adresy), placeholders until the
// maker names the real ones.
namespace MakerInfo {
inline QString Name() {
    return QStringLiteral("Tesmar");
}
inline QString Description() {
    return QStringLiteral("Programy dla geodetów i programy na zamówienie");
}
inline QString WebAddress() {
    return WebAddresses::DefaultAdresProducenta();
}
inline QString MailAddress() {
    return WebAddresses::DefaultAdresPoczty();
}
} // namespace MakerInfo
