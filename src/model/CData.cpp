#include "model/CData.h"

CData::CData(const CData& other)
    : extent(other.extent),
      selected(other.selected),
      curveNumber(other.curveNumber),
      penStyle(other.penStyle),
      penColour(other.penColour),
      penWidth(other.penWidth),
      layer(other.layer),
      layerGroup(other.layerGroup),
      flags(other.flags) {}

CData& CData::operator=(const CData& other) {
  if (this != &other) CData::CopyAttributes(other);
  return *this;
}

void CData::CopyAttributes(const CData& other) {
  curveNumber = other.curveNumber;
  penStyle = other.penStyle;
  penColour = other.penColour;
  penWidth = other.penWidth;
  layer = other.layer;
  layerGroup = other.layerGroup;
  flags = other.flags;
  selected = other.selected;
}

void CData::AssignBase(const CData& other) {
  CopyAttributes(other);
  extent = other.extent;
  selected = other.selected;
}

void CData::Assign(const CData& other) { CopyAttributes(other); }

void CData::RenumberBlocks(const std::vector<BlockRenumbering>& /*table*/, const BlockList& /*blocks*/) {}
