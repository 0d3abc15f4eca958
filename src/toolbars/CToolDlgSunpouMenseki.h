#pragma once
/// The area page: the equipment name (area units only), spec and the "×"
/// value (a height or thickness) of the next area text.

#include "toolbars/CToolDlgKosuu2.h"

class CToolDlgSunpouMenseki : public CToolDlgKosuu2 {
 public:
  explicit CToolDlgSunpouMenseki(ToolHost& host);
};
