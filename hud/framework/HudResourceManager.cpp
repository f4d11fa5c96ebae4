// The HUD's resources, texts, sounds and the busy overlay.
#include "hud/framework/HudResourceManager.h"

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLoadSaveScreen.h"
#include "hud/framework/HudSoundFiles.h"

// Loads the HUD's textures, text table and animation set, hands them out by index or key, and owns
// the busy overlay. The constructor publishes the global pointer that HudText reads, and until
// LoadResources has run the lookups give null or a fixed error text. ShowBusyScreen and
// ShowSavingIndicator each replace the overlay with a new one. UpdateBusyScreen then advances it,
// opens the loading hint once, and carries out a deletion that OnSystemEvent asked for.
HudResourceManager* g_pHudResourceManager = nullptr;

namespace {
// Indexed by HudResourceSet, so the order here must follow that enum: kHudSetUI is 3 and picks
// "UI".
constexpr const char* kResourceSetNames[kHudResourceSetCount] = {"Font1", "FontOutlined", "UIOther", "UI", "Beams"};
constexpr const char* kMissingTable = "DataManager GetMLTSTRING ERRROR String not found";

DataTexture* LoadTexture(const char* name)
{
    return g_pEngine->DataLoadTextureFromBundle(name, "png", 0, 0, true, 0);
}

// Takes the pointer by reference so that the member itself becomes null. Without an engine nothing
// can destroy the data, and the pointer is only forgotten.
template <typename T> void Release(T*& data)
{
    if (data != nullptr && g_pEngine != nullptr)
        g_pEngine->DataDestroy(data);
    data = nullptr;
}
} // namespace

HudResourceManager::HudResourceManager()
{
    g_pHudResourceManager = this;
}

HudResourceManager::~HudResourceManager()
{
    // Cleared before the overlay is destroyed, so a HudText call made during the teardown gets ""
    // and not a half-destroyed manager. A newer manager's pointer is left alone.
    if (g_pHudResourceManager == this)
        g_pHudResourceManager = nullptr;
    m_bDeleteBusyScreen = false;
    m_pBusyScreen.reset();
    for (DataTexture*& set : m_apResourceSets)
        Release(set);
    Release(m_pHudText);
    Release(m_pObjectAnimSet);
    if (g_pSoundManager != nullptr)
        HudSoundFilesRelease(*g_pSoundManager);
}

void HudResourceManager::LoadResources()
{
    if (g_pEngine == nullptr)
        return;
    m_apResourceSets[kHudSetUIOther] = LoadTexture(kResourceSetNames[kHudSetUIOther]);
    m_apResourceSets[kHudSetUI] = LoadTexture(kResourceSetNames[kHudSetUI]);
    // The language is read at this moment; a later change of language does not reach this table
    // until it is loaded again.
    m_pHudText = g_pEngine->DataLoadMLT("HudText", g_pEngine->GetLanguage());
    m_pObjectAnimSet = g_pEngine->DataLoadObjectAnimSetFromBundle("HudObjectAnim", "xml");
    m_apResourceSets[kHudSetFont] = LoadTexture(kResourceSetNames[kHudSetFont]);
    m_apResourceSets[kHudSetFontOutlined] = LoadTexture(kResourceSetNames[kHudSetFontOutlined]);
    m_apResourceSets[kHudSetBeams] = LoadTexture(kResourceSetNames[kHudSetBeams]);
    if (m_apResourceSets[kHudSetBeams] != nullptr)
        m_apResourceSets[kHudSetBeams]->SetGridRegions(1, 2);
}

void HudResourceManager::StartUp()
{
    ShowBusyScreen(true, 1);
    if (g_pSoundManager != nullptr)
        HudSoundFilesCreate(*g_pSoundManager);
}

DataTexture* HudResourceManager::GetResourceSet(int index) const
{
    return index >= 0 && index < kHudResourceSetCount ? m_apResourceSets[index] : nullptr;
}

