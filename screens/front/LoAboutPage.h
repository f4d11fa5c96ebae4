// The about page: the credits of the front end in a scrolling list over a
// black screen, with the program's version in a corner. The park is not
// drawn while it is open.
#pragma once

#include "screens/common/ListScreen.h"

class GUIButtonIcon;
class GUIText;
class GUIView;

constexpr int kAboutLayer = 15;
constexpr int kAboutCreditLines = 21;
constexpr int kAboutMusicLines = 45;
constexpr int kAboutObjectCount = 85;

class LoAboutPage : public ListScreen {
public:
    LoAboutPage();
    ~LoAboutPage() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    float GetContentHeight() const { return m_fContentHeight; }
    GUIText* GetCreditLine(int line) const { return m_apCredits[line]; }
    GUIText* GetVersionText() const { return m_pVersion; }
    GUIObject* GetCloseButton() const;
    GUIObject* GetLeaveButton() override { return GetCloseButton(); }
    GUIObject* GetBackdrop() const;

private:
    GUIText* AddListText(const char* key, float x, float y, float size, bool heading);
    GUIView* AddImage(GUIObject* parent, int region, int vertAnchor, float y, float width, float height);
    GUIObject* Keep(GUIObject* object);

    GUIView* m_pBackdrop = nullptr;
    GUIButtonIcon* m_pClose = nullptr;
    GUIFrameView* m_pInner = nullptr;
    GUIText* m_apCredits[kAboutCreditLines] = {};
    GUIText* m_pVersion = nullptr;
    GUIObject* m_apOthers[kAboutObjectCount] = {};   // the music lines, images and notices
    int m_iOthers = 0;
    float m_fContentHeight = 0.0f;
};
