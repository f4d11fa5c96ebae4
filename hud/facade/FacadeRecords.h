// The records the game facade hands to the screens: those it keeps itself
// (the tool statuses, the construction status, the pick, the command result,
// the import and export records, ...) and the names under which the screens
// know the records the core keeps (lists, windows, editor). Every record is
// owned by the facade or the core; a screen keeps the pointer it was given,
// reads it, and never frees or writes it. Its contents change with the next
// call of the same family.
//
// Money is signed 32-bit in tenths of the currency unit unless a field says
// int64; the money sentinel g_iMoneyNone (0x80000000) means "refused" or "no
// value". Texts are UTF-8 unless a field says otherwise.
#pragma once

#include <cstdint>

#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/base/lists.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/people/person_info.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_design_place.h"
#include "core/sim/editor.h"
#include "core/sim/editor_tools.h"
#include "core/world/land.h"
#include "core/world/map_element.h"
#include "core/world/path_tool.h"
#include "core/world/picker_lists.h"
#include "core/world/picking.h"
#include "core/world/scenery_tools.h"
#include "draw/park_map.h"
#include "draw/screenshot.h"
#include "draw/sprite.h"
#include "draw/viewport.h"

// ---- Money and things ------------------------------------------------------------------

// The money sentinel: what a refused money query or game command returns
// (the core's failure value; GameManager::Create sets it).
inline int32_t& g_iMoneyNone = g_iMoneyFail;
constexpr int32_t kMoneyNone = static_cast<int32_t>(0x80000000u);

// A thing in the park as views, follows and stops name it: index << 8 | kind.
using ThingRef = int32_t;
constexpr ThingRef kThingRefNone = -1;
constexpr ThingRef MakeThingRef(int kind, int index) { return static_cast<ThingRef>(index << 8 | (kind & 0xFF)); }
constexpr int ThingRefKind(int64_t code) { return static_cast<int>(code & 0xFF); }
constexpr int ThingRefIndex(int64_t code) { return static_cast<int>((code >> 8) & 0xFFFF); }

// Thing kinds (the low byte of a thing code).
enum ThingKind : uint8_t {
    kThingLand = 0,
    kThingWater = 1,
    kThingFootpath = 2,
    kThingPathAddition = 3,
    kThingScenery = 4,          // small scenery, wall or large scenery
    kThingBanner = 5,
    kThingSign = 6,             // a sign on a wall or on large scenery
    kThingRide = 7,             // index 0-255 the ride; 256 + n its n-th station in use; 512 + n its vehicle n
    kThingPerson = 8,
    kThingPark = 9,
    kThingFollow = 14,          // a vehicle or a person to follow
    kThingNothing = 255,
};
constexpr int kThingRideStationBase = 256;
constexpr int kThingRideVehicleBase = 512;
constexpr int16_t kThingOffMap = static_cast<int16_t>(0x8000);

// A thing as information windows, commands and picks name it: the code, how
// it was found, where it is and what it is.
struct ThingRecord {
    int64_t code = -1;            // index << 8 | kind; -1 nothing
    uint16_t interaction = 0;     // 0 an entity; a picked map element otherwise (512 a random guest, 768 a random ride)
    int16_t x = 0;                // world units; kThingOffMap: not on the map
    int16_t y = 0;
    int16_t z = 0;
    void* pRecord = nullptr;      // the person's or ride's record, or the picked map element
    MapElement element = {};      // map elements: a copy of the picked element
    uint32_t extra = 0;           // random rides: 0x200 | the first train under way
    uint8_t found = 0;            // random picks: one was found
};

// ---- Views and picking -----------------------------------------------------------------

// The view-target record of GameManager::GetViewportTargetInfo.
struct ViewportTargetInfo {
    ThingRef followed;            // the followed thing; with none, the second target
    uint8_t isSecondTarget;       // the field holds the second target (nothing is followed)
    char name[128];               // with a name: the person's, the vehicle's ride and car, else "Other (kind)"
};

// A HUD icon the GUI draws through the facade's sprite cache: an image set,
// filled for its icon category and item before it is drawn when hudIcon is set.
struct GameIcon {
    ImageSet set;
    uint8_t category;             // 0-11
    uint8_t item;
    uint8_t hudIcon;              // 1: filled by category and item
    uint8_t animate;
    uint32_t spriteId;            // category 6: the sprite to show
    int32_t recordIndex;          // set by some categories' choosers
};

