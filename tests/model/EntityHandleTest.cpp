// A handle finds its entity again by the entity's own number, never by an
// address: an entity made where a deleted one lay, or rebuilt by an undo or
// a redo, is another entity.
#include "model/EntityHandle.h"

#include <gtest/gtest.h>

#include <memory>

#include "FakeDocumentHost.h"
#include "model/CDataEnko.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"

namespace {

TEST(EntityHandle, FindsItsEntityWhereverTheListMovesIt) {
  CTORMELINDoc doc;
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
  doc.entities.push_back(std::make_unique<CDataSen>(0, 1, 1, 1));
  EntityHandle handle;
  ASSERT_TRUE(handle.Hold(doc, *doc.entities[1]));
  CData* held = doc.entities[1].get();

  doc.entities.erase(doc.entities.begin());
  EXPECT_EQ(handle.Find(&doc), held);
  EXPECT_EQ(handle.Find<CDataEnko>(&doc), nullptr) << "not an arc";
  EXPECT_TRUE(handle.Holds());

  CDataSen outside(0, 0, 1, 1);
  EntityHandle none;
  EXPECT_FALSE(none.Hold(doc, outside));
  EXPECT_EQ(none.Find(&doc), nullptr);
}

TEST(EntityHandle, AnEntityMadeInTheSlotOfTheHeldOneIsNotFound) {
  CTORMELINDoc doc;
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
  EntityHandle handle;
  ASSERT_TRUE(handle.Hold(doc, *doc.entities[0]));
  const CData* old = doc.entities[0].get();
  // A copy made before the old one goes: same values, its own number.
  auto copy = doc.entities[0]->Clone();
  EXPECT_NE(copy->Serial(), old->Serial());
  doc.entities.clear();
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
  doc.entities.push_back(std::move(copy));
  EXPECT_EQ(handle.Find(&doc), nullptr);
  EXPECT_FALSE(handle.Holds());
}

// Entities are numbered only when first held: a copy of a held entity,
// made without asking its number, still is not it; an entity assigned new
// values (by operator= or Assign) keeps its own.
TEST(EntityHandle, AnAssignedEntityIsStillFoundAndACopyIsNot) {
  CTORMELINDoc doc;
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
  EntityHandle handle;
  ASSERT_TRUE(handle.Hold(doc, *doc.entities[0]));
  auto& held = static_cast<CDataSen&>(*doc.entities[0]);
  held = CDataSen(2, 2, 3, 3);
  held.Assign(CDataSen(4, 4, 5, 5));
  EXPECT_EQ(handle.Find(&doc), &held);

  doc.entities.push_back(std::make_unique<CDataSen>(held));
  doc.entities.push_back(held.Clone());
  doc.entities.erase(doc.entities.begin());
  EXPECT_EQ(handle.Find(&doc), nullptr);
}

TEST(EntityHandle, UndoAndRedoLeaveNothingToFind) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 1, 0), 0, 0, 0);
  doc.AddEntity(std::make_unique<CDataSen>(0, 1, 1, 1), 0, 0, 0);
  for (const bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    EntityHandle handle;
    ASSERT_TRUE(handle.Hold(doc, *doc.entities[0]));
    ASSERT_TRUE(redo ? doc.Redo() : doc.Undo());
    ASSERT_FALSE(doc.entities.empty());
    EXPECT_EQ(handle.Find(&doc), nullptr);
  }
}

}  // namespace
