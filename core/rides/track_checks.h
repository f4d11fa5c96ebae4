// What a ride's track must pass before the ride opens, the removal of all of
// a ride's track and its length.
#pragma once

#include <cstdint>

struct MapElement;

// Removes every track element of the ride (commands 4 and 38, applied, with
// the pause lifted meanwhile); returns the sum of the refunds.
int32_t RideRemoveAllTrack(int ride);

// Walks forwards from the piece: true when it comes round to the first piece
// with every joint's slope and bank matching; false at the first break or
// mismatch, with (x, y, element) left at the last piece reached.
bool TrackCircuitCheckContinuity(int32_t* x, int32_t* y, MapElement** element);
// Block brakes (track type 216) may not follow a station front (3234),
// another block brake (3235) or a chain lift (3236); a broken circuit fails
// with 3234.
bool TrackCheckSpecialPieceSpacing(int32_t x, int32_t y, MapElement* element);
bool TrackCheckNoInversion(int32_t x, int32_t y, MapElement* element);
bool TrackCheckNoBanking(int32_t x, int32_t y, MapElement* element);
// False when the track holds a station of exactly one piece.
bool TrackCheckStationLengths(int32_t x, int32_t y, MapElement* element);
// Both ends of an open track must be stations; they become the ride's
// shuttle ends.
bool TrackFindShuttleEnds(int32_t x, int32_t y, MapElement* element);

// The block pieces (TrackIsBlockPiece) of the ride's circuit, walked from its
// first station; 0 when the track from there does not come round to it, -1
// when the station is not on the map.
int RideCountLapBlockPieces(int ride);

// The longer of the two laps (forwards and backwards) from the first
// station, in map units; 0 without a station.
int32_t RideGetTrackLength(int ride);
