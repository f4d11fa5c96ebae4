// The screen gallery: every layout type of the layout manager opened on the
// game's own parks as the game opens it (the title park's screens, a banner
// and a sign placed in it and tapped, and the editors started from the main
// menu's tools), in a GL view of 1280 x 720 and of 1920 x 1080 points
// (desktop windows), drawn on Mesa's software renderer.
// Each screen must stand inside the window, draw no placeholder picture
// (a numbered plate of the sprite file, a spare symbol of the interface
// sheet, a picture button without a picture) and keep every text inside
// what it stands on, at a contrast of at least 4.5 to 1 with it. The
// pictures are written to the tests' temporary folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/game_command.h"
#include "core/base/lists.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/entity_pool.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/rides/rides.h"
#include "core/world/picker_lists.h"
#include "draw/park_map.h"
#include "draw/png_writer.h"
#include "draw/sprite.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudFloatingInfo.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudHelp.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"
#include "platform/linux/LinuxOptions.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/LoRideSelector.h"
#include "screens/construction/LoTerraform.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/LoMain01.h"
#include "screens/info/LoListStaff.h"
#include "screens/info/LoMap.h"
#include "tools/spritegen/spritegen.h"

namespace fs = std::filesystem;

namespace {
constexpr int kDesktopDevice = 4;   // the HUD of a desktop window
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLayoutAttempts = 4; // pictures of a screen laid out anew before its standing texts are checked
constexpr float kEdge = 1.5f;       // pixels a box may stand over another's edge (rounding of the scale)
constexpr double kLeastContrast = 4.5;
constexpr double kGreyedOut = 0.5;   // a text drawn at this alpha or less is greyed out
constexpr float kMostStretch = 1.6f; // a symbol drawn longer than this in one direction is out of shape
constexpr int kBarLayer = 15;        // the bars' GUI layer (top bar, corner buttons, tool bar), over the windows'

struct GallerySize {
    int width, height;
};

// ---- What a picture shows -------------------------------------------------------------------

struct Box {
    float x0, y0, x1, y1;   // pixels from the bottom left
    bool Inside(const Box& outer) const
    {
        return x0 >= outer.x0 - kEdge && y0 >= outer.y0 - kEdge && x1 <= outer.x1 + kEdge && y1 <= outer.y1 + kEdge;
    }
    bool Meets(const Box& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
    bool Empty() const { return x1 - x0 < 0.5f || y1 - y0 < 0.5f; }
};

Box BoundsOf(GUIObject* object)
{
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return {min.x, min.y, max.x, max.y};
}

// The glyphs' extent of a text that has been laid out, or an empty box.
Box GlyphsOf(GUIText* text)
{
    const float* vertices = text->GetWorldVertices();
    const int count = text->GetVertexCount();
    if (vertices == nullptr || count <= 0)
        return {0, 0, 0, 0};
    Box box{vertices[0], vertices[1], vertices[0], vertices[1]};

    for (int i = 1; i < count; ++i) {
        box.x0 = std::min(box.x0, vertices[2 * i]);
        box.x1 = std::max(box.x1, vertices[2 * i]);
        box.y0 = std::min(box.y0, vertices[2 * i + 1]);
        box.y1 = std::max(box.y1, vertices[2 * i + 1]);
    }
    return box;
}

std::string Describe(GUIObject* object)
{
    std::string path;
    for (GUIObject* at = object; at != nullptr; at = at->GetParent())
        path = std::string(at->GetTypeName()) + "(" + at->GetID() + ")" + (path.empty() ? "" : " > ") + path;
    if (GUIText* text = GUIText::Cast(object))
        path += " \"" + std::string(text->GetText()) + "\"";
    return path;
}

// Drawn: the object and every parent are drawn and not faded out.
bool Drawn(GUIObject* object)
{
    for (GUIObject* at = object; at != nullptr; at = at->GetParent())
        if (at->IsDestroyed() || !at->GetVisible() || !at->GetCanDraw() || at->GetMasterAlpha() <= 0.01f)
            return false;
    return true;
}

// The area the object may draw in: the window, cut by every parent that
// clips what it holds (a scrolling list).
Box ClipOf(GUIObject* object, const Box& window)
{
    Box clip = window;
    for (GUIObject* at = object->GetParent(); at != nullptr; at = at->GetParent())
        if (at->HasFlag(kGUIFlagCanScissor)) {
            const Box b = BoundsOf(at);
            clip = {std::max(clip.x0, b.x0), std::max(clip.y0, b.y0), std::min(clip.x1, b.x1), std::min(clip.y1, b.y1)};
        }
    return clip;
}

// What a view draws: a texture or a colour of its own, not see-through.
bool DrawsBack(GUIObject* object)
{
    GUIView* view = GUIView::Cast(object);
    if (view == nullptr || GUIText::Cast(object) != nullptr || BoundsOf(object).Empty())
        return false;
    return view->GetDrawColour()[3] > 0.05f;   // a texture or a colour, drawn at all
}

// The frame view an object draws its frame with: itself or a frame button's.
GUIFrameView* FrameOf(GUIObject* object)
{
    return object->GetType() == kGUITypeFrameView     ? static_cast<GUIFrameView*>(object)
           : object->GetType() == kGUITypeButtonFrame ? static_cast<GUIButtonFrame*>(object)->GetFrame()
                                                      : nullptr;
}

// Whether the object puts pixels on the screen: a back, a frame, a text or a picture button.
bool DrawsPixels(GUIObject* object)
{
    GUIText* text = GUIText::Cast(object);
    GUIFrameView* frame = FrameOf(object);
    return DrawsBack(object) || (text != nullptr && text->GetText()[0] != '\0') ||
           (frame != nullptr && frame->GetFrameColor()[3] > 0.05f) || object->GetType() == kGUITypeButtonTarnelDraw;
}

// What a text stands on: its nearest parent that draws a back of its own.
GUIObject* BackOf(GUIObject* text)
{
    for (GUIObject* at = text->GetParent(); at != nullptr; at = at->GetParent())
        if (DrawsBack(at))
            return at;
    return nullptr;
}

// A text table's key: capitals, digits and underscores, with an underscore
// in it (HUD_..., HELP_...).
bool LooksLikeAKey(const std::string& text)
{
    if (text.find('_') == std::string::npos)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// ---- Placeholders ---------------------------------------------------------------------------

// The interface sheet's regions by the kind of picture the sheet's source
// lists for them; the others are spare symbols.
std::map<int, std::string> InterfaceRegionKinds()
{
    std::map<int, std::string> kinds;
    std::ifstream in(std::string(QUARNBY_TEST_FIXTURES) + "/../data/ui/ui_regions.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string range, kind;
        fields >> range >> kind;
        const size_t dash = range.find('-');
        const int first = std::atoi(range.c_str());
        const int last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
        for (int i = first; i <= last; ++i)
            kinds[i] = kind;
    }
    return kinds;
}

// A picture of the sheet that keeps its shape (a symbol, an arrow), unlike
// the frames, bars and plain pieces that stretch.
bool KeepsItsShape(const std::string& kind)
{
    for (const char* shaped : {"arrow", "plus", "minus", "tick", "cross", "lock", "face", "ring", "dot", "symbol", "award"})
        if (kind == shaped)
            return true;
    return false;
}

// How far a view's quad is drawn out of its square: the longer side over the shorter.
float Stretch(GUIView* view)
{
    const float* c = view->GetWorldCorners();
    const float a = std::hypot(c[2] - c[0], c[3] - c[1]);
    const float b = std::hypot(c[4] - c[0], c[5] - c[1]);
    return std::min(a, b) > 0.0f ? std::max(a, b) / std::min(a, b) : 1.0f;
}

// A sprite that shows nothing of its own: the sprite file's numbered plate
// or its 1 x 1 empty picture.
bool PlaceholderSprite(uint32_t id)
{
    const uint32_t index = id & 0x7FFFFu;
    if (index >= kSpriteTableSize)
        return true;
    const SpriteElement& element = g_aSpriteElements[index];
    if (element.pData == nullptr || (element.width <= 1 && element.height <= 1))
        return true;
    if (index >= kSpriteFileImageCount)
        return false;
    const SpriteImage plate = PlaceholderImage(index);
    return element.width == plate.width && element.height == plate.height && element.xOffset == plate.xOffset &&
           element.yOffset == plate.yOffset && SpriteFileHoldsPixels(element.pData) &&
           std::memcmp(element.pData, plate.data.data(), plate.data.size()) == 0;
}

// ---- Contrast -------------------------------------------------------------------------------

double Channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const double rgb[3])
{
    return 0.2126 * Channel(rgb[0]) + 0.7152 * Channel(rgb[1]) + 0.0722 * Channel(rgb[2]);
}
double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // top row first
    // The median luminance of the pixels in the box (y up), and its colour.
    double MedianLuminance(const Box& box, double colour[3]) const
    {
        std::vector<std::pair<double, int>> seen;
        const int x0 = std::clamp(static_cast<int>(box.x0), 0, width - 1);
        const int x1 = std::clamp(static_cast<int>(std::ceil(box.x1)), 1, width);
        const int y0 = std::clamp(static_cast<int>(box.y0), 0, height - 1);
        const int y1 = std::clamp(static_cast<int>(std::ceil(box.y1)), 1, height);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
                const double rgb[3] = {rgba[i] / 255.0, rgba[i + 1] / 255.0, rgba[i + 2] / 255.0};
                seen.push_back({Luminance(rgb), static_cast<int>(i)});
            }
        if (seen.empty())
            return 0.0;
        std::nth_element(seen.begin(), seen.begin() + seen.size() / 2, seen.end());
        const auto& middle = seen[seen.size() / 2];
        for (int c = 0; c < 3; ++c)
            colour[c] = rgba[middle.second + c] / 255.0;
        return middle.first;
    }
};

