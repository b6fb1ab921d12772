#pragma once

#include <string_view>

// Qualified names of the features the reader looks up, as the exports write them.
namespace GmlNames {

inline constexpr std::string_view kParcel = "egb:EGB_DzialkaEwidencyjna";
inline constexpr std::string_view kPrecinct = "egb:EGB_ObrebEwidencyjny";
inline constexpr std::string_view kInstitution = "egb:EGB_Instytucja";
inline constexpr std::string_view kMarriage = "egb:EGB_Malzenstwo";
inline constexpr std::string_view kPerson = "egb:EGB_OsobaFizyczna";
inline constexpr std::string_view kGroup = "egb:EGB_PodmiotGrupowy";
inline constexpr std::string_view kCommunity = "egb:EGB_WspolnotaGruntowa";
inline constexpr std::string_view kAddressPrefix = "egb:EGB_Adres";

} // namespace GmlNames
