// The editor's object selection window through the GUI toolkit with the
// fake facade: which kinds get a tab, the design workspace's tabs, a long
// list served by thirteen rows, the highlight that follows the scroll, the
// check box that also previews, a refused toggle, and the preview's text
// and its place: name, picture and description one under the other.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/object_selection.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudEditor.h"
#include "screen_test_env.h"
#include "screens/common/ScreenParts.h"
#include "screens/editors/LoEditorObject.h"

namespace {
// The object selection the test sets up: objects of each kind, named by kind and number.
class ObjectFacade : public ScreenGameManager {
public:
    void SetKinds(const std::vector<int>& counts, const std::vector<int>& maxima)
    {
        entries.clear();
        for (auto& list : listed)
            list.clear();
        for (int type = 0; type < kEditorObjectTypes; ++type) {
            const int count = type < static_cast<int>(counts.size()) ? counts[type] : 0;
            for (int i = 0; i < count; ++i) {
                ObjectSelectionEntry entry = {};
                std::snprintf(entry.name, sizeof entry.name, "Kind %d item %03d", type, i);
                listed[type].push_back(static_cast<int32_t>(entries.size()));
                entries.push_back(entry);
            }
            editor.selection.allowedCount[type] = type < static_cast<int>(maxima.size()) ? maxima[type] : 0;
            std::snprintf(editor.selection.tabTitle[type], sizeof editor.selection.tabTitle[type], "Kind %d", type);
        }
        Publish();
    }
    void Publish()
    {
        editor.selection.entries = entries.data();
        editor.selection.entryCount = static_cast<int32_t>(entries.size());
        for (int type = 0; type < kEditorObjectTypes; ++type) {
            editor.selection.listed[type] = listed[type].data();
            editor.selection.listedCount[type] = static_cast<int32_t>(listed[type].size());
        }
    }
    EditorOptions* ShowEditorObjectPreview(int entry) override
    {
        previews.push_back(entry);
        std::snprintf(editor.selection.previewName, sizeof editor.selection.previewName, "%s",
                      entry >= 0 ? entries[static_cast<size_t>(entry)].name : "");
        std::snprintf(editor.selection.previewDescription, sizeof editor.selection.previewDescription, "%s",
                      entry >= 0 ? description.c_str() : "");
        editor.previewViewport = entry >= 0 && pictures ? 3 : -1;
        editor.previewEmpty = entry >= 0 && pictures ? 0 : 1;
        return &editor;
    }
    EditorOptions* ToggleEditorObject(int entry) override
    {
        toggles.push_back(entry);
        if (refuse) {
            editor.result = 0;
            std::snprintf(editor.errorText, sizeof editor.errorText, "%s", "Too many of this kind");
        } else {
            editor.result = 1;
            entries[static_cast<size_t>(entry)].selected ^= 1;
        }
        return &editor;
    }

    std::vector<ObjectSelectionEntry> entries;
    std::vector<int32_t> listed[kEditorObjectTypes];
    std::vector<int> previews;
    std::vector<int> toggles;
    std::string description = "A fine thing to have";
    bool refuse = false;
    bool pictures = true;
};

class EditorObjectTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto fake = std::make_unique<ObjectFacade>();
        objects = fake.get();
        facade = fake.get();
        game = std::move(fake);
    }
    void Start(uint8_t state = kTarnelStateScenarioEditor)
    {
        facade->GetStatus()->state = state;
        facade->editor.step = 0;
        facade->editor.result = 1;
        hud->ShowEditorHud();
        Frame();
        Frame();
    }
    LoEditorObject* Window() { return Open<LoEditorObject>(kLayoutEditorObject); }
    std::vector<int> Tabs()
    {
        std::vector<int> tabs;
        for (int type = 0; type < kEditorObjectTypes; ++type)
            if (Window()->GetTab(type) != nullptr)
                tabs.push_back(type);
        return tabs;
    }
    // A press and release as a touch gives them (a toggle flips first); the
    // icons take their size from the interface sheet, which the tests draw without.
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        object->OnPressed();
        object->OnReleased();
        Frame();
    }
    // Scrolls the list so that its top lies the given number of rows down.
    void ScrollToRow(int row)
    {
        GUIContentView* content = Window()->GetList()->GetContentView();
        Vector2 min;
        Vector2 max;
        content->GetLimits(min, max);
        Vector2 at;
        content->GetPosition(at);
        at.y = min.y + static_cast<float>(row) * kEditorObjectRowHeight * HudGUIScale() + 1.0f;
        content->SetPosition(at);
        Frame();   // the content takes its place
        Frame();   // and the window sees it
    }
    std::string Name(int slot) { return Window()->GetRowName(slot)->GetText(); }

    ObjectFacade* objects = nullptr;
};

