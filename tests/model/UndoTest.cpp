// Whole-document undo and redo: levels, redo cleared by a new edit, byte
// identity of restored states, and the commit path of the application
// document.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeDocumentHost.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "model/CUndo.h"
#include "platform/Archive.h"
#include "support/TestSupport.h"

namespace {

// Serializes into a fresh archive, so two results can be compared as whole documents: equal
// strings mean that everything the file format stores is equal.
std::string Bytes(CJwwDoc& doc) {
  CArchive ar;
  doc.Serialize(ar);
  return ar.TakeData();
}

/// Edit n: one line whose start x is n.
void Edit(CTORMELINDoc& doc, int n) { doc.AddEntity(std::make_unique<CDataSen>(n, 0, n + 1, 1), 0, 0, 0); }

// Gives -1 for an empty document, a start that Edit is not used with here. The cast is unchecked,
// so the last entity must be a CDataSen.
double LastStartX(const CJwwDoc& doc) {
  return doc.entities.empty() ? -1 : static_cast<const CDataSen&>(*doc.entities.back()).startX;
}

TEST(Undo, ANewDocumentHasNothingToUndo) {
  CTORMELINDoc doc;
  // The count includes the snapshot of the current state, so 1 means that there is no earlier
  // state to go back to.
  EXPECT_EQ(doc.History().UndoCount(), 1u);
  EXPECT_FALSE(doc.History().CanUndo());
  EXPECT_FALSE(doc.Undo());
  EXPECT_FALSE(doc.Redo());
  EXPECT_FALSE(doc.IsModified());
}

// The empty start and 35 edits make 36 states. The newest 31 are kept, those after edits 5 to 35,
// so 30 undos end at five lines and the start x of 5.
TEST(Undo, ThirtyFiveEditsKeepThirtyOneSnapshots) {
  CTORMELINDoc doc;
  for (int n = 1; n <= 35; ++n) Edit(doc, n);
  EXPECT_EQ(doc.History().UndoCount(), 31u);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(doc.Undo()) << i;
  EXPECT_EQ(doc.entities.size(), 5u) << "back at the state after the fifth edit";
  EXPECT_EQ(LastStartX(doc), 5);
  EXPECT_FALSE(doc.Undo()) << "a 31st undo does nothing";
  EXPECT_EQ(doc.History().RedoCount(), 30u);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(doc.Redo()) << i;
  EXPECT_EQ(doc.History().UndoCount(), 31u);
  EXPECT_EQ(doc.History().RedoCount(), 0u);
  EXPECT_EQ(LastStartX(doc), 35);
}

TEST(Undo, UndoThenRedoRestoresIdenticalBytesWithNothingSelected) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.Memo = "メモ";
  doc.SetWriteLayer(2, 3);
  Edit(doc, 1);
  // Set directly on the entity after the snapshot of the first edit was taken; the undo below must
  // bring that line back unselected.
  doc.entities.back()->selected = 1;
  Edit(doc, 2);
  const std::string before = Bytes(doc);
  EXPECT_EQ(doc.History().CurrentSnapshot(), before) << "the newest snapshot is the current state";

  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.entities.size(), 1u);
  EXPECT_EQ(doc.entities[0]->selected, 0);
  EXPECT_NE(Bytes(doc), before);
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(Bytes(doc), before);
  EXPECT_EQ(doc.entities.size(), 2u);
  EXPECT_EQ(doc.Memo, "メモ");
  EXPECT_EQ(host.updates.back(), ViewUpdate::Render);
}

TEST(Undo, RealDrawingComesBackByteIdentical) {
  TAKEOFF_REQUIRE_FIXTURES();
  for (const char* name : {"two-blocks-v700-utf16.jww", "template-v700-cp932.jww"}) {
    SCOPED_TRACE(name);
    CTORMELINDoc doc;
    std::string error;
    ASSERT_EQ(doc.ReadJwwFile((testsupport::FixtureDir() / name).string(), &error), 1) << error;
    // Makes the drawing just read the base of the history, so that the single undo below has to
    // return to exactly these bytes.
    doc.ResetHistory();
    const std::string opened = Bytes(doc);
    {
      CTORMELINDoc::EditScope edit(doc);
      doc.TransformAll(0, 0, 10, 10, 2, 2, 0.5);
      doc.MoveGroup(0, 7);
      // Both operations belong to the one scope, so one undo has to take back the transformation
      // and the group move together.
      edit.MarkChanged();
    }
    const std::string edited = Bytes(doc);
    ASSERT_NE(edited, opened);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Bytes(doc), opened);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(Bytes(doc), edited);
  }
}