// ---- The gallery ----------------------------------------------------------------------------

// One screen of the gallery: its picture's name, its layout type and how
// the game opens it.
struct GalleryScreen {
    const char* picture;
    std::vector<int> types;   // the layout types the picture shows
    std::function<void()> open;
    bool stays = false;       // left open (the main bars)
    std::function<void()> close = nullptr;   // as the game closes it, when closing its types is not all
};

class Gallery {
public:
    Gallery(LinuxEAGLView& view, GallerySize size, fs::path folder)
        : m_View(view), m_Size(size), m_Folder(std::move(folder)), m_Kinds(InterfaceRegionKinds())
    {
    }
    void Frames(int count, bool drawLast = false)
    {
        for (int i = 0; i < count; ++i) {
            m_dNow += kFrameSeconds;
            m_View.MainUpdate(m_dNow, drawLast && i == count - 1);
        }
    }
    Picture Draw()
    {
        Frames(1, true);
        return {m_Size.width, m_Size.height, GLUtilsReadPixels(m_Size.width, m_Size.height)};
    }
    void Write(const Picture& picture, const char* name)
    {
        const fs::path path = m_Folder / (std::string(name) + "-" + std::to_string(m_Size.width) + "x" +
                                          std::to_string(m_Size.height) + ".png");
        EXPECT_TRUE(PngWriteRgba(path.string().c_str(), picture.rgba.data(), picture.width, picture.height)) << path;
    }
    // Every object the GUI holds now.
    static std::set<GUIObject*> Objects()
    {
        std::set<GUIObject*> objects;
        GUIManager* gui = GUIManager::FromEngine();
        for (int layer = 0; gui != nullptr && layer < gui->GetLayerCount(); ++layer)
            for (int slot = 0; slot < gui->GetSlotsPerLayer(); ++slot)
                if (GUIObject* object = gui->GetObjectAt(layer, slot))
                    objects.insert(object);
        return objects;
    }

