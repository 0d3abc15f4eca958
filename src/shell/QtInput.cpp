// Input translation from Qt events to the commands' codes.
#include "shell/QtInput.h"

#include <algorithm>
#include <cstdint>

#include "shell/protocol/InputCodes.h"

// Each held button or modifier adds its own bit, so Left with Shift gives kLButton | kShift. Other
// buttons and modifiers, such as Alt, leave no trace in the mask.
unsigned MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned flags = 0;
  if (buttons & Qt::LeftButton) flags |= mouse_flags::kLButton;
  if (buttons & Qt::RightButton) flags |= mouse_flags::kRButton;
  if (buttons & Qt::MiddleButton) flags |= mouse_flags::kMButton;
  if (modifiers & Qt::ShiftModifier) flags |= mouse_flags::kShift;
  if (modifiers & Qt::ControlModifier) flags |= mouse_flags::kControl;
  return flags;
}

unsigned VirtualKeyFromQt(int key) {
  // Letters have one code for both cases, so the caller must take Shift from the modifiers.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return static_cast<unsigned>(key);  // same codes
  }
  // Both ranges run without gaps, so the offset carries over: F5 gives kF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vkey::kF1 + static_cast<unsigned>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return vkey::kBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab; without this case it would fall through to 0.
    case Qt::Key_Backtab:
      return vkey::kTab;
    case Qt::Key_Return:
    // Key_Enter is the keypad's key and acts as Return.
    case Qt::Key_Enter:
      return vkey::kReturn;
    case Qt::Key_Shift:
      return vkey::kShift;
    case Qt::Key_Control:
      return vkey::kControl;
    case Qt::Key_Alt:
      return vkey::kMenu;
    case Qt::Key_Escape:
      return vkey::kEscape;
    case Qt::Key_Space:
      return vkey::kSpace;
    case Qt::Key_PageUp:
      return vkey::kPrior;
    case Qt::Key_PageDown:
      return vkey::kNext;
    case Qt::Key_End:
      return vkey::kEnd;
    case Qt::Key_Home:
      return vkey::kHome;
    case Qt::Key_Left:
      return vkey::kLeft;
    case Qt::Key_Up:
      return vkey::kUp;
    case Qt::Key_Right:
      return vkey::kRight;
    case Qt::Key_Down:
      return vkey::kDown;
    case Qt::Key_Insert:
      return vkey::kInsert;
    case Qt::Key_Delete:
      return vkey::kDelete;
    default:
      return 0;
  }
}

std::int16_t WheelDeltaForCommands(int angleDeltaY, int wheelDirection) {
  const long product = static_cast<long>(angleDeltaY) * wheelDirection;
  // Clamping comes before the narrowing so that a large product keeps its sign: 120 * 300 = 36000
  // becomes 32767, where a bare cast would wrap to -29536.
  return static_cast<std::int16_t>(std::clamp<long>(product, INT16_MIN, INT16_MAX));
}
