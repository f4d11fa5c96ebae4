// The application side of the game facade: the only way in which the
// application manager, the HUD objects and every screen reach the game. There
// is one, reached through g_pGameManager; it owns the core interface object
// (TarnelInterface), runs its frame, keeps the records that screens read
// after each call, turns the requests to start, load and save into mode
// requests, derives the input mode from the active tool and keeps the key
// shortcuts in "keymap.cfg".
//
// The frame, the requests and the drawing go through the TarnelInterface;
// the families of operations each call one core operation (or a few, in the
// order the screens rely on) and fill the family's record. A record returned
// by pointer lives as long as the process; its contents change with the next
// call of its family. Every operation is virtual so that a screen's test can put a
// fake in g_pGameManager; a game manager made without Init (no interface
// object) answers every call with its neutral value.
//
// Sections:
//   object and frame ............ Create, Init, Update, Draw, GetStatus
//   mode and file requests ...... StartTitlePark ... FinishFileOperation
//   input mode and key map
//   views, picking and icons
//   land, water, clearing, rights and scenery tools
//   ride, track design and footpath construction
//   editor set-up, land ownership, park entrances, guests' start
//   information windows, things, persons, staff and guest lists
//   ride list, park, finance, marketing, news and park map
//   file lists, previews, records, cloud files, import and export
//   options, game speed and pause
#pragma once

#include <cstddef>
#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameFrameStatus.h"

class TarnelInterface;

// One (slot, key) pair of a key map table; a slot of -1 ends the table.
struct KeyBinding {
    int32_t slot;
    int32_t key;   // key code | 0x8000 Shift | 0x4000 Ctrl; -1 none
};
constexpr int kKeyMapSlots = 64;
constexpr int32_t kKeyNone = -1;
constexpr int32_t kKeyShift = 0x8000; // engine key 16 held
constexpr int32_t kKeyCtrl = 0x4000;  // engine key 17 held
constexpr const char* kKeyMapFileName = "keymap.cfg";
// The default bindings the HUD manager applies (slots 39-63 have none).
extern const KeyBinding kDefaultKeyBindings[];
extern const int kDefaultKeyBindingCount;

// Input modes derived from the active tool.
constexpr uint16_t kInputModeNone = 0;
constexpr uint16_t kInputModeTool = 128;
constexpr uint16_t kInputModeLandRights = 256;
constexpr uint16_t kInputModeEntrance = 384;
constexpr uint16_t kInputModeConstructionRights = 512;
constexpr uint16_t kInputModeLandOwnership = 896;
constexpr uint16_t kInputModeDesignSelection = 0x3000;

// The tools whose flags decide the input mode, in the order they are tested.
// The loads a file may be checked for before it is given to them.
enum class FileLoadKind : uint8_t {
    SavedPark,   // continued in play, or opened in the editor as a scenario
    EditorFile,  // a landscape or scenario opened in the editors, or a workspace
    Scenario,    // a scenario started
};

enum FacadeTool : int {
    kToolLandOrWater,
    kToolClearing,
    kToolScenery,
    kToolTrackConstruction,
    kToolDesignPlacement,
    kToolDesignSelection,
    kToolFootpath,
    kToolStaffPatrol,
    kToolLandRights,
    kToolConstructionRights,
    kToolLandOwnership,
    kToolEntranceSelection,
    kToolEntrancePlacement,
    kToolGuestStart,
    kFacadeToolCount,
};

class GameManager {
public:
    // ---- Object and frame -------------------------------------------------------------
    // Deletes an existing instance, sets g_iMoneyNone and makes a new one into g_pGameManager.
    static GameManager* Create();
    GameManager();
    virtual ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Creates the interface object with the core's language (0-6, 255 none),
    // loads the key map; state 0 and every tool off.
    virtual void Init(uint8_t language);
    virtual void Release() {}                       // the instance lives until the process ends
    virtual void Update(float dt);
    virtual void Draw();
    virtual GameFrameStatus* GetStatus() { return &m_Status; }
    virtual StartupRequest* GetStartupRequest() { return &m_StartupRequest; }
    // The newest quick save that may be offered and that the check before a
    // load passes (a refused one is kept aside and the other tried), else
    // the title park (type 0).
    virtual StartupRequest* ChooseStartupRequest();
    // The quick save the last choice refused, for the player to be told once
    // the title park runs; null when none was refused.
    const LoadRefusal* GetRefusedResume() const { return m_RefusedResume.result != 0 ? &m_RefusedResume : nullptr; }
    TarnelInterface* GetTarnelInterface() const { return m_pTarnel; }

    // Life cycle and presenter (the application manager's hooks).
    virtual void ResumePresenter();
    virtual void ResumePresenterOnce();
    virtual void QuickSaveOnResign();
    virtual void OnBecomeActive() {}
    virtual void OnEnterBackground() {}
    virtual void OnSystemEvent18(int /*value*/) {}