    void Show(const GalleryScreen& screen)
    {
        SCOPED_TRACE(screen.picture);
        HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
        const std::set<GUIObject*> before = screen.stays ? std::set<GUIObject*>{} : Objects();
        screen.open();
        Frames(45);
        for (int type : screen.types)
            if (layouts->FindType(type) == nullptr)
                ADD_FAILURE() << screen.picture << ": layout type " << type << " did not open";
        // The money texts floating over the park come and go with the
        // guests' purchases: they are the park's, not the screen's.
        std::set<GUIObject*> floating;
        if (HudFloatingInfo* money = g_pHud3DView != nullptr ? g_pHud3DView->GetFloatingInfo() : nullptr)
            for (int slot = 0; slot < kFloatingSlotCount; ++slot)
                floating.insert(money->GetSlot(slot).text);
        // A screen may lay out its texts anew as the park's play changes what
        // they say (the finance pages as money comes in): the screen is
        // checked over two pictures in which the same texts stand.
        for (int attempt = 0;; ++attempt) {
            std::vector<GUIObject*> own;
            for (GUIObject* object : Objects())
                if (before.count(object) == 0 && floating.count(object) == 0 && Drawn(object))
                    own.push_back(object);
            const Picture shown = Draw();
            if (KeepStanding(own) && attempt < kLayoutAttempts)
                continue;
            std::vector<GUIText*> texts = TextsOf(own);
            for (GUIText* text : texts)
                text->SetCanDraw(false);
            const Picture bare = Draw();
            const bool anew = KeepStanding(own);
            std::erase_if(texts, [&](GUIText* text) { return std::find(own.begin(), own.end(), text) == own.end(); });
            for (GUIText* text : texts)
                text->SetCanDraw(true);
            if (anew && attempt < kLayoutAttempts)
                continue;
            Write(shown, screen.picture);
            CheckPlaces(screen, own);
            CheckWindowsClearOfTheBars(screen);
            CheckTexts(screen, texts, bare);
            break;
        }
        if (!screen.stays) {
            if (screen.close)
                screen.close();
            for (int type : screen.types)
                layouts->CloseType(type);
            Frames(30);
        }
    }

private:
    Box Window() const { return {0.0f, 0.0f, static_cast<float>(m_Size.width), static_cast<float>(m_Size.height)}; }

    // Inside the window; no placeholder pictures.
    void CheckPlaces(const GalleryScreen& screen, const std::vector<GUIObject*>& own)
    {
        const DataTexture* sheet = g_pHudResourceManager->GetResourceSet(kHudSetUI);
        for (GUIObject* object : own) {
            // A text's own box may be wider than its glyphs (a line's room): its glyphs are what it draws.
            GUIText* text = GUIText::Cast(object);
            const Box box = text != nullptr ? GlyphsOf(text) : BoundsOf(object);
            const Box clip = ClipOf(object, Window());
            GUIFrameView* frame = FrameOf(object);
            if (frame != nullptr) {
                if (frame->GetFrameTexture() == sheet && sheet != nullptr && frame->GetFrameColor()[3] > 0.05f &&
                    m_Kinds.count(frame->GetFrameRegion()) == 0)
                    ADD_FAILURE() << screen.picture << ": a frame of a spare symbol " << frame->GetFrameRegion()
                                  << ": " << Describe(object);
            }
            if (!DrawsPixels(object) || box.Empty() || !box.Meets(clip))
                continue;
            // A window standing flush with the screen's edge lets its body's
            // rim (a unit wider than the frame on each side) reach a unit over.
            const float unit = static_cast<float>(m_Size.height) / 320.0f;
            const Box shown{-unit, -unit, m_Size.width + unit, m_Size.height + unit};
            if (!box.Inside(shown))
                ADD_FAILURE() << screen.picture << ": outside the window: " << Describe(object) << " at " << box.x0
                              << ", " << box.y0 << " - " << box.x1 << ", " << box.y1;
            GUIView* view = GUIView::Cast(object);
            if (view != nullptr && view->GetTexture() == sheet && sheet != nullptr) {
                const auto kind = m_Kinds.find(view->GetDisplayedRegion());
                if (kind == m_Kinds.end())
                    ADD_FAILURE() << screen.picture << ": a spare symbol " << view->GetDisplayedRegion() << ": "
                                  << Describe(object);
                else if (KeepsItsShape(kind->second) && Stretch(view) > kMostStretch)
                    ADD_FAILURE() << screen.picture << ": a picture drawn out of shape (" << kind->second << " "
                                  << kind->first << ", " << Stretch(view) << " times as long as wide): "
                                  << Describe(object);
            }
            if (GUIButtonTarnelDraw* button = GUIButtonTarnelDraw::Cast(object)) {
                const GameIcon* icon = button->GetImageList();
                if (icon == nullptr)
                    ADD_FAILURE() << screen.picture << ": a picture button without a picture: " << Describe(object);
                if (icon != nullptr)
                    for (int i = 0; i < std::max<int>(1, icon->set.imagesPerFrame); ++i)
                        if (PlaceholderSprite(icon->set.aImageIds[i]))
                            ADD_FAILURE() << screen.picture << ": placeholder sprite "
                                          << (icon->set.aImageIds[i] & 0x7FFFFu) << ": " << Describe(object);
            }
        }
    }

    // A window of the screen opens with its title row (the row that names it
    // and holds its tabs and close button) clear of the bars drawn over the
    // windows: the top bar, the corner buttons, the tool bar.
    void CheckWindowsClearOfTheBars(const GalleryScreen& screen)
    {
        std::vector<std::pair<Box, GUIObject*>> bars;
        GUIManager* gui = GUIManager::FromEngine();
        for (int slot = 0; gui != nullptr && slot < gui->GetSlotsPerLayer(); ++slot)
            if (GUIObject* object = gui->GetObjectAt(kBarLayer, slot))
                if (Drawn(object) && DrawsPixels(object) && !BoundsOf(object).Empty())
                    bars.emplace_back(BoundsOf(object), object);
        for (int type : screen.types) {
            HudLayout* layout = g_pHudManager->GetLayoutManager()->FindType(type);
            if (layout == nullptr || !layout->IsWindow() || layout->GetRootObject() == nullptr)
                continue;
            const Box row = BoundsOf(layout->GetRootObject());
            const Box inner{row.x0 + kEdge, row.y0 + kEdge, row.x1 - kEdge, row.y1 - kEdge};
            for (const auto& [bar, object] : bars)
                if (inner.Meets(bar))
                    ADD_FAILURE() << screen.picture << ": the title row of layout type " << type << " at " << row.x0
                                  << ", " << row.y0 << " - " << row.x1 << ", " << row.y1 << " lies under a bar: "
                                  << Describe(object);
        }
    }

