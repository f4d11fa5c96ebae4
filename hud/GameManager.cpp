// The game facade as far as the HUD framework reaches it. (Stand-in.)
#include "hud/GameManager.h"

#include <cstdio>

// Keeps the state behind the game facade: which park was asked for, the speed, the view flags and
// the key map. A start or load request only stores its arguments, stops the speed at 0 and writes
// a state number, which other code reads through GetStatus. Constructing a manager makes it the
// global one.
GameManager* g_pGameManager = nullptr;
AppManager* g_pAppManager = nullptr;

GameManager::GameManager()
{
    g_pGameManager = this;
    ClearKeyMap();
}

GameManager::~GameManager()
{
    // Clears the global pointer only if it still points here, so a manager created later stays
    // registered.
    if (g_pGameManager == this)
        g_pGameManager = nullptr;
}

void GameManager::StartTitlePark()
{
    m_iSpeed = 0;
    m_Status.state = 9;
}

void GameManager::StartScenario(const char* name, int location)
{
    m_iSpeed = 0;
    m_sLoaded = name != nullptr ? name : "";
    m_iLoadedLocation = location;
    m_Status.state = 10;
}

void GameManager::LoadSavedPark(const char* name, int location)
{
    m_iSpeed = 0;
    m_sLoaded = name != nullptr ? name : "";
    m_iLoadedLocation = location;
    m_Status.state = 11;
}

bool GameManager::FinishFileOperation()
{
    // Only reports whether the state is 18 or 19; it changes nothing.
    return m_Status.state == 18 || m_Status.state == 19;
}

int GameManager::SetGameSpeed(int speed)
{
    // A speed outside 0 to 3 is ignored and the current one returned.
    if (speed >= 0 && speed <= 3)
        m_iSpeed = speed;
    return m_iSpeed;
}

void GameManager::SetViewFlag(int flag, bool on)
{
    if (flag < 0 || flag >= 16)
        return;
    m_uViewFlags = on ? (m_uViewFlags | (1u << flag)) : (m_uViewFlags & ~(1u << flag));
}

void GameManager::MapToScreen(int /*view*/, int32_t x, int32_t y, int32_t /*z*/, float* displayX, float* displayY)
{
    *displayX = static_cast<float>(x);
    *displayY = static_cast<float>(y);
}

int32_t GameManager::GetKeyBinding(int slot) const
{
    return slot >= 0 && slot < 64 ? m_aKeys[slot] : -1;
}

bool GameManager::SetKeyBinding(int slot, int32_t key)
{
    if (slot < 0 || slot >= kKeyMapSlots)
        return false;
    m_aKeys[slot] = key;
    m_bKeyMapDirty = true;
    return true;
}

int GameManager::SetKeyBindings(const KeyBinding* bindings)
{
    int stored = 0;
    // Stops at slot -1. Refused slots are skipped and not counted; a repeated slot counts twice
    // and its last key wins.
    for (; bindings != nullptr && bindings->slot != -1; ++bindings)
        stored += SetKeyBinding(bindings->slot, bindings->key) ? 1 : 0;
    return stored;
}

void GameManager::ClearKeyMap()
{
    for (int32_t& key : m_aKeys)
        key = -1;
    m_bKeyMapDirty = true;
}

// Slots 0 to 38, closed by the -1 entry SetKeyBindings needs.
const KeyBinding kDefaultKeyBindings[] = {
    {0, 8},       {1, 0x8008},  {2, 112},  {3, 113},  {4, 114},  {5, 115},  {6, 116},  {7, 117},  {8, 27},
    {9, 19},      {10, 33},     {11, 34},  {12, 13},  {13, 90},  {14, 49},  {15, 72},  {16, 86},  {17, 51},
    {18, 52},     {19, 53},     {20, 54},  {21, 56},  {22, 57},  {23, 48},  {24, 70},  {25, 68},  {26, 82},
    {27, 80},     {28, 71},     {29, 83},  {30, 77},  {31, 9},   {32, 87},  {33, 65},  {34, 0x8041}, {35, 187},
    {36, 189},    {37, 0x4055}, {38, 0x8055}, {-1, -1},
};
