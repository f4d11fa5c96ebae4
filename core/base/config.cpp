// The options record, "config.dat", the view flags, the version texts and the
// option switches.
//
//   1. Defaults, loading and saving
//   2. Options
//   3. View flags
//   4. Versions and device
//   5. Option switches
#include "core/base/config.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/base/app_records.h"
#include "core/base/file_system.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/constants.h"
#include "core/park/park.h"
#include "core/people/guests.h"
#include "core/text/text.h"
#include "core/world/map.h"

// Keeps the player's options in one global record of fixed size and moves it to and from a file in
// the documents folder. ConfigLoad sets the defaults first and then takes over the file's record
// if its size and version are accepted. Many setters change a field and call ConfigSave at once,
// which writes the whole record again; the getters read the record in memory. ConfigSave refuses
// to write until ConfigLoad has run. The version texts, the device hash and the option switches
// live in globals of their own beside the record.
ConfigRecord g_ConfigRecord = {};
// ConfigLoad sets this even when it finds no file, and ConfigMarkUnread clears it. While it is 0
// ConfigSave writes nothing, so a setter called early cannot replace a file that has not been read
// yet.
uint8_t g_bConfigLoaded = 0;
char g_szCoreVersion[16] = {};
char g_szAppVersion[16] = {};
uint32_t g_uAppVersion = 0;
uint32_t g_uDeviceIdHash = 0;
uint32_t g_uOptionSwitchBits = 0;

