// The footpath tool.
#include "screens/construction/HudPath.h"

#include <cstdio>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ToolLinks.h"

// Ties the footpath tool's lifetime to the game's path construction: the constructor begins it and
// opens the window, the destructor ends it and closes what is open. A touch arms a tap when it
// begins, a long drag disarms it, and its end sends an armed tap to UpdateTool. That picks the map
// point, gives it to the game and copies the returned record through CopyPathState, which keeps
// m_Status and m_aiAvailable in step.
HudPath* g_pHudPath = nullptr;

namespace {
constexpr uint32_t kPickToolMode = 1;

// Where the record keeps the availability of each input.
using Availability = uint8_t PathConstructionStatus::*;
// Indexed by PathInput. PathAvailability answers the nullptr entries itself before it reads the
// table.
constexpr Availability kAvailability[] = {
    &PathConstructionStatus::toolOpen,   // 0 footpath
    &PathConstructionStatus::notEditor,  // 1 queue line (not in the scenario editor)
    nullptr, nullptr, nullptr, nullptr,  // 2-5 the directions: arrows[0-3]
    &PathConstructionStatus::slopeDown,  // 6
    &PathConstructionStatus::flat,       // 7
    &PathConstructionStatus::slopeUp,    // 8
    &PathConstructionStatus::place,      // 9
    &PathConstructionStatus::build,      // 10
    &PathConstructionStatus::remove,     // 11
    &PathConstructionStatus::removeLast, // 12
    &PathConstructionStatus::change,     // 13
    &PathConstructionStatus::pointMode,  // 14
    &PathConstructionStatus::buildMode,  // 15
    nullptr,                             // 16 the refresh, always there
};
// A row missing or added stops the build; two rows swapped would not.
static_assert(std::size(kAvailability) == kPathInputCount);
} // namespace

int PathAvailability(const PathConstructionStatus& record, int input)
{
    if (input < 0 || input >= kPathInputCount)
        return 0;
    // The directions live in an array, so input 4 reads arrows[2].
    if (input >= kPathInputDirection0 && input < kPathInputDirection0 + 4)
        return record.arrows[input - kPathInputDirection0];
    if (input == kPathInputRefresh)
        return kPathOffered;
    return record.*kAvailability[input];
}

HudObject* MakeHudPath(int /*value*/)
{
    return new HudPath();
}

HudPath::HudPath()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->ResetGameSpeed();
    // Stands if the game gives no record; zero could be taken for a viewport.
    m_Status.previewViewport = -1;
    if (g_pGameManager != nullptr)
        if (const PathConstructionStatus* record = g_pGameManager->BeginPathConstruction())
            CopyPathState(*record);
    // Set after the record is copied and before the window is created, because the window reads
    // the record through this pointer.
    g_pHudPath = this;
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->Create(kLayoutPathConstruction, false);
}

HudPath::~HudPath()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->EndPathConstruction();
    // Cleared before the layouts close, and left alone if another tool has registered itself.
    if (g_pHudPath == this)
        g_pHudPath = nullptr;
    ToolCloseLayout(kLayoutPathConstruction);
    ToolCloseLayout(kLayoutTarnelButtonSelector);
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
}

void HudPath::CopyPathState(const PathConstructionStatus& record)
{
    m_Status = record;
    // The text is later read as a string, so it must end inside its array.
    m_Status.errorText[sizeof m_Status.errorText - 1] = '\0';
    for (int input = 0; input < kPathInputCount; ++input)
        m_aiAvailable[input] = PathAvailability(record, input);
}

int HudPath::IsInputAvailable(int input) const
{
    return input >= 0 && input < kPathInputCount ? m_aiAvailable[input] : 0;
}

void HudPath::ShowResult(const char* text, int x, int y, int z)
{
    if (g_pHudManager == nullptr)
        return;
    // A -1 in either coordinate means the refusal has no place on the map.
    if (x != -1 && y != -1)
        g_pHudManager->ShowWarningAtLocation(text, x, y, z, kToolWarningSeconds);
    else
        g_pHudManager->ShowWarning(text, kToolWarningSeconds);
}

bool HudPath::UpdateTool(const Vector2& point)
{
    // Cleared first, so that a failed pick leaves no earlier tap ready.
    m_bTapReady = false;
    if (g_pGameManager == nullptr)
        return false;
    int32_t x = 0, y = 0, height = 0;
    uint8_t direction = 255;
    MapElement* element = nullptr;
    // The casts drop the fraction of a pixel: 10.7 is picked as 10.
    if (!g_pGameManager->PickForTool(kToolMainView, static_cast<float>(static_cast<int>(point.x)),
                                     static_cast<float>(static_cast<int>(point.y)), &x, &y, &height, &direction,
                                     &element, kPickToolMode))
        return false;
    // Without a record the earlier copy stays.
    if (const PathConstructionStatus* record = g_pGameManager->SetPathConstructionPoint(x, y, height, direction, element))
        CopyPathState(*record);
    // kPathCurrent does not count here, though it is not 0 either.
    if (IsInputAvailable(kPathInputExtend) == kPathOffered)
        m_bTapReady = true;
    // A refused cursor move says why (an entrance in the way, land too
    // steep): the build it would offer stays away.
    if (m_Status.kind >= 0 && m_Status.result >= 0)
        return true;
    char text[kToolTextSize];
    GetGameErrorText(text, sizeof text, m_Status.result, m_Status.errorText);
    ShowResult(text, m_Status.errorX, m_Status.errorY, m_Status.errorZ);
    return false;
}

// Touches on the park (touch interface) ---------------------------------------------------------------

void HudPath::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    // The pointer interface moves the cursor through MoveCursor, and an open terraforming window
    // keeps footpath taps off.
    if (HudPointerInterface() || ToolLayoutOpen(kLayoutTerraform))
        return;
    // A second finger, or a touch on a screen, is no tap.
    m_bTap = g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1 && !ToolPointOverScreen(position);
}

void HudPath::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (HudPointerInterface() || ToolLayoutOpen(kLayoutTerraform))
        return;
    // Moving back does not arm the tap again; that takes a new touch.
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTap = false;
}

void HudPath::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (HudPointerInterface() || ToolPointOverScreen(position) || ToolLayoutOpen(kLayoutTerraform) || !m_bTap)
        return;
    // Invalid while UpdateTool runs, so a reader called in between does not see the last point's
    // answer.
    m_bCursorValid = false;
    m_bCursorValid = UpdateTool(position);
}
