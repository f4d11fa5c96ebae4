// The track place and remove commands, the station table kept in step with
// the station pieces, and the load-time repairs of the track.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

// The reasons the track commands give for a refusal (text ids).
constexpr uint16_t kTrackErrorTooLow = 877;
constexpr uint16_t kTrackErrorTooHigh = 878;
constexpr uint16_t kTrackErrorAboveAndBelowGround = 895;
constexpr uint16_t kTrackErrorWrongHeight = 954;
constexpr uint16_t kTrackErrorTooManyStations = 998;
constexpr uint16_t kTrackErrorStationTooLong = 1026;
constexpr uint16_t kTrackErrorInWater = 1031;
constexpr uint16_t kTrackErrorOnlyOnWater = 1032;
constexpr uint16_t kTrackErrorUnderground = 1033;
constexpr uint16_t kTrackErrorTooHighForSupports = 1363;
constexpr uint16_t kTrackErrorNoChainLift = 1462;
constexpr uint16_t kTrackErrorOnePhotoSection = 1773;
constexpr uint16_t kTrackErrorOneCableLift = 1774;
constexpr uint16_t kTrackErrorPaused = 2214;
constexpr uint16_t kTrackErrorCannotRemove = 3093;
constexpr uint16_t kTrackErrorStationsFixed = 3094;
// Our own: the ride type's painters draw nothing for the piece (a damaged
// park or design asks for it; construction never offers one).
constexpr uint16_t kTrackErrorPieceNotDrawn = 3491;

// 3: place one track piece. a z (units), b direction 0-3, c ride, d track
// type; *extra1 bits 16-23 speed setting, 24-27 colour scheme, 28-31
// rotation setting; *extra2 bit 16 chain lift, bit 17 inverted.
void GameCommandPlaceTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c, int32_t d,
                           int32_t* cost, int32_t* extra1, int32_t* extra2);
// 4: remove one. a z, b direction, c track type, d sequence | ride << 16;
// the cost is a refund (negative) or 0.
void GameCommandRemoveTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c, int32_t d,
                            int32_t* cost, int32_t* extra1, int32_t* extra2);

// The station table: a station piece placed or removed at tile (x, y) with
// that base height; apply 0 only checks. False with error 998 or 1026.
bool TrackStationRegister(int32_t x, int32_t y, int baseHeight, int direction, bool apply, int ride);
bool TrackStationUnregister(int32_t x, int32_t y, int baseHeight, int direction, bool apply, int ride);
// The place command's clearance check of one tile from base to top (element
// heights): small scenery in the way is cleared away at its removal price x
// sceneryPriceFactor (in an apply pass that is neither quiet nor a ghost).
bool TrackCheckClearanceClearingScenery(int32_t x, int32_t y, int base, int top, uint8_t quarters,
                                        GameCommandFlags flags, int sceneryPriceFactor, int64_t* sceneryCost);
// Writes each station's index into byte 5 of its station pieces.
void TrackRenumberStations(int ride);

// While set, the place command builds a design's preview: the water and
// height rules are not applied.
extern bool g_bTrackBuildingDesignPreview;
// Set by the place command when a block of the piece does not sit on the
// ground (construction then shows the slope and height views).
extern bool g_bTrackPlacedOffGround;
// Set by the place command when a block of the piece lies wholly below the
// land (construction then switches the underground view on). A block with no
// height of its own (a flat ride's, a stall's) sits on the land: a clearance
// check of no height on the surface reads as below it, which must not turn
// the land of the view dark while such a ride's entrance is placed.
extern bool g_bTrackPlacedUnderground;

// Load-time repairs of the track: pieces saved in the earlier shapes of some
// pieces laid in their present ones (where those are free), doubled pieces and
// incomplete pieces, then the special-piece counts of every ride.
void TrackRepairAfterLoad();
void RideRecountSpecialPieces();