namespace {
constexpr const char* kConfigTempName = "config.dat.tmp";
constexpr size_t kRunTimeStart = offsetof(ConfigRecord, runTime);
constexpr size_t kRunTimeSize = sizeof(ConfigRecord::runTime);
constexpr size_t kTouchAreaSize = 8;  // the byte at 2114 and the 7 after it

struct LanguageUnits {
    uint8_t distance;
    uint8_t temperature;
    uint8_t currency;
};

// Units by language number; languages not listed start with all three 0.
struct LanguageUnitsRow {
    int language;
    LanguageUnits units;
};
constexpr LanguageUnitsRow kLanguageUnits[] = {
    {1, {0, 1, 1}},  // American
    {2, {1, 0, 9}},  // French
    {3, {1, 0, 9}},  // German
    {4, {1, 0, 9}},  // Spanish
    {5, {1, 0, 9}},  // Italian
    {6, {1, 0, 9}},  // Dutch
    {7, {1, 0, 8}},  // Swedish
    {13, {1, 0, 7}}, // Portuguese
    {14, {1, 0, 9}},
};

// What older files need before they read as the current version.
enum class Upgrade { None, TouchArea, ScrollTooltipAndTouchArea };
// The version must match a row exactly; a number that lies between two rows counts as unknown and
// the file is refused.
struct AcceptedVersion {
    uint32_t version;
    Upgrade upgrade;
};
constexpr AcceptedVersion kAcceptedVersions[] = {
    {0x20160929, Upgrade::ScrollTooltipAndTouchArea},
    {0x20170112, Upgrade::ScrollTooltipAndTouchArea},
    {0x20170125, Upgrade::ScrollTooltipAndTouchArea},
    {0x20170315, Upgrade::TouchArea},
    {0x20170328, Upgrade::None},
};

// Changes memory only; a caller that wants the change on disk has to call ConfigSave itself.
void SetBit(uint8_t& byte, uint8_t mask, bool on)
{
    byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// The setters of the one-bit options: change the bit and write the file.
void SaveBit(uint8_t& byte, uint8_t mask, bool on)
{
    SetBit(byte, mask, on);
    ConfigSave();
}

// The setters of the ranged options: a value of 0 to maximum is taken and
// written; others change nothing (false).
bool SaveRanged(uint8_t& field, int value, int maximum)
{
    // The test comes before the cast to a byte, since 256 would otherwise be stored as 0. With a
    // maximum of 9, the value 9 is taken while 10 and -1 are refused.
    if (value < 0 || value > maximum)
        return false;
    field = static_cast<uint8_t>(value);
    ConfigSave();
    return true;
}

// Music, message and button sounds change only while sound effects are on.
void SaveSoundBit(uint8_t mask, bool on)
{
    // The effects bit itself is exempt, or effects could never be turned on again. Turning effects
    // off leaves the other bits as they are, so the earlier choices return with them.
    if (mask != kSoundEffects && (g_ConfigRecord.soundBits & kSoundEffects) == 0)
        return;
    SetBit(g_ConfigRecord.soundBits, mask, on);
    AudioApplySoundOptions();
    ConfigSave();
}

uint16_t DistanceLabelUnit()
{
    return g_ConfigRecord.distanceUnit != 0 ? kHeightLabelMetric : kHeightLabelImperial;
}

// A file of a known version can still carry values that the screens and the
// formatters index tables with; those fall back to their defaults.
void RepairRanges(ConfigRecord& loaded, const ConfigRecord& defaults)
{
    // The member pointer lets one loop test a field of the loaded record and copy the same field
    // from the defaults. The maximum is inclusive, and no lower test is needed as the fields are
    // unsigned.
    struct Range {
        const char* name;
        uint8_t ConfigRecord::*field;
        uint8_t maximum;
    };
    static constexpr Range kRanges[] = {
        {"gridlines", &ConfigRecord::gridlines, 2},
        {"distance unit", &ConfigRecord::distanceUnit, 1},
        {"temperature unit", &ConfigRecord::temperatureUnit, 1},
        {"currency", &ConfigRecord::currency, 9},
        {"construction markers", &ConfigRecord::constructionMarkers, 1},
    };
    for (const Range& range : kRanges) {
        if (loaded.*range.field > range.maximum) {
            DebugLog("Config: %s %d out of range, default used", range.name, loaded.*range.field);
            loaded.*range.field = defaults.*range.field;
        }
    }
    uint16_t unit = loaded.heightLabelUnit;
    if (unit != kHeightLabelUnits && unit != kHeightLabelImperial && unit != kHeightLabelMetric) {
        DebugLog("Config: height label unit %d out of range, default used", unit);
        loaded.heightLabelUnit = defaults.heightLabelUnit;
    }
}
} // namespace

// ---- 1. Defaults, loading and saving -------------------------------------------------

void ConfigUnitsForLanguage(int language, uint8_t* distance, uint8_t* temperature, uint8_t* currency)
{
    // Language 7 yields 1, 0 and 8, while language 8 has no row and keeps three zeros. An output
    // pointer may be null when the caller does not want that unit.
    LanguageUnits units = {0, 0, 0};
    for (const LanguageUnitsRow& row : kLanguageUnits)
        if (row.language == language)
            units = row.units;
    if (distance != nullptr)
        *distance = units.distance;
    if (temperature != nullptr)
        *temperature = units.temperature;
    if (currency != nullptr)
        *currency = units.currency;
}

void ConfigDefaults()
{
    ConfigRecord& config = g_ConfigRecord;
    // Everything after the first four bytes becomes 0, so only defaults other than 0 need a line
    // below. A new field added to the record starts at 0 unless it is set here.
    std::memset(reinterpret_cast<uint8_t*>(&config) + 4, 0, sizeof config - 4);
    config.version = kConfigVersion;
    config.soundBits = 15;
    config.optionBits = 0x35;
    config.gridlines = 2;
    config.loadingBits = 3;
    config.reserved2071 = 7;
    config.reserved2072 = 7;
    config.tutorialBits = 1;
    config.viewScrollSpeed = -1;
    config.tooltipDelay = 1;
    // The units follow the language in force at the time of this call, so the language has to be
    // chosen before the options are loaded.
    ConfigUnitsForLanguage(LanguageGet(), &config.distanceUnit, &config.temperatureUnit, &config.currency);
    // The selected subject is not part of the record, yet it is dropped here, and therefore by
    // each ConfigLoad as well.
    g_AppSelectedSubject = {255, -1};
}

int ConfigLoad()
{
    // The defaults must be in place before the file is read: they stay in force when the file is
    // missing or refused, and they are the source for the repairs to an accepted one.
    ConfigDefaults();
    g_bConfigLoaded = 1;
    int result = kConfigNoFile;
    CoreFileStream* file = FileOpenRead(g_pCoreFileSystem, kConfigFileName, CoreFolderDocuments, 1);
    if (file != nullptr) {
        // The file is read into a local record, so that a short read or an unknown version leaves
        // the defaults untouched.
        ConfigRecord loaded;
        int32_t got = FileRead(g_pCoreFileSystem, file, kConfigRecordSize, &loaded);
        FileClose(g_pCoreFileSystem, file);
        const AcceptedVersion* accepted = nullptr;
        // The version is looked up only after a full read, because a shorter one leaves part of
        // the local record unset.
        if (got == kConfigRecordSize) {
            for (const AcceptedVersion& entry : kAcceptedVersions)
                if (entry.version == loaded.version)
                    accepted = &entry;
        }
        if (got != kConfigRecordSize) {
            DebugLog("Config: %s is %d bytes, not %d; defaults used", kConfigFileName, got, kConfigRecordSize);
            result = kConfigBadFile;
        } else if (accepted == nullptr) {
            DebugLog("Config: %s has unknown version %08x; defaults used", kConfigFileName, loaded.version.Load());
            result = kConfigBadFile;
        } else {
            // g_ConfigRecord still holds the defaults here, so files of the three oldest versions
            // get a scroll speed of -1 and a tooltip delay of 1.
            if (accepted->upgrade == Upgrade::ScrollTooltipAndTouchArea) {
                loaded.viewScrollSpeed = g_ConfigRecord.viewScrollSpeed;
                loaded.tooltipDelay = g_ConfigRecord.tooltipDelay;
            }
            if (accepted->upgrade != Upgrade::None)
                std::memset(reinterpret_cast<uint8_t*>(&loaded) + offsetof(ConfigRecord, touchBits), 0, kTouchAreaSize);
            // Has to run before the assignment below, while g_ConfigRecord can still serve as the
            // set of defaults.
            RepairRanges(loaded, g_ConfigRecord);
            g_ConfigRecord = loaded;
            result = kConfigLoaded;
        }
    }
    // An upgraded record takes the current version number, so the next save writes it as such and
    // the upgrade is not applied again. View flags start clear whatever the file held.
    g_ConfigRecord.version = kConfigVersion;
    g_ConfigRecord.viewFlags = 0;
    // The defaults are written over the file at the next save: what it
    // held is kept aside first.
    char path[kCoreFolderPathSize + kCoreFileNameMax + 2];
    // Only a refused file is set aside; a missing one leaves nothing to keep, and an accepted one
    // lives on in the record.
    if (result == kConfigBadFile &&
        FileGetFullPath(g_pCoreFileSystem, path, sizeof path, kConfigFileName, CoreFolderDocuments) != 0)
        FileKeepUnread(path, "Config", "options file");
    return result;
}

int ConfigSave()
{
    if (g_bConfigLoaded == 0) {
        DebugLog("Config: %s is not written before it is read", kConfigFileName);
        return kConfigNotWritten;
    }
    ConfigRecord copy = g_ConfigRecord;
    // The run-time part is zeroed in a copy, so the file gets zeros there while the running game
    // keeps its values.
    std::memset(reinterpret_cast<uint8_t*>(&copy) + kRunTimeStart, 0, kRunTimeSize);
    // Written beside the old file and renamed over it, so that a failed write
    // never leaves a cut-short options file behind.
    FileClearLastError(g_pCoreFileSystem);
    // The last error was cleared just above, so the words in either warning below belong to this
    // attempt.
    CoreFileStream* file = FileOpenTemporary(g_pCoreFileSystem, kConfigTempName, CoreFolderDocuments);
    if (file == nullptr) {
        DebugLogWarning("Config: cannot write %s: %s", kConfigFileName, FileErrorWords(FileLastError(g_pCoreFileSystem)));
        return kConfigWriteFailed;
    }
    // A short write counts as a failure, but the function does not return yet: the stream still
    // has to go through FileCloseAndReplace, which is told whether the data is complete.
    const bool written = FileWrite(g_pCoreFileSystem, file, kConfigRecordSize, &copy) == kConfigRecordSize;
    if (FileCloseAndReplace(g_pCoreFileSystem, file, written, kConfigTempName, kConfigFileName, CoreFolderDocuments,
                            false) != 0) {
        DebugLogWarning("Config: cannot write %s: %s", kConfigFileName, FileErrorWords(FileLastError(g_pCoreFileSystem)));
        return kConfigWriteFailed;
    }
    return kConfigSaved;
}

// ---- 2. Options ----------------------------------------------------------------------

void ConfigSetMusic(bool on) { SaveSoundBit(kSoundMusic, on); }
// Music counts as on only when effects are on too. ConfigGetMusicBit gives the stored choice
// alone, which can still be set while effects are off.
bool ConfigGetMusic() { return (g_ConfigRecord.soundBits & (kSoundMusic | kSoundEffects)) == (kSoundMusic | kSoundEffects); }
bool ConfigGetMusicBit() { return (g_ConfigRecord.soundBits & kSoundMusic) != 0; }

void ConfigSetSoundEffects(bool on) { SaveSoundBit(kSoundEffects, on); }
bool ConfigGetSoundEffects() { return (g_ConfigRecord.soundBits & kSoundEffects) != 0; }

void ConfigSetMessageSounds(bool on) { SaveSoundBit(kSoundMessages, on); }
bool ConfigGetMessageSounds() { return ConfigGetSoundEffects() && ConfigGetMessageSoundsBit(); }
bool ConfigGetMessageSoundsBit() { return (g_ConfigRecord.soundBits & kSoundMessages) != 0; }

void ConfigSetButtonSounds(bool on) { SaveSoundBit(kSoundButtons, on); }
bool ConfigGetButtonSounds() { return ConfigGetSoundEffects() && ConfigGetButtonSoundsBit(); }
bool ConfigGetButtonSoundsBit() { return (g_ConfigRecord.soundBits & kSoundButtons) != 0; }

void ConfigSetCurrency(int currency)
{
    if (SaveRanged(g_ConfigRecord.currency, currency, 9))
        ScreenRefreshRequest(27, 0);
}
int ConfigGetCurrency() { return g_ConfigRecord.currency; }

void ConfigSetDistanceUnit(int unit)
{
    if (unit < 0 || unit > 1)
        return;
    // The new unit must be stored before DistanceLabelUnit reads it. Unit 1 makes height labels
    // metric, unless the player has chosen labels in units, in which case they stay as they are.
    // Both fields then go out in a single save.
    g_ConfigRecord.distanceUnit = static_cast<uint8_t>(unit);
    if ((g_ConfigRecord.optionBits & kOptionHeightLabelsInUnits) == 0)
        g_ConfigRecord.heightLabelUnit = DistanceLabelUnit();
    ConfigSave();
}
int ConfigGetDistanceUnit() { return g_ConfigRecord.distanceUnit; }

void ConfigSetTemperatureUnit(int unit) { SaveRanged(g_ConfigRecord.temperatureUnit, unit, 1); }
int ConfigGetTemperatureUnit() { return g_ConfigRecord.temperatureUnit; }

void ConfigSetHeightMarkers(int on)
{
    // The option bit and the label unit have to change together. Switching off returns the labels
    // to the current distance unit, and a value other than 0 or 1 changes nothing and saves
    // nothing.
    if (on == 1) {
        g_ConfigRecord.optionBits |= kOptionHeightLabelsInUnits;
        g_ConfigRecord.heightLabelUnit = kHeightLabelUnits;
    } else if (on == 0) {
        g_ConfigRecord.optionBits &= static_cast<uint8_t>(~kOptionHeightLabelsInUnits);
        g_ConfigRecord.heightLabelUnit = DistanceLabelUnit();
    } else {
        return;
    }
    ConfigSave();
}
// Returns the masked bit, so callers should test for nonzero and not compare with 1.
int ConfigGetHeightMarkers() { return g_ConfigRecord.optionBits & kOptionHeightLabelsInUnits; }
int ConfigGetHeightLabelUnit() { return g_ConfigRecord.heightLabelUnit; }

void ConfigSetGridlines(int gridlines) { SaveRanged(g_ConfigRecord.gridlines, gridlines, 2); }
int ConfigGetGridlines() { return g_ConfigRecord.gridlines; }

void ConfigSetConstructionMarkers(int markers) { SaveRanged(g_ConfigRecord.constructionMarkers, markers, 1); }
int ConfigGetConstructionMarkers() { return g_ConfigRecord.constructionMarkers; }

// The bit is stored the other way round: set means smoothing is off, so a cleared bit reads as on.
void ConfigSetSmoothing(bool on) { SaveBit(g_ConfigRecord.optionBits, kOptionSmoothingOff, !on); }
bool ConfigGetSmoothing() { return (g_ConfigRecord.optionBits & kOptionSmoothingOff) == 0; }

void ConfigSetExportPlugIns(bool on) { SaveBit(g_ConfigRecord.optionBits, kOptionExportPlugIns, on); }
bool ConfigGetExportPlugIns() { return (g_ConfigRecord.optionBits & kOptionExportPlugIns) != 0; }

void ConfigSetRealNames(bool on)
{
    // This choice lives in the park's flags and not in the options record, so no save follows. The
    // argument is inverted: on passes 0, off passes 1.
    g_uParkFlags &= ~kParkFlagRealNames;
    GuestsNamesSet(on ? 0 : 1);
}
bool ConfigGetRealNames() { return (g_uParkFlags & kParkFlagRealNames) != 0; }

// Changes the record in memory without writing it; the new value reaches the file with the next
// save.
void ConfigSetUppercaseBanners(bool on) { SetBit(g_ConfigRecord.optionBits, kOptionUppercaseBanners, on); }
bool ConfigGetUppercaseBanners() { return (g_ConfigRecord.optionBits & kOptionUppercaseBanners) != 0; }

void ConfigSetLoadingTips(bool on) { SaveBit(g_ConfigRecord.loadingBits, 0x01, on); }
bool ConfigGetLoadingTips() { return (g_ConfigRecord.loadingBits & 0x01) != 0; }

void ConfigSetLoadingFacts(bool on) { SaveBit(g_ConfigRecord.loadingBits, 0x02, on); }
bool ConfigGetLoadingFacts() { return (g_ConfigRecord.loadingBits & 0x02) != 0; }

void ConfigSetLoadingHintIndex(int index)
{
    g_ConfigRecord.loadingHintIndex = static_cast<uint8_t>(index);
    ConfigSave();
}
int ConfigGetLoadingHintIndex() { return g_ConfigRecord.loadingHintIndex; }

void ConfigSetTutorialHints(bool on) { SetBit(g_ConfigRecord.tutorialBits, 0x01, on); }
bool ConfigGetTutorialHints() { return (g_ConfigRecord.tutorialBits & 0x01) != 0; }

void ConfigClearHintsShown()
{
    std::memset(g_ConfigRecord.hintsShown, 0, sizeof g_ConfigRecord.hintsShown);
    ConfigSave();
}

void ConfigMarkHintShown(int hint)
{
    if (hint < 0 || hint > 255)
        return;
    // One bit per hint, eight to a byte: hint 19 is bit 3 of byte 2. The range test above keeps
    // the index within 0 to 31.
    g_ConfigRecord.hintsShown[hint / 8] |= static_cast<uint8_t>(1u << (hint % 8));
    ConfigSave();
}

bool ConfigIsHintShown(int hint)
{
    // The range is tested first, so a number outside 0 to 255 answers false without reading the
    // array.
    return hint >= 0 && hint <= 255 && (g_ConfigRecord.hintsShown[hint / 8] & (1u << (hint % 8))) != 0;
}

void ConfigSetCloudSave(bool on) { SaveBit(g_ConfigRecord.optionBits, kOptionCloudSave, on); }
bool ConfigGetCloudSave() { return (g_ConfigRecord.optionBits & kOptionCloudSave) != 0; }

void ConfigSetGuestIncome(bool on) { SaveBit(g_ConfigRecord.optionBits, kOptionGuestIncomeHidden, !on); }
bool ConfigGetGuestIncome() { return (g_ConfigRecord.optionBits & kOptionGuestIncomeHidden) == 0; }

void ConfigSetReverseRightMouse(bool on) { SaveBit(g_ConfigRecord.optionBits, kOptionReverseRightMouse, on); }
bool ConfigGetReverseRightMouse() { return (g_ConfigRecord.optionBits & kOptionReverseRightMouse) != 0; }

void ConfigSetTouchScreenUI(bool on) { SaveBit(g_ConfigRecord.touchBits, 0x01, on); }
bool ConfigGetTouchScreenUI() { return (g_ConfigRecord.touchBits & 0x01) != 0; }

void ConfigSetViewScrollSpeed(int32_t speed)
{
    g_ConfigRecord.viewScrollSpeed = speed;
    ConfigSave();
}
int32_t ConfigGetViewScrollSpeed() { return g_ConfigRecord.viewScrollSpeed; }

void ConfigSetTooltipDelay(int32_t delay)
{
    g_ConfigRecord.tooltipDelay = delay;
    ConfigSave();
}
int32_t ConfigGetTooltipDelay() { return g_ConfigRecord.tooltipDelay; }

// ---- 3. View flags -------------------------------------------------------------------

void ViewFlagsSet(uint16_t flags) { g_ConfigRecord.viewFlags = flags; }
uint16_t ViewFlagsGet() { return g_ConfigRecord.viewFlags; }
void ViewFlagsClear() { g_ConfigRecord.viewFlags = 0; }

// Moves each view flag to the position the renderer uses. View flags 0x000A have bits 1 and 3 set,
// which become render bits 12 and 1, so the result is 0x1002. View bits 10 to 15 have no entry and
// are dropped.
uint32_t RenderFlagsGet()
{
    struct BitMove {
        uint8_t viewBit;
        uint8_t renderBit;
    };
    static constexpr BitMove kMoves[] = {
        {0, 0}, {1, 12}, {2, 13}, {3, 1}, {4, 2}, {5, 3}, {6, 11}, {7, 4}, {8, 5}, {9, 6},
    };
    uint32_t flags = 0;
    for (const BitMove& move : kMoves)
        if ((g_ConfigRecord.viewFlags >> move.viewBit) & 1u)
            flags |= 1u << move.renderBit;
    // Only setting 1 raises this bit; 0 and 2 both leave it clear.
    if (g_ConfigRecord.gridlines == 1)
        flags |= 1u << 7;
    return flags;
}

void ViewSuppressSet(bool on)
{
    // The other paint mode bits are kept. All columns are then marked dirty, because the change
    // affects what is already on the screen.
    g_bPaintMode = static_cast<uint8_t>(on ? g_bPaintMode | kPaintModeSuppressed : g_bPaintMode & ~kPaintModeSuppressed);
    ViewDirtyAllColumns();
}

// ---- 4. Versions and device ------------------------------------------------------------

uint8_t ConfigLoadedGet() { return g_bConfigLoaded; }
// From here on ConfigSave refuses to write until ConfigLoad has run again.
void ConfigMarkUnread() { g_bConfigLoaded = 0; }
const char* CoreVersionTextGet() { return g_szCoreVersion; }

void AppVersionSet(const char* text)
{
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    // Parts that cannot be read keep their 0, so "2.5" gives 2, 5 and 0, and a null text gives
    // 0.0.0.
    if (text != nullptr)
        std::sscanf(text, "%u.%u.%u", &major, &minor, &build);
    // Packs the three parts as decimal digits: "1.2.14" becomes 1002000014. Minor numbers wrap at
    // 100 and builds at 1000000, so that one part cannot spill into the next.
    g_uAppVersion = (major % 100) * 1000000000u + (minor % 100) * 1000000u + build % 1000000u;
    // The text is rebuilt from the packed number, so the two always agree; a build of 1000005
    // shows as 5.
    std::snprintf(g_szAppVersion, sizeof g_szAppVersion, "%u.%u.%u", g_uAppVersion / 1000000000u,
                  g_uAppVersion / 1000000u % 100u, g_uAppVersion % 1000000u);
}

void DeviceIdHashSet(const char* text)
{
    uint32_t hash = 0;
    // The multiplication binds before the exclusive or, so the order of the characters matters.
    // The hash starts at 0: "A" alone gives 65, and null or empty text gives 0. The cast keeps
    // bytes above 127 from being sign-extended.
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c)
        hash = hash * kDeviceIdHashMultiplier ^ static_cast<uint8_t>(*c);
    g_uDeviceIdHash = hash;
}

