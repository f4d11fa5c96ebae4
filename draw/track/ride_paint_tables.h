// The piece tables of the ride types that have painters of their own; the
// track painter entry puts them into RideTypePaintTable.
#pragma once

#include "draw/track/track_paint.h"

// Declares one constant table per painter, each defined once in a painter's own source file, so
// that the code that picks a painter by ride type can refer to them all without seeing how they
// are built. A const object at namespace scope has internal linkage unless an extern declaration
// comes first, so a defining file has to include this header or its table won't link.
extern const TrackPieceTable kRide0PaintTable;
extern const TrackPieceTable kRide1PaintTable;
extern const TrackPieceTable kRide2PaintTable;
extern const TrackPieceTable kRide3PaintTable;
extern const TrackPieceTable kRide4PaintTable;
extern const TrackPieceTable kRide5PaintTable;
extern const TrackPieceTable kRide6PaintTable;
extern const TrackPieceTable kRide7PaintTable;
extern const TrackPieceTable kRide8PaintTable;
// Covers track types 0 to 65. Its image ranges must reach the lift-chain pictures too: the falling
// quarter turn's last image is 25590 + 2 * 3 + 1 = 25597, and its chain offset of 16 gives 25613,
// the end of that range.
extern const TrackPieceTable kRide9PaintTable;
extern const TrackPieceTable kRide10PaintTable;
extern const TrackPieceTable kRide12PaintTable;
extern const TrackPieceTable kRide13PaintTable;
extern const TrackPieceTable kRide14PaintTable;
extern const TrackPieceTable kRide15PaintTable;
extern const TrackPieceTable kRide16PaintTable;
extern const TrackPieceTable kRide17PaintTable;
extern const TrackPieceTable kRide18PaintTable;
extern const TrackPieceTable kRide19PaintTable;
extern const TrackPieceTable kRide20PaintTable;
extern const TrackPieceTable kRide21PaintTable;
extern const TrackPieceTable kRide22PaintTable;
extern const TrackPieceTable kRide23PaintTable;
extern const TrackPieceTable kRide24PaintTable;
extern const TrackPieceTable kRide25PaintTable;
extern const TrackPieceTable kRide26PaintTable;
extern const TrackPieceTable kRide27PaintTable;
extern const TrackPieceTable kRide33PaintTable;
extern const TrackPieceTable kRide38PaintTable;
extern const TrackPieceTable kRide50PaintTable;
extern const TrackPieceTable kRide51PaintTable;
extern const TrackPieceTable kRide52PaintTable;
extern const TrackPieceTable kRide53PaintTable;
extern const TrackPieceTable kRide54PaintTable;
// Type 56 has no name of its own here, so a change to this table alters both types.
extern const TrackPieceTable kRide55PaintTable; // ride types 55 and 56
extern const TrackPieceTable kRide57PaintTable; // ride types 57 and 58
extern const TrackPieceTable kRide59PaintTable;
extern const TrackPieceTable kRide60PaintTable;
extern const TrackPieceTable kRide61PaintTable;
extern const TrackPieceTable kRide62PaintTable; // ride types 62 and 64
extern const TrackPieceTable kRide65PaintTable;
extern const TrackPieceTable kRide67PaintTable;
extern const TrackPieceTable kRide68PaintTable;
extern const TrackPieceTable kRide69PaintTable;
extern const TrackPieceTable kRide72PaintTable;
extern const TrackPieceTable kRide73PaintTable;
extern const TrackPieceTable kRide74PaintTable;
extern const TrackPieceTable kRide75PaintTable;
extern const TrackPieceTable kRide76PaintTable;
// The numbers start again from 39 here; the order has no effect, as each table is a separate
// object found by name.
extern const TrackPieceTable kRide39PaintTable;
extern const TrackPieceTable kRide40PaintTable;
extern const TrackPieceTable kRide41PaintTable;
extern const TrackPieceTable kRide42PaintTable;
extern const TrackPieceTable kRide43PaintTable;
extern const TrackPieceTable kRide44PaintTable;
extern const TrackPieceTable kRide46PaintTable;
extern const TrackPieceTable kRide47PaintTable;
extern const TrackPieceTable kRide49PaintTable;
extern const TrackPieceTable kRide70PaintTable;
extern const TrackPieceTable kRide71PaintTable;
extern const TrackPieceTable kRide77PaintTable;
extern const TrackPieceTable kRide78PaintTable;
extern const TrackPieceTable kRide79PaintTable;
extern const TrackPieceTable kRide81PaintTable;
extern const TrackPieceTable kRide86PaintTable;
extern const TrackPieceTable kRide87PaintTable;
extern const TrackPieceTable kRide88PaintTable;
extern const TrackPieceTable kRide90PaintTable;
// Track types 118 and 121 share one painter. Its image range holds just the base plates, 3427 and
// 3428, because the wall images are offsets from the ride object's own base.
extern const TrackPieceTable kStallPaintTable; // every shop, stall and facility