// ---- Land, water, clearing, rights and scenery tools -----------------------------------

constexpr int32_t kLandToolInfo = 3;        // information refreshed
constexpr int32_t kLandToolChanged = 4;     // a change was made
constexpr int32_t kLandToolClearInfo = 5;   // the clearing tool's information
constexpr int32_t kLandToolFailed = -4;     // a change was refused: errorText
constexpr int32_t kLandToolReset = -2;
constexpr int kLandStyleIcons = 14;
constexpr int kLandEdgeIcons = kEdgeStyleIconCount;
constexpr int kToolTextSize = 512;

struct LandToolStatus {
    int32_t status;               // kLandTool...
    char errorText[kToolTextSize];
    int32_t raiseCost;
    uint8_t raiseCostValid;
    int32_t lowerCost;
    uint8_t lowerCostValid;
    uint8_t dragging;
    uint8_t land;                 // 0 the water tool
    int32_t centreX, centreY;     // the cursor tile's centre, map units
    int32_t cornerX, cornerY;     // the cursor tile's corner, map units
    int32_t lowHeight, highHeight;
    int32_t surfaceStyle;         // 0-13
    int32_t edgeStyle;            // 0-3
    uint8_t applySurface;
    uint8_t applyEdge;
    int32_t styleCost;            // of applying the chosen styles over the selection
    uint8_t styleFlags;           // the flag byte the style query returned; 0 when refused
    int32_t changeCost;           // of the last change
    int32_t changeX, changeY, changeZ;
    ImageSet surfaceIcons[kLandStyleIcons];
    ImageSet edgeIcons[kLandEdgeIcons];
};

struct ClearToolStatus {
    int32_t status;               // kLandToolClearInfo, kLandToolChanged, kLandToolFailed, kLandToolReset
    char errorText[kToolTextSize];
    int32_t cost;
    uint8_t costValid;
    int32_t x, y, z;              // the centre of the area
};

// The land- and construction-rights tools' record.
constexpr int32_t kRightsToolReady = 14;
constexpr int32_t kRightsToolBought = 7;
constexpr int32_t kRightsToolFailed = -15;
struct LandRightsStatus {
    int32_t status;               // kRightsTool...
    char errorText[kToolTextSize];
    int32_t cost;
    int32_t x, y, z;              // where the cost floats
};

constexpr int32_t kSceneryPlacementReady = 8;  // tool ready, or a preview shown
constexpr int32_t kSceneryPlacementPlaced = 9;
constexpr int32_t kSceneryPlacementRefused = -16;

struct ObjectInfoRecord;

struct SceneryPlacementStatus {
    int32_t status;               // kSceneryPlacement...
    int32_t errorCode;            // a HUD error code (-16382 with a text, -16383 without)
    char errorText[kToolTextSize];
    uint8_t preview;              // the item stands as a preview (a ghost)
    int32_t previewCost;          // what placing it would cost
    int32_t stepCost;             // what the last call returned
    int16_t nextHeightBelow;
    int16_t nextHeightAbove;
    int32_t x, y, z;              // of the last game command
    ObjectInfoRecord* pSignInfo;  // a placed element with a sign: its information; null otherwise
};

// The removal and repair tools' target record (the core keeps it).
using SceneryTargetStatus = SceneryActionStatus;

// ---- Construction ---------------------------------------------------------------------

constexpr int32_t kRideConstructionRunning = 10;
constexpr int32_t kRideConstructionBuilt = 11;
constexpr int32_t kRideConstructionRefused = -17;
constexpr int32_t kRideConstructionNotBegun = -18;
constexpr int32_t kRideConstructionBadControl = -19;
constexpr int kConstructionControlSlots = 62;
constexpr int kSpecialPieceCapacity = 64;

struct SpecialPieceEntry {
    char name[64];
    int32_t pieceType;
    uint8_t unavailable;          // 1 disabled
};

struct SpecialPieceList {
    int32_t count;                // at most 64
    uint8_t selected;             // 255 none
    SpecialPieceEntry entries[kSpecialPieceCapacity];
    char title[64];
};

