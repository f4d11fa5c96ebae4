// The recent path of one tracked person over the park: a marker at each
// recorded stop, lines joining consecutive stops, a line from the newest
// stop to the person and a marker on the person. The player selects a stop
// to read what happened there, steps to the previous or next stop (the
// main view scrolls there) and goes back to the person. The facade records
// the trail; this only shows it. The park view overlay owns the instance.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/IExternalObject.h"
#include "hud/facade/FacadeRecords.h"

class GameObjectBeam;
class GUIButtonFrame;
class GUIObject;
class GUIText;
class GUITrailView;
class GUIView;

constexpr float kTrailStackStep = 18.0f;          // GUI units a marker rises per stop below it
constexpr float kTrailFarFactor = 0.58f;          // the head's size factor away from the closest zoom

// How a stop's marker shows its icon kind.
struct TrailIconLook {
    int image;                                    // of the UI texture (resource set 3)
    float width, height;                          // points
    float offset;                                 // the icon's vertical offset
    float tint[4];                                // the icon's colour
    float pressedTint[4];
};
TrailIconLook TrailIconLookFor(int iconKind);

struct TrailPoint {
    bool shown = false;
    bool labelled = false;
    bool selected = false;
    bool lineDrawn = false;
    int32_t x = 0, y = 0, z = 0;
    uint8_t event = kTrailEventNone;
    int32_t params[2] = {};
    uint8_t icon = 0;
    Vector2 screen{0.0f, 0.0f};                   // where it was last placed
    GUIButtonFrame* marker = nullptr;             // owned
    GUITrailView* label = nullptr;                // owned
    GUIText* labelText = nullptr;                 // owned, on the label
    GameObjectBeam* line = nullptr;               // owned: the line from the previous stop
};

class HudPersonTrails : public IExternalObject {
public:
    HudPersonTrails() = default;
    ~HudPersonTrails() override;

    void StartTrail(int person);
    void StopTrail();
    void Clear();                                 // not tracking; every object destroyed
    void Draw();                                  // the per-frame step, from the HUD's draw pass
    void BackToPerson();
    void SelectPrevious();
    void SelectNext();
    bool HasNext() const;
    bool HasPrevious() const;
    bool IsOverMarker(const Vector2& point) const;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool IsTracking() const { return m_bTracking; }
    int GetSelection() const { return m_iSelected; }
    int GetEntryCount() const { return m_iCount; }
    int GetNewestStop() const { return m_iNewest; }
    const TrailPoint& GetPoint(int index) const { return m_aPoints[index]; }
    GUIView* GetPersonMarker() const { return m_pPersonMarker; }
    GameObjectBeam* GetHeadLine() const { return m_pHeadLine; }
    float GetHeadFactor() const { return m_fHeadFactor; }

private:
    void Rebuild(const PersonTrail& trail);
    void PlacePoints();
    void PlaceHead(const PersonTrail& trail);
    void MakeObjects(TrailPoint& point);
    void HidePoint(TrailPoint& point);
    void Select(int index);                       // -1 deselects
    void RenewLabel(TrailPoint& point);
    void FollowPerson();
    float HeadFactor(const PersonTrail& trail) const;

    bool m_bTracking = false;
    int m_iPerson = -1;
    TrailPoint m_aPoints[kPersonTrailEntries];
    int m_iCount = 0;                             // recorded entries
    int m_iOldest = 0;
    int m_iNewest = -1;                           // the newest shown stop
    int m_iSelected = -1;                         // the selection; the entry count (or past it): the person
    int m_iPreviousSelected = -1;
    float m_fHeadFactor = kTrailFarFactor;
    GameObjectBeam* m_pHeadLine = nullptr;        // owned
    GUIView* m_pPersonMarker = nullptr;           // owned
};
