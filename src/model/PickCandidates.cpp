#include "model/PickCandidates.h"

void CPickCandidates::Clear() {
  // Swapping with empty arrays releases the storage, not only the records.
  std::vector<CGeoPoint>().swap(pointEntityPoints);
  std::vector<CGeoPoint>().swap(points);
  std::vector<CGeoLine>().swap(segments);
  std::vector<CGeoCircle>().swap(arcs);
}
