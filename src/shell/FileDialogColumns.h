#pragma once
/// Qt's file dialog sizes its size, type and date columns for English texts
/// in its own font, so Japanese sizes and dates are cut ("34….KiB").

/// From now on every file dialog of the application (the program's own and
/// those of Qt's static functions) gives those columns the width of their
/// texts, and grows wide enough to show all its columns whole, as far as
/// the screen's available area has room (moving to stay on it), when it
/// opens and whenever it has listed a folder.
/// Once per application; later calls do nothing.
void FitFileDialogColumns();