// The ride construction status every construction operation returns, filled
// from the core's construction record after each call.
struct RideConstructionStatus {
    int32_t result;               // kRideConstruction...
    uint8_t rideIndex;            // 255 none
    int32_t errorTitle;           // a HUD error code (-16382 with a text, -16383 without)
    char errorText[kToolTextSize];
    int64_t piecePrice;           // of the piece shown; the money sentinel when none
    int64_t lastCost;             // set with result 11
    int32_t costX, costY, costZ;
    uint8_t layoutKind;           // 0-5
    uint8_t finished;
    uint8_t placingByPosition;    // the next piece is placed by choosing a map point
    uint8_t placingEntrance;
    uint8_t placingExit;
    uint8_t buildHidden;
    uint8_t altTrack;
    uint8_t isBrakes;
    uint8_t isBooster;
    uint8_t isLsm;
    uint8_t isHelix;
    uint8_t curveIcons;
    int32_t speed;
    int32_t seatRotation;         // degrees
    int32_t pieceX, pieceY, pieceZ; // -1 none
    uint8_t available[kConstructionControlSlots]; // by control number
    uint8_t allowed[kConstructionControlSlots];
    uint8_t selected[kConstructionControlSlots];
    SpecialPieceList specialPieces;
    char rideName[64];
    int32_t previewView;          // -1 none
    int32_t nextHeightUp;         // -1 none
    int32_t nextHeightDown;
    int64_t costUp;               // of the piece at nextHeightUp
    int64_t costDown;
};

// Track design placement and preview (the core's records).
using TrackDesignPlacementStatus = TrackDesignPlacementInfo;
using TrackDesignPreview = TrackDesignPreviewInfo;

// Footpath construction (the core's record; status 12 once begun).
using PathConstructionStatus = PathToolStatus;
constexpr int32_t kPathConstructionBegun = 12;

// ---- Information windows, things and persons -------------------------------------------

constexpr int kInfoTabCount = 10;
constexpr int kInfoTitleSize = 128;

// The ride part of an information record (kind 7).
struct RideInfoPart {
    uint8_t gone;                 // the ride no longer exists
    uint16_t errorId;             // the last refusal's text id, 0 none
    char errorText[128];          // its text, empty when the last change succeeded
    int32_t previewView;          // the window's preview view, -1 none
    uint8_t rideIndex;
    uint8_t isShop;               // a shop or stall: no riders
    uint8_t stationsComplete;     // every station has an entrance and an exit
    uint32_t tabMask;             // bit i: the ride offers tab i
    uint32_t features;            // the rows the ride shows (kRideInfoFeature...)
    const char* pName;            // the ride's name (game encoding)
    uint8_t status;               // 0 closed, 1 open, 2 testing
    uint8_t testable;             // the status cycle includes testing
    uint8_t startBlocked;
    int32_t excitement;           // hundredths; -1 not rated
    int32_t intensity;
    int32_t nausea;
    int8_t excitementLevel;       // rating / 256, at most 5; -1 not rated
    int8_t intensityLevel;
    int8_t nauseaLevel;
    ValueRange circuits;          // 1-7
    int32_t blockSections;        // with kRideInfoFeatureBlockSections: the circuit's block pieces
    ValueRange minimumWait;       // seconds, 0-250
    ValueRange maximumWait;
    ValueRange liftSpeed;
    int32_t optionKind;           // kRideOption...; -1 none
    ValueRange option;
    uint8_t departureFlags;
    uint8_t operatingMode;
    ListModel waitFor;            // the five load kinds; values: the departure flags' three low bits
    ListModel inspection;         // the seven intervals; values: 0-6
    int32_t reliability;          // percent
    int32_t downtime;             // percent
    uint8_t designSaveOffered;
    uint8_t designSavePossible;
    uint8_t brand;
    uint8_t graphFlags;           // kRideGraphs...; 0 for a shop
    uint8_t musicOn;
    int32_t price;                // tenths
    int32_t secondaryPrice;
    uint32_t totalCustomers;
    uint8_t samePrice;            // the item costs the same throughout the park
    uint8_t sameSecondaryPrice;

