#pragma once
/// The pick view of a canvas: what the point searches read of the view's
/// `TDPrnCanvas2d`, taken once per search.  Header only, so that the model
/// library itself does not depend on the canvas; callers link it.

#include <cstddef>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/PickView.h"

inline PickView PickViewOf(const TDPrnCanvas2d& canvas) {
  PickView view;
  view.scaleX = canvas.ScaleX();
  view.scaleY = canvas.ScaleY();
  view.windowLeft = canvas.WindowLeft();
  view.windowTop = canvas.WindowTop();
  view.windowRight = canvas.WindowRight();
  view.windowBottom = canvas.WindowBottom();
  // The window's top left corner maps onto the device origin of the mapping.
  double left = view.windowLeft, top = view.windowTop;
  canvas.WorldToDevice(left, top);
  view.deviceLeft = left;
  view.deviceTop = top;
  view.gridShown = canvas.gridShown;
  view.gridOriginX = canvas.gridOriginX;
  view.gridOriginY = canvas.gridOriginY;
  view.gridPitchX = canvas.gridPitchX;
  view.gridPitchY = canvas.gridPitchY;
  view.gridSubdivision = canvas.gridSubdivision;
  for (std::size_t i = 0; i < view.reservedRect.size(); ++i) view.reservedRect[i] = canvas.reservedRects[i];
  return view;
}