TEST(Undo, ANewEditClearsRedo) {
  CTORMELINDoc doc;
  for (int n = 1; n <= 3; ++n) Edit(doc, n);
  doc.Undo();
  doc.Undo();
  // Four snapshots less two undos leave two on each side. The new edit then adds one to the undo
  // side, giving 3, and drops both redo states.
  EXPECT_EQ(doc.History().RedoCount(), 2u);
  Edit(doc, 9);
  EXPECT_EQ(doc.History().RedoCount(), 0u);
  EXPECT_EQ(doc.History().UndoCount(), 3u);
  EXPECT_EQ(LastStartX(doc), 9);
}

TEST(Undo, ImagesStayOutOfSnapshotsAndTheFolderSurvives) {
  CTORMELINDoc doc;
  doc.imageFolder = "/somewhere/TORM20240101000000";
  doc.imageSectionFlag = 1;
  Edit(doc, 1);
  EXPECT_EQ(doc.imageSectionFlag, 1) << "the flag waits for the file writer";
  doc.Undo();
  // The undo goes back to the snapshot of the new document, taken before the folder was set. The
  // folder must therefore be left alone by a restore, not read from the snapshot.
  EXPECT_EQ(doc.imageFolder, "/somewhere/TORM20240101000000");
}

TEST(Undo, EditScopeGivesOneLevelAndWriteGroupCommits) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  {
    CTORMELINDoc::EditScope edit(doc);
    for (int n = 0; n < 5; ++n) Edit(doc, n);
    {
      // Closing a nested scope commits nothing by itself; the outer one gathers all six edits into
      // one level and one view update.
      CTORMELINDoc::EditScope inner(doc);
      Edit(doc, 5);
    }
    EXPECT_EQ(doc.History().UndoCount(), 1u) << "nothing committed while the scope is open";
  }
  EXPECT_EQ(doc.History().UndoCount(), 2u);
  EXPECT_EQ(host.updates.size(), 1u);

  { CTORMELINDoc::EditScope nothing(doc); }
  EXPECT_EQ(doc.History().UndoCount(), 2u) << "a scope without a change takes no snapshot";

  {
    CTORMELINDoc::EditScope edit(doc, ViewUpdate::FitPaper);
    doc.entities.clear();
    // The entity list is changed directly here, which the scope cannot notice, so it has to be
    // told or it would take no snapshot.
    edit.MarkChanged();
  }
  EXPECT_EQ(doc.History().UndoCount(), 3u);
  EXPECT_EQ(host.updates.back(), ViewUpdate::FitPaper);

  {
    CTORMELINDoc::EditScope edit(doc);
    doc.GroupState[6] = 0;
    doc.LayerState[6][2] = 1;
    edit.MarkChanged();
  }
  // Cleared so that the modified flag found set below can only come from SetWriteGroup. The scope
  // above made the fourth snapshot and SetWriteGroup makes the fifth.
  doc.SetModifiedFlag(false);
  doc.SetWriteGroup(6);
  EXPECT_EQ(doc.GroupState[6], 3u);
  // The former write group steps down from 3 to 2 when another group takes over.
  EXPECT_EQ(doc.GroupState[0], 2u);
  EXPECT_EQ(doc.LayerState[6][2], 1u) << "layers untouched";
  EXPECT_EQ(doc.History().UndoCount(), 5u);
  EXPECT_TRUE(doc.IsModified());
  doc.Undo();
  EXPECT_EQ(doc.GroupState[6], 0u);
}

TEST(Undo, ResetHistoryStartsFromTheCurrentState) {
  CTORMELINDoc doc;
  Edit(doc, 1);
  Edit(doc, 2);
  // Leaves one state to redo, so the reset is seen to clear both directions while the one
  // remaining line stays in the document.
  doc.Undo();
  doc.ResetHistory();
  EXPECT_EQ(doc.History().UndoCount(), 1u);
  EXPECT_EQ(doc.History().RedoCount(), 0u);
  EXPECT_FALSE(doc.Undo());
  EXPECT_EQ(doc.entities.size(), 1u);
}

}  // namespace
