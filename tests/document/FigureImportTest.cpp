// Placing figure files: numbering after the drawing's definitions, the
// file-named definition, placement on the base point, one undo level, and
// damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "DocumentTestSupport.h"
#include "document/DrawingLifecycle.h"
#include "document/FigureImport.h"
#include "model/CJwsDoc.h"
#include "model/CTORMELINDoc.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::RecordingSink;
using testsupport::TempDir;

namespace {

/// A figure with two definitions ("a", and "b" holding an insertion of
/// "a"), an insertion of "b" at (5, 5) and a line from the origin.
fs::path WriteFigure(const TempDir& dir, const std::string& name) {
  // The numbers 0 and 1 are the same as those of the drawing's own definitions in Session, so each
  // placement has to renumber them, including the insertion of 0 inside "b".
  CJwsDoc figure;
  figure.blocks.push_back(MakeDefinition(0, "a", 1));
  figure.blocks.push_back(MakeDefinition(1, "b", 1, 0));
  figure.entities.push_back(MakeInsertion(1, 5, 5));
  figure.entities.push_back(MakeLine(0, 0, 1, 1));
  const fs::path path = dir / (name + ".jws");
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns one.
  EXPECT_EQ(figure.WriteJwsFile(path.string()), 1);
  return path;
}

struct Session : DocumentSession {
  /// A drawing with definitions 0, 1 and 2 as its base state.
  Session() {
    for (std::uint32_t n = 0; n < 3; ++n) doc.blocks.push_back(MakeDefinition(n, "own" + std::to_string(n), 1));
    // The reset makes the three definitions the starting state: undo cannot remove them, and
    // CanUndo() is false until something is placed.
    doc.ResetHistory();
  }
};

TEST(FigureImport, FigureDefinitionsFollowTheDrawingsAndTheFigureLandsOnTheBasePoint) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  // The definition named after the file takes its colour from this pen and its layers from the
  // write layer set next, which is checked below.
  s.frame.pen.penColour = 6;
  s.doc.SetWriteLayer(2, 4);
  // The two offsets are subtracted from the figure's coordinates, so -100 and -50 move it to (100,
  // 50): the insertion at (5, 5) lands on (105, 55).
  ASSERT_EQ(PlaceFigureFile(s.doc, WriteFigure(dir, "door").string(), -100, -50, 0), 1);

  ASSERT_EQ(s.doc.blocks.size(), 6u);
  // The drawing holds 0 to 2, so "a" moves from 0 to 3 and "b" from 1 to 4. The definition of the
  // whole figure comes last, as 5.
  EXPECT_EQ(DefinitionOf(s.doc.blocks, 3)->name, "a");
  EXPECT_EQ(DefinitionOf(s.doc.blocks, 4)->name, "b");
  const CDataList& whole = *DefinitionOf(s.doc.blocks, 5);
  EXPECT_EQ(whole.name, "door");
  EXPECT_EQ(whole.members.size(), 2u);
  EXPECT_EQ(whole.penColour, 6);
  EXPECT_EQ(whole.layerGroup, 2);
  EXPECT_EQ(whole.layer, 4);
  // The reference inside "b" moves with its target, from 0 to 3.
  EXPECT_EQ(static_cast<const CDataBlock&>(*DefinitionOf(s.doc.blocks, 4)->members.back()).blockNumber, 3u);

  ASSERT_EQ(s.doc.entities.size(), 2u) << "the figure's definitions stay out of the entity list";
  const auto& insertion = static_cast<const CDataBlock&>(*s.doc.entities[0]);
  EXPECT_EQ(insertion.blockNumber, 4u);
  EXPECT_DOUBLE_EQ(insertion.insertX, 105);
  EXPECT_DOUBLE_EQ(insertion.insertY, 55);
  EXPECT_DOUBLE_EQ(static_cast<const CDataSen&>(*s.doc.entities[1]).startX, 100);
  EXPECT_TRUE(sink.status.back().starts_with("図形 "));
}

