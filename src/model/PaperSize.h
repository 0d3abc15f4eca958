#pragma once
/// The paper sizes a drawing can have, by paper index.

#include <cstdint>
#include <string>

/// Name, width and height in millimetres of a paper index: 0 "A0" to 4
/// "A4", 8 "2A" to 11 "5A", 12 "10m", 13 "50m", 14 "100m"; any other
/// index gives "A4" 210 × 297.
void GetPaperSize(std::uint32_t paperIndex, std::string& name, double& widthMm, double& heightMm);
