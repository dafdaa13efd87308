// The codes ADIF's Primary_Administrative_Subdivision list gives Italy (DXCC
// 248) and Sardinia (DXCC 225), as of ADIF 3.1.5: the provinces' two-letter
// abbreviations. Import-only codes (FO, PS, CI, MD) are left out, as a writer
// must not write them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace olm {

inline constexpr std::array<std::string_view, 110> kItalianAdifSubdivisions = {
    "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR",
    "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EN", "FC",
    "FE", "FG", "FI", "FM", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE", "LI", "LO", "LT",
    "LU", "MB", "MC", "ME", "MI", "MN", "MO", "MS", "MT", "NA", "NO", "NU", "OG", "OR", "OT", "PA",
    "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR", "PT", "PU", "PV", "PZ", "RA", "RC", "RE", "RG",
    "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SU", "SV", "TA", "TE", "TN", "TO",
    "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VS", "VT", "VV"};

constexpr bool IsItalianAdifSubdivision(std::string_view code) {
  return std::binary_search(kItalianAdifSubdivisions.begin(), kItalianAdifSubdivisions.end(), code);
}

}  // namespace olm
