#pragma once
/// Translation of the toolkit's input events into the codes the commands
/// take (`mouse_flags`, `vkey`).

#include <Qt>
#include <cstdint>

/// The mouse-key mask: held buttons, Shift and Ctrl.
unsigned MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

/// The virtual key code of a key; 0 for a key without one.
unsigned VirtualKeyFromQt(int key);

/// The wheel delta the commands receive: the notch delta times the wheel
/// direction, kept in 16 bits.
std::int16_t WheelDeltaForCommands(int angleDeltaY, int wheelDirection);
