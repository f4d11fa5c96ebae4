// Ids of the language texts that the core and the drawing code name. Every
// constant here (and every other kText... constant of core/ and draw/) must
// have English in data/text/english.txt: a test checks the built file.
#pragma once

#include <cstdint>

constexpr uint16_t kTextIdNameInUse = 825;     // a player-given name that another thing already has
constexpr uint16_t kTextIdTooManyNames = 826;  // the user string table is full
constexpr uint16_t kTextIdListCaption = 2414;  // caption of an emptied pick list
constexpr uint16_t kTextRideTypeNameFirst = 2;    // the name of ride type t is text 2 + t
