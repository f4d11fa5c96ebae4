// The scrolling list window: an invisible, clipping view of fixed size that
// owns one content view holding the rows, sizes it to the content, sets its
// limits, orders the rows from the top or the bottom, and can add fading
// scroll arrows and scroll bars.
#pragma once

#include "gui/GUIView.h"

class GUIContentView;

enum GUIMultiViewOrder : int32_t { kMultiViewOrderBottom = 0, kMultiViewOrderTop = 1 };

class GUIMultiView : public GUIView {
public:
    GUIMultiView() = default;
    ~GUIMultiView() override;

    static GUIMultiView* Cast(GUIObject* object);

    void SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight) override;
    const char* GetTypeName() const override { return "GUIMultiView"; }
    int GetType() const override { return kGUITypeMultiView; }
    void OnSpawned() override;
    bool Update(float dt) override;
    void LoadFromXML(TiXmlElement* element) override;
    void OnTransformChanged() override;
    void SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                          bool canScaleHeight) override;

    GUIContentView* GetContentView() const;
    void SetOrderType(int order);
    int GetOrderType() const { return m_iOrderType; }
    void SetContentSize(float width, float height) { SetContentSizeEx(width, height, true, true); }
    void SetContentSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight);
    void SetAutoContentSize(bool on);
    bool GetAutoContentSize() const { return m_bAutoContentSize; }
    void RequestContentSizeUpdate();
    void AddVertScrollArrows(DataTexture* texture, int region, float r, float g, float b, float size, float extra,
                             float margin);
    void AddHorzScrollArrows(DataTexture* texture, int region, float r, float g, float b, float size, float extra,
                             float margin);
    void AddVertScrollBar(float r, float g, float b, float a, int horzAnchor, float width, float xOffset);
    void AddHorzScrollBar(float r, float g, float b, float a, int vertAnchor, float height, float yOffset);
    GUIView* GetArrow(int index) const;    // 0 upper, 1 lower, 2 left, 3 right
    GUIView* GetVertScrollBar() const { return Live(m_pVertBar); }
    GUIView* GetHorzScrollBar() const { return Live(m_pHorzBar); }

private:
    template <typename T> T* Live(T* child) const { return HasLiveChild(child) ? child : nullptr; }
    GUIView* SpawnChildView();
    // Spawns the arrows first and first + 1 (length x size); returns the margin to keep.
    float AddArrows(int first, DataTexture* texture, int region, float r, float g, float b, float size, float length,
                    float margin);
    void UpdateArrows(float dt);
    void UpdateBars(float dt);

    GUIContentView* m_pContent = nullptr;
    int32_t m_iOrderType = kMultiViewOrderBottom;
    bool m_bAutoContentSize = false;
    bool m_bContentSizeRequested = false;
    bool m_bHasArrows = false;
    float m_fHorzArrowSize = 0.0f;
    float m_fVertArrowSize = 0.0f;
    float m_fVertArrowExtra = 0.0f;
    float m_fHorzArrowExtra = 0.0f;
    float m_fHorzArrowMargin = 0.0f;
    float m_fVertArrowMargin = 0.0f;
    GUIView* m_apArrows[4] = {};
    bool m_bHasBars = false;
    bool m_bVertFading = false;
    bool m_bHorzFading = false;
    float m_fVertFade = 0.0f;
    float m_fHorzFade = 0.0f;
    float m_fVertBarAlpha = 0.0f;
    float m_fHorzBarAlpha = 0.0f;
    Vector2 m_vLastContentPosition;
    GUIView* m_pVertBar = nullptr;
    GUIView* m_pHorzBar = nullptr;
};
