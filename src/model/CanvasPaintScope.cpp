#include "model/CanvasPaintScope.h"

#include <utility>
#include <vector>

namespace {

using Binding = std::pair<const TDPrnCanvas2d*, QPainter*>;

/// Open bindings of this thread, innermost last.
std::vector<Binding>& Bindings() {
  thread_local std::vector<Binding> bindings;
  return bindings;
}

}  // namespace

CanvasPaintScope::CanvasPaintScope(TDPrnCanvas2d& canvas, QPainter& painter) : canvas_(&canvas) {
  Bindings().emplace_back(&canvas, &painter);
}

CanvasPaintScope::~CanvasPaintScope() {
  // Scopes end in the reverse order of their start, so the binding of this
  // scope is the innermost one for its canvas.
  std::vector<Binding>& bindings = Bindings();
  for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
    if (it->first == canvas_) {
      bindings.erase(std::next(it).base());
      return;
    }
  }
}

QPainter* CanvasPaintScope::PainterOf(const TDPrnCanvas2d& canvas) {
  const std::vector<Binding>& bindings = Bindings();
  for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
    if (it->first == &canvas) return it->second;
  return nullptr;
}
