// The HUD of the scenario editor and the design workspace. The HUD manager
// creates it after start-up requests 5 to 8 and when an editor starts.
#pragma once

#include "hud/HudObject.h"

constexpr int kEditorStageSaveLandscape = 5;   // the editor saves its landscape

class HudEditor : public HudObject {
public:
    HudEditor() = default;
    ~HudEditor() override = default;

    bool Update(float /*dt*/) override { return false; }
    void OnLoadFinished() {}
    void OnSaveFinished() {}
    int GetStage() const { return m_iStage; }
    int OpenInfoWindowAtPoint(const Vector2& /*point*/, int /*mode*/) { return 0; }

private:
    int m_iStage = 0;
};
