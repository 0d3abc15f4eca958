#pragma once
/// Placing figure files (JWS) into the drawing.
///
/// A figure's block definitions are added to the drawing under numbers
/// that follow the drawing's own (largest + 1 on), the figure's insertions
/// following them; the figure's entities are placed relative to the edit
/// base point; a definition holding the whole figure, named after the
/// file, is added for later block placements.  The figure's definitions
/// never go into the entity list.  A placement is one undo level.

#include <string>

#include "model/EntityTypes.h"
#include "platform/FileFilter.h"

class CTORMELINDoc;
class DrawingLifecycle;

/// What the dialogs that choose figure files list: "jww図形ファイル (*.jws)".
FileFilter FigureFileFilter();

/// Document command "図形ファイルを読み込み": asks for figure files and
/// places each with its origin on the edit base point, all in one undo
/// level; then the current command starts again.  Returns the number of
/// figures placed.  Nothing without a view.
int OnInsertFigureFiles(DrawingLifecycle& life);

/// Reads the figure file and places it: definitions renumbered and added,
/// the file-named definition (`AddFigureAsBlock`), the entities moved by
/// (-x, -y) after rotating by the angle about the origin.  1, or 0 when the
/// file cannot be read (reported; nothing added).
int PlaceFigureFile(CTORMELINDoc& doc, const std::string& path, double x, double y, double angleRad);

/// Adds clones of the figure's definitions (already numbered for the
/// drawing) and a new definition holding clones of the figure's entities,
/// with the current pen on the write layer, named after the file (no
/// folder, no extension) and numbered after the drawing's largest number.
/// No insertion of it is made.  Nothing without the main frame.
void AddFigureAsBlock(CTORMELINDoc& doc, const std::string& path, const EntityList& entities,
                      const BlockList& blocks);

/// Appends a clone of every figure entity, rotated by the angle about the
/// origin and moved by (-x, -y).
void PlaceFigureEntities(CTORMELINDoc& doc, const EntityList& entities, double x, double y, double angleRad);
