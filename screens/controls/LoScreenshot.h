// The screenshot sizes: four buttons the pause menu opens. The three
// smaller sizes are pictures of the main view taken at once and saved in
// the player's pictures folder; the whole park is asked about first and
// saved into the documents folder.
#pragma once

#include <cstdint>

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIFrameView;

// The size indices the game takes.
enum ScreenshotSize : int32_t {
    kScreenshotWhole = 0,
    kScreenshotSmall = 1,
    kScreenshotMedium = 2,
    kScreenshotLarge = 3,
};
constexpr int kScreenshotSizeCount = 4;

class LoScreenshot : public HudLayout {
public:
    LoScreenshot();
    ~LoScreenshot() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    GUIObject* GetRootObject() override;

    GUIButtonFrame* GetButton(int size) const;
    int GetSizeIndex() const { return m_iSizeIndex; }

private:
    void TakeToPictures();
    void TakeWholePark();
    void CloseScreen();

    GUIFrameView* m_pFrame = nullptr;
    GUIButtonFrame* m_apButtons[kScreenshotSizeCount] = {};   // by size index
    int32_t m_iSizeIndex = kScreenshotSmall;
};
