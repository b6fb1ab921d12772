#pragma once

#include <array>
#include <string_view>

// Location codes of error reports: "U" + module letters, operation letters and a number.
namespace Loc {
inline constexpr const char* U1_OP_380 = "U1.OP.380";           // reading a project file
inline constexpr const char* U1_ZP_494 = "U1.ZP.494";           // writing a project file
inline constexpr const char* UA_SA_135 = "UA.SA.135";           // checking for updates
inline constexpr const char* UEW_aEE_322 = "UEW.aEE.322";       // show in file manager
inline constexpr const char* UEW_UNP_984 = "UEW.UNP.984";       // new template file
inline constexpr const char* UEW_UNK_1024 = "UEW.UNK.1024";     // new folder
inline constexpr const char* UEW_UP_1050 = "UEW.UP.1050";       // delete template file
inline constexpr const char* UEW_UK_1073 = "UEW.UK.1073";       // delete folder
inline constexpr const char* UEW_KPK_1104 = "UEW.KPK.1104";     // copy file or folder
inline constexpr const char* UEW_PPK_1128 = "UEW.PPK.1128";     // move file or folder
inline constexpr const char* UEW_WP_1266 = "UEW.WP.1266";       // open template in editor
inline constexpr const char* UEW_PB_1 = "UEW.PB.1";             // library entry left out
inline constexpr const char* UFGML_ODGML_66 = "UFGML.ODGML.66"; // GML file missing
inline constexpr const char* UFGML_XNP3_619 = "UFGML.XNP3.619"; // lookup in the GML document
inline constexpr const char* UFGML_WD_88 = "UFGML.WD.88";       // listing parcels
inline constexpr const char* UFGML_TD_173 = "UFGML.TD.173";     // testing one parcel
inline constexpr const char* UFGML_WW1_210 = "UFGML.WW1.210";   // registration unit of a parcel
inline constexpr const char* UFGML_WW2_248 = "UFGML.WW2.248";   // scanning ownership shares
inline constexpr const char* UFGML_DW_250 = "UFGML.DW.250";     // share of unrecognised kind
inline constexpr const char* UFGML_AP_469 = "UFGML.AP.469";     // address of a subject
inline constexpr const char* UFGML_AI_455 = "UFGML.AI.455";     // address of an institution
inline constexpr const char* UFGML_AO_425 = "UFGML.AO.425";     // address of a natural person
inline constexpr const char* UFGML_A_600 = "UFGML.A.600";       // composing an address
inline constexpr const char* UGR_DD_77 = "UGR.DD.77";           // attached document left out
inline constexpr const char* UGR_PW_58 = "UGR.PW.58";           // template without text

struct CodeInfo {
    std::string_view code;
    bool showsDialog;
};

// Every code with whether its report shows the error dialog.
inline constexpr std::array<CodeInfo, 25> kAllCodes{{
    {U1_OP_380, true},       {U1_ZP_494, true},    {UA_SA_135, true},     {UEW_aEE_322, true},
    {UEW_UNP_984, true},     {UEW_UNK_1024, true}, {UEW_UP_1050, true},   {UEW_UK_1073, true},
    {UEW_KPK_1104, true},    {UEW_PPK_1128, true}, {UEW_WP_1266, true},   {UFGML_ODGML_66, true},
    {UFGML_XNP3_619, false}, {UFGML_WD_88, true},  {UFGML_TD_173, false}, {UFGML_WW1_210, false},
    {UFGML_WW2_248, false},  {UFGML_DW_250, true}, {UFGML_AP_469, false}, {UFGML_AI_455, false},
    {UFGML_AO_425, false},   {UFGML_A_600, false}, {UGR_DD_77, false},    {UGR_PW_58, false},
    {UEW_PB_1, false},
}};

// Whether a report under the code shows the error dialog; unknown codes do not.
constexpr bool ShowsDialog(std::string_view code) {
    for (const CodeInfo& info : kAllCodes)
        if (info.code == code)
            return info.showsDialog;
    return false;
}
} // namespace Loc