    // ---- Mode and file requests --------------------------------------------------------
    // Each sets the state at once and asks for a mode change; names are file
    // names (the save requests take base names), location the file layer's folder.
    virtual void StartTitlePark();
    virtual void StartScenario(const char* name, int location);
    virtual void LoadSavedPark(const char* name, int location);
    virtual void LoadParkIntoEditor(const char* name, int location);
    virtual void LoadLandscape(const char* name, int location);
    virtual void LoadWorkspace(const char* name, int location);
    virtual void SaveLandscapeMarked(const char* name);   // "%s.sc6" with the editor's finished mark
    virtual void SaveLandscape(const char* name);         // "%s.sc6"
    virtual void SaveWorkspace(const char* name);         // "%s.rd6"
    virtual void SavePark(const char* name);              // "%s.sv6"
    // A park save to a file of any folder, named in full (the command line's --save).
    virtual void SaveParkTo(const char* fileName, int location);
    // The park the core holds (a new one after start-up) played as it is:
    // the run of a data folder without a title park.
    virtual void ContinueCurrentPark();
    virtual void StartEditor();
    virtual void ResumeEditor(const char* name, int location);
    virtual void StartWorkspace();
    virtual void ResumeWorkspace(const char* name, int location);
    virtual void StartThirdEditor();
    virtual void StartWorkspaceVariant();
    // In state 18 or 19, or after a failed save (22), the requested mode
    // becomes the request's target; true when it did.
    virtual bool FinishFileOperation();
    // Whether the load under way, or the one that just failed, is the title
    // park's: the park the HUD falls back to cannot be fallen back to.
    virtual bool IsTitleParkLoad() const;

    // ---- Input mode and key map ---------------------------------------------------------
    virtual uint16_t UpdateInputMode(bool clearWhenIdle);
    bool IsToolActive(FacadeTool tool) const { return m_abTools[tool]; }
    virtual void LoadKeyMap();
    virtual bool SaveKeyMap();                            // false when a changed map could not be written
    virtual void ClearKeyMap();
    virtual bool SetKeyBinding(int slot, int32_t key);    // false for a slot outside 0-63
    virtual int SetKeyBindings(const KeyBinding* bindings); // pairs stored; a slot outside 0-63 is skipped
    virtual int32_t GetKeyBinding(int slot) const;        // -1 for a slot outside 0-63
    virtual int CountKeyBindings() const;
    bool IsKeyMapDirty() const { return m_bKeyMapDirty; }

