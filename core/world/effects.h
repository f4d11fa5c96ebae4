// Effect entities (type 2, list 6): steam puffs, crash debris, explosion
// clouds and flares, splashes, the water and snow jets that hop between
// fountains, balloons and water birds; and litter (type 3, list 8). Their
// creation and per-tick updates.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>

struct Entity;
struct MapElement;

enum class EffectKind : uint8_t {
    SteamPuff = 0,
    Placeholder = 1, // removed on its first update, draws nothing
    CrashDebris = 2,
    ExplosionCloud = 3,
    Splash = 4,
    ExplosionFlare = 5,
    WaterJet = 6,
    Balloon = 7,
    WaterBird = 8,
    SnowJet = 9,
};
constexpr int kEffectKindCount = 10;

void EffectEntitiesUpdate(); // once per unpaused simulation tick


// ---- Creation (null when the pool has no free record) ----------------------------------

Entity* EffectCreateSteamPuff(int32_t x, int32_t y, int32_t z); // null below the tile's base too
Entity* EffectEntityCreateKind2(int32_t x, int32_t y, int32_t z, uint8_t colour1, uint8_t colour2); // crash debris
Entity* EffectEntityCreateKind3(int32_t x, int32_t y, int32_t z);  // explosion cloud
Entity* EffectEntityCreateKind5(int32_t x, int32_t y, int32_t z);  // explosion flare, 4 units above z
Entity* EffectCreateSplash(int32_t x, int32_t y, int32_t z);       // 3 units above z
Entity* EffectEntityCreateKind7(int32_t x, int32_t y, int32_t z, uint16_t popping, uint8_t colour); // balloon

// A jet at a point; flags are the pattern flags (bits 0-4) and the position
// flag (bit 7: the second position of the direction, drawn mirrored).
Entity* EffectCreateJet(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t generation);
Entity* EffectCreateSnowJet(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t generation);

// Jet pattern flags.
constexpr uint8_t kJetEarly = 0x01;    // the next jets start at step 11 rather than 16
constexpr uint8_t kJetStraight = 0x02;
constexpr uint8_t kJetSplit = 0x04;
constexpr uint8_t kJetEnd = 0x08;
constexpr uint8_t kJetBounce = 0x10;
constexpr uint8_t kJetMirrored = 0x80;

// Starts jets (snow jets) from the fountain on a footpath tile, by the
// pattern of the current time.
void FountainSpawnJets(int32_t x, int32_t y, const MapElement* path);
void FountainSpawnSnowJets(int32_t x, int32_t y, const MapElement* path);

// Where a jet's successors go. neighbours: bit i set when neighbour position
// i of the landing point holds a fountain (positions 2d and 2d + 1 lie in
// direction d). Fills up to 8 new jets (h: direction h / 2, mirrored when h
// is odd) and returns their count.
struct JetSuccessor {
    uint8_t h;
    uint16_t generation;
};
int JetPlanSuccessors(uint8_t direction, uint8_t patternFlags, uint16_t generation, uint8_t neighbours,
                      uint32_t random, bool snow, JetSuccessor out[8]);

// ---- Birds -----------------------------------------------------------------------------

int BirdsSpawnTry();                                  // one try at a flock on a lake of owned land; 1 when placed
Entity* EffectCreateBird(int32_t targetX, int32_t targetY);

// A bird's state and the image frames each state cycles through.
enum BirdState : uint8_t {
    kBirdFlyingIn = 0,
    kBirdSwimming = 1,
    kBirdDrinking = 2,
    kBirdDrinkingLong = 3,
    kBirdFlyingAway = 4,
};

inline constexpr uint8_t kBirdFramesFlying[] = {8, 9, 10, 11, 12, 13};
inline constexpr uint8_t kBirdFramesSwimming[] = {0};
inline constexpr uint8_t kBirdFramesDrinking[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0};
inline constexpr uint8_t kBirdFramesDrinkingLong[] = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                               6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0};
inline constexpr std::span<const uint8_t> kBirdFrameLists[5] = {kBirdFramesFlying, kBirdFramesSwimming, kBirdFramesDrinking,
                                                         kBirdFramesDrinkingLong, kBirdFramesFlying};
void EffectEntitiesRemoveKind8();                     // every bird

// ---- Litter --------------------------------------------------------------------------------

constexpr int kLitterLimit = 700;
constexpr uint32_t kLitterOldAge = 7680;       // ticks from which a piece counts as old litter (the park rating, the handymen)
constexpr uint32_t kLitterReplacedAge = kLitterOldAge; // a piece that replaced the oldest counts as old
constexpr int kLitterKindCount = 12;
constexpr uint8_t kLitterVomit = 0;   // what a sick guest leaves; the other kinds are wrappers and empties

// Drops litter 4 units away in the direction (0-31, as a sprite direction);
// nothing unless a footpath is there and the park may build there.
void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind);
int LitterCountOlderThan(uint32_t minimumAge);            // dropped at least that many game ticks ago
bool LitterOldOnTile(int32_t x, int32_t y);               // a piece on the tile of (x, y) is old litter
void LitterRemoveAtTile(int32_t x, int32_t y, int32_t z); // within 32 units of z
void LitterRemoveNear(int32_t x, int32_t y, int32_t z);   // within 8 units of x and y, 16 of z