    // View and status (tab 0).
    ListModel views;              // values: the ride index, 256 + n station n, 512 + n train n
    char statusText[64];          // the ride's status line
    uint8_t statusColourKind;     // kRideStatusColourAlert: the line shows in red
    // Vehicles (tab 1).
    ListModel carTypes;           // values: the ride objects of the ride's type; the ride's own selected
    char vehicleDescription[256]; // of the ride object
    char capacity[64];
    ListModel trains;             // values: the number of trains, 1 to the ride's most
    ListModel carsPerTrain;       // values: the cars, the ride object's fewest to its most
    uint8_t excitementFactor;     // percent the vehicle adds to the rating; 0 hides the row
    uint8_t intensityFactor;
    uint8_t nauseaFactor;
    // Operation (tab 2).
    uint8_t waitForLoad;
    uint8_t boatRide;             // the leave-if row names boats
    uint8_t leaveIfAnother;
    uint8_t minimumWaitOn;
    uint8_t maximumWaitOn;
    uint8_t synchronise;
    // Maintenance (tab 3).
    uint8_t minutesSinceInspection; // 255: more than four hours
    char currentBreakdown[64];    // empty when none
    char lastBreakdown[64];       // empty: the core keeps no past breakdowns
    char mechanicStatus[64];      // empty when no mechanic is wanted
    // Colours (tab 4).
    uint8_t trackScheme;          // the colour scheme shown and painted, 0-3 (setting 21)
    uint8_t vehicle;              // the train whose colours are shown (setting 28)
    uint8_t trackColours[3];      // main, additional, supports of that scheme; 255 none
    uint8_t vehicleColours[3];    // main, additional 1, additional 2 of that train; 255 none
    // The choices of the list settings, by list index: their values and the
    // one chosen (the entries' texts are the window's).
    ListModel operatingModes;     // values: the modes the ride type offers
    ListModel entranceStyles;     // values: the styles 0-11
    ListModel mazeStyles;         // values: the styles 0-3
    ListModel vehicleColourMethods; // values: 0 one colour, 1 by train, 2 by car
    ListModel musicStyles;        // values: the styles 0-32
    // Measurements (tab 6).
    uint8_t golfHoles;
    uint16_t maxSpeed;            // speed units of FormatSpeed
    uint16_t averageSpeed;
    uint16_t rideTime[4];         // seconds by station; 0 none
    uint16_t rideLength[4];       // length units by station; 0 none
    int16_t maxPositiveVerticalG; // hundredths of g
    int16_t maxNegativeVerticalG;
    int16_t maxLateralG;
    uint16_t airTime;             // hundredths of a second
    uint8_t dropCount;
    float highestDrop;            // metres, shown with FormatDistanceFloat
    uint8_t inversionCount;
    int32_t assessedValue;        // tenths; the money sentinel when none
    uint8_t designKind;           // the ride type keeps track designs
    // Graphs (tab 7).
    uint8_t logging;              // a train is being measured
    const RideMeasurement* pMeasurement; // null while the ride has no test record
    // Income and customers (tabs 8 and 9).
    char itemName[64];            // the price row's label; empty for a ride
    char secondaryItemName[64];
    int32_t incomePerHour;        // the money sentinel before the ride's first week
    int32_t runningCostPerHour;   // the money sentinel while the upkeep is unknown
    int32_t profitPerHour;        // the money sentinel before the ride's first week
    int32_t totalProfit;          // the money sentinel before the ride's first week
    uint16_t customersPerHour;
    uint8_t popularity;           // percent; 255 none
    uint8_t satisfaction;         // percent; 255 none
    uint8_t queueTime;            // minutes, the longest of the stations; 0 none
    uint16_t favouriteOf;         // guests
    uint16_t age;                 // years since it was built
    // The ride window's steppers and sales rows.
    ValueRange priceRange;        // tenths: the price, 0 to the highest price the game takes, step 1
    ValueRange secondaryPriceRange;
    int32_t itemsSold[2];         // of the item and the secondary item; below 0: no such row
    int32_t profitPerItem[2];     // tenths, with the features' profit bits
};

constexpr uint8_t kRideStatusColourNormal = 0;
constexpr uint8_t kRideStatusColourAlert = 3; // broken down or crashed

