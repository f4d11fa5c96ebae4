// The player's options: one fixed record kept in memory and written whole to
// "config.dat" in the documents folder whenever an option changes; the view
// flags, the version texts, the device hash and the option switches.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unaligned.h"

constexpr uint32_t kConfigVersion = 0x20170328;  // the version this build writes
constexpr int kConfigRecordSize = 2618;
constexpr const char* kConfigFileName = "config.dat";

// Sound bits (soundBits).
constexpr uint8_t kSoundMusic = 0x01;
constexpr uint8_t kSoundEffects = 0x02;
constexpr uint8_t kSoundMessages = 0x04;
constexpr uint8_t kSoundButtons = 0x08;
constexpr uint8_t kSoundTitleMusicNext = 0x10;  // which title music plays next

// Option bits (optionBits).
constexpr uint8_t kOptionHeightLabelsInUnits = 0x01;
constexpr uint8_t kOptionSmoothingOff = 0x02;
constexpr uint8_t kOptionExportPlugIns = 0x04;
constexpr uint8_t kOptionUppercaseBanners = 0x10;
constexpr uint8_t kOptionCloudSave = 0x20;
constexpr uint8_t kOptionGuestIncomeHidden = 0x40;
constexpr uint8_t kOptionReverseRightMouse = 0x80;

// Height label units (heightLabelUnit).
constexpr uint16_t kHeightLabelUnits = 0;
constexpr uint16_t kHeightLabelImperial = 256;
constexpr uint16_t kHeightLabelMetric = 512;

// Byte for byte as in the file; the wider fields sit off their natural
// alignment and are read and written through Unaligned.
struct ConfigRecord {
    Unaligned<uint32_t> version;  // 0
    Unaligned<uint16_t> heightLabelUnit; // 4: kHeightLabel...
    Unaligned<uint16_t> viewFlags; // 6: cleared whenever a park or editor is entered
    uint8_t runTime[2050];        // 8: always written as zeros
    Unaligned<uint32_t> reserved2058; // 2058
    uint8_t soundBits;            // 2062: kSound...
    uint8_t optionBits;           // 2063: kOption...
    uint8_t gridlines;            // 2064: 0-2
    uint8_t distanceUnit;         // 2065: 0 imperial, 1 metric
    uint8_t temperatureUnit;      // 2066: 0 Celsius, 1 Fahrenheit
    uint8_t currency;             // 2067: 0-9
    uint8_t constructionMarkers;  // 2068: 0-1
    uint8_t loadingBits;          // 2069: bit 0 tips, bit 1 facts
    uint8_t loadingHintIndex;     // 2070: the next loading hint
    uint8_t reserved2071;         // 2071: 7
    uint8_t reserved2072;         // 2072: 7
    uint8_t tutorialBits;         // 2073: bit 0 tutorial hints
    uint8_t hintsShown[32];       // 2074: bit n of byte n / 8 = hint n shown
    Unaligned<int32_t> viewScrollSpeed; // 2106
    Unaligned<int32_t> tooltipDelay;    // 2110
    uint8_t touchBits;            // 2114: bit 0 touch-screen interface
    uint8_t reserved2115[503];    // 2115
};

static_assert(sizeof(ConfigRecord) == kConfigRecordSize && alignof(ConfigRecord) == 1);
static_assert(offsetof(ConfigRecord, heightLabelUnit) == 4);
static_assert(offsetof(ConfigRecord, viewFlags) == 6);
static_assert(offsetof(ConfigRecord, runTime) == 8);
static_assert(offsetof(ConfigRecord, reserved2058) == 2058);
static_assert(offsetof(ConfigRecord, soundBits) == 2062);
static_assert(offsetof(ConfigRecord, optionBits) == 2063);
static_assert(offsetof(ConfigRecord, gridlines) == 2064);
static_assert(offsetof(ConfigRecord, distanceUnit) == 2065);
static_assert(offsetof(ConfigRecord, temperatureUnit) == 2066);
static_assert(offsetof(ConfigRecord, currency) == 2067);
static_assert(offsetof(ConfigRecord, constructionMarkers) == 2068);
static_assert(offsetof(ConfigRecord, loadingBits) == 2069);
static_assert(offsetof(ConfigRecord, loadingHintIndex) == 2070);
static_assert(offsetof(ConfigRecord, tutorialBits) == 2073);
static_assert(offsetof(ConfigRecord, hintsShown) == 2074);
static_assert(offsetof(ConfigRecord, viewScrollSpeed) == 2106);
static_assert(offsetof(ConfigRecord, tooltipDelay) == 2110);
static_assert(offsetof(ConfigRecord, touchBits) == 2114);
static_assert(offsetof(ConfigRecord, reserved2115) == 2115);

extern ConfigRecord g_ConfigRecord;
extern uint8_t g_bConfigLoaded;      // 1 once loading started
extern char g_szCoreVersion[16];     // the core's version text, written at start-up
extern char g_szAppVersion[16];      // the application's, rewritten by AppVersionSet
extern uint32_t g_uAppVersion;       // packed application version, written into park files
extern uint32_t g_uDeviceIdHash;     // hash of the device identifier, binds quick saves