// The drawn box of an object and its children (y up).
struct Box {
    Vector2 min, max;
};
Box BoxOf(GUIObject* object)
{
    Box box;
    object->GetBounds(box.min, box.max, true);
    return box;
}

// The scenario editor's maxima, by kind.
const std::vector<int> kEditorMaxima = {128, 252, 128, 128, 32, 16, 15, 19, 1, 1, 1};
} // namespace

TEST_F(EditorObjectTest, OnlyKindsWithChoicesAndRoomGetATab)
{
    struct Case {
        std::vector<int> counts;
        std::vector<int> maxima;
        std::vector<int> basic;      // the tabs without the advanced box
        std::vector<int> advanced;   // and with it
    } cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, kEditorMaxima, {0, 5, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // One object or none: no tab; a maximum of 0: no tab.
        {{5, 1, 0, 5, 5, 1, 5, 5, 5, 0, 5}, kEditorMaxima, {0, 7, 8}, {0, 3, 4, 6, 7, 8}},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {128, 0, 0, 0, 0, 16, 0, 19, 0, 0, 0}, {0, 5, 7}, {0, 5, 7}},
    };
    for (const Case& c : cases) {
        objects->SetKinds(c.counts, c.maxima);
        Start();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Tabs(), c.basic);
        Release(Window()->GetAdvancedBox());
        EXPECT_EQ(Tabs(), c.advanced);
        EXPECT_EQ(Window()->GetCurrentType(), 0);
        // Off again: back to the basic kinds, on the first.
        Release(Window()->GetTab(c.advanced.back()));
        EXPECT_EQ(Window()->GetCurrentType(), c.advanced.back());
        Release(Window()->GetAdvancedBox());
        EXPECT_EQ(Tabs(), c.basic);
        EXPECT_EQ(Window()->GetCurrentType(), 0);
        layouts().CloseType(kLayoutEditorObject);
        Frame();
    }
}

