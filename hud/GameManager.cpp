// The game facade as far as the HUD framework reaches it. (Stand-in.)
#include "hud/GameManager.h"

#include <cstdio>

GameManager* g_pGameManager = nullptr;
AppManager* g_pAppManager = nullptr;

GameManager::GameManager()
{
    g_pGameManager = this;
    ClearKeyMap();
}

GameManager::~GameManager()
{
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
    std::snprintf(m_Request.fileName, sizeof m_Request.fileName, "%s", name != nullptr ? name : "");
    m_Request.location = static_cast<uint8_t>(location);
    m_Status.state = 10;
}

void GameManager::LoadSavedPark(const char* name, int location)
{
    m_iSpeed = 0;
    std::snprintf(m_Request.fileName, sizeof m_Request.fileName, "%s", name != nullptr ? name : "");
    m_Request.location = static_cast<uint8_t>(location);
    m_Status.state = 11;
}

bool GameManager::FinishFileOperation()
{
    return m_Status.state == 18 || m_Status.state == 19;
}

int GameManager::SetGameSpeed(int speed)
{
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

bool GameManager::MapToScreen(int /*view*/, int x, int y, int /*z*/, Vector2& out) const
{
    out = Vector2{static_cast<float>(x), static_cast<float>(y)};
    return true;
}

int GameManager::GetKeyBinding(int slot) const
{
    return slot >= 0 && slot < 64 ? m_aKeys[slot] : -1;
}

void GameManager::SetKeyBinding(int slot, int key)
{
    if (slot >= 0 && slot < 64) {
        m_aKeys[slot] = key;
        m_bKeyMapDirty = true;
    }
}

void GameManager::SetKeyBindings(const int32_t* pairs)
{
    for (; pairs != nullptr && pairs[0] != -1; pairs += 2)
        SetKeyBinding(pairs[0], pairs[1]);
}

void GameManager::ClearKeyMap()
{
    for (int32_t& key : m_aKeys)
        key = -1;
    m_bKeyMapDirty = true;
}

const int32_t g_aDefaultKeyBindings[] = {
    0, 8, 1, 0x8008, 2, 112, 3, 113, 4, 114, 5, 115, 6, 116, 7, 117, 8, 27, 9, 19, 10, 33, 11, 34, 12, 13,
    13, 90, 14, 49, 15, 72, 16, 86, 17, 51, 18, 52, 19, 53, 20, 54, 21, 56, 22, 57, 23, 48, 24, 70, 25, 68,
    26, 82, 27, 80, 28, 71, 29, 83, 30, 77, 31, 9, 32, 87, 33, 65, 34, 0x8041, 35, 187, 36, 189, 37, 0x4055,
    38, 0x8055, -1, -1,
};