// --- The record and its file -------------------------------------------------------
void ConfigDefaults();
// Results of ConfigLoad; whatever the result, the record holds usable options.
constexpr int kConfigLoaded = 0;
constexpr int kConfigNoFile = -3;
constexpr int kConfigBadFile = -4;    // short, or of an unknown version: defaults used
int ConfigLoad();
// Results of ConfigSave.
constexpr int kConfigSaved = 0;
constexpr int kConfigWriteFailed = -1;
constexpr int kConfigNotWritten = -2;  // the file is not read yet: nothing written (see ConfigMarkUnread)
int ConfigSave();
// Distance unit, temperature unit and currency that a language starts with.
void ConfigUnitsForLanguage(int language, uint8_t* distance, uint8_t* temperature, uint8_t* currency);

// --- Options (each setter writes the file, unless its comment says not) ----------------
void ConfigSetMusic(bool on);            // only while sound effects are on
bool ConfigGetMusic();                   // music and sound effects both on
bool ConfigGetMusicBit();
void ConfigSetSoundEffects(bool on);
bool ConfigGetSoundEffects();
void ConfigSetMessageSounds(bool on);    // only while sound effects are on
bool ConfigGetMessageSounds();           // and sound effects on
bool ConfigGetMessageSoundsBit();
void ConfigSetButtonSounds(bool on);     // only while sound effects are on
bool ConfigGetButtonSounds();            // and sound effects on
bool ConfigGetButtonSoundsBit();
void ConfigSetCurrency(int currency);    // above 9 ignored
int ConfigGetCurrency();
void ConfigSetDistanceUnit(int unit);    // above 1 ignored
int ConfigGetDistanceUnit();
void ConfigSetTemperatureUnit(int unit); // above 1 ignored
int ConfigGetTemperatureUnit();
void ConfigSetHeightMarkers(int on);     // 1 labels in height units, 0 in distance; others ignored
int ConfigGetHeightMarkers();
int ConfigGetHeightLabelUnit();
void ConfigSetGridlines(int gridlines);  // above 2 ignored
int ConfigGetGridlines();
void ConfigSetConstructionMarkers(int markers); // above 1 ignored
int ConfigGetConstructionMarkers();
void ConfigSetSmoothing(bool on);
bool ConfigGetSmoothing();
void ConfigSetExportPlugIns(bool on);
bool ConfigGetExportPlugIns();
void ConfigSetRealNames(bool on);        // the park's guest names; not written
bool ConfigGetRealNames();
void ConfigSetUppercaseBanners(bool on); // not written
bool ConfigGetUppercaseBanners();
void ConfigSetLoadingTips(bool on);
bool ConfigGetLoadingTips();
void ConfigSetLoadingFacts(bool on);
bool ConfigGetLoadingFacts();
void ConfigSetLoadingHintIndex(int index);
int ConfigGetLoadingHintIndex();
void ConfigSetTutorialHints(bool on);    // not written
bool ConfigGetTutorialHints();
void ConfigClearHintsShown();
void ConfigMarkHintShown(int hint);      // above 255 ignored
bool ConfigIsHintShown(int hint);        // false above 255
void ConfigSetCloudSave(bool on);
bool ConfigGetCloudSave();
void ConfigSetGuestIncome(bool on);
bool ConfigGetGuestIncome();
void ConfigSetReverseRightMouse(bool on);
bool ConfigGetReverseRightMouse();
void ConfigSetTouchScreenUI(bool on);
bool ConfigGetTouchScreenUI();
void ConfigSetViewScrollSpeed(int32_t speed);
int32_t ConfigGetViewScrollSpeed();
void ConfigSetTooltipDelay(int32_t delay);
int32_t ConfigGetTooltipDelay();

// --- View flags ---------------------------------------------------------------------
void ViewFlagsSet(uint16_t flags);
uint16_t ViewFlagsGet();
void ViewFlagsClear();
uint32_t RenderFlagsGet();    // the drawing core's flags from the view flags and gridlines
void ViewSuppressSet(bool on); // front-end screens cover the park: painting stops

// --- Versions and device --------------------------------------------------------------
uint8_t ConfigLoadedGet();
// A new start-up: the options file is not read yet, and until it is,
// ConfigSave writes nothing (memory's defaults would replace the player's).
void ConfigMarkUnread();
const char* CoreVersionTextGet();
void AppVersionSet(const char* text);    // "%d.%d.%d"
void DeviceIdHashSet(const char* text);

// --- Option switches (none in this build: every switch reads off) -----------------------
extern uint32_t g_uOptionSwitchBits;
void OptionSwitchesBuild();
bool OptionSwitchIsOn(uint32_t mask);
int OptionSwitchCount();
const char* OptionSwitchName(int index);  // "NONE" out of range
int OptionSwitchValue(int index);         // 0 out of range
int OptionSwitchIsFixed(int index);       // 1 out of range
void OptionSwitchSet(int index, int value);
