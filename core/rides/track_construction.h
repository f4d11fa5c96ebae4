// Track construction: building one ride's track piece by piece from the ride
// construction screen, with a ghost of the next piece, the choice of that
// piece from the player's curve, slope and bank, the status record the screen
// reads, and the placing of the ride's entrances and exits.
//
// Index: the construction state; the status record; facade operations
// (track_construction.cpp); piece selection (track_selection.cpp); the status
// refresh (construction_status.cpp); entrances and exits
// (construction_entrances.cpp).
#pragma once

#include <cstdint>

#include "core/base/core_util.h"
#include "core/rides/ride_record.h"

struct MapElement;

// The title of a refused track piece, maze cell or ride entrance.
constexpr uint16_t kTextTrackBuildTitle = 927;

// ---- The construction state ---------------------------------------------------------------

enum TrackConstructionStateId : uint8_t {
    kConstructionIdle = 0,        // nothing selected, no joint
    kConstructionForwards = 1,    // building forwards from a joint
    kConstructionBackwards = 2,   // building backwards from a joint
    kConstructionSelected = 3,    // a piece is selected
    kConstructionFirstPiece = 4,  // placing the ride's first piece
    kConstructionEntrance = 5,    // placing an entrance or exit
    kConstructionMazeBuild = 6,
    kConstructionMazeMove = 7,
    kConstructionMazeClear = 8,
};

constexpr uint16_t kCurveStraight = 0;
constexpr uint16_t kCurveSpecial = 256; // 256 + t: special piece of track type t
constexpr uint16_t kCurveNone = 0xFFFF;
constexpr int kStationSuggestedLength = 3; // station pieces after which construction suggests straight track

// Blink flags.
constexpr uint8_t kBlinkPhase = 0x01;
constexpr uint8_t kBlinkPieceGhost = 0x02;
constexpr uint8_t kBlinkEntranceGhost = 0x04;

// Modifier flags.
constexpr uint8_t kModifierAlternative = 0x01;
constexpr uint8_t kModifierInverted = 0x02;

struct TrackConstructionParams {
    uint16_t curveChoice;  // kCurve...; 1-8 the turns
    uint8_t jointSlope;    // 0, 2, 4, 6, 8, 10, 18
    uint8_t chosenSlope;
    uint8_t jointBank;     // 0 none, 2 left, 4 right, 15 upside down
    uint8_t chosenBank;
    uint8_t chainLift;     // bit 0
    uint8_t modifiers;     // kModifier... bits
    uint8_t speedA;        // speed setting of track type 99: even, 2-30
    uint8_t speedB;        // speed setting of track type 100
    uint8_t rotation;      // rotation setting 0-15
    uint8_t speedMode;     // 0 none, 1 piece 99, 2 piece 100
};

struct TrackConstructionState {
    uint8_t ride;          // 255 none
    bool active;
    uint8_t state;         // TrackConstructionStateId
    uint8_t previousState;
    int32_t x;             // map units, see the states
    int32_t y;
    int32_t z;
    uint8_t direction;     // 0-7
    uint8_t selectedTrackType;
    uint8_t blinkFlags;    // kBlink... bits
    int8_t blinkCountdown; // 5 down to -1
    TrackConstructionParams params;
    // The computed piece (TrackConstructionChoosePiece).
    int32_t pieceX;
    int32_t pieceY;
    uint8_t pieceDirection;
    uint32_t pieceWord;    // ride | track type << 8 | chain lift << 16 | inverted << 17
    uint32_t pieceZWord;   // z | speed setting << 16 | rotation setting << 28
    // The piece ghost's joint, to remove it again.
    int32_t ghostX;
    int32_t ghostY;
    int32_t ghostZ;
    uint8_t ghostDirection;
    // The entrance or exit ghost.
    int32_t entranceGhostX;
    int32_t entranceGhostY;
    int32_t entranceGhostZ;
    uint8_t entranceGhostDirection;
    uint8_t entranceGhostStation;
    // Entrance placement.
    uint8_t entranceStation;
    uint8_t entranceIsExit;  // 0 entrance, 1 exit
    int32_t spotX;           // the spot found
    int32_t spotY;
    int32_t spotHeight;      // element height
    uint8_t spotDirection;   // 255 none
    int32_t touchX;          // the touched point
    int32_t touchY;
    // The first-piece request.
    int32_t requestX;
    int32_t requestY;
    int32_t requestZ;
    int32_t previousRequestX;
    int32_t previousRequestY;
    int32_t previousRequestZ;
    int32_t groundHeight;
    int64_t ghostPrice;      // g_iMoneyFail when none
    int64_t placedPrice;
    uint8_t removeMode;      // 1 after forward building, 2 after backward, 3 a selected piece
    int32_t previewViewport; // -1 none
    uint32_t features[2];    // the ride's feature words (TrackConstructionLoadFeatures)
    bool notGroundLevel;     // the last piece placed did not sit on the ground
};