// The detail texts of a ride (GameManager::GetRideInfoDetails).
struct RideDetailsRecord {
    int32_t isRide;               // 0 for anything other than an existing ride
    char name[32];
    char description[256];        // the ride object's description
    char capacity[64];            // the ride object's capacity line
    char status[64];              // the status line
};

constexpr uint32_t kRideInfoFeatureFactors = 0x4;
constexpr uint32_t kRideInfoFeatureOption = 0x8;
constexpr uint32_t kRideInfoFeatureCircuits = 0x10;
constexpr uint32_t kRideInfoFeatureLiftSpeed = 0x40;
constexpr uint32_t kRideInfoFeatureWaiting = 0x80;
constexpr uint32_t kRideInfoFeatureLeaveIfAnother = 0x100;
constexpr uint32_t kRideInfoFeatureSynchronise = 0x200;
constexpr uint32_t kRideInfoFeatureTestResults = 0x400;
constexpr uint32_t kRideInfoFeatureRatings = 0x800;
constexpr uint32_t kRideInfoFeatureLength = 0x1000;     // ride length, or the golf holes
constexpr uint32_t kRideInfoFeatureSpeeds = 0x2000;     // speeds and ride time
constexpr uint32_t kRideInfoFeatureGForces = 0x4000;    // G-forces and air time
constexpr uint32_t kRideInfoFeatureDrops = 0x8000;
constexpr uint32_t kRideInfoFeatureTrackColours = 0x10000;
constexpr uint32_t kRideInfoFeatureEntranceStyle = 0x20000;
constexpr uint32_t kRideInfoFeatureMazeStyle = 0x40000;
constexpr uint32_t kRideInfoFeatureVehicleColourMethod = 0x80000;
constexpr uint32_t kRideInfoFeatureVehicleChoice = 0x100000;
constexpr uint32_t kRideInfoFeaturePrice = 0x200000;
constexpr uint32_t kRideInfoFeatureSecondaryPrice = 0x400000;
constexpr uint32_t kRideInfoFeatureSamePrice = 0x800000;           // the price's same-price toggle
constexpr uint32_t kRideInfoFeatureSameSecondaryPrice = 0x1000000;
constexpr uint32_t kRideInfoFeatureProfitPerItem = 0x2000000;
constexpr uint32_t kRideInfoFeatureSecondaryProfitPerItem = 0x4000000;
constexpr uint32_t kRideInfoFeatureBlockSections = 0x20;
constexpr uint32_t kRideInfoFeatureTrackDrawing = 0x20000000;
constexpr uint32_t kRideInfoFeatureEntranceDrawing = 0x40000000;
constexpr uint32_t kRideInfoFeatureVehicleDrawing = 0x80000000;
constexpr uint32_t kRideInfoFeatureInversions = 0x8000000;
constexpr uint32_t kRideInfoFeatureValue = 0x10000000;

// The operation option's kind (RideInfoPart::optionKind); -1 the mode has none.
constexpr int8_t kRideOptionRotations = 0;
constexpr int8_t kRideOptionSwings = 1;
constexpr int8_t kRideOptionSpeed = 2;
constexpr int8_t kRideOptionLaunchSpeed = 3;
constexpr int8_t kRideOptionTimeLimit = 4;
constexpr int8_t kRideOptionLaps = 5;
constexpr int8_t kRideOptionGuests = 6;

// The graphs a ride offers (RideInfoPart::graphFlags): velocity and altitude,
// or all four with the G-forces.
constexpr uint8_t kRideGraphsBasic = 3;
constexpr uint8_t kRideGraphsAll = 15;

// Settings of the park window's change and command calls.
enum ParkInfoSetting : int {
    kParkSettingView = 0,
    kParkSettingOpen = 2,         // ApplyParkInfoCommand: 1 opens the park, 0 closes it
    kParkSettingFee = 3,
};

