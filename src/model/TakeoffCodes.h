#pragma once
/// Flag words and text kinds that mark takeoff entities, and the reading of
/// the colour numbers that takeoff attribute records keep as texts.

#include <cstdint>
#include <string_view>

#include "geometry/util/NumberFormat.h"  // ParseLeadingInt

/// Flag word of the line part of a takeoff dimension, and of a duct or
/// duct-fitting dimension itself.
inline constexpr std::uint16_t kTakeoffLineFlag = 0x2000;
/// Flag word of the text part of a takeoff dimension, and of a pipe
/// dimension itself.
inline constexpr std::uint16_t kTakeoffTextFlag = 0x10;
/// Flag word of a wiring dimension.
inline constexpr std::uint16_t kWiringDimensionFlag = 5;
/// Flag bit of quantity texts and area solids.
inline constexpr std::uint16_t kQuantityFlag = 0x4000;

/// Text kind of a takeoff text part in the fixed style (`Shotai` 1).
inline constexpr std::uint32_t kFixedStyleTextKind = 20000;
/// Added to the text kind of a bold takeoff text part (`Futoji` 1).
inline constexpr std::uint32_t kBoldTextKindAddend = 10000;
