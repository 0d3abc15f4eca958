#pragma once
/// One JWW drawing in memory: every header setting of the file (as members
/// under their file names, through `CJwwHeader`), the entity list, the
/// block-definition list and the document-wide operations that run an
/// entity operation over the entities.
///
/// The operations are grouped by topic; each topic's definitions live in
/// one Doc<Topic>.cpp file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/EntityTypes.h"
#include "model/JwwHeader.h"

class CArchive;

class CJwwDoc : public CJwwHeader {
 public:
  CJwwDoc();
  virtual ~CJwwDoc();
  CJwwDoc(const CJwwDoc&) = delete;
  CJwwDoc& operator=(const CJwwDoc&) = delete;

  /// The entities in drawing order (the order the document loops visit).
  EntityList entities;
  /// The block definitions; insertions find theirs by block number.
  BlockList blocks;
  /// The folder into which the drawing's embedded images are unpacked and
  /// from which image texts are drawn; empty when the drawing has none.
  std::string imageFolder;
  /// 1 asks the next `Serialize` to read or write the image section; the
  /// file-level readers and writers set it, `Serialize` clears it.
  std::uint8_t imageSectionFlag = 0;
  /// The JWW version in force for this document: the version of the file
  /// last read, raised to at least 700 when the document is written.
  std::uint32_t jwwVersion = 700;

  // --- life cycle -------------------------------------------------------------
  /// The settings of a new drawing; empties both lists.
  void ResetToNewDrawing();
  /// Deletes every entity and every block definition.
  void DeleteAllEntities();

  // --- the file (DocSerialize.cpp) ------------------------------------------
  /// Reads or writes the whole drawing: signature, header, entity list,
  /// block-definition list and, when the image-section flag is set and the
  /// version is at least 700, the image section.  Reading fails with a
  /// CArchiveException (or the document's own error) and leaves what was
  /// read so far; callers that must not lose a drawing read into a fresh
  /// document first.
  void Serialize(CArchive& ar);

  // --- document operations by topic ------------------------------------------
  // Each block below is filled in by the topic's own file.
};