// ---- 5. Option switches ----------------------------------------------------------------

namespace {
struct OptionSwitch {
    const char* name;     // null ends the table
    uint32_t mask;
    uint8_t fixed;
    uint8_t defaultValue;
    uint8_t value;
};
// This build has no switches: the table is its end marker alone.
OptionSwitch s_aOptionSwitches[] = {
    {nullptr, 0, 0, 0, 0},
};
// Stays 0 until OptionSwitchesBuild has counted the table, and until then no index is valid.
int s_iOptionSwitchCount = 0;

bool SwitchIndexValid(int index) { return index >= 0 && index < s_iOptionSwitchCount; }
} // namespace

void OptionSwitchesBuild()
{
    g_uOptionSwitchBits = 0;
    int count = 0;
    // The walk stops at the first null name, so the end marker must stay in last place.
    for (; s_aOptionSwitches[count].name != nullptr; ++count) {
        const OptionSwitch& entry = s_aOptionSwitches[count];
        if (!entry.fixed) {
            if (entry.defaultValue)
                g_uOptionSwitchBits |= entry.mask;
            else
                g_uOptionSwitchBits &= ~entry.mask;
        }
    }
    s_iOptionSwitchCount = count;
    // The values are filled in a second pass, after all defaults have been applied; entries
    // sharing a mask therefore end with the same bit, set by the last of them that is not fixed. A
    // fixed entry reads 0.
    for (int i = 0; i < count; ++i) {
        OptionSwitch& entry = s_aOptionSwitches[i];
        entry.value = !entry.fixed && (g_uOptionSwitchBits & entry.mask) != 0;
    }
}

bool OptionSwitchIsOn(uint32_t mask) { return (g_uOptionSwitchBits & mask) != 0; }
int OptionSwitchCount() { return s_iOptionSwitchCount; }
const char* OptionSwitchName(int index) { return SwitchIndexValid(index) ? s_aOptionSwitches[index].name : "NONE"; }
int OptionSwitchValue(int index) { return SwitchIndexValid(index) ? s_aOptionSwitches[index].value : 0; }
// An invalid index counts as fixed, just as its name reads "NONE" and its value 0.
int OptionSwitchIsFixed(int index) { return SwitchIndexValid(index) ? s_aOptionSwitches[index].fixed : 1; }
void OptionSwitchSet(int, int) {}
