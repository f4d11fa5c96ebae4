// The object compiler: turns one JSON object definition (data/objects/) into
// the bytes of an object file ".pob": the header, the chunk encoding, the
// type's fixed part, its string tables and its image table, with images
// drawn by the sprite generator's rasteriser. The same source always gives
// the same bytes. The JSON format is described in tools/objgen/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/objects/objects.h"
#include "draw/sprite_file.h"

struct CompiledObject {
    ObjectHeader header;
    uint8_t encoding;            // chunk encoding of the file
    std::vector<uint8_t> data;   // the decoded object data
};

// False with a message naming the bad part.
bool ObjectCompile(const nlohmann::json& source, CompiledObject* out, std::string* error);
bool ObjectCompileText(const std::string& jsonText, CompiledObject* out, std::string* error);
bool ObjectCompileFile(const std::string& path, CompiledObject* out, std::string* error);

// The whole file: header, encoding byte, stored length, stored data.
std::vector<uint8_t> ObjectFileBytes(const CompiledObject& object);
// The file name the game's data folder holds it under: the name in lower case, ".pob".
std::string ObjectFileName(const ObjectHeader& header);

// Pieces of the compiler, for tests and for the type writers.
std::vector<uint8_t> ObjectStringTableBytes(const nlohmann::json& table, std::string* error);
// The 16-byte header of an object named by type and name ({"type": ..., "name": ...}).
bool ObjectHeaderOfMember(const nlohmann::json& member, ObjectHeader* header, std::string* error);
// Appends the header of the scenery group "scenery_group" names (0xFF bytes for none).
bool ObjectGroupHeaderAppend(const nlohmann::json& fields, std::vector<uint8_t>* data, std::string* error);
// The scenery types (scenery_objects.cpp): the fixed part, and what follows the string table.
bool SceneryFixedPart(int type, const nlohmann::json& fields, std::vector<uint8_t>* data, std::string* error);
bool SceneryAfterStrings(int type, const nlohmann::json& fields, std::vector<uint8_t>* data, std::string* error);
// Where a drawn item's middle lies from its image's anchor, per view
// direction: the tile's middle from its corner unless the painter anchors
// the item elsewhere.
struct ItemAnchors {
    double x[4] = {16, 16, 16, 16};
    double y[4] = {16, 16, 16, 16};
};
// How far a hanging car's arm reaches over the car to the rail it hangs
// from, where its ride type's track does not say.
constexpr double kCarArmDefault = 25;
// The images of a JSON image list, in order; carArm: how far a hanging car's
// arm reaches (its ride type's rail over the path).
bool ObjectImagesDraw(const nlohmann::json& images, std::vector<SpriteImage>* out, std::string* error,
                      const ItemAnchors& anchors = {}, double carArm = kCarArmDefault);
// The art below is drawn from plain descriptions, which the JSON readers
// (object_art.cpp, object_compiler.cpp) fill, so that the units that draw it
// need not parse the JSON header.
//
// Plants, trees and the clock's pedestal ({"plant": ..., "views": 1 or 4}),
// a path addition's 13 images ({"addition": ...}) or a wall's six
// ({"wall": "picket"}) (scenery_art.cpp).
struct SceneryArt {
    std::optional<std::string> addition;
    std::optional<std::string> wall;
    std::string plant;
    int views = 4;
};
bool SceneryImagesDraw(const SceneryArt& art, const ItemAnchors& anchors, std::vector<SpriteImage>* out,
                       std::string* error);
// The images a flat ride's painter reads from its object, by the ride's kind
// ("tumbler", "carpet" or "pinwheel"; flat_ride_art.cpp).
bool FlatRideImagesDraw(const std::string& kind, std::vector<SpriteImage>* out, std::string* error);
// A stall's images ({"trade": ...}; stall_art.cpp): the six its painter
// reads by facing.
struct StallArt {
    std::string trade;
};
bool StallImagesDraw(const StallArt& art, std::vector<SpriteImage>* out, std::string* error);
// The 12 images of a park entrance ({"gate": "timber"}; gate_art.cpp), its
// board at the sign height the painter writes the park's name at.
bool GateImagesDraw(const std::string& gate, int signHeight, std::vector<SpriteImage>* out, std::string* error);
// The 168 images of a footpath from its paving ("slabs" or "planks"), its
// colours ("surface", "kerb", "queue", "rail", "support": colour numbers
// 0-31; the members' values where a source names none) and its support kind.
struct FootpathArt {
    std::string paving = "slabs";
    int surface = 1;
    int kerb = 2;
    int queue = 27;
    int rail = 24;
    int support = 1;
};
bool FootpathImagesDraw(const FootpathArt& art, bool poles, std::vector<SpriteImage>* out, std::string* error);

// ---- Ride previews ------------------------------------------------------------------------------

class Raster;
class Sculpt;
struct Vec3;

// A ride object's preview ({"preview": true}, its first image;
// ride_preview_art.cpp): a picture kRidePreviewSide square, drawn at its
// corner, of the ride as a new one stands in a park, from the object's own
// art (its train on its ride type's track, its flat ride, stall or shapes).
constexpr int kRidePreviewSide = 112;
bool RidePreviewDraw(const nlohmann::json& source, const std::vector<SpriteImage>& objectImages, double carArm,
                     SpriteImage* out, std::string* error);
// The art the previews are put together from, drawn into a raster over what
// it holds: a car of a "vehicle" description level at a heading (0-31), its
// centre at `at`, a pair of riders in each row (object_art.cpp); shapes as
// an image's "shapes" (object_art.cpp); a flat ride of a kind whole (high:
// swung as far as it goes), its riders in `shirt` (flat_ride_art.cpp); a
// stall of a trade facing the viewer (stall_art.cpp).
struct RiderShirts {
    const uint8_t* left;    // the shirts' ramps of the riders on either side of a row
    const uint8_t* right;
};
// A car upside down hangs from `at` (a car on inverted track).
bool VehicleSculpt(const nlohmann::json& vehicle, double arm, const Vec3& at, int heading, const RiderShirts& shirts,
                   Sculpt* sculpt, std::string* error, bool upsideDown = false);
bool ShapesDrawInto(Raster& raster, const nlohmann::json& shapes, int turns, std::string* error);
bool FlatRidePreviewInto(const std::string& kind, bool high, const uint8_t* shirt, Raster& raster, std::string* error);
bool StallPreviewInto(const std::string& trade, Raster& raster, std::string* error);
