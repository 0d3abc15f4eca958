#pragma once
/// The codes in which mouse and key events reach the commands: the
/// mouse-key mask of a mouse event and the virtual key codes.  The view
/// translates its toolkit's events into them, so that commands and their
/// tests never see a toolkit type.

#include <cstdint>

namespace mouse_flags {
inline constexpr unsigned kLButton = 0x0001;
inline constexpr unsigned kRButton = 0x0002;
inline constexpr unsigned kShift = 0x0004;
inline constexpr unsigned kControl = 0x0008;
inline constexpr unsigned kMButton = 0x0010;
}  // namespace mouse_flags

namespace vkey {
inline constexpr unsigned kBack = 0x08;
inline constexpr unsigned kTab = 0x09;
inline constexpr unsigned kReturn = 0x0D;
inline constexpr unsigned kShift = 0x10;
inline constexpr unsigned kControl = 0x11;
inline constexpr unsigned kMenu = 0x12;
inline constexpr unsigned kEscape = 0x1B;
inline constexpr unsigned kSpace = 0x20;
inline constexpr unsigned kPrior = 0x21;  ///< Page Up
inline constexpr unsigned kNext = 0x22;   ///< Page Down
inline constexpr unsigned kEnd = 0x23;
inline constexpr unsigned kHome = 0x24;
inline constexpr unsigned kLeft = 0x25;
inline constexpr unsigned kUp = 0x26;
inline constexpr unsigned kRight = 0x27;
inline constexpr unsigned kDown = 0x28;
inline constexpr unsigned kInsert = 0x2D;
inline constexpr unsigned kDelete = 0x2E;
/// Digits '0'..'9' and letters 'A'..'Z' are their ASCII codes.
inline constexpr unsigned kF1 = 0x70;  ///< F1..F24 follow in order
}  // namespace vkey