    // Keeps the objects that still stand; whether any went.
    static bool KeepStanding(std::vector<GUIObject*>& objects)
    {
        const std::set<GUIObject*> standing = Objects();
        return std::erase_if(objects, [&](GUIObject* o) { return !standing.contains(o); }) > 0;
    }
    // The texts that show something in the window.
    std::vector<GUIText*> TextsOf(const std::vector<GUIObject*>& own) const
    {
        std::vector<GUIText*> texts;
        for (GUIObject* object : own)
            if (GUIText* text = GUIText::Cast(object); text != nullptr && text->GetText()[0] != '\0')
                if (!GlyphsOf(text).Empty() && GlyphsOf(text).Meets(ClipOf(text, Window())))
                    texts.push_back(text);
        return texts;
    }

    // Each text within what it stands on, and readable on it: bare is the
    // screen drawn without its texts.
    void CheckTexts(const GalleryScreen& screen, const std::vector<GUIText*>& texts, const Picture& bare)
    {
        for (GUIText* text : texts) {
            // A text table's key shown as it stands is a text missing from the tables.
            if (LooksLikeAKey(text->GetText()))
                ADD_FAILURE() << screen.picture << ": a missing text shows its key: " << Describe(text);
            const Box glyphs = GlyphsOf(text);
            if (GUIObject* back = BackOf(text))
                if (!glyphs.Inside(BoundsOf(back)))
                    ADD_FAILURE() << screen.picture << ": a text outside what it stands on: " << Describe(text)
                                  << " at " << glyphs.x0 << ", " << glyphs.y0 << " - " << glyphs.x1 << ", "
                                  << glyphs.y1 << " on " << Describe(back);
        }
        const DataTexture* outlined = g_pHudResourceManager->GetResourceSet(kHudSetFontOutlined);
        for (GUIText* text : texts) {
            const float* colour = text->GetTextColor();
            const double alpha = std::clamp(colour[3] * text->GetMasterAlpha(), 0.0f, 1.0f);
            // A greyed-out text (the label of a control that cannot be used
            // now) is faded on purpose.
            if (alpha <= kGreyedOut)
                continue;
            double back[3] = {};
            double backLuminance = bare.MedianLuminance(GlyphsOf(text), back);
            // A text's own box (a value's field) lies over that, under its glyphs.
            if (const float* box = text->GetDrawColour(); box[3] > 0.05f) {
                for (int c = 0; c < 3; ++c)
                    back[c] = box[c] * box[3] + back[c] * (1.0 - box[3]);
                backLuminance = Luminance(back);
            }
            // The outlined font stands on its own dark rim.
            if (text->GetFontTexture() == outlined && outlined != nullptr)
                for (double& c : back)
                    c = 0.125;
            double seen[3];
            for (int c = 0; c < 3; ++c)
                seen[c] = colour[c] * alpha + back[c] * (1.0 - alpha);
            const double contrast = Contrast(Luminance(seen), text->GetFontTexture() == outlined ? Luminance(back)
                                                                                                 : backLuminance);
            GUIObject* under = BackOf(text);
            GUIView* underView = under != nullptr ? GUIView::Cast(under) : nullptr;
            char detail[200];
            std::snprintf(detail, sizeof detail, " text %.2f %.2f %.2f a%.2f on %.2f %.2f %.2f (back region %d tint %.2f %.2f %.2f %.2f)",
                          colour[0], colour[1], colour[2], alpha, back[0], back[1], back[2],
                          underView != nullptr ? underView->GetDisplayedRegion() : -1,
                          underView != nullptr ? underView->GetDrawColour()[0] : 0.0f,
                          underView != nullptr ? underView->GetDrawColour()[1] : 0.0f,
                          underView != nullptr ? underView->GetDrawColour()[2] : 0.0f,
                          underView != nullptr ? underView->GetDrawColour()[3] : 0.0f);
            if (contrast < kLeastContrast)
                ADD_FAILURE() << screen.picture << ": a text hard to read (" << contrast << " to 1): "
                              << Describe(text) << detail;
        }
    }

    LinuxEAGLView& m_View;
    GallerySize m_Size;
    fs::path m_Folder;
    std::map<int, std::string> m_Kinds;
    double m_dNow = 0.0;
};

// ---- The screens, in the order the gallery opens them -------------------------------------------

HudLayoutManager& Layouts() { return *g_pHudManager->GetLayoutManager(); }
void Open(int type) { Layouts().Create(type, false); }
template <typename Screen> Screen* Find(int type) { return static_cast<Screen*>(Layouts().FindType(type)); }
// A press and release of the object, as a click on it gives.
void Click(GUIObject* object)
{
    if (object == nullptr)
        return;
    // The pointer stands on the object (what opens at a click opens there).
    Vector2 min, max;
    object->GetBounds(min, max, false);
    g_pHudManager->SetLastTouchPosition({(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f});
    GUIManager::FromEngine()->PostEvent(object, kGUIEventPressed);
    GUIManager::FromEngine()->PostEvent(object, kGUIEventReleased);
}
const char* HudText(const char* key) { return g_pHudResourceManager->GetMLTString(key); }

// The park's first person of the kind (a guest or a member of staff) in the park.
int FirstPerson(bool staff)
{
    int found = -1;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (found < 0 && (e.personType != 0) == staff && (staff || e.person.outsidePark == 0))
            found = e.index;
    });
    return found;
}
const PickResult* Person(bool staff) { return g_pGameManager->GetMapElementInfo(kThingPerson, FirstPerson(staff)); }
// The title park's first ride is its track ride, the ghost cars.
constexpr int kTrackRide = 0;
// The first ride of a tab of the ride selector with ready-made designs: its vehicle and type.
bool RideOfTab(int tab, int* vehicle, int* type)
{
    RidePickerListBuild();
    for (int i = 0; i < g_RidePickerList.tabs[tab].header.entryCount; ++i)
        if (const RidePickerEntry& entry = g_RidePickerList.tabs[tab].entries[i]; entry.designCount > 0) {
            *vehicle = entry.vehicleSlot;
            *type = entry.rideType;
            return true;
        }
    return false;
}
// The first ride of any tab with ready-made designs.
bool RideWithDesigns(int* vehicle, int* type)
{
    for (int tab = 0; tab < kRidePickerTabs; ++tab)
        if (RideOfTab(tab, vehicle, type))
            return true;
    return false;
}
// The ride selector's first ride with designs, chosen as a click on its
// entry and on the build button choose it: its design list opens.
void ChooseRideWithDesigns()
{
    g_pHudGame->OpenRide(-1);
    int vehicle = 0, type = 0;
    if (auto* selector = Find<LoRideSelector>(kLayoutRideSelector); selector != nullptr && RideWithDesigns(&vehicle, &type)) {
        selector->SetTab(vehicle, type, 0);
        selector->Choose();
    }
}

