#pragma once

#include <QString>

// The maker's texts and addresses shown by the about box and opened by the maker's-page
// command. The addresses are placeholders until the maker names the real ones.
namespace MakerInfo {
inline QString Name() {
    return QStringLiteral("Tesmar");
}
inline QString Description() {
    return QStringLiteral("Programy dla geodetów i programy na zamówienie");
}
inline QString WebAddress() {
    return QStringLiteral("https://www.example.com/");
}
inline QString MailAddress() {
    return QStringLiteral("mailto:kartolist@example.com");
}
} // namespace MakerInfo
