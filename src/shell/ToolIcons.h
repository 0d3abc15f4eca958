#pragma once
/// The pictures of the tool-bar buttons and menu items, painted at start
/// (no image files): a small glyph on a tinted tile per command, tiles of
/// one tool family in one colour.

#include <QIcon>

/// The picture of a command at `sizePx` × `sizePx` (16, or 32 on screens
/// above 96 pixels per inch); a null icon for a command without one.
QIcon MakeToolIcon(int command, int sizePx);