// The ride selector on another of its tabs, as a click on the tab's button
// shows it: each tab's ride pictures.
GalleryScreen RideSelectorTab(const char* picture, int button)
{
    return {picture, {kLayoutRideSelector}, [button] {
                g_pHudGame->OpenRide(-1);
                if (auto* selector = Find<LoRideSelector>(kLayoutRideSelector))
                    Click(selector->GetSlot(kSelSlotTab0 + button));
            },
            false, [] { g_pHudGame->CloseRide(); }};
}

const std::vector<GalleryScreen>& FrontEndScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"main-menu", {kLayoutMainMenu}, [] {}, true},
        {"scenarios", {kLayoutLoadScenarioProgression}, [] { Layouts().CreateWithArg(kLayoutLoadScenarioProgression, 0, false); }},
        {"about", {kLayoutAboutPage}, [] { Open(kLayoutAboutPage); }},
        {"load-game", {kLayoutLoadGame}, [] { Layouts().CreateWithArg(kLayoutLoadGame, 0, false); }},
        {"options-front", {kLayoutOptions}, [] { Open(kLayoutOptions); }},
        {"key-define", {kLayoutKeyDefine}, [] { Open(kLayoutKeyDefine); }},
        {"loading-hint", {kLayoutLoadingHint}, [] { Open(kLayoutLoadingHint); }},
    };
    return screens;
}

const std::vector<GalleryScreen>& ParkScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"main-bars", {kLayoutMain01, kLayoutMain02}, [] {}, true},
        {"debug", {kLayoutDebug}, [] { g_pHudManager->OnKeyDown(kKeyDebugPanel, 0); }},
        {"terraform", {kLayoutTerraform}, [] { g_pHudGame->OpenTerraform(); }, false, [] { g_pHudGame->CloseTerraform(); }},
        {"land-styles", {kLayoutTarnelButtonSelector}, [] {
             g_pHudGame->OpenTerraform();
             Layouts().RefreshAll();
             if (auto* land = Find<LoTerraform>(kLayoutTerraform))
                 Click(land->GetSlot(kTerraSlotSurfaceStyle));
         },
         false, [] { g_pHudGame->CloseTerraform(); }},
        {"pause", {kLayoutPause}, [] { g_pHudGame->OpenPause(); }, false, [] { g_pHudGame->ClosePause(); }},
        {"options", {kLayoutOptions}, [] { Open(kLayoutOptions); }},
        {"screenshot", {kLayoutScreenshot}, [] { Open(kLayoutScreenshot); }},
        {"dialog", {kLayoutDialog}, [] { g_pHudManager->ShowDialog(HudText("HUD_CLOUD_CONNECTION_ERROR_IOS")); }},
        {"yes-no", {kLayoutDialogYesNo}, [] {
             g_pHudManager->ShowYesNoDialog(HudText("HUD_PAUSE_QUIT_YOUR_CURRENT"), "GalleryQuit", 0);
         }},
        {"warning", {kLayoutWarning}, [] { g_pHudManager->ShowWarning(HudText("HUD_ERROR_NOTENOUGHCASH"), 5.0f); }},
        {"keyboard", {kLayoutKeyboard}, [] { g_pHudManager->ShowKeyboard("GalleryName", "Quarnby Vale", 32); }},
        {"help-box", {kLayoutHelpBox}, [] {
             // The main bar's finance button's help, beside the button, as a held press shows it.
             const HudHelpEntry* entry = HudHelp::FindEntry(kNameMain01Finance);
             auto* bar = Find<LoMain01>(kLayoutMain01);
             if (entry == nullptr || bar == nullptr)
                 return;
             if (HudLayout* box = Layouts().CreateWithText(kLayoutHelpBox, HudText(entry->textKey), false))
                 box->ShowAtObject(bar->GetRootObject()->FindChild(kNameMain01Finance, true), entry->mode,
                                   static_cast<float>(entry->gap));
         }},
        {"save-game", {kLayoutSaveGame}, [] { Open(kLayoutSaveGame); }},
        {"save-design", {kLayoutSaveTrack}, [] { g_pHudManager->OpenSaveTrack(kTrackRide); }},
        {"export", {kLayoutExportFile}, [] { Open(kLayoutExportFile); }},
        {"scenery", {kLayoutScenerySelector}, [] { g_pHudGame->OpenScenery(); }, false, [] { g_pHudGame->CloseScenery(); }},
        {"rides", {kLayoutRideSelector}, [] { g_pHudGame->OpenRide(-1); }, false, [] { g_pHudGame->CloseRide(); }},
        RideSelectorTab("rides-tab1", 1), RideSelectorTab("rides-tab2", 2), RideSelectorTab("rides-tab3", 3),
        RideSelectorTab("rides-tab4", 4), RideSelectorTab("rides-tab5", 5),
        {"designs", {kLayoutRideDesign}, [] { ChooseRideWithDesigns(); }, false, [] { g_pHudGame->CloseRide(); }},
        {"paths", {kLayoutPathConstruction}, [] { g_pHudGame->OpenPath(); }, false, [] { g_pHudGame->ClosePath(); }},
        {"colours", {kLayoutColourSelector, kLayoutListStaff}, [] {
             // The handymen's uniform colour, as the staff list's colour button offers it.
             Open(kLayoutListStaff);
             if (auto* staff = Find<LoListStaff>(kLayoutListStaff))
                 Click(staff->GetSlot(kStaffListColour0));
         }},
        {"view-options", {kLayoutTextSelector}, [] {
             if (auto* bar = Find<LoMain01>(kLayoutMain01))
                 g_pHudManager->OpenViewOptionsSelector(bar->GetRootObject(), "Gallery");
         }},
        {"speeds", {kLayoutSpeedSelector}, [] {
             if (auto* bar = Find<LoMain01>(kLayoutMain01))
                 g_pHudManager->OpenSpeedSelector(bar->GetRootObject(), "Gallery", 1);
         }},
        {"ride", {kLayoutInfoRide}, [] {
             g_pHudGame->OpenRideInfo(g_pGameManager->GetMapElementInfo(kThingRide, kTrackRide));
         }},
        {"guest", {kLayoutInfoVisitor}, [] { g_pHudGame->OpenGuestInfo(Person(false)); }},
        {"staff", {kLayoutInfoStaff}, [] { g_pHudGame->OpenStaffInfo(Person(true)); }},
        {"park", {kLayoutInfoPark}, [] { g_pHudGame->OpenParkInfo(g_pGameManager->GetMapElementInfo(kThingPark, 0), 0); }},
        {"ride-list", {kLayoutListRide}, [] { Open(kLayoutListRide); }},
        {"staff-list", {kLayoutListStaff}, [] { Open(kLayoutListStaff); }},
        {"guest-list", {kLayoutListGuest}, [] { Open(kLayoutListGuest); }},
        {"magnifier", {kLayoutMag}, [] {
             // A finger held on the middle of the park, as the park view opens the magnifier there.
             const BEConfig& config = *g_pEngine->GetConfig();
             const Vector2 middle{config.iScreenWidth / 2.0f, config.iScreenHeight / 2.0f};
             g_pHudManager->SetLastTouchPosition(middle);
             Layouts().CreateInfoWindow(kLayoutMag, g_pGameManager->PickAtScreenPoint(0, middle.x, middle.y, kPickMagnifier),
                                        false);
         }},
        {"message", {kLayoutMessage}, [] { NewsItemAdd(kNewsTypeLocation, kTextEntryFeeTooHigh, ParkEntranceSubject()); }},
        // The message of the strip read and put away: the list shows it with its date.
        {"messages", {kLayoutMessageRecent}, [] {
             g_pGameManager->DismissCurrentNews();
             g_pHudGame->OpenRecentMessages();
         }},
        {"map", {kLayoutMap}, [] { Open(kLayoutMap); }},
        {"finance", {kLayoutFinance}, [] { Open(kLayoutFinance); }},
        {"campaign", {kLayoutFinanceCampaign}, [] { Layouts().CreateWithArg(kLayoutFinanceCampaign, 0, false); }},
        {"tip", {kLayoutTutorialHint}, [] { Layouts().CreateWithArg(kLayoutTutorialHint, 1, false); }},
        // Last: building on the ride moves the view to it.
        {"construction", {kLayoutRideConstruction}, [] {
             // The track ride built on, as its window's construction button does;
             // construction begins only on a closed ride, so it is closed first.
             const ThingRecord ride = FacadeThingFromPick(*g_pGameManager->GetMapElementInfo(kThingRide, kTrackRide));
             GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, kTrackRide, kRideStatusClosed, 0, 0);
             const RideConstructionStatus* record = g_pGameManager->BeginRideConstruction(ride);
             EXPECT_TRUE(record != nullptr && record->result >= 0) << "construction on the closed ride begins";
             if (record != nullptr && record->result >= 0) {
                 g_pHudGame->OpenRide(0);
                 if (g_pHudRide != nullptr) {
                     g_pHudRide->SetConstructionStarted();
                     g_pHudRide->OpenConstruction(record, true, 0);
                 }
             }
         },
         false, [] { g_pHudGame->CloseRide(); }},
    };
    return screens;
}

