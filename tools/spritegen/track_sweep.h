// Track pieces as solids swept along their paths, for the sprite generator:
// the path a piece's cars follow with its frames (heading, pitch and bank),
// the faces of a piece swept with a track style's cross-section, and their
// picture drawn with a depth test and lit as the generators' other solids.
// (The paths themselves, with their frames, are the drawing core's:
// draw/track_path.h.)
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "draw/track_path.h"
#include "tools/spritegen/raster.h"
#include "tools/spritegen/sculpt.h"
#include "tools/spritegen/track_styles.h"

// One face of a swept piece: a quadrangle (a triangle when its last two
// corners are one), its outward normal, and what it belongs to.
struct SweptFace {
    Vec3 corner[4];
    Vec3 normal;
    Vec3 centre;
    const SectionPart* part;
    Vec3 side;       // across the track toward its part (zero for a part across the middle)
};

// Sweeps the parts along the path, each lifted by `lift` along the path's up
// (track hung over the cars) and upside down when `flip` (the cross-section
// mirrored in height: the running surface faces the cars under it).
std::vector<SweptFace> SweepParts(const std::vector<PathFrame>& path, std::span<const SectionPart> parts,
                                  double lift, bool flip);

// A straight beam from a to b with closed ends: square across (half width
// r) or a hexagonal tube (radius r), coloured as `paint` (its outline unused),
// for supports and fixtures.
void AddBeam(std::vector<SweptFace>& faces, Vec3 a, Vec3 b, double r, bool round, const SectionPart* paint);

// Draws faces into a raster with a depth test, each point less `anchor`;
// ramp gives a face's 12 shades (null: the face is left out). Faces that
// turn from the viewer are left out.
void DrawSweptFaces(Raster& raster, const std::vector<const SweptFace*>& faces, const Vec3& anchor,
                    const std::function<const uint8_t*(const SweptFace&)>& ramp);

// All the faces as one picture anchored at the origin, in the remap ramp of
// the image's colour word (supports and fixtures in one colour).
SpriteImage SweptFacesInRemap(const std::vector<SweptFace>& faces);