// Settings of the ride window's change calls.
enum RideInfoSetting : int {
    kRideSettingPreviewView = 1,
    kRideSettingStatus = 2,
    kRideSettingViewTarget = 4,   // ApplyRideViewChange: the whole ride, a station (256 + n) or a train (512 + n)
    kRideSettingCarType = 5,      // ApplyRideViewChange, as 6-8, 12, 20, 21, 25-28 and 33: a list index
    kRideSettingTrains = 6,
    kRideSettingCarsPerTrain = 7,
    kRideSettingOperatingMode = 8,
    kRideSettingCircuits = 9,
    kRideSettingLiftSpeed = 10,
    kRideSettingWaitFor = 11,
    kRideSettingLoadKind = 12,
    kRideSettingLeaveIfAnother = 13,
    kRideSettingMinimumWaitOn = 14,
    kRideSettingMinimumWait = 15,
    kRideSettingMaximumWaitOn = 16,
    kRideSettingMaximumWait = 17,
    kRideSettingSynchronise = 18,
    kRideSettingOption = 19,
    kRideSettingInspection = 20,  // ApplyRideViewChange, as the settings below that take a list index
    kRideSettingTrackScheme = 21,
    kRideSettingTrackColourMain = 22,
    kRideSettingTrackColourAdditional = 23,
    kRideSettingTrackColourSupports = 24,
    kRideSettingEntranceStyle = 25,
    kRideSettingMazeStyle = 26,
    kRideSettingVehicleColourMethod = 27,
    kRideSettingVehicle = 28,
    kRideSettingVehicleColourMain = 29,
    kRideSettingVehicleColourAdditional1 = 30,
    kRideSettingVehicleColourAdditional2 = 31,
    kRideSettingMusic = 32,
    kRideSettingMusicStyle = 33,
    kRideSettingPrice = 38,
    kRideSettingSamePrice = 39,
    kRideSettingSecondaryPrice = 40,
    kRideSettingSameSecondaryPrice = 41,
};

// The banner and sign part of an information record (kinds 5 and 6).
struct SignInfoPart {
    uint8_t noEntry;              // banners: the no-entry sign is shown
    uint8_t textColour;           // 255 when the banner has no text colour
    uint8_t colour;               // banner colour, or the sign's first colour
    uint8_t colour2;              // the sign's second colour
    uint8_t colourCount;          // signs: one or two colours
    uint8_t tileX, tileY;         // the tile of the banner record: a reused record names another tile
};

// The record an information window owns and the facade fills for a thing
// (one shared instance in the game manager serves banners and signs).
struct ObjectInfoRecord {
    uint8_t kind = kThingNothing; // 255 before filling
    char name[32] = {};           // at most 31 characters
    char identity[kInfoTitleSize] = {}; // the object's own name (FacadeThingIdentity)
    int32_t tab = -1;             // persons: the window's tab
    ImageSet tabIcons[kInfoTabCount] = {};
    RideInfoPart ride = {};
    PersonInfoRecord person = {};
    ParkInfoRecord park = {};
    SignInfoPart sign = {};
    char errorText[kInfoTitleSize] = {}; // the park's last refused change; empty after one that succeeded
};
using ObjectInfo = ObjectInfoRecord;

// The element-under-pointer record of GameManager::GetElementInfo.
struct ElementInfoRecord {
    uint8_t kind;                 // 255 none
    uint8_t flags[2];             // an entrance or exit; a guest
    uint8_t ride;                 // 255 none
    uint8_t face;                 // a guest's mood face 0-12
    char text[2][256];
};

constexpr int32_t kObjectCommandDone = 7;
constexpr int32_t kObjectCommandFailed = -15;
struct ObjectCommandResult {
    int32_t status;               // kObjectCommand...
    int32_t errorCode;
    char errorText[kToolTextSize];
    int32_t cost;
    int32_t x, y, z;
};

constexpr int kVehicleRidersCapacity = 512;
struct VehicleRiders {
    int32_t count;
    ThingRecord riders[kVehicleRidersCapacity];
};