// ---- A banner and a sign, placed in the park and tapped ----------------------------------------

// The data folder's object of the name, loaded into the park (the title
// park has neither a banner nor a sign of its own); its slot, or -1.
int LoadedObjectSlot(const char* name)
{
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view{};
        if (!ObjectIndexEntryRead(entry, &view) || std::string(view.header->name, 8) != name)
            continue;
        int type = -1, slot = -1;
        if (!ObjectLoad(*view.header) || !ObjectFindLoaded(view.header, &type, &slot))
            return -1;
        // Fixed up as the park's own objects are when it loads.
        ObjectTypeLoad(ObjectSlotData(type, slot), ObjectSlotLength(type, slot), type, slot);
        return slot;
    }
    return -1;
}

// The first tile of the park's own land that holds only the element asked
// for above its flat surface (a footpath, or nothing), with a neighbour of
// plain flat grass: where the banner and the sign stand side by side.
struct SignSpot {
    int32_t pathX = -1, pathY = -1, pathZ = 0;   // the path tile (world units)
    int edge = 0;                                // an edge the path leads on through
    int32_t grassX = -1, grassY = -1, grassZ = 0;
};
const MapElement* OnlyElementAbove(int tx, int ty, MapElementType type)
{
    const MapElement* element = MapGetFirstElement(tx * 32, ty * 32);
    const MapElement* found = nullptr;
    for (; element != nullptr; ++element) {
        if (element->GetType() == MapElementType::Surface) {
            if (SurfaceSlope(*element) != 0 || SurfaceWaterLevel(*element) != 0 || !SurfaceIsOwned(*element))
                return nullptr;
        } else if (element->GetType() == type && found == nullptr) {
            found = element;
        } else {
            return nullptr;
        }
        if (element->IsLastOfTile())
            break;
    }
    return found;
}
SignSpot FindSignSpot()
{
    for (int ty = 2; ty < g_uMapSize - 2; ++ty)
        for (int tx = 2; tx < g_uMapSize - 2; ++tx) {
            const MapElement* path = OnlyElementAbove(tx, ty, MapElementType::Footpath);
            if (path == nullptr || !PathIsPlainFlat(*path) || PathEdges(*path) == 0)
                continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
                const MapElement* grass = MapGetFirstElement((tx + dx) * 32, (ty + dy) * 32);
                if (grass != nullptr && grass->IsLastOfTile() && grass->GetType() == MapElementType::Surface &&
                    SurfaceSlope(*grass) == 0 && SurfaceWaterLevel(*grass) == 0 && SurfaceIsOwned(*grass) &&
                    grass->baseHeight == path->baseHeight)
                    return {tx * 32, ty * 32, path->baseHeight * 8, std::countr_zero(PathEdges(*path) | 0x10u),
                            (tx + dx) * 32, (ty + dy) * 32, grass->baseHeight * 8};
            }
        }
    return {};
}
SignSpot g_SignSpot;