TEST(FigureImport, TheCommandPlacesEveryChosenFigureInOneUndoLevel) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  s.doc.AddEntity(MakeLine(0, 0, 9, 9), 0, 0, 0);  // the change before the placement
  s.doc.editBaseX = 10;
  // This is one dialog answer with two paths. The queue is then empty, so the second call of the
  // command below counts as cancelled.
  s.prompts.openFiles.push_back({WriteFigure(dir, "one").string(), WriteFigure(dir, "two").string()});
  ASSERT_EQ(OnInsertFigureFiles(s.life), 2);
  EXPECT_EQ(s.prompts.requests.back().filter, FileFilter("jww図形ファイル (*.jws)", "*.jws"));
  EXPECT_TRUE(s.prompts.lastMultiple);
  EXPECT_EQ(s.life.folders.figureFolder, dir.path().string());
  EXPECT_EQ(s.frame.restarts, 1);
  // The earlier line comes first, then two entities per figure: 1 + 2 + 2. Index 3 is thus the
  // second figure's insertion, at 5 + 10 = 15.
  EXPECT_EQ(s.doc.entities.size(), 5u);
  EXPECT_DOUBLE_EQ(static_cast<const CDataBlock&>(*s.doc.entities[3]).insertX, 15) << "each on the same base point";
  EXPECT_TRUE(s.doc.IsModified());

  // A single undo has to take back both figures, entities and definitions alike, and stop at the
  // line added before them.
  ASSERT_TRUE(s.doc.Undo());
  EXPECT_EQ(s.doc.entities.size(), 1u) << "undo removes the placement only";
  EXPECT_EQ(s.doc.blocks.size(), 3u);

  OnInsertFigureFiles(s.life);  // cancelled
  EXPECT_EQ(s.frame.restarts, 2) << "the command starts again either way";
}

TEST(FigureImport, AFigureOfManyDefinitionsIsPlacedInLinearTime) {
  // Each definition inserted by its own entity, in reverse order: numbering
  // and measuring through lookups in the whole list would take minutes.
  constexpr std::uint32_t kCount = 100'000;
  TempDir dir;
  RecordingSink sink;
  Session s;
  CJwsDoc figure;
  for (std::uint32_t n = 0; n < kCount; ++n) {
    figure.blocks.push_back(MakeDefinition(n, std::to_string(n), 1));
    // Entity n inserts definition kCount - 1 - n at x = n, so definition n is found at entity
    // kCount - 1 - n in the checks below.
    figure.entities.push_back(MakeInsertion(kCount - 1 - n, n, 0));
  }
  const fs::path path = dir / "many.jws";
  ASSERT_EQ(figure.WriteJwsFile(path.string()), 1);
  ASSERT_EQ(PlaceFigureFile(s.doc, path.string(), 0, 0, 0), 1);

  // The sum is the drawing's 3, the figure's 100,000 and the one named after the file.
  ASSERT_EQ(s.doc.blocks.size(), 3 + kCount + 1);
  ASSERT_EQ(s.doc.entities.size(), kCount);
  for (std::uint32_t n : {0u, 1u, kCount / 2, kCount - 1}) {
    const auto& insertion = static_cast<const CDataBlock&>(*s.doc.entities[kCount - 1 - n]);
    EXPECT_EQ(insertion.blockNumber, 3 + n);
    EXPECT_EQ(DefinitionOf(s.doc.blocks, insertion.blockNumber)->name, std::to_string(n));
  }
  EXPECT_DOUBLE_EQ(s.doc.blocks.back()->extent.width, kCount - 1 + 10);
}

TEST(FigureImport, AFigureThatCannotBeReadAddsNothing) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  const std::string good = testsupport::ReadFileBytes(WriteFigure(dir, "good"));
  // The start of this file is intact and its last 10 bytes are gone, so the fault shows late in
  // the reading. Nothing read until then may reach the drawing.
  testsupport::WriteFileBytes(dir / "cut.jws", good.substr(0, good.size() - 10));
  // Just the first 8 bytes are replaced, so the file has to be refused by its heading although the
  // rest is good.
  testsupport::WriteFileBytes(dir / "drawing.jws", "JwwData." + good.substr(8));
  for (const char* name : {"cut.jws", "drawing.jws", "missing.jws"}) {
    SCOPED_TRACE(name);
    sink.messages.clear();
    EXPECT_EQ(PlaceFigureFile(s.doc, (dir / name).string(), 0, 0, 0), 0);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(s.doc.blocks.size(), 3u);
    EXPECT_TRUE(s.doc.entities.empty());
    // A refused file must not leave an empty undo level behind either.
    EXPECT_FALSE(s.doc.History().CanUndo());
  }
}

}  // namespace
