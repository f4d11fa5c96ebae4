// The land of a park before it is laid: a field of corner heights shaped by
// noise, water, plateaus and level sites, then settled so that no tile's
// corners are more than one step apart (as the land tools keep them), and
// read out as the height, slope and water of every tile. Pure: the builder
// lays the result through the land and water commands.
#pragma once

#include <cstdint>
#include <vector>

// Heights are land steps (two height units, the rise of a sloped tile).
struct TerrainTile {
    uint8_t height;     // base, height units (even)
    uint8_t slope;      // corner bits: 0 +x +y, 1 +x -y, 2 -x -y, 3 -x +y
    uint8_t water;      // water surface, height units (even); 0 dry
};

class Terrain {
public:
    explicit Terrain(int tiles);

    int Tiles() const { return m_tiles; }
    // Hills from noise whose features are about scale tiles across, rising
    // up to relief steps above a floor at base that takes level percent of
    // the land; the same seed gives the same land.
    void Relief(uint32_t seed, float base, float relief, float scale, int level = 50);
    // The water surface of the lakes, rivers and sea that follow (steps).
    void SetWaterLevel(int level) { m_waterLevel = level; }
    int WaterLevel() const { return m_waterLevel; }
    // A lake round (x, y) whose shore wanders within a third of its radius,
    // its bed depth steps below the water.
    void Lake(uint32_t seed, float x, float y, float radius, int depth);
    // A river from (x1, y1) to (x2, y2) that meanders, width tiles across.
    void River(uint32_t seed, float x1, float y1, float x2, float y2, float width, int depth);
    // Sea along a map edge (direction 0 -x, 1 +y, 2 +x, 3 -y), about width
    // tiles deep, with a ragged coast and sand bars.
    void Sea(uint32_t seed, int side, float width);
    // A plateau round (x, y) raised steps above the land round it, with cliff
    // faces at its ragged rim.
    void Plateau(uint32_t seed, float x, float y, float radius, int steps);
    // A level site (tiles x1-x2, y1-y2, inclusive) at its land's height now,
    // or at the height given (steps, > 0); the land round it slopes to meet it.
    void Level(int x1, int y1, int x2, int y2, int height = 0);
    // The tiles x1-x2, y1-y2 lifted as a plateau lifts the tile (x, y), or
    // not at all: a level site that a plateau's rim crosses would otherwise
    // keep the rim's cliff.
    void LiftAs(int x1, int y1, int x2, int y2, int x, int y);
    // The height (steps) of the land at a tile's corner as it stands.
    float CornerHeight(int x, int y) const { return m_corner[Corner(x, y)]; }
    // The height of the level site the corner belongs to; < 0 none.
    float SiteHeight(int x, int y) const { return m_pin[Corner(x, y)]; }

    // Settles the field and reads out the tiles (row by row, y outer).
    std::vector<TerrainTile> Finish() const;

private:
    int Corner(int x, int y) const { return y * (m_tiles + 1) + x; }
    void Carve(int corner, float height, uint8_t water);

    int m_tiles;
    int m_waterLevel = 6;
    std::vector<float> m_corner;     // (tiles + 1)^2
    std::vector<int8_t> m_lift;      // per tile: plateau steps
    std::vector<float> m_pin;        // per corner: a level site's height, < 0 none
    std::vector<uint8_t> m_waterSeed; // per corner: carved for water
};

// Smooth noise in [-1, 1] at a point, features about one unit across.
float TerrainNoise(uint32_t seed, float x, float y);
// Octaves of it, in [-1, 1].
float TerrainFractal(uint32_t seed, float x, float y, int octaves);