DataObjectAnimSet* HudResourceManager::GetObjectAnimSet(int index) const
{
    return index == 0 ? m_pObjectAnimSet : nullptr;
}

const char* HudResourceManager::GetMLTString(const char* key) const
{
    if (m_pHudText == nullptr)
        return kMissingTable;
    // Without an engine the table is asked directly, so texts can still be found.
    return g_pEngine != nullptr ? g_pEngine->GetMLTString(m_pHudText, key) : m_pHudText->GetString(key);
}

// The busy overlay ---------------------------------------------------------------------

void HudResourceManager::ShowBusyScreen(bool startHint, int mode)
{
    m_iBusyMode = mode;
    // A deletion still pending for the previous overlay would otherwise remove the new one at the
    // next UpdateBusyScreen.
    m_bDeleteBusyScreen = false;
    // The old overlay is destroyed first; the assignment alone would construct the new one while
    // the old still existed.
    m_pBusyScreen.reset();
    m_pBusyScreen = std::make_unique<HudLoadSaveScreen>();
    m_pBusyScreen->BuildBusy();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->CloseType(kLayoutLoadingHint);
    m_bHintHandled = false;
    m_bStartHint = startHint;
}

void HudResourceManager::ShowSavingIndicator()
{
    m_bDeleteBusyScreen = false;
    m_pBusyScreen.reset();
    m_pBusyScreen = std::make_unique<HudLoadSaveScreen>();
    m_pBusyScreen->BuildSaving();
}

void HudResourceManager::SetBusyScreenSaving(bool saving)
{
    if (m_pBusyScreen != nullptr)
        m_pBusyScreen->SetResuming(saving);
}

bool HudResourceManager::IsBusyScreenShown() const
{
    return m_pBusyScreen != nullptr && m_pBusyScreen->IsBusyShown();
}

bool HudResourceManager::IsSavingShown() const
{
    return m_pBusyScreen != nullptr && m_pBusyScreen->IsSaving();
}

void HudResourceManager::FitBusyScreenToScreen()
{
    if (m_pBusyScreen != nullptr)
        m_pBusyScreen->OnScreenResized();
}

int HudResourceManager::UpdateBusyScreen(float dt)
{
    if (m_pBusyScreen != nullptr) {
        m_pBusyScreen->Update(dt);
        const bool loadingCaption = m_pBusyScreen->IsResumingCaptionOff();
        // The hint waits until the configuration is loaded, and in any mode but 0 also until the
        // resuming caption is off. Until then the test is repeated on each update.
        if ((m_iBusyMode == 0 || loadingCaption) && m_bStartHint && !m_bHintHandled && g_pGameManager != nullptr &&
            g_pGameManager->IsConfigLoaded()) {
            if ((g_pGameManager->IsLoadingTipsOn() || g_pGameManager->IsLoadingFactsOn()) &&
                g_pHudLayoutManager != nullptr) {
                g_pHudLayoutManager->CloseType(kLayoutLoadingHint);
                g_pHudLayoutManager->Create(kLayoutLoadingHint, false);
            }
            // Set even when tips and facts are both off, so the choice is made once per
            // ShowBusyScreen.
            m_bHintHandled = true;
        }
    }
    // Done after the update, so an overlay marked by event 1 gets one last Update before it goes.
    if (m_bDeleteBusyScreen) {
        m_bDeleteBusyScreen = false;
        m_pBusyScreen.reset();
    }
    return 0;
}

void HudResourceManager::OnSystemEvent(int code)
{
    // Code 2 removes the overlay at once, code 1 leaves that to the next UpdateBusyScreen, and
    // other codes change nothing.
    if (code == 2) {
        m_pBusyScreen.reset();
        m_bDeleteBusyScreen = false;
    } else if (code == 1) {
        m_bDeleteBusyScreen = true;
    }
}

const char* HudText(const char* key)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetMLTString(key) : "";
}
