// The overlay shown while the game loads or saves: a full-screen busy
// picture with a turning spinner (and the caption "HUD_RESUMING" while a
// saved state is resumed), or a small "HUD_SAVING" badge in the bottom right
// corner. It takes no input; the HUD's resource manager owns at most one.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

class GUICircularBar;
class GUIObject;
class GUIText;
class GUIView;

constexpr int kBusyScreenLayer = 18;

class HudLoadSaveScreen : public IExternalObject {
public:
    HudLoadSaveScreen() = default;
    ~HudLoadSaveScreen() override;

    void BuildBusy();
    void BuildSaving();
    void SetResuming(bool resuming);
    int Update(float dt);
    void OnScreenResized();
    bool IsBusyShown() const { return m_bBusy; }
    bool IsSaving() const { return m_bSaving; }
    bool IsResumingCaptionOff() const { return m_bResumingCaptionOff; }
    GUICircularBar* GetProgressRing() const { return m_pProgressRing; }
    GUICircularBar* GetSecondRing() const { return m_pSecondRing; }
    GUIText* GetCaption() const { return m_pCaption; }
    GUIView* GetSpinner() const { return m_pSpinner; }
    GUIView* GetBanner() const { return m_pBanner; }
    GUIView* GetSavingIcon() const { return m_pSavingIcon; }

private:
    float m_fElapsed = 0.0f;
    bool m_bBusy = false;
    bool m_bSaving = false;
    bool m_bResuming = false;
    bool m_bResumingCaptionOff = true;
    GUIView* m_pBackground = nullptr;
    GUIView* m_pSpinner = nullptr;
    GUIView* m_pRim = nullptr;
    GUIView* m_pBanner = nullptr;
    GUIView* m_pTopImage = nullptr;
    GUICircularBar* m_pDarkRing = nullptr;
    GUICircularBar* m_pProgressRing = nullptr;
    GUICircularBar* m_pSecondRing = nullptr;      // while the game reports a second progress
    bool m_bSecondProgress = false;
    GUIText* m_pCaption = nullptr;
    GUIView* m_pSavingIcon = nullptr;
    GUIText* m_pSavingText = nullptr;
};