TEST_F(EditorObjectTest, TheDesignWorkspaceShowsRidesPathsAndGroupsWithoutTheAdvancedBox)
{
    objects->SetKinds({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {128, 0, 0, 0, 0, 16, 0, 19, 0, 0, 0});
    Start(kTarnelStateDesignWorkspace);
    EXPECT_EQ(Window()->GetAdvancedBox(), nullptr);
    EXPECT_EQ(Tabs(), (std::vector<int>{0, 5, 7}));
}

// The selection stays through Escape: without it the step has no screen.
TEST_F(EditorObjectTest, EscapePassesTheSelectionBy)
{
    objects->SetKinds({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {128, 0, 0, 0, 0, 16, 0, 19, 0, 0, 0});
    game->SetKeyBinding(kShortcutCancel, 27);
    Start();
    ASSERT_NE(Window(), nullptr);
    hud->OnKeyDown(27, 0);
    Frames(10);
    EXPECT_NE(Window(), nullptr);
}

TEST_F(EditorObjectTest, ATabShowsItsKindsRowsCountsAndTitle)
{
    objects->SetKinds({3, 0, 0, 0, 0, 4}, kEditorMaxima);
    objects->editor.selection.selectedCount[5] = 2;
    Start();
    Release(Window()->GetTab(5));
    EXPECT_EQ(Window()->GetRowsShown(), 4);
    EXPECT_EQ(Name(3), "Kind 5 item 003");
    EXPECT_EQ(std::string(Window()->GetTitle()->GetText()), "Kind 5");
    EXPECT_EQ(std::string(Window()->GetSelectedValue()->GetText()), "2");
    EXPECT_EQ(std::string(Window()->GetMaximumValue()->GetText()), "16");
    EXPECT_FALSE(Window()->GetTab(5)->IsEnabled());   // the current tab cannot be pressed
    EXPECT_TRUE(Window()->GetTab(0)->IsEnabled());
    // The first row is chosen and previewed; the tab's change cleared the preview first.
    EXPECT_EQ(Window()->GetSelectedRow(), 0);
    EXPECT_EQ(objects->previews.back(), objects->listed[5][0]);
    EXPECT_EQ(objects->previews[objects->previews.size() - 2], -1);
}

TEST_F(EditorObjectTest, TwoHundredObjectsUseThirteenRowsAndTheHighlightFollowsTheScroll)
{
    objects->SetKinds({200}, kEditorMaxima);
    Start();
    LoEditorObject* window = Window();
    EXPECT_EQ(window->GetRowsShown(), 13);
    EXPECT_FLOAT_EQ(ObjectSizeUnits(window->GetList()->GetContentView()).y, 200.0f * 20.0f);
    EXPECT_EQ(window->GetRowView(13), nullptr);
    EXPECT_EQ(window->GetSelectedPosition(), 0);
    // Scrolled to row 100, the rows cover from two above it.
    ScrollToRow(100);
    EXPECT_EQ(window->SlotOf(98), 0);
    EXPECT_EQ(window->SlotOf(110), 12);
    EXPECT_EQ(Name(window->SlotOf(100)), "Kind 0 item 100");
    EXPECT_EQ(window->GetSelectedRow(), -1);   // the chosen object is out of the rows: no highlight
    // Back at the top the highlight comes back.
    ScrollToRow(0);
    EXPECT_EQ(window->GetSelectedRow(), window->SlotOf(0));
    EXPECT_EQ(window->GetRowName(window->SlotOf(0))->GetTextColor()[0], 0.1f);
    // The end of the list is reachable.
    ScrollToRow(195);
    EXPECT_EQ(window->SlotOf(199), 12);
}

TEST_F(EditorObjectTest, ACheckBoxAlsoChoosesAndPreviewsItsRowBeforeTheToggle)
{
    objects->SetKinds({6}, kEditorMaxima);
    Start();
    LoEditorObject* window = Window();
    objects->previews.clear();
    Release(window->GetRowBox(2));
    EXPECT_EQ(window->GetSelectedRow(), 2);
    EXPECT_EQ(objects->previews, std::vector<int>{objects->listed[0][2]});
    EXPECT_EQ(objects->toggles, std::vector<int>{objects->listed[0][2]});
    EXPECT_TRUE(window->GetRowBox(2)->GetToggleState());
    EXPECT_EQ(std::string(window->GetPreviewName()->GetText()), "Kind 0 item 002");
    EXPECT_EQ(std::string(window->GetPreviewDescription()->GetText()), "A fine thing to have");
    EXPECT_EQ(window->GetPreviewView()->GetCanDraw(), true);
    // A row itself only chooses.
    Release(window->GetRowView(4));
    EXPECT_EQ(window->GetSelectedRow(), 4);
    EXPECT_EQ(objects->toggles.size(), 1u);
}

// The preview panel reads from the top: the name, the picture under it, then
// the description hanging below the picture, however many lines it takes.
TEST_F(EditorObjectTest, ThePreviewsNameStandsAboveItsPictureAndTheDescriptionBelow)
{
    objects->SetKinds({3}, kEditorMaxima);
    objects->description = "A long ride through the woods and over the pond, with a tunnel, two drops and a splash.";
    Start();
    LoEditorObject* window = Window();
    ASSERT_NE(window->GetPreviewName(), nullptr);
    ASSERT_NE(window->GetPreviewView(), nullptr);
    ASSERT_NE(window->GetPreviewDescription(), nullptr);
    const Box name = BoxOf(window->GetPreviewName());
    const Box picture = BoxOf(window->GetPreviewView());
    const Box description = BoxOf(window->GetPreviewDescription());
    ASSERT_LT(name.min.y, name.max.y) << "the name draws nothing";
    ASSERT_LT(picture.min.y, picture.max.y);
    ASSERT_LT(description.min.y, description.max.y) << "the description draws nothing";
    EXPECT_GT(description.max.y - description.min.y, (name.max.y - name.min.y) * 1.5f) << "the description takes one line";
    EXPECT_GE(name.min.y, picture.max.y) << "the name runs into the picture";
    EXPECT_LE(description.max.y, picture.min.y) << "the description runs into the picture";
}

TEST_F(EditorObjectTest, ARefusedToggleShowsTheGamesTextAndTheBoxKeepsTheGamesState)
{
    objects->SetKinds({6}, kEditorMaxima);
    Start();
    objects->refuse = true;
    Release(Window()->GetRowBox(1));
    EXPECT_FALSE(Window()->GetRowBox(1)->GetToggleState());
    EXPECT_NE(layouts().FindType(kLayoutWarning), nullptr);
}

TEST_F(EditorObjectTest, ALockedObjectShowsItsLockAndAPreviewWithoutPictureSaysSo)
{
    objects->SetKinds({4}, kEditorMaxima);
    objects->entries[static_cast<size_t>(objects->listed[0][1])].required = 1;
    objects->pictures = false;
    Start();
    EXPECT_TRUE(Window()->GetRowLock(1)->GetCanDraw());
    EXPECT_FALSE(Window()->GetRowLock(0)->GetCanDraw());
    EXPECT_EQ(std::string(Window()->GetNoImageText()->GetText()), "(" + Text("HUD_EDITOR_NO_IMAGE") + ")");
}