    // ---- Views, picking and icons -------------------------------------------------------
    virtual int OpenViewport(int kind);                   // a free view of 1-14, or -1
    virtual void CloseViewport(int index);
    virtual void SetViewportReference(int index, int linkedView);
    virtual const ViewportView* SetFocusViewport(int index);
    virtual void GetViewZoom(int index, int* level, int* fineStep);
    virtual float GetViewportScale(int index);
    virtual void SetViewportZoomScale(int index, float scale);
    virtual void ZoomIn(int index);
    virtual void ZoomOut(int index);
    virtual void ResetViewportZoom(int index);
    virtual void ResetPreviewViewportZoom(int index);
    virtual int GetViewportRotation(int index);
    virtual void SetViewportRotation(int index, int rotation);
    virtual int RotateViewport(int index, int steps);     // the new rotation
    virtual void ScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode); // -1 and 0 jump, 1-3 glide
    virtual void ScrollViewportToMainViewPoint(int index, float displayX, float displayY, int mode);
    virtual void GetTileCentre(int tileX, int tileY, int32_t* x, int32_t* y, int32_t* z);
    virtual float GetViewportPixelScale(int index);
    virtual void MapToScreen(int index, int32_t x, int32_t y, int32_t z, float* displayX, float* displayY);
    virtual int32_t ScreenLengthToMap(float length);
    virtual ThingRef GetFollowTarget(const ThingRecord& thing, int value);
    virtual int FollowTarget(int index, ThingRef thing, int mode);
    virtual void SwapViewportTargets(int index);
    virtual void ClearSecondViewportTarget(int index);
    virtual const ViewportTargetInfo* GetViewportTargetInfo(int index, bool withName);
    virtual void StopFollowingThing(ThingRef thing);
    virtual void ResizeViewport(int index, float width, float height);
    // The main view at the screen's size after the window changed size, about the same centre.
    void FitMainViewToScreen();
    virtual bool ShowViewport(int index, float x, float y);
    virtual bool ShowViewportAtFloat(int index, float x, float y);
    virtual bool ShowViewportScaled(int index, float x, float y, float width, float height);
    // Region 0-7 of the view's target alone; outside 0-7 or unset, the whole target.
    virtual bool ShowViewportRegion(int index, int region, float x, float y, float width, float height);
    virtual bool ShowViewportResized(int index, float size, float x, float y, float width, float height);
    virtual ViewportDrag* ViewDragBegin(int index);
    virtual ViewportDrag* ViewDragBy(int index, float dx, float dy, int mode, float momentum);
    virtual ViewportDrag* ViewDragEnd(int index, float momentum);
    virtual void ViewScrollBy(int index, float dx, float dy);
    virtual bool ViewPinch(int index, float x1, float y1, float x2, float y2, float centreX, float centreY,
                           float threshold);
    virtual void ViewPinchEnd(int index);
    // View options (the core's 16-bit word: underground view, hidden elements, ...).
    virtual void SetViewFlag(int bit, bool on);
    virtual bool GetViewFlag(int bit);
    // Screenshots and icons.
    virtual const ScreenshotResult* TakeScreenshot(int kind);    // 1-3 the main view at one to three times; 0 the whole park
    virtual int GetScreenshotAction(int sizeIndex) { return sizeIndex == 0 ? 1 : 2; }
    virtual void OnScreenshotTaken() {}
    virtual void SetIconBackgroundColour(uint32_t colour);
    virtual void SetIconPaletteMode(int value);
    virtual void SetIconOption(int value);
    virtual void SetIconTint(int a, int b, int c);
    virtual void DrawSpriteFrame(GameIcon* icon, int category, int frame, float scale, float x, float y, float width,
                                 float height);
    virtual void DrawPersonIcon(int person, int animation, float x, float y, float width, float height, int frame);
    virtual void DrawStaffIcon(int person, int animation, float x, float y, float width, float height, int frame);
    virtual void DrawPeepIcon(int type, int frame, float x, float y, float width, float height);
    virtual void DrawDefaultIcon(float x, float y, float width, float height, int frame);
    // Picking (display points of the view, y up).
    virtual const PickResult* PickAtScreenPoint(int index, float x, float y, uint32_t mask);
    virtual const PickResult* PickMapPointAtScreen(int index, float x, float y, int32_t height);
    virtual bool PickForTool(int index, float x, float y, int32_t* outX, int32_t* outY, int32_t* outHeight,
                             uint8_t* outDirection, MapElement** outElement, uint32_t flags);
    virtual const PickResult* GetMapElementInfo(int kind, int index);
    virtual const PickResult* GetMapElementInfoPacked(uint32_t packed);
    virtual const PickResult* PickAndSetColours(int index, float x, float y, uint8_t colour1, uint8_t colour2,
                                                uint8_t colour3);
    virtual bool PickTrackPiece(int index, float x, float y, int ride, int piece);

    // ---- Land, water, clearing, rights and scenery tools ---------------------------------
    virtual void BeginLandTool();
    virtual void BeginWaterTool();
    virtual void ResetLandToolSelection();
    virtual void EndLandTool();
    virtual const LandToolStatus* GetLandToolStatus();
    virtual const LandToolStatus* SetLandToolDragging(bool dragging);
    virtual const LandToolStatus* SetLandToolArea(int x, int y, int size, int direction, int halfSize);
    virtual const LandToolStatus* RaiseLand(int value);
    virtual const LandToolStatus* LowerLand(int value);
    virtual const LandToolStatus* SetLandSurfaceStyle(int style);
    virtual const LandToolStatus* SetLandEdgeStyle(int style);
    virtual const LandToolStatus* SetApplySurfaceStyle(bool on);
    virtual const LandToolStatus* SetApplyEdgeStyle(bool on);
    virtual const LandToolStatus* ApplyLandStyles();
    virtual void BeginClearTool();
    virtual void EndAreaTool();
    virtual void ResetClearToolArea();
    virtual const ClearToolStatus* GetClearToolStatus();
    virtual const ClearToolStatus* SetClearToolArea(int x, int y, int size);
    virtual const ClearToolStatus* ApplyClearTool();
    virtual const LandRightsStatus* BeginParkInfoTool256();  // buying land (input mode 256)
    virtual void EndParkInfoTool256();
    virtual const LandRightsStatus* BuyLandRights(int tileX, int tileY);
    virtual const LandRightsStatus* BeginParkInfoTool512();  // buying construction rights (input mode 512)
    virtual void EndParkInfoTool512();
    virtual const LandRightsStatus* BuyConstructionRights(int tileX, int tileY);
    virtual void BeginSceneryTool();
    virtual void EndSceneryTool();
    // flags: 1 a preview (ghost), 2 cluster placement, 4 probe only, 8 the height is the player's.
    virtual const SceneryPlacementStatus* PlaceScenery(int32_t x, int32_t y, int32_t z, uint8_t flags, uint8_t quadrant,
                                                       uint8_t kind, uint16_t object, int rotation, uint8_t colour1,
                                                       uint8_t colour2, uint8_t colour3);
    virtual const SceneryPlacementStatus* ClearSceneryPlacement();
    virtual void BeginElementToolA();                        // removal
    virtual void EndElementToolA();
    virtual const SceneryTargetStatus* SelectElementToolA(const PickResult* picked);
    virtual const SceneryTargetStatus* ClearElementToolA();
    virtual const SceneryTargetStatus* ApplyElementToolA();
    virtual void BeginElementToolB();                        // repair
    virtual void EndElementTools();
    virtual const SceneryTargetStatus* SelectElementToolB(const PickResult* picked);
    virtual const SceneryTargetStatus* ClearElementToolB();
    virtual const SceneryTargetStatus* ApplyElementToolB();
    virtual const SceneryItemList* GetSceneryItemList();

    // ---- Ride, track design and footpath construction ------------------------------------
    virtual const RideConstructionStatus* GetConstructionStatus();
    virtual const RideConstructionStatus* RefreshConstructionPreview();
    virtual const RideConstructionStatus* CreateRide(uint8_t vehicle, uint8_t rideType, int32_t a, int32_t b);
    virtual const RideConstructionStatus* BeginRideConstruction(const ThingRecord& ride);
    virtual const RideConstructionStatus* BeginConstructionAtElement(const PickResult* picked);
    virtual uint8_t GetRideOfElement(const PickResult* picked);
    virtual void EndRideConstruction();
    virtual uint8_t GetConstructionRideIndex();
    virtual ThingRef GetConstructionRideTarget();
    virtual const RideConstructionStatus* UpdateRideConstruction(int32_t a, int32_t b, int32_t c);
    virtual const RideConstructionStatus* UpdateEntrancePlacement(int index, float x, float y);
    virtual const RideConstructionStatus* UpdateExitPlacement(int index, float x, float y);
    virtual const RideConstructionStatus* PressConstructionControl(int control);
    virtual const RideConstructionStatus* SelectSpecialPiece(int index);
    virtual const TrackDesignPlacementStatus* BeginTrackDesignPlacement(int designIndex);
    virtual const TrackDesignPlacementStatus* UpdateTrackDesignPlacement(const PickResult* position, uint32_t flags);
    virtual const TrackDesignPlacementStatus* PlaceTrackDesign();
    virtual const TrackDesignPlacementStatus* RotateTrackDesign();
    virtual const TrackDesignPlacementStatus* MirrorTrackDesign();
    virtual void EndTrackDesignPlacement();
    virtual void SetDesignSceneryEnabled(bool on);
    virtual void BeginDesignSelection(int rideIndex);
    virtual void EndSelectionTool();
    virtual const char* GetDesignSaveText();
    virtual void ToggleDesignSceneryAll();
    virtual bool ToggleDesignScenery(const PickResult* picked); // one item near the ride
    virtual void ClearDesignScenery(int value);
    virtual int GetDesignObjectCount();
    virtual const char* GetSelectedRideDesignName();
    virtual const char* SanitiseTrackFileName(const char* text);
    virtual int TrackDesignExists(const char* name);          // 1 game data, 2 documents, 0 none
    virtual int DeleteTrackDesignFile(const char* name);
    virtual const char* SaveRideAsDesign(int flags, const char* name); // first byte 1 on success
    virtual int RenameTrackDesign(int listIndex, const char* name);    // -3 empty, -2 built in, -1 taken, 0 done
    virtual int DeleteTrackDesign(int listIndex);                      // -1 built in or none, 0 done
    virtual const RideSelectionList* BuildRideDesignList();
    virtual int OpenDesignPreviews(int width, int height);
    virtual int OpenDesignPreviewsSmall(int width, int height);
    virtual void ReleaseTrackDesignPreviews();
    // The designs of the ride type and vehicle; 255 for both (the designs
    // manager's arguments) names the one vehicle the track designs manager
    // has loaded, elsewhere the player's own designs.
    virtual int RefreshTrackDesignList(uint8_t vehicle, uint8_t rideType);
    virtual int RefreshTrackDesignListAll();
    virtual const char* GetTrackDesignName(int index);
    virtual const TrackDesignPreview* LoadTrackDesignPreview(int index, int rotation, int withScenery);
    virtual const TrackDesignPreview* SetTrackDesignPreviewRotation(int rotation);
    virtual const TrackDesignPreview* SetTrackDesignPreviewScenery(bool on);
    virtual PathConstructionStatus* BeginPathConstruction();
    virtual void EndPathConstruction();
    virtual void ClearPathMessage();
    virtual PathConstructionStatus* GetPathConstructionStatus() { return &m_PathConstruction; }
    virtual PathConstructionStatus* SelectPathType(int position);
    virtual PathConstructionStatus* UpdatePathConstruction(int input);
    virtual PathConstructionStatus* SetPathConstructionPoint(int32_t x, int32_t y, int32_t height, uint8_t direction,
                                                             MapElement* element);
    virtual PathConstructionStatus* SetPathSlope();

    // ---- Editor set-up, land ownership, park entrances, guests' start ---------------------
    virtual EditorOptions* GetEditorStepState();
    virtual bool CanSaveLandscape();
    virtual EditorOptions* EditorPreviousStep();
    virtual EditorOptions* EditorNextStep();
    virtual EditorOptions* ToggleEditorObject(int entry);
    virtual EditorOptions* ShowEditorObjectPreview(int entry);      // -1 clears the preview
    virtual EditorOptions* SetEditorFinanceOption(int option, int32_t value);
    virtual EditorOptions* SetEditorOptionFlag(int option, bool on);
    virtual EditorOptions* SetEditorScenarioText(int kind, const char* text);
    // Ours: the details a scenario has until the player writes some (a
    // placeholder, not the player's text).
    virtual const char* GetScenarioDetailsPlaceholder();
    virtual EditorOptions* SetEditorOptionValue(int option, int32_t value);
    virtual EditorOptions* BeginLandOwnershipTool();
    virtual EditorOptions* EndLandOwnershipTool();
    virtual EditorOptions* SetLandOwnershipArea(int32_t x, int32_t y, int32_t size);
    virtual EditorOptions* SetLandOwnershipType(int type);
    virtual EditorOptions* ApplyLandOwnership();
    virtual EditorOptions* BeginParkEntranceSelection();
    virtual EditorOptions* EndParkEntranceSelection();
    virtual EditorOptions* UpdateParkEntranceToolGhost(int32_t x, int32_t y, int value, int direction);
    virtual EditorOptions* MoveParkEntrance();
    virtual EditorOptions* BeginParkEntrancePlacement();
    virtual EditorOptions* EndParkEntrancePlacement();
    virtual EditorOptions* PlaceParkEntranceAtScreenPoint(float x, float y);
    virtual EditorOptions* SetParkEntranceGhost(int direction);
    virtual EditorOptions* PlaceParkEntranceFromGhost();
    virtual EditorOptions* EndParkEntranceTool();
    virtual EditorOptions* RemoveSelectedParkEntrance();
    virtual EditorOptions* ChangeMapSize(int step);
    virtual EditorOptions* ShuffleResearch();
    virtual EditorOptions* ToggleResearchItem(int item, int value);
    virtual EditorOptions* MoveResearchItem(int from, int to);
    virtual EditorOptions* PreviewResearchItem(int position);       // -1 clears
    virtual EditorOptions* ShowEditorPreview(int value);
    virtual EditorOptions* BeginGuestStartTool();
    virtual EditorOptions* EndGuestStartTool();
    virtual EditorOptions* MoveGuestStartMarker(int32_t x, int32_t y, int32_t z, int direction);
    virtual EditorOptions* PlaceGuestStart();

    // ---- Information windows, things, persons, staff and guest lists -----------------------
    virtual const ResearchStatusRecord* GetResearchStatus();
    virtual ObjectInfoRecord* GetObjectInfo(const ThingRecord& thing, ObjectInfoRecord* info, int flags);
    virtual const ElementInfoRecord* GetElementInfo(const ThingRecord& thing);
    virtual int GetVehicleTrainIndex(const ThingRecord& vehicle);
    virtual const VehicleRiders* GetVehicleRiders(const ThingRecord& vehicle);
    virtual int GetStationOfElement(const ThingRecord& element);
    virtual const ObjectCommandResult* RunObjectCommand(const ThingRecord& thing, int flags);
    virtual void FocusMainViewOnObject(const ThingRecord& thing, int value, int mode);
    virtual void FocusViewportOnObject(int index, const ThingRecord& thing, int value, int mode);
    virtual ObjectInfoRecord* RenameBanner(const ThingRecord& thing, const char* text);
    virtual ObjectInfoRecord* SetBannerNoEntry(const ThingRecord& thing, bool on);
    virtual ObjectInfoRecord* SetBannerColour(const ThingRecord& thing, uint8_t colour);
    virtual ObjectInfoRecord* SetBannerTextColour(const ThingRecord& thing, uint8_t colour);
    virtual ObjectInfoRecord* RenameSign(const ThingRecord& thing, const char* text);
    virtual ObjectInfoRecord* SetSignColour1(const ThingRecord& thing, uint8_t colour);
    virtual ObjectInfoRecord* SetSignColour2(const ThingRecord& thing, uint8_t colour);
    virtual void UpdateRidePreview(ObjectInfoRecord* info, int flags, float dt);
    virtual void ReleaseObjectInfo(ObjectInfoRecord* info);
    virtual const RideDetailsRecord* GetRideInfoDetails(const ThingRecord& thing); // isRide 0 for other kinds
    virtual ObjectInfoRecord* ApplyRideInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                  int32_t value);
    virtual ObjectInfoRecord* ApplyRideInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                   int32_t value);
    virtual ObjectInfoRecord* RenameRide(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                         const char* text);
    virtual ObjectInfoRecord* ApplyRideViewChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                  int32_t value);
    // The ride window's picks: the vehicle a pick landed on (code -1 for any
    // other pick), for GetVehicleTrainIndex and GetVehicleRiders; and the
    // text of the last scenery item ToggleDesignScenery refused.
    virtual ThingRecord GetPickedVehicle(const PickResult* pick);
    virtual const char* GetDesignSceneryText();
    virtual void SetTrackDesignRide(int rideIndex);                // the ride a design save takes
    virtual ObjectInfoRecord* ApplyPersonInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                    int32_t value);
    virtual ObjectInfoRecord* ApplyPersonInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                     int32_t value);
    virtual ObjectInfoRecord* RenamePerson(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                           const char* text);
    virtual ObjectInfoRecord* ApplyStaffInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                    int32_t value);
    virtual const PersonTrail* BeginPersonTrail(int person);
    virtual const PersonTrail* RefreshPersonTrail();
    virtual void EndPersonTrail();
    virtual const char* GetPersonTrailEventText(int person, int event, int parameter);
    virtual void PickUpPerson(const ThingRecord& thing);
    virtual void CancelPersonPickUp();
    virtual void DropPersonAtScreenPoint(float x, float y);
    virtual const CarriedPersonStatus* GetCarriedPersonStatus();
    virtual void CancelPickUpOfPerson(const ThingRecord& thing);
    virtual void BeginStaffPatrolTool(int staffIndex);
    virtual void BeginStaffPatrolToolForThing(const ThingRecord& thing);
    virtual void BeginStaffTypePatrolView(int staffType);          // the patrols of a whole staff type
    virtual void EndStaffAreaTool();
    virtual const StaffSearchRecord* FindStaffAt(int a, int32_t x, int32_t y);
    virtual const MechanicSearchRecord* FindMechanicForRide(const ThingRecord& ride);
    virtual void ToggleStaffPatrolArea(int32_t x, int32_t y);
    virtual void SetOpenListWindow(int kind);                      // 0 none, 1 staff list, 2 guest list
    virtual const StaffList* ResetStaffList();
    virtual const StaffList* UnmarkStaffList();
    virtual const StaffList* ClearStaffListMarks();
    virtual const StaffList* BuildStaffList(int staffKind);
    virtual const StaffList* SetStaffUniformColour(int staffKind, uint8_t colour);
    virtual const StaffList* HireStaff(int staffKind);
    virtual const StaffList* MarkStaffRows(int first, int count);
    virtual const StaffList* GetStaffList();
    virtual void ReleaseStaffList();
    virtual const GuestList* OpenGuestList();
    virtual void CloseGuestList();
    virtual const GuestList* ResetGuestList();
    virtual const GuestList* UnmarkGuestList();
    virtual const GuestList* RebuildGuestListGroups();
    virtual const GuestList* SetGuestListMode(int mode);
    virtual const GuestList* BuildGuestList(int tab);
    virtual const GuestList* BuildGuestListGroup(int kind, int row);
    virtual const GuestList* SelectGuestThought(int thought);
    virtual const GuestList* SelectGuestRow(int row);
    virtual const GuestList* MarkGuestRows(int first, int count);
    virtual const GuestList* GetGuestList();
    // The staff window and lists: a text of the game by id (costume names), and
    // the member of a staff type whose patrol area covers a map point (else the nearest).
    virtual const char* GetGameText(int textId);
    virtual const StaffSearchRecord* FindStaffAtPatrolPoint(int staffType, int32_t x, int32_t y);
    virtual int32_t GetStaffWage(int staffType);   // monthly, tenths of the currency unit; 0 outside 0-3
    virtual const GuestList* SetGuestListTab(int tab);             // the list window's page: 0 guests, 1 summary

    // ---- Ride list, park, finance, marketing, news and park map ----------------------------
    virtual const RideList* ResetRideList();
    virtual const RideList* ClearRideListSelection(int value);
    virtual const RideList* ClearRideListMarks();
    virtual const RideList* SelectRideListTab(int tab);
    virtual const RideList* BuildRideList(int sortKey);
    virtual const RideList* SetRideListSecondarySort(int key);
    virtual const RideList* SetMarkedRidesStatus(int status);
    virtual const RideList* MarkRideRows(int first, int count);
    virtual const RideList* GetRideList();
    virtual const char* GetRideListName(int index);                // from 1
    virtual void ReleaseRideList();
    virtual ObjectInfoRecord* ApplyParkInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                  int32_t value);
    virtual ObjectInfoRecord* ApplyParkInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                   int32_t value);
    virtual ObjectInfoRecord* RenamePark(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                         const char* text);
    virtual int GetStaffUniformColour0();
    virtual int GetStaffUniformColour1();
    virtual const ThingRecord* PickRandomThing(int kind);          // 0 a guest, 1 a facility, 2 a running ride
    virtual FinanceRecord* OpenFinanceRecord();
    virtual FinanceRecord* GetFinanceRecord();
    virtual FinanceRecord* ChangeLoan(int direction);              // 1 repay 1,000.0, 0 borrow 1,000.0
    virtual FinanceRecord* SetResearchCategory(int category, bool on); // category 3-9
    virtual FinanceRecord* SetFinanceChoice(int kind, int index);  // kind 2: the research funding level
    virtual void CloseFinanceRecord();
    virtual CampaignRecord* OpenCampaign(int campaignType);
    virtual CampaignRecord* GetCampaignRecord();
    virtual CampaignRecord* SetCampaignValue(int kind, int32_t value); // kind 1: weeks
    virtual CampaignRecord* SelectCampaignTarget(int flag, int index);
    virtual CampaignRecord* StartCampaign();
    virtual void CloseCampaignRecord();
    // The tab icons of the finance (0-5) and park (0-6) windows.
    virtual void GetFinanceTabIcon(int tab, GameIcon* icon);
    virtual void GetParkTabIcon(int tab, GameIcon* icon);
    virtual int GetRecentMessages(const NewsMessageRecord** list, int* count);
    virtual const NewsMessageRecord* GetCurrentNews();
    virtual void DismissCurrentNews();
    virtual const ParkMap* OpenParkMap(int width, int height, float scale);
    virtual const ParkMap* SetParkMapMode(int mode, int value, float scale);
    virtual const ParkMap* SetParkMapScale(float scale);
    virtual const ParkMap* ResizeParkMap(int width, int height, float scale);
    virtual const ParkMap* ClearParkMap(int value);
    virtual const ParkMap* ScrollParkMap(float dx, float dy);
    virtual void ReleaseParkMap();
    virtual const ParkMap* ShowParkMap(float x, float y);
    virtual bool ParkMapPointToMap(int32_t x, int32_t y, int32_t* tileX, int32_t* tileY, int32_t* height);
    // The world point under a point of the map view (from its bottom-left corner); false beside the park.
    virtual bool ParkMapPointToWorld(int32_t x, int32_t y, int32_t* worldX, int32_t* worldY, int32_t* worldZ);

    // ---- File lists, previews, records, cloud files, import and export ---------------------
    virtual ScenarioFileEntry* GetScenarioGroupList(int group);     // 0-10
    virtual int CountCompletedScenarios(int group);
    virtual int CountOpenScenariosInGroup(int group);
    virtual ScenarioFileEntry* GetScenarioFolderList(int kind);     // 0-4
    virtual ScenarioFileEntry* GetLandscapeFileList();
    virtual ScenarioFileEntry* GetEditorFileList();
    virtual ScenarioFileEntry* GetExportFileList();
    virtual SavedParkEntry* GetSavedGameList();
    virtual bool HasFreeSavedParkEntry();
    virtual ScenarioFileEntry* UpdateScenarioAchievements();
    virtual const ScenarioRecord* GetScenarioRecord(int index);      // null outside the list
    virtual void SetScenarioWinnerName(const char* name);
    virtual bool IsParkDataInvalid();
    virtual void ClearParkDataInvalid(int value);
    virtual void ClearFilePreview();
    virtual void LoadFilePreview(const char* name, int location, const ParkFileInfo* info, int grey);
    virtual void DrawFilePreview(float x, float y, float width, float height, int clipWidth, int clipHeight,
                                 float alpha);
    virtual const char* GetCurrentParkName();
    virtual const char* SanitiseFileName(const char* text);
    virtual bool SavedGameExists(const char* name);
    // Whether a file (as a file list names it) opens whole for the load of
    // that kind, its objects too: every screen that starts a load asks this
    // first, so that a file the load would refuse never costs the park shown
    // (the park in play, the title park, the editor's). When not, false with
    // the result code (kTarnelResult...) and the reason, as a failed load
    // tells them: the object's name for an object that cannot be loaded,
    // else in words.
    virtual bool CheckFileBeforeLoad(const char* fileName, int location, FileLoadKind kind, char* reason,
                                     size_t capacity, int* result);
    virtual int DeleteSavedGame(const char* name);
    virtual bool HasSavedGames();
    virtual bool RenameSavedGame(const char* oldName, const char* newName);
    virtual const char* GetCurrentScenarioName();
    virtual const char* GetParkFileName();        // the park's name as loaded or last saved
    virtual bool ScenarioFileExists(const char* name);
    virtual void DeleteScenarioFile(const char* name);
    virtual int CanDeleteScenarioFile(const char* /*name*/) { return 1; }
    virtual bool RenameScenarioFile(const char* oldName, const char* newName);
    virtual bool RenameLandscapeFile(const char* oldName, const char* newName);
    virtual const char* GetCurrentWorkspaceName();
    // The editor's file name: the park's save name up to its first ".", sanitised.
    virtual const char* GetEditorFileName();
    virtual const char* SanitiseEditorFileName(const char* text);
    virtual bool EditorFileExists(const char* name);
    virtual void DeleteEditorFile(const char* name);
    virtual int CanDeleteEditorFile(const char* /*name*/) { return 1; }
    virtual bool RenameEditorFile(const char* oldName, const char* newName);
    virtual const void* CloudImportBegin(const void* pointer) { return pointer; }
    virtual int CloudImportEnd() { return 1; }
    virtual void CloudImportAddFile(const char* path);
    virtual void OnCloudSaveDone(bool ok);
    virtual const ImportStatus* ScanImportFiles();
    virtual const ImportStatus* ResetImportStatus();
    virtual const ImportStatus* CheckImportName(const char* name);
    virtual const ImportStatus* AcceptImportFile();
    virtual const ImportStatus* RejectImportFile();
    virtual int CountWaitingImports();
    virtual const ImportRefresh* GetImportRefresh();
    virtual void ResetImportRefresh();
    virtual const ImportRefresh* StepImportRefresh();
    virtual const ExportCheckRecord* CheckExportFile(const char* name, int location);
    virtual const ExportCheckRecord* ClearExportFile();

    // ---- Options, game speed and pause -------------------------------------------------------
    virtual bool SetMusicOn(bool on);
    virtual bool IsMusicOn();
    virtual bool GetMusicBit();
    virtual bool SetSoundEffectsOn(bool on);
    virtual bool IsSoundEffectsOn();
    virtual bool SetMessageSoundsOn(bool on);
    virtual bool AreMessageSoundsOn();
    virtual bool GetMessageSoundsBit();
    virtual bool SetButtonSoundsOn(bool on);
    virtual bool AreButtonSoundsOn();
    virtual bool GetButtonSoundsBit();
    virtual bool SetSmoothingOn(bool on);
    virtual bool IsSmoothingOn();
    virtual bool SetExportPlugInsOn(bool on);
    virtual bool IsExportPlugInsOn();
    virtual bool SetRealNamesOn(bool on);
    virtual bool IsRealNamesOn();
    virtual bool SetUppercaseBannersOn(bool on);
    virtual bool IsUppercaseBannersOn();
    virtual bool SetLoadingTipsOn(bool on);
    virtual bool IsLoadingTipsOn();
    virtual bool SetLoadingFactsOn(bool on);
    virtual bool IsLoadingFactsOn();
    virtual bool SetCloudSaveOn(bool on);
    virtual bool IsCloudSaveOn();
    virtual bool SetTutorialHintsOn(bool on);
    virtual bool IsTutorialHintsOn();
    virtual bool SetGuestIncomeOn(bool on);
    virtual bool IsGuestIncomeOn();
    virtual bool SetReverseRightMouseOn(bool on);
    virtual bool IsReverseRightMouseOn();
    virtual bool SetTouchScreenUIOn(bool on);
    virtual bool IsTouchScreenUI();
    virtual void SetCurrency(int currency);             // 0-9
    virtual int GetCurrency();
    virtual void SetDistanceUnit(int unit);             // 0-1
    virtual int GetDistanceUnit();
    virtual void SetTemperatureUnit(int unit);          // 0-1; 1 Fahrenheit
    virtual int GetTemperatureUnit();
    virtual void SetHeightMarkers(int value);           // 0-1
    virtual int GetHeightMarkers();
    virtual void SetGridlines(int value);               // 0-2
    virtual int GetGridlines();
    virtual void SetConstructionMarkers(int value);     // 0-1
    virtual int GetConstructionMarkers();
    virtual void SetViewScrollSpeed(int value);
    virtual int GetViewScrollSpeed();
    virtual void SetTooltipDelay(int value);
    virtual int GetTooltipDelay();
    virtual void SetLoadingHintIndex(int index);
    virtual int GetLoadingHintIndex();
    virtual void ResetTutorialHintsSeen();
    virtual bool MarkTutorialHintSeen(int hint);        // false for 256 and above
    virtual bool IsTutorialHintSeen(int hint);
    virtual bool IsConfigLoaded();
    virtual const char* GetVersionText();               // "%d.%02d.%03d"
    virtual void SetParkDisplayFlag(bool on);           // on: the park is silent (the intro shows it)
    virtual int GetSwitchCount() { return 0; }
    virtual const char* GetSwitchName(int /*index*/) { return "NONE"; }
    virtual int GetSwitchValue(int /*index*/) { return 0; }
    virtual int GetSwitchDefault(int /*index*/) { return 1; }
    virtual void ApplySwitch(int index);
    virtual bool SetGamePaused(bool paused);
    virtual bool IsGamePaused();
    virtual int SetGameSpeed(int speed);                // 0-3 (taken unsigned: a negative one gives 3)
    virtual int GetGameSpeed();
    virtual void DebugButtonDown(int /*value*/) {}
    virtual void DebugButtonUp(int /*value*/) {}
    virtual void OnDebugEvent() {}