// A banner on a path of the park and a block letter sign beside it, as
// the scenery tool places them, with the main view on them.
void PlaceBannerAndSign(Gallery& gallery)
{
    const SignSpot spot = FindSignSpot();
    ASSERT_GE(spot.pathX, 0) << "no path with grass beside it";
    const int banner = LoadedObjectSlot("BANNER1 ");
    const int sign = LoadedObjectSlot("LSIGN1  ");
    ASSERT_GE(banner, 0);
    ASSERT_GE(sign, 0);
    ASSERT_NE(GameCommandExecute(kCommandPlaceBanner, spot.pathX, spot.pathY, kCommandFlagApply, spot.pathZ, banner,
                                 spot.edge, 7, 0),
              g_iMoneyFail);
    ASSERT_NE(GameCommandExecute(kCommandPlaceLargeScenery, spot.grassX, spot.grassY, kCommandFlagApply, spot.grassZ,
                                 sign, 0, 0x0407),
              g_iMoneyFail);
    g_SignSpot = spot;
    g_pGameManager->ScrollViewportTo(0, spot.pathX + 16, spot.pathY + 16, spot.pathZ, 0);
    gallery.Frames(30, true);
}

// A tap on the thing of the kind nearest where the point of the park (world units) stands on the screen.
void TapOn(int kind, int32_t x, int32_t y, int32_t z)
{
    float sx = 0.0f, sy = 0.0f;
    g_pGameManager->MapToScreen(0, x, y, z, &sx, &sy);
    for (int ring = 0; ring < 40; ++ring)
        for (int dx = -ring; dx <= ring; ++dx)
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const Vector2 at{sx + 2.0f * dx, sy + 2.0f * dy};
                const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, at.x, at.y, kPickInfo);
                if (pick != nullptr && pick->subjectKind == kind) {
                    g_pHudManager->SetLastTouchPosition(at);
                    g_pHudGame->OpenInfoWindowAtPoint(at, 0);
                    return;
                }
            }
    ADD_FAILURE() << "nothing of kind " << kind << " under the point";
}

// The banner's and the sign's windows, as a tap on each opens them.
const std::vector<GalleryScreen>& SignScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"banner", {kLayoutInfoBanner}, [] {
             TapOn(kThingBanner, g_SignSpot.pathX + 16, g_SignSpot.pathY + 16, g_SignSpot.pathZ + 16);
         }},
        {"sign", {kLayoutInfoSign}, [] {
             TapOn(kThingSign, g_SignSpot.grassX + 16, g_SignSpot.grassY + 16, g_SignSpot.grassZ + 24);
         }},
    };
    return screens;
}

// ---- The editors, in the order a player goes through them ---------------------------------------

// Frames until the condition holds, or for about fifteen seconds of play.
bool FramesUntil(Gallery& gallery, const std::function<bool()>& done)
{
    for (int i = 0; i < 90 && !done(); ++i)
        gallery.Frames(10);
    return done();
}
bool EditorBarUp() { return g_pHudEditor != nullptr && Layouts().FindType(kLayoutEditorMain01) != nullptr; }
// An editor started from the main menu's tools, as its button there starts it.
void StartEditor(Gallery& gallery, void (HudFrontend::*request)())
{
    HudFrontend* front = g_pHudManager->GetFrontend();
    ASSERT_NE(front, nullptr);
    (front->*request)();
    ASSERT_TRUE(FramesUntil(gallery, EditorBarUp)) << "the editor did not start";
    // The loading hint that comes with the start goes at a tap.
    Layouts().CloseType(kLayoutLoadingHint);
    gallery.Frames(60);
}
// Back to the main menu, as the pause menu's quit leaves an editor.
void LeaveEditor(Gallery& gallery)
{
    if (g_pHudEditor != nullptr)
        g_pHudEditor->BeginQuit();
    EXPECT_TRUE(FramesUntil(gallery, [] { return g_pHudEditor == nullptr && g_pHudManager->GetFrontend() != nullptr; }))
        << "the editor was not left";
    gallery.Frames(60);
}
void NextStep()
{
    if (g_pHudEditor != nullptr)
        g_pHudEditor->NextStep();
}
// A tap on one of the park map's editor tool buttons.
void MapTool(int slot)
{
    if (auto* map = Find<LoMap>(kLayoutMap))
        Click(map->GetSlot(slot));
}

// A new scenario: its object selection, then the landscape with the park map.
const std::vector<GalleryScreen>& NewScenarioScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"editor-objects", {kLayoutEditorMain01, kLayoutEditorObject}, [] {}, true},
        {"editor-landscape", {kLayoutEditorLandscape, kLayoutMap}, [] { NextStep(); }, true},
        {"editor-entrance", {kLayoutMap}, [] { MapTool(kMapSlotToolEntrance); }, true},
        {"editor-guests", {kLayoutMap}, [] { MapTool(kMapSlotToolGuests); }, true},
        {"editor-load", {kLayoutEditorLoadLandscape}, [] { Open(kLayoutEditorLoadLandscape); }},
    };
    return screens;
}

// A finished scenario taken into the editor, as the first row of the load
// window's scenario tab loads it: a landscape that passes the landscape step.
void LoadFirstLandscape(Gallery& gallery)
{
    const ScenarioFileEntry* entry = g_pGameManager->GetExportFileList();
    ASSERT_NE(entry, nullptr) << "no landscape to load";
    g_pHudEditor->RequestLoadLandscape(entry->fileName, entry->folder);
    ASSERT_TRUE(FramesUntil(gallery, [] { return EditorBarUp() && g_pHudEditor->GetFileState() == kEditorIdle; }));
    // The tip that comes with the load goes at a tap.
    Layouts().CloseType(kLayoutLoadingHint);
    gallery.Frames(60);
}

// A step back or forward, as the bar's buttons take it.
void StepTo(int step)
{
    for (int tries = 0; g_pHudEditor != nullptr && g_pHudEditor->GetEditorMode() != step && tries < 8; ++tries) {
        if (g_pHudEditor->GetEditorMode() < step)
            g_pHudEditor->NextStep();
        else
            g_pHudEditor->PreviousStep();
    }
}

