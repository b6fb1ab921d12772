#pragma once

#include <QString>

// The maker's texts shown by the about box. The maker's page and mail address are settings
// (section Adresy, WebAddresses), empty unless an installation names them.
namespace MakerInfo {
inline QString Name() {
    return QStringLiteral("Tesmar");
}
inline QString Description() {
    return QStringLiteral("Programy dla geodetów i programy na zamówienie");
}
} // namespace MakerInfo