extern TrackConstructionState g_TrackConstruction;

// ---- The status record --------------------------------------------------------------------

constexpr int32_t kConstructionStatusReady = 10;
constexpr int32_t kConstructionStatusBuilt = 11;
constexpr int32_t kConstructionStatusFailed = -17;
constexpr int32_t kConstructionStatusCannotBegin = -18;
constexpr int32_t kConstructionStatusInvalid = -19;
constexpr int32_t kConstructionMessageText = -16382;
constexpr int32_t kConstructionMessageEmpty = -16383;

constexpr int kConstructionControlCount = 62;
// Controls are numbered as the actions.
enum TrackConstructionControl : int {
    kControlRotateLeft = 0, kControlRotateRight = 1, kControlRaise = 2, kControlLower = 3,
    kControlEntrance = 5, kControlExit = 6, kControlBuild = 7, kControlRemove = 8, kControlNext = 9,
    kControlPrevious = 10, kControlStraight = 11,
    kControlUpGentle = 20, kControlUpSteep = 21, kControlUpVertical = 22, kControlFlat = 23,
    kControlDownGentle = 24, kControlDownSteep = 25, kControlDownVertical = 26, kControlChainLift = 27,
    kControlBankLeft = 28, kControlBankNone = 29, kControlBankRight = 30,
    kControlAlternativeOff = 31, kControlAlternativeOn = 32, kControlRotationUp = 33, kControlRotationDown = 34,
    kControlStopBlink = 35, kControlMazeBuild = 36, kControlMazeClear = 37, kControlMazeMove = 38,
    kControlSpecialList = 43,
};

struct ConstructionStatus {
    int32_t statusCode;
    uint8_t ride;
    uint8_t spare[3];
    int32_t messageCode;
    char message[512];
    int64_t ghostPrice;
    int64_t lastCost;
    int32_t costX;
    int32_t costY;
    int32_t costZ;
    uint8_t constructionKind;
    uint8_t complete;
    uint8_t firstPieceMode;
    uint8_t entranceMode;
    uint8_t exitMode;
    uint8_t noPiece;
    uint8_t alternativeControls;
    uint8_t speedMode1;
    uint8_t speedMode2;
    uint8_t speedHalved;
    uint8_t helixAvailable;
    uint8_t steepAndVertical;
    int32_t speedReadout;
    int32_t rotationReadout;
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t shown[kConstructionControlCount];
    uint8_t enabled[kConstructionControlCount];
    uint8_t selected[kConstructionControlCount];
    ListModel specialPieces;
    char rideName[64];
    int32_t previewViewport;
    int64_t costAbove;
    int32_t heightAbove;
    int64_t costBelow;
    int32_t heightBelow;
};

// ---- Facade operations (track_construction.cpp) ---------------------------------------------

void TrackConstructionOpenPreview(ConstructionStatus* status);
void TrackConstructionStartNewRide(int ride, ConstructionStatus* status);
void TrackConstructionBegin(int ride, ConstructionStatus* status);
// The touched element (null: nothing) on tile (x, y), map units.
void TrackConstructionTouch(int32_t x, int32_t y, MapElement* element, ConstructionStatus* status);
void TrackConstructionPlaceFirstPiece(int32_t x, int32_t y, int32_t z);
void TrackConstructionAction(int action);
void TrackConstructionSelectSpecial(int index);
void TrackConstructionEnd();
int TrackConstructionPickRide(const MapElement* element); // 255 none
int TrackConstructionGetRide();                        // 255 when inactive
// The ride under construction as a thing reference (ride << 8 | kind 7) in
// *out; returns out, or null when construction is inactive or the ride has no
// track origin yet.
uint32_t* TrackConstructionGetRideRef(uint32_t* out);
void ViewSetToolFlags(int mode);                       // 0-5
void TrackConstructionDrawPreview();                   // every simulation tick, also when paused
ConstructionStatus* TrackConstructionStatusRecord();   // the record handed over; null before one was

// The option switch that keeps a touched ride entrance or exit from picking
// its ride for construction (only track picks a ride while it is on).
constexpr uint32_t kOptionSwitchNoEntrancePick = 1u << 0;

// ---- The game facade's construction calls ----------------------------------------------------