constexpr uint16_t kPersonTrailNone = 0xFFFF;
constexpr int kPersonTrailEntries = 100;
constexpr uint8_t kTrailEventNone = 255;      // 0, 1 and 255 are no stop; 0 still counts as recorded
constexpr uint8_t kTrailEventPassed = 2;      // the person passed over the tile
// One recorded stop of the trail, as the trail overlay shows it.
struct PersonTrailEntry {
    int32_t x, y, z;              // world units
    uint8_t event;                // kTrailEvent...
    int32_t params[2];            // the first: how many stops below this one stand on the same point
    uint8_t icon;                 // the marker's icon kind
    uint8_t labelled;
};
struct PersonTrail {
    uint32_t person;              // 0x100FFFF before a person is chosen; the low 16 bits 65,535 none
    const void* pTrail;           // the core's trail data of the person, null without one
    char eventText[256];
    // The stops from the oldest (entry "oldest") on, the rest kTrailEventNone.
    PersonTrailEntry entries[kPersonTrailEntries];
    int32_t oldest;
    uint8_t changed;              // the stops differ from the previous refresh
    int32_t personX, personY, personZ; // where the person is now; x 0x8000 off the map
    uint8_t largeMarker;
};

struct StaffSearchRecord {
    ThingRecord thing;            // index << 8 | 8
    uint8_t zero[32];
};

// A mechanic sent to a ride (GameManager::FindMechanicForRide).
struct MechanicSearchRecord {
    uint8_t found;
    char errorText[256];
    ThingRecord mechanic;
};

// ---- Research -------------------------------------------------------------------------

constexpr uint8_t kResearchLastNone = 0;
constexpr uint8_t kResearchLastRide = 1;       // a ride or an attraction
constexpr uint8_t kResearchLastScenery = 2;    // a scenery group
struct ResearchStatusRecord {
    char current[256];            // what is being researched, or its category
    char progress[128];
    char expected[128];           // the expected date
    uint8_t lastKind;             // the last development: kResearchLast...
    uint8_t lastType;             // its ride type, or its scenery group
    uint8_t lastVehicle;          // a ride's object slot
    char lastName[128];
};

// ---- Files, records, import and export -------------------------------------------------

// The folder byte of a listed file: the game's data, or the player's
// documents under either of its two numbers.
constexpr uint8_t kFileFolderGameData = CoreFolderGameData;
constexpr uint8_t kFileFolderDocuments = CoreFolderDocuments;
constexpr uint8_t kFileFolderDocuments2 = CoreFolderDocuments2;
// A file of the player's own (one that may be deleted or renamed).
constexpr bool FileFolderIsPlayers(int folder)
{
    return folder == kFileFolderDocuments || folder == kFileFolderDocuments2;
}

constexpr int32_t kExportReset = -1;
constexpr int32_t kExportReady = 1;
constexpr int32_t kExportBadFile = -2;
constexpr int32_t kExportWrongFolder = -3;
constexpr int kExportPathSize = 512;
struct ExportCheckRecord {
    int32_t result;               // kExport...
    char fullPath[kExportPathSize];
    int64_t size;
};

constexpr int32_t kImportNothingWaiting = -4;
constexpr int32_t kImportReset = -1;
constexpr int32_t kImportUnreadable = -3;   // the waiting file fails its kind's checks
constexpr int32_t kImportWaiting = 0;
constexpr int kImportKinds = 5;           // "sc_", "sv_", "td_", "da_", "dat"
constexpr int kImportNameSize = 64;

// A file another application handed over, waiting in the documents folder.
struct ImportStatus {
    int32_t status;               // kImport...
    int32_t counts[kImportKinds];
    int32_t total;
    int32_t type;                 // 0, 1 scenario, 2 saved park, 3 track design, 4 object file, other invalid
    char incomingName[256];
    char proposedName[kImportNameSize];  // the sanitised base name
    uint8_t targetExists;
};

struct ImportRefresh {
    int32_t progress;             // 0, 40, 80, 100
    int32_t stage;                // 0-2
    uint8_t done;
    uint8_t importedObjects;
    uint8_t importedSavedParks;
    uint8_t importedScenarios;
    uint8_t importedDesigns;
};

// ---- The core's records under the names the screens use ---------------------------------

using EditorOptions = EditorState;
using StaffList = StaffListData;
using GuestList = GuestListData;
using RideList = RideListData;
using ParkMap = ParkMapRecord;
using RideSelectionList = RidePickerList;
using SceneryItemList = SceneryPickerList;
using ScenarioFileEntry = ScenarioListEntry; // folder lists 0 to kScenarioCategoryCount - 1
