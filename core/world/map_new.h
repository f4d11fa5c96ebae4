// New maps (the plain map and the designer workspace), the bare edge ring and
// the unowned ring inside it, growing the map by one tile, and removing the
// preview elements that a loaded park still holds.
#pragma once

#include <cstdint>

constexpr int kMapNewSize = 150;        // tiles of a new map
constexpr int kMapWorkspaceSize = 200;  // tiles of the designer workspace
constexpr uint8_t kMapNewLandHeight = 14;
constexpr uint8_t kMapEdgeLandHeight = 2;

void MapSetSizeWords(int tiles);        // the four size words for a map of that many tiles

void MapReset();                        // new empty map of 150 tiles
void MapResetWorkspace();               // designer workspace of 200 tiles with a lake
void MapMakeEdges();                    // bare edge ring; the ring inside it unowned
void MapGrowEdges();                    // after the size grew by one: fit the new interior row and column
void MapClearEdgeTile(int32_t x, int32_t y);
void MapSetInteriorLandRights();
void MapRemovePreviewsAfterLoad();
