#pragma once
/// Outlines whose sides only touch themselves, as estimators click rooms
/// on a floor plan (1/50): the triangulation, the polygon fill and 多角形
/// each split them into their whole area.

#include <vector>

#include "geometry/GeoRecords.h"

namespace touching_outlines {

/// A room less a column, reached through a cut from the room's top side.
inline const std::vector<GeoPoint2> kRoomLessAColumn = {{10.1, 20.2}, {90.1, 20.2}, {90.1, 100.2}, {50.1, 100.2},
                                                        {50.1, 70.2}, {60.1, 70.2}, {60.1, 50.2},  {40.1, 50.2},
                                                        {40.1, 70.2}, {50.1, 70.2}, {50.1, 100.2}, {10.1, 100.2}};

/// 100 × 100 less 20 × 20, the cut passing (10,10) on the way in and
/// (30,30) on the way out.
inline const std::vector<GeoPoint2> kRoomLessAColumnThroughACutPassingOtherPoints = {
    {100, 0}, {100, 100}, {0, 100}, {0, 0},   {10, 10}, {40, 40},
    {40, 60}, {60, 60},   {60, 40}, {40, 40}, {30, 30}, {0, 0}};

/// Two 40 × 40 rooms meeting at a corner.
inline const std::vector<GeoPoint2> kTwoRoomsMeetingAtACorner = {
    {10.1, 20.2}, {50.1, 20.2}, {50.1, 60.2}, {90.1, 60.2}, {90.1, 100.2}, {50.1, 100.2}, {50.1, 60.2}, {10.1, 60.2}};

/// Two rooms meeting at an acute corner (0.9 + 0.9125 m² at 1/50).
inline const std::vector<GeoPoint2> kTwoRoomsMeetingAtAnAcuteCorner = {{30, 70}, {10, 58}, {50, 50}, {90, 52},
                                                                       {85, 70}, {50, 50}, {40, 64}};

/// Six rooms at 1/50 (12.3836328125 m², 4953.453125 mm² on paper), each
/// meeting the next at a corner; two of them meet their neighbours at the
/// ends of a diagonal, and a triangle from (0,44) over (19.75,10) to
/// (61.125,-36.5) would span both diagonals outside the rooms.
inline const std::vector<GeoPoint2> kSixRoomsInAChain = {
    {0, 10},          {19.75, 10},        {19.75, -36.5}, {61.125, -36.5},  {61.125, -46},  {85.75, -46},
    {85.75, -63.125}, {100.125, -63.125}, {100.125, -46}, {85.75, -46},     {85.75, -36.5}, {61.125, -36.5},
    {61.125, 10},     {19.75, 10},        {19.75, 44},    {0, 44},          {0, 62.75},     {24, 62.75},
    {24, 104.375},    {0, 104.375},       {0, 62.75},     {-46.875, 62.75}, {-46.875, 44},  {0, 44}};

}  // namespace touching_outlines
