// Which objects of the object index a park may use: one selection flag byte
// per index entry, the dependencies between objects (required objects, the
// members of a scenery group), the per-type slot counts and the image budget,
// the per-type lists the object selection screen shows, the completeness
// check, and turning a selection into loaded objects. Also trimming a park's
// objects to those it uses before a save, and loading what a track design needs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/objects/object_header.h"
#include "core/objects/object_slots.h"

// Selection flag bits, one byte per index entry.
constexpr uint8_t kSelectionSelected = 1u << 0;
constexpr uint8_t kSelectionInUse = 1u << 2;
constexpr uint8_t kSelectionRequired = 1u << 3;
constexpr uint8_t kSelectionAlwaysRequired = 1u << 4;
constexpr uint8_t kSelectionHidden = 1u << 5;
constexpr uint8_t kSelectionLoaded = 1u << 6;

// Flags of ObjectSelectionSet.
constexpr uint32_t kSelectSelect = 1u << 0;
constexpr uint32_t kSelectRequired = 1u << 1;  // also select the required objects
constexpr uint32_t kSelectMembers = 1u << 2;   // also (de)select a scenery group's members
constexpr uint32_t kSelectAlways = 1u << 3;    // mark as always required

// Mode flags of ObjectSelectionBegin.
constexpr uint32_t kSelectionModeInvented = 1u << 0;   // invented scenery counts as used outside the scenario editor
constexpr uint32_t kSelectionModeDropUnused = 1u << 1; // loaded but unused scenery stays unselected

constexpr int32_t kObjectImageBudget = 0x40000;
// Added to the track designer's screen mode when it was entered at its object selection.
constexpr uint8_t kScreenModeDesignerAtSelection = 0x10;

// Message ids.
constexpr uint16_t kTextSelectNotFound = 3171;
constexpr uint16_t kTextSelectTooManyImages = 3172;
constexpr uint16_t kTextSelectTypeFull = 3173;
constexpr uint16_t kTextSelectRequiredNotSelected = 3174;
constexpr uint16_t kTextDeselectInUse = 3175;
constexpr uint16_t kTextDeselectRequired = 3176;
constexpr uint16_t kTextDeselectAlways = 3177;
constexpr uint16_t kTextCannotSelect = 3178;
constexpr uint16_t kTextCannotDeselect = 3179;
constexpr uint16_t kTextNeedFootpath = 3180;
constexpr uint16_t kTextNeedRide = 3181;
constexpr uint16_t kTextSelectionTabTitle = 3183;
constexpr uint16_t kTextNeedParkEntrance = 3184;
constexpr uint16_t kTextNeedWater = 3185;
constexpr uint16_t kTextObjectTypeNameFirst = 3186; // + object type
constexpr uint16_t kTextDesignTabTitle = 3341;
constexpr uint16_t kTextGroupPartial = 3379;
constexpr uint16_t kTextGroupPartialMessage = 3380;

// One listed index entry as the screen reads it.
struct ObjectSelectionEntry {
    char name[256];            // empty when not listed
    uint8_t selected;
    uint8_t inUse;
    uint8_t required;
    uint8_t alwaysRequired;
};

// The object-selection part of the editor state record.
struct ObjectSelectionRecord {
    int32_t entryCount;
    ObjectSelectionEntry* entries;        // entryCount, in index order
    int32_t listedCount[kObjectTypeCount];
    int32_t* listed[kObjectTypeCount];    // entry numbers sorted by name
    int32_t selectedCount[kObjectTypeCount];
    int32_t allowedCount[kObjectTypeCount];
    char tabTitle[kObjectTypeCount][128];
    int32_t imagesUsed;
    int32_t imageBudget;
    char previewName[256];
    char previewIdentity[64];
    char previewDescription[256];
    int32_t previewSpare;
    int32_t previewRequiredCount;
};

// The message arguments of the last failure: the identity texts of the
// object asked for and of the object that stopped it.
extern char g_aSelectionMessageArgs[2][32];

// The built-in lists, each ended by a header whose flags byte is 255.
const ObjectHeader* ObjectSelectionEditorDefaults();
const ObjectHeader* ObjectSelectionDesignerDefaults();
// (ObjectAlwaysRequiredList in object_slots.h is the third.)

void ObjectSelectionBegin(uint32_t mode);
void ObjectSelectionRecount();
void ObjectSelectionRebuild();
void ObjectSelectionListBuild(ObjectSelectionRecord* record);
// Failure: false with g_uErrorMessageId set.
bool ObjectSelectionSet(const ObjectHeader& header, uint32_t flags, int depth);
// The screen's toggle. Failure: false with *title and g_uErrorMessageId set.
bool ObjectSelectionToggle(int entry, bool select, uint16_t* title);
void ObjectSelectionMarkRequired();
// Whether the selection is complete; else the missing type and g_uErrorMessageId.
bool ObjectSelectionCheck(int* missingType);
struct DrawTarget;
// Loads the entry's object for a moment, fills the preview's texts and, with
// a target, clears it and draws the object's preview into it.
void ObjectSelectionPreview(int entry, ObjectSelectionRecord* record, DrawTarget* target);
void ObjectSelectionApply();
void ObjectsTrimToUse(uint32_t flags);
// The first loaded ride vehicle (the designs manager keeps exactly one): its
// slot, the position 0-2 of its first ride type that is set and that ride
// type (255 when none is set); false when no vehicle is loaded.
bool ObjectsFindDesignVehicle(int* slot, int* typeIndex, int* rideType);
// Loads what the current track design needs: in the track designs manager
// its one vehicle alone (remembered below), then the park trimmed to what it
// uses, then every scenery object of the design not yet loaded (only its
// footpaths in the manager); every object is fixed up.
void ObjectsLoadForTrackDesign();
extern int g_iTrackDesignVehicleSlot;      // the manager's vehicle after the load; -1 none
extern int g_iTrackDesignVehicleTypeIndex; // the position 0-2 of that vehicle's first ride type
// The end of the index entry that matches the header: its four-byte ride
// summary (the three ride types, then bit 0 the object's own ride name); null
// when the index holds no such object.
const uint8_t* ObjectSelectionFindEntryEnd(const ObjectHeader& header);
void ObjectSelectionFree();   // the flags and the lists

// For tests and the editor: the flag byte of an index entry (0 without a selection).
uint8_t ObjectSelectionFlags(int entry);
int ObjectSelectionEntryOf(const ObjectHeader& header); // -1 when not in the index
int32_t ObjectSelectionImagesUsed();
int32_t ObjectSelectionSelectedCount(int type);
// The largest count the current screen mode allows of a type.
int32_t ObjectSelectionAllowed(int type);