// The later steps of a scenario, from the objective the loaded scenario
// opens on, back through the options to the research and forward to the save.
const std::vector<GalleryScreen>& ScenarioSetupScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"editor-objective", {kLayoutEditorObjective}, [] { StepTo(4); }, true},
        {"editor-options", {kLayoutEditorOptions}, [] { StepTo(3); }, true},
        {"editor-research", {kLayoutEditorInvention}, [] { StepTo(2); }, true},
        {"editor-save", {kLayoutEditorSaveLandscape}, [] { StepTo(kEditorStageSaveLandscape); }, true},
    };
    return screens;
}

// The track designer: its screen over the land, and its pause menu's
// workspace save and load windows.
const std::vector<GalleryScreen>& DesignerScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"designer", {kLayoutEditorMain01, kLayoutEditorTrackDesigner}, [] {}, true},
        {"designer-save", {kLayoutEditorSave}, [] { Open(kLayoutEditorSave); }},
        {"designer-load", {kLayoutEditorLoad}, [] { Open(kLayoutEditorLoad); }},
    };
    return screens;
}

// The track designs manager: its object selection, then with a ride
// vehicle chosen the player's own designs.
const std::vector<GalleryScreen>& DesignsManagerScreens()
{
    static const std::vector<GalleryScreen> screens = {
        {"manager-objects", {kLayoutEditorMain01, kLayoutEditorObject}, [] {}, true},
        {"manager-designs", {kLayoutRideDesign}, [] {
             // The manager goes on with a ride vehicle chosen: the ghost
             // train's, as a tap on its row's box chooses it.
             const EditorOptions* state = g_pGameManager->GetEditorStepState();
             for (int entry = 0; state != nullptr && entry < state->selection.entryCount; ++entry)
                 if (std::strncmp(state->selection.entries[entry].name, "Ghost Train", 11) == 0) {
                     g_pHudEditor->KeepSetupRecord(g_pGameManager->ToggleEditorObject(entry));
                     break;
                 }
             Layouts().RefreshAll();
             NextStep();
         },
         true},
    };
    return screens;
}

class WindowGallery : public testing::TestWithParam<GallerySize> {};


// Runs the game in a GL view of the size from the main menu over the title
// park, its start's notices put away, and hands the gallery to the play.
// The documents hold the player's own copies of the data folder's files named.
void RunGallery(GallerySize size, const char* name, const std::function<void(Gallery&)>& play,
                const std::vector<std::string>& ownFiles = {})
{
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-gallery";
    const fs::path docs = work / ("docs-" + std::string(name) + "-" + std::to_string(size.width));
    fs::remove_all(docs);
    fs::create_directories(docs);
    for (const std::string& file : ownFiles)
        fs::copy_file(fs::path(QUARNBY_DATA_DIR) / file, docs / file);
    LinuxHeadlessGL gl;
    ASSERT_TRUE(gl.IsValid()) << gl.GetError();
    auto engine = std::make_unique<BrannicEngineLinux>(QUARNBY_DATA_DIR, docs.string());
    engine->GetConfig()->iDeviceType = kDesktopDevice;
    engine->SetView(std::make_unique<LinuxEAGLView>(engine.get(), size.width, size.height, 1.0f, false, nullptr));
    LinuxEAGLView& view = *engine->GetView();
    view.LayoutSubviews();
    view.SetScriptedClock(true);
    Gallery gallery(view, size, work);
    LinuxOptions options;
    const LinuxRunSetup setup = {size.width, size.height, true, true};
    const int status = LinuxRunGame(options, stdout, stderr, setup, [&](const LinuxOptions&, std::FILE*, std::FILE*) {
        view.ResetTElapse(0.0);
        g_pGameManager->SetTutorialHintsOn(false);
        g_pHudManager->GetFrontend()->ResetTitle();
        gallery.Frames(120);
        // The start's notices: the cloud store cannot be reached, a tip of the loading screens.
        for (int type : {kLayoutDialog, kLayoutLoadingHint})
            g_pHudManager->GetLayoutManager()->CloseType(type);
        gallery.Frames(30);
        play(gallery);
        return kHeadlessOk;
    });
    EXPECT_EQ(status, kHeadlessOk);
    engine->SetView(nullptr);
}
} // namespace

TEST_P(WindowGallery, EveryScreenStandsInsideTheWindowWithRealPicturesAndReadableTexts)
{
    RunGallery(GetParam(), "game", [](Gallery& gallery) {
        for (const GalleryScreen& screen : FrontEndScreens())
            gallery.Show(screen);
        g_pGameManager->ContinueCurrentPark();
        g_pHudManager->PlayCurrentPark();
        gallery.Frames(300);
        for (const GalleryScreen& screen : ParkScreens())
            gallery.Show(screen);
        PlaceBannerAndSign(gallery);
        for (const GalleryScreen& screen : SignScreens())
            gallery.Show(screen);
    });
}

// The editors from the main menu's tools: the scenario editor's steps, the
// track designer and the track designs manager.
TEST_P(WindowGallery, EveryEditorsScreenStandsInsideTheWindowWithRealPicturesAndReadableTexts)
{
    RunGallery(GetParam(), "editors", [](Gallery& gallery) {
        StartEditor(gallery, &HudFrontend::RequestEditorModeA);
        for (const GalleryScreen& screen : NewScenarioScreens())
            gallery.Show(screen);
        LoadFirstLandscape(gallery);
        for (const GalleryScreen& screen : ScenarioSetupScreens())
            gallery.Show(screen);
        LeaveEditor(gallery);
        StartEditor(gallery, &HudFrontend::RequestEditorModeB);
        for (const GalleryScreen& screen : DesignerScreens())
            gallery.Show(screen);
        LeaveEditor(gallery);
        StartEditor(gallery, &HudFrontend::RequestEditorModeC);
        for (const GalleryScreen& screen : DesignsManagerScreens())
            gallery.Show(screen);
        LeaveEditor(gallery);
    }, {"Lantern Lane.td6"});   // a design of the player's own, for the manager
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowGallery, testing::Values(GallerySize{1024, 768}, GallerySize{1280, 720}, GallerySize{1920, 1080}),
                         [](const testing::TestParamInfo<GallerySize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
