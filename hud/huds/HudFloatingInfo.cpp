// The floating money texts.
#include "hud/huds/HudFloatingInfo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"

namespace {
// Turns money amounts into GUI labels kept in the fixed slot array m_aSlots, which all the methods
// share. ShowCost and ShowMoney drop amounts with nothing to show, choose sign and colour, and
// pass the text to Spawn, which takes the first free slot and creates its label. Update then works
// out each label's place afresh from its map point, so the text keeps to the park while the view
// moves, and gives the slot back once the text is too old. Between calls, a slot in use has a
// label.
constexpr int kFloatingLayer = 2;
constexpr float kRed[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kGreen[4] = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kGrowthPerSecond = 0.2f;
constexpr float kRisePerSecond = 128.0f;        // points, times the motion factor
constexpr float kSwayRate = 4.0f;               // radians of sway per second of age
constexpr float kSwayWidth = 8.0f;              // points, times the motion factor
constexpr float kMoneyMarginX = 32.0f;          // GUI units a money text may lie off the window
constexpr float kMoneyMarginY = 8.0f;

struct ZoomRow {
    int zoomStep;
    int fineZoom;                               // -1: any
    FloatingZoomFactors factors;
};
// The first matching row wins, so the rows with a fine zoom must stand before the -1 row of the
// same step. Step 0 with fine zoom 3 gives 2.0, while step 0 with fine zoom 1 falls through to the
// third row and gives 1.0.
constexpr ZoomRow kZoomRows[] = {
    {0, 2, {1.5f, 1.5f}},
    {0, 3, {2.0f, 2.0f}},
    {0, -1, {1.0f, 1.0f}},
    {1, -1, {0.5f, 0.5f}},
    {2, -1, {0.5f, 0.25f}},
    {3, -1, {0.5f, 0.25f}},
};

// Without a game manager, step and fine zoom stay 0, which the table answers with 1.0 for both
// factors.
FloatingZoomFactors MainViewFactors()
{
    int step = 0;
    int fine = 0;
    if (g_pGameManager != nullptr)
        g_pGameManager->GetViewZoom(0, &step, &fine);
    return FloatingZoomFactorsFor(step, fine);
}
} // namespace

FloatingZoomFactors FloatingZoomFactorsFor(int zoomStep, int fineZoom)
{
    for (const ZoomRow& row : kZoomRows)
        if (row.zoomStep == zoomStep && (row.fineZoom == -1 || row.fineZoom == fineZoom))
            return row.factors;
    // Reached for a zoom step outside 0 to 3: the text then keeps its plain size and movement.
    return {1.0f, 1.0f};
}

HudFloatingInfo::~HudFloatingInfo()
{
    for (FloatingSlot& slot : m_aSlots)
        if (slot.text != nullptr && g_pEngine != nullptr)
            g_pEngine->DestroyGUIObject(slot.text);
}

int HudFloatingInfo::CountInUse() const
{
    int count = 0;
    for (const FloatingSlot& slot : m_aSlots)
        count += slot.inUse ? 1 : 0;
    return count;
}

void HudFloatingInfo::ShowCost(int32_t amount, int32_t x, int32_t y, int32_t z)
{
    // The sentinel is a refusal, not an amount: its absolute value does not exist.
    if (amount == 0 || amount == kMoneyNone)
        return;
    char number[64];
    // The amount is widened to 64 bits before the absolute value is taken; the sign is put back
    // below, so the formatter sees no negative number.
    FormatMoneyWhole(number, sizeof number, std::llabs(static_cast<int64_t>(amount)));
    char text[72];
    std::snprintf(text, sizeof text, amount > 0 ? "-%s" : "+%s", number);
    Spawn(text, amount > 0 ? kRed : kGreen, x, y, z);
}

void HudFloatingInfo::ShowMoney(int32_t amount, int32_t x, int32_t y, int32_t z)
{
    if (amount == 0 || amount == kMoneyNone)
        return;
    const Vector2 at = HudMapToScreen(x, y, z);
    // The margins are in GUI units and the point is in screen units, hence the scale: at a scale
    // of 2 a text may start up to 64 to the left of the window. The test comes before Spawn so
    // that payments out of view take no slot.
    const float s = HudGUIScale();
    if (at.x < -kMoneyMarginX * s || at.x > HudScreenWidth() + kMoneyMarginX * s || at.y < -kMoneyMarginY * s ||
        at.y > HudScreenHeight() + kMoneyMarginY * s)
        return;
    char number[64];
    FormatMoney(number, sizeof number, std::llabs(static_cast<int64_t>(amount)));
    char text[72];
    // The sign runs the other way from ShowCost: here -50 is red with "-", there 50 is.
    std::snprintf(text, sizeof text, amount < 0 ? "-%s" : "+%s", number);
    Spawn(text, amount < 0 ? kRed : kGreen, x, y, z);
}

bool HudFloatingInfo::Spawn(const char* text, const float colour[4], int32_t x, int32_t y, int32_t z)
{
    const Vector2 at = HudMapToScreen(x, y, z);
    FloatingSlot* free = nullptr;
    for (FloatingSlot& slot : m_aSlots)
        if (!slot.inUse) {
            free = &slot;
            break;
        }
    // With all 128 slots taken the new text is dropped; the running ones are not cut short to make
    // room.
    if (free == nullptr) {
        DebugLog("HudFloatingInfo Warning : Out of FloatingCost slots");
        return false;
    }
    *free = FloatingSlot{};
    free->inUse = true;
    free->x = x;
    free->y = y;
    free->z = z;
    GUIText* label = g_pEngine != nullptr ? GUIText::Cast(g_pEngine->SpawnGUIText(kFloatingLayer)) : nullptr;
    if (label == nullptr) {
        // The slot was claimed before the label existed, so a failed creation has to release it,
        // or it would stay taken with no text for Update to age.
        free->inUse = false;
        return false;
    }
    free->text = label;
    label->SetCanCollide(false);
    HudSetScreenPosition(label, at.x, at.y);
    // The same product Update uses, so the first frame does not jump in size: at zoom step 1 it is
    // 0.7 * 0.5 = 0.35.
    const float scale = kFloatingStartSize * MainViewFactors().size;
    label->SetCharSize(scale, scale);
    label->SetTextColor(colour);
    if (g_pHudResourceManager != nullptr)
        label->SetFontTexture(g_pHudResourceManager->GetResourceSet(kHudSetFont));
    label->SetHorzJustify(kTextHorzCenter);
    label->SetVertJustify(kTextVertCenter);
    label->SetText(text);
    return true;
}

bool HudFloatingInfo::Update(float dt)
{
    for (FloatingSlot& slot : m_aSlots) {
        if (!slot.inUse || slot.text == nullptr)
            continue;
        const Vector2 at = HudMapToScreen(slot.x, slot.y, slot.z);
        const FloatingZoomFactors factors = MainViewFactors();
        // The sway follows from the age and starts at 0, directly over the map point. At 4 radians
        // per second one full swing takes about 1.6 seconds, so a text swings a little more than
        // once in its life.
        HudSetScreenPosition(slot.text, at.x + std::sin(kSwayRate * slot.age) * kSwayWidth * factors.motion,
                             at.y + slot.rise);
        slot.size += kGrowthPerSecond * dt;
        // The rise is summed up frame by frame, so a zoom change alters only the movement still to
        // come. At a motion factor of 1 it reaches about 256 points in two seconds, at 0.25 about
        // 64.
        slot.rise += kRisePerSecond * factors.motion * dt;
        slot.text->SetCharSize(slot.size * factors.size, slot.size * factors.size);
        const float* colour = slot.text->GetTextColor();
        // Opaque for the first second, then fading evenly: 0.5 at age 1.5 and 0 at age 2. It does
        // not go below 0, because a slot older than kFloatingLifetime is cleared before the next
        // pass; a longer lifetime would need another formula here.
        const float alpha = slot.age <= 1.0f ? 1.0f : 1.0f - (slot.age - 1.0f);
        slot.text->SetTextColorRGBA(colour[0], colour[1], colour[2], alpha);
        slot.age += dt;
        if (slot.age > kFloatingLifetime) {
            if (g_pEngine != nullptr)
                g_pEngine->DestroyGUIObject(slot.text);
            // Clears the label pointer along with inUse, so that the destructor does not destroy
            // the same label a second time.
            slot = FloatingSlot{};
        }
    }
    return false;
}