// One call per request of the construction screens: the operation, then the
// preview drawn (which runs the construction tick), as the facade makes them.
// The two values after the ride are handed on by the facade and unused here.
void TrackConstructionBeginNew(int ride, int32_t, int32_t, ConstructionStatus* status); // opens the preview too
void TrackConstructionControl(int control);                      // 0-42
void TrackConstructionPlaceAt(int32_t x, int32_t y, int32_t z);  // the entrance or exit touch, pause cleared
void TrackConstructionStep(int32_t x, int32_t y, int32_t z);     // the first-piece touch, pause cleared
void TrackConstructionTouchAt(int32_t x, int32_t y, MapElement* element, ConstructionStatus* status);
void TrackConstructionSelectSpecialPiece(int index);

// ---- Steps the other construction files share ---------------------------------------------------

// The place, remove, maze and entrance commands keep the ride record in step
// with what they change (stations, entrances, track origin, tile count, test
// results). A ghost is only a preview: each ghost command of construction
// runs while a keeper holds a copy of the ride record, which it puts back,
// so placing and taking away a ghost leave the record as it was.
class RideRecordKeeper {
public:
    explicit RideRecordKeeper(int ride);
    ~RideRecordKeeper();
    RideRecordKeeper(const RideRecordKeeper&) = delete;
    RideRecordKeeper& operator=(const RideRecordKeeper&) = delete;

private:
    RideRecord* m_pRide;
    RideRecord m_kept{};
};

void TrackConstructionTick();
void TrackConstructionRemoveGhost();
void TrackConstructionStopBlink();
void TrackConstructionSetState(int state, bool resetPrice);
void TrackConstructionRefresh(bool restoreState);
void TrackConstructionReset();
void TrackConstructionBeginAt(int32_t x, int32_t y, MapElement* element, int* result);
void TrackConstructionDeriveParameters();
// The parameters construction takes on at a joint of a ride's piece of
// trackType, building on in state (forwards at its end, backwards at its
// start) with the joint's direction: the joint's slope and bank, the next
// curve the piece suggests (straight instead where the suggested piece is
// one the ride type draws nothing for), the inverted variant and the chain lift.
void TrackConstructionParamsAtJoint(int ride, int trackType, int state, int direction, bool inverted,
                                    bool chainLift, TrackConstructionParams& params);
void TrackConstructionNext();
void TrackConstructionPrevious();
// Status code and message of a failed command, from g_szCommandError.
void TrackConstructionReportFailure();
void TrackConstructionReportReady();
void TrackConstructionReportCost(int32_t code, int64_t cost);

// ---- Piece selection (track_selection.cpp) ---------------------------------------------------

// The next piece from the state and parameters into the computed-piece
// fields; false when no piece exists for the combination.
bool TrackConstructionChoosePiece();
// The track type alone for the given state, direction and parameters (0-255;
// -1 none); for tests and the screen.
int TrackConstructionPieceFor(int state, int direction, const TrackConstructionParams& params, int rideType,
                              uint32_t feature2);
// Whether the ride type draws any piece a turn of the curve kind (1-8) builds.
bool TrackConstructionCurveDraws(int rideType, int kind);
// The same from the joint of the state and direction, with any chosen slope
// and bank (and the alternative track or not).
bool TrackConstructionCurveDrawsAt(int rideType, int kind, int state, int direction,
                                   const TrackConstructionParams& params, uint32_t feature2);
void TrackConstructionLoadFeatures(); // the words of the ride under construction
// The feature words of a ride with the construction modifiers.
void TrackConstructionFeaturesOf(int ride, uint8_t modifiers, uint32_t features[2]);
void TrackConstructionFaceFootpath();
void TrackConstructionParameterAction(int action); // 11-34
void TrackConstructionBuildSpecialList(ConstructionStatus& status);
void TrackConstructionResetParams();

// ---- The status record (construction_status.cpp) -------------------------------------------------

void TrackConstructionResetStatus(ConstructionStatus& status, int ride);
void TrackConstructionRefreshStatus();
void TrackConstructionRefreshMaze();

// ---- Entrances and exits (construction_entrances.cpp) ---------------------------------------------

void TrackConstructionBeginEntrance(bool resetPrice);
void TrackConstructionBeginExit(bool resetPrice);
void TrackConstructionMoveEntrance(int32_t x, int32_t y, int32_t z);
void TrackConstructionNoteStation(const MapElement* element);
int32_t TrackConstructionGetStationHeight();
// The spot for the touched point into the entrance placement; false when none.
bool TrackConstructionFindEntranceSpot();
void TrackConstructionPlaceEntrance();