protected:
    // The interface object, null in a game manager made for a test without Init.
    TarnelInterface* m_pTarnel = nullptr;

    GameFrameStatus m_Status = {};
    StartupRequest m_StartupRequest = {};
    LoadRefusal m_RefusedResume = {};
    int m_iLastRunningState = -1;

    // The families' result records.
    PickResult m_Pick = {};
    ViewportTargetInfo m_ViewTarget = {};
    ScreenshotResult m_Screenshot = {};
    LandToolStatus m_LandTool = {};
    ClearToolStatus m_ClearTool = {};
    LandRightsStatus m_LandRights = {};
    SceneryPlacementStatus m_SceneryPlacement = {};
    SceneryTargetStatus m_RemovalTarget = {};
    SceneryTargetStatus m_RepairTarget = {};
    RideConstructionStatus m_RideConstruction = {};
    ConstructionStatus m_CoreConstruction = {};
    TrackDesignPreview m_DesignPreview = {};
    TrackDesignPlacementStatus m_DesignPlacement = {};
    PathConstructionStatus m_PathConstruction = {};
    ObjectInfoRecord m_SharedInfo = {};
    ElementInfoRecord m_ElementInfo = {};
    ObjectCommandResult m_CommandResult = {};
    VehicleRiders m_Riders = {};
    CarriedPersonStatus m_CarriedPerson = {};
    PersonTrail m_Trail = {};
    StaffSearchRecord m_StaffSearch = {};
    MechanicSearchRecord m_MechanicSearch = {};
    RideDetailsRecord m_RideDetails = {};
    ThingRecord m_RandomThing = {};
    ResearchStatusRecord m_Research = {};
    ScenarioRecord m_ScenarioRecord = {};
    ExportCheckRecord m_Export = {};
    ImportStatus m_Import = {};
    ImportRefresh m_ImportRefresh = {};
    char m_szText[512] = {};          // texts returned to the screens

    // Tool state.
    bool m_abTools[kFacadeToolCount] = {};
    struct LandToolState {
        bool land;
        bool dragging;
        int32_t anchorX, anchorY;     // -1 none
        int32_t cursorX, cursorY;
        int32_t size;                 // 1-7
        int32_t direction;            // 0-3
        int32_t surfaceStyle;         // 0-13
        int32_t edgeStyle;            // 0-3
        bool applySurface;
        bool applyEdge;
    } m_LandState = {};
    struct ClearToolState {
        int32_t x, y;                 // -1 none
        int32_t size;                 // 1-5
    } m_ClearState = {};

    // The key map.
    int32_t m_aiKeys[kKeyMapSlots] = {};
    bool m_bKeyMapDirty = false;

private:
    void CheckState();
    void ApplyLandToolArea();
    const LandToolStatus* ChangeLandHeight(bool raise);
    void RefreshLandToolStatus();
    int32_t ApplyChosenLandStyles(bool query, uint8_t* changed);
    const LandToolStatus* LandStylesChosen();
    void SetTool(FacadeTool tool, bool on);
    const LandRightsStatus* BeginRightsTool(FacadeTool tool);
    void EndRightsTool(FacadeTool tool);
    const RideConstructionStatus* TakeConstructionStatus();
    const RideConstructionStatus* AfterConstructionStep();
    ObjectInfoRecord* RefillInfo(const ThingRecord& thing, ObjectInfoRecord* info);
    // A tool's core step without arguments, then the tool's record it filled.
    template <typename Record> static const Record* AfterStep(void (*step)(), const Record& record)
    {
        step();
        return &record;
    }
};

extern GameManager* g_pGameManager;
