// The style template: its defaults, setters and presets.
#include "hud/framework/HudTemplates.h"

// Holds the current button and frame style as one shared set of fields, which the setters and
// presets overwrite. Reset writes every field that the presets here change, while a preset writes
// only some of them, so whatever it leaves out carries over from the style set before. The order
// of calls therefore matters: start from Reset for a known state, apply a preset, then any single
// changes. Colours and images come in groups of four, one for each look: normal, down, disabled
// and off.
HudTemplates* g_pHudTemplates = nullptr;

namespace {
using Looks = HudColour[kHudLookCount];

// Fills all four looks at once. The array is taken by reference with its size in the type, so an
// array of another length does not compile.
void SetLooks(Looks& looks, const HudColour& normal, const HudColour& down, const HudColour& disabled,
              const HudColour& off)
{
    looks[kLookNormal] = normal;
    looks[kLookDown] = down;
    looks[kLookDisabled] = disabled;
    looks[kLookOff] = off;
}

// The argument order is the same as in SetLooks. All four are plain ints, so a swapped pair
// compiles and shows only as a wrong image.
void SetImages(int32_t (&images)[kHudLookCount], int normal, int down, int disabled, int off)
{
    images[kLookNormal] = normal;
    images[kLookDown] = down;
    images[kLookDisabled] = disabled;
    images[kLookOff] = off;
}

// Colours the presets share.
constexpr HudColour kBody{0.75f, 0.7f, 0.65f, 1.0f};
// Each channel is kBody's less 0.2, with the alpha unchanged; kGreenDown stands to kGreen in the
// same way.
constexpr HudColour kBodyDown{0.55f, 0.5f, 0.45f, 1.0f};
constexpr HudColour kGold{1.0f, 0.85f, 0.25f, 1.0f};
constexpr HudColour kGlyph{0.95f, 0.9f, 0.85f, 1.0f};
constexpr HudColour kGlyphDown{0.85f, 0.8f, 0.75f, 1.0f};
constexpr HudColour kGreen{0.75f, 1.0f, 0.25f, 1.0f};
constexpr HudColour kGreenDown{0.55f, 0.8f, 0.05f, 1.0f};
constexpr HudColour kGreenLight{0.95f, 1.0f, 0.45f, 1.0f};
constexpr HudColour kGreenDark{0.35f, 0.5f, 0.05f, 1.0f};
constexpr HudColour kGreenOff{0.5f, 0.75f, 0.0f, 1.0f};
// This and kFaintBody are the shared colours with an alpha below 1; what lies behind shows through
// them.
constexpr HudColour kGreyDisabled{0.25f, 0.25f, 0.25f, 0.4f};
constexpr HudColour kFaintBody{0.55f, 0.5f, 0.45f, 0.25f};
constexpr HudColour kBlack{0.0f, 0.0f, 0.0f, 1.0f};
} // namespace

// The global is published here, so the template made last is the current one. Reset then gives the
// style its defaults.
HudTemplates::HudTemplates()
{
    g_pHudTemplates = this;
    Reset();
}

HudTemplates::~HudTemplates()
{
    // Only the current template clears the global; destroying an older one leaves its successor in
    // place.
    if (g_pHudTemplates == this)
        g_pHudTemplates = nullptr;
    m_bBarButtonToggle = false;
}

// A field that a new preset changes must be given its default here too, or the change would
// outlast the reset.
void HudTemplates::Reset()
{
    // Resource-set fields hold the index used by HudResourceManager; 3 is kHudSetUI there.
    m_iFrameResourceSet = 3;
    m_iFrameImage = 12;
    m_vFrameColour = {0.55f, 0.5f, 0.45f, 1.0f};
    m_vFrameCornerSize = {8.0f, 8.0f};
    m_iIconButtonResourceSet = 3;
    m_vIconButtonSize = {20.0f, 20.0f};
    SetLooks(m_aIconColour, kGlyph, kGlyphDown, {0.475f, 0.45f, 0.425f, 0.5f}, kGold);
    SetImages(m_aIconImage, 5, 5, 5, 5);
    m_vIconScale = {0.75f, 0.75f};
    SetImages(m_aBackImage, 3, 4, 4, 4);
    SetLooks(m_aBackColour, kBody, kBodyDown, {0.75f, 0.7f, 0.65f, 0.5f}, kBody);
    m_iTextButtonResourceSet = 3;
    m_vTextButtonSize = {20.0f, 20.0f};
    m_vTextButtonCornerSize = {8.0f, 8.0f};
    SetLooks(m_aTextButtonFrameColour, kBody, {0.65f, 0.6f, 0.55f, 1.0f}, {0.75f, 0.7f, 0.65f, 0.5f}, kBody);
    SetImages(m_aTextButtonFrameImage, 12, 12, 12, 12);
    m_vTextButtonTextScale = {0.65f, 0.65f};
    SetLooks(m_aTextButtonTextColour, {0.75f, 0.75f, 0.75f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f},
             {0.75f, 0.75f, 0.75f, 0.5f}, kGold);
    m_iBarViewResourceSet = 3;
    m_iBarViewImage = 14;
    m_vBarViewColour = {0.85f, 0.8f, 0.75f, 1.0f};
    m_vBarViewEndWidths = {16.0f, 16.0f};
    m_iBarButtonResourceSet = 3;
    m_vBarButtonSize = {20.0f, 20.0f};
    m_vBarButtonEndWidths = {8.0f, 8.0f};
    SetLooks(m_aBarButtonBarColour, kBody, {0.65f, 0.6f, 0.55f, 1.0f}, {0.75f, 0.7f, 0.65f, 0.5f}, kBody);
    SetImages(m_aBarButtonImage, 12, 12, 12, 12);
    m_vBarButtonTextScale = {0.75f, 0.75f};
    SetLooks(m_aBarButtonTextColour, {0.15f, 0.1f, 0.05f, 1.0f}, {0.05f, 0.0f, 0.0f, 1.0f}, {0.15f, 0.1f, 0.05f, 0.5f},
             kGold);
    m_bBarButtonToggle = false;
}

// Changes images only; the colours and the icon scale stay. Passing 22 four times and then 3, 4,
// 4, 4 gives the images of SetCloseButtonStyle.
void HudTemplates::SetIconButtonImages(int iconNormal, int iconDown, int iconDisabled, int iconOff, int backNormal,
                                       int backDown, int backDisabled, int backOff)
{
    SetImages(m_aIconImage, iconNormal, iconDown, iconDisabled, iconOff);
    SetImages(m_aBackImage, backNormal, backDown, backDisabled, backOff);
}

void HudTemplates::SetTextButtonImages(int normal, int down, int disabled, int off)
{
    SetImages(m_aTextButtonFrameImage, normal, down, disabled, off);
}

void HudTemplates::SetBarButtonImages(int normal, int down, int disabled, int off)
{
    SetImages(m_aBarButtonImage, normal, down, disabled, off);
}

// Presets ---------------------------------------------------------------------------------

void HudTemplates::SetToggleButtonStyle()
{
    SetImages(m_aIconImage, 23, 23, 22, 22);
    SetImages(m_aBackImage, 2, 2, 2, 2);
    // Only the normal look has a visible icon colour; the other three have alpha 0, so their icon
    // images 23 and 22 are drawn fully transparent.
    SetLooks(m_aIconColour, kGold, {0.75f, 0.7f, 0.65f, 0.0f}, {0.5f, 0.45f, 0.4f, 0.0f}, {0.5f, 0.45f, 0.4f, 0.0f});
    SetLooks(m_aBackColour, kBody, {0.65f, 0.6f, 0.55f, 1.0f}, kBody, kBody);
}

void HudTemplates::SetTextButtonStyle()
{
    SetLooks(m_aTextButtonFrameColour, {0.85f, 0.8f, 0.75f, 1.0f}, kBody, {0.85f, 0.8f, 0.75f, 1.0f},
             {0.85f, 0.8f, 0.75f, 1.0f});
    // Image 124 belongs to the off look here, while SetColourButtonStyle gives it to the disabled
    // look.
    SetImages(m_aTextButtonFrameImage, 1, 2, 2, 124);
    SetLooks(m_aTextButtonTextColour, {0.15f, 0.1f, 0.05f, 1.0f}, {0.05f, 0.0f, 0.0f, 1.0f}, kGold, kGold);
}

void HudTemplates::SetColourButtonStyle()
{
    SetImages(m_aIconImage, 204, 204, 204, 204);
    SetImages(m_aBackImage, 1, 2, 124, 2);
    SetLooks(m_aIconColour, kGlyph, {0.8f, 0.75f, 0.7f, 1.0f}, {0.5f, 0.45f, 0.4f, 1.0f}, {0.5f, 0.45f, 0.4f, 1.0f});
    SetLooks(m_aBackColour, kBody, kBodyDown, kBody, kBody);
}

void HudTemplates::SetInfoIconButtonStyle()
{
    SetImages(m_aIconImage, 61, 61, 61, 61);
    SetImages(m_aBackImage, 1, 2, 2, 2);
    SetLooks(m_aIconColour, {0.85f, 0.8f, 0.75f, 1.0f}, kBody, kGold, kGold);
    SetLooks(m_aBackColour, kBody, kBodyDown, kBody, kBody);
}

void HudTemplates::SetCloseButtonStyle()
{
    SetImages(m_aIconImage, 22, 22, 22, 22);
    SetImages(m_aBackImage, 3, 4, 4, 4);
    SetLooks(m_aIconColour, kGlyph, kGlyphDown, kGold, kGold);
    SetLooks(m_aBackColour, kBody, kBodyDown, kBody, kBody);
}

void HudTemplates::SetLocateButtonStyle()
{
    // The locate button keeps the back images the block set before it (a
    // toggle's 2, 2, 2, 2 stay): only its glyph and colours are its own.
    SetImages(m_aIconImage, 60, 60, 60, 60);
    // The disabled and off colours are not set and carry over: after Reset they are a
    // half-transparent grey-brown and gold, after SetToggleButtonStyle both have alpha 0.
    m_aIconColour[kLookNormal] = kGlyph;
    m_aIconColour[kLookDown] = kGlyphDown;
    SetLooks(m_aBackColour, kBody, kBodyDown, kBody, kBody);
}

void HudTemplates::SetActionIconButtonStyle()
{
    SetImages(m_aIconImage, 33, 33, 33, 33);
    SetImages(m_aBackImage, 1, 2, 2, 2);
    SetLooks(m_aIconColour, kGlyph, kGlyphDown, kGold, kGold);
    SetLooks(m_aBackColour, kBody, kBodyDown, kBody, kBody);
}

void HudTemplates::SetConfirmButtonStyle()
{
    SetImages(m_aIconImage, 82, 82, 82, 82);
    SetImages(m_aBackImage, 3, 4, 4, 4);
    // The disabled icon colour is left as it was, since only three of the four looks are written.
    m_aIconColour[kLookNormal] = kGreenLight;
    m_aIconColour[kLookDown] = kGreenDark;
    m_aIconColour[kLookOff] = kGreenDark;
    // Disabled has alpha 0 here and in the frame and label colours below, so back, frame and label
    // all vanish in that look.
    SetLooks(m_aBackColour, kGreen, kGreenDown, {0.75f, 1.0f, 0.25f, 0.0f}, kGreenOff);
    SetLooks(m_aTextButtonFrameColour, kGreen, kGreen, {0.5f, 0.75f, 0.0f, 0.0f}, kGreenOff);
    SetImages(m_aTextButtonFrameImage, 1, 2, 233, 2);
    SetLooks(m_aTextButtonTextColour, kBlack, {0.75f, 0.75f, 0.75f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f},
             {0.5f, 0.5f, 0.5f, 1.0f});
}

void HudTemplates::SetBuildButtonStyle()
{
    SetImages(m_aIconImage, 82, 82, 82, 82);
    SetImages(m_aBackImage, 3, 4, 4, 4);
    m_aIconColour[kLookNormal] = kGreenLight;
    m_aIconColour[kLookDown] = kGreenDark;
    m_aIconColour[kLookOff] = kGreenDark;
    // Unlike the confirm style, disabled and off keep a faint back with alpha 0.25.
    SetLooks(m_aBackColour, kGreen, kGreenDown, {0.75f, 1.0f, 0.25f, 0.25f}, {0.75f, 1.0f, 0.25f, 0.25f});
    SetLooks(m_aTextButtonFrameColour, kGreen, kGreenLight, kGreyDisabled, kFaintBody);
    SetImages(m_aTextButtonFrameImage, 1, 2, 10, 233);
    // A button that cannot build yet says what to do ("(Select position)") on its
    // faint grey frame: light, to be read.
    SetLooks(m_aTextButtonTextColour, kBlack, kBlack, kTextOnBody, {0.5f, 0.5f, 0.5f, 1.0f});
}

void HudTemplates::SetRemoveButtonStyle()
{
    // Must come first, because it writes all the fields changed below. What differs is the back
    // colour of the off look, the frame colours other than disabled, and the off frame image, 232
    // in place of 233.
    SetBuildButtonStyle();
    m_aBackColour[kLookOff] = kGreenOff;
    SetLooks(m_aTextButtonFrameColour, {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.25f, 0.25f, 1.0f}, kGreyDisabled, kGreenOff);
    SetImages(m_aTextButtonFrameImage, 1, 2, 10, 232);
}

void HudTemplates::SetChangeButtonStyle()
{
    // Only the normal and down frames end up different, in yellow; the disabled and off colours
    // repeat those of the build style.
    SetBuildButtonStyle();
    SetLooks(m_aTextButtonFrameColour, {1.0f, 1.0f, 0.0f, 1.0f}, {0.75f, 0.75f, 0.0f, 1.0f}, kGreyDisabled,
             kFaintBody);
}

void HudTemplates::SetToolButtonFrameColors()
{
    // These are the build style's four frame colours with alpha 0, which hides the frames while
    // their images stay set.
    SetLooks(m_aTextButtonFrameColour, {0.75f, 1.0f, 0.25f, 0.0f}, {0.95f, 1.0f, 0.45f, 0.0f},
             {0.25f, 0.25f, 0.25f, 0.0f}, {0.55f, 0.5f, 0.45f, 0.0f});
    // Without their frames the labels stand on the window's dark body: light, greyed when unusable.
    SetLooks(m_aTextButtonTextColour, kTextOnBody, kFigureOnBody, kGreyedOnBody, kGreyedOnBody);
}

void HudTemplates::SetTabButtonStyle()
{
    SetImages(m_aIconImage, 15, 11, 11, 11);
    SetImages(m_aBackImage, 11, 11, 11, 11);
    // Larger than the 0.75 of Reset, and kept by the other presets except SetCheckBoxStyle, so a
    // Reset is needed before ordinary icon buttons.
    m_vIconScale = {1.25f, 1.25f};
    SetLooks(m_aIconColour, {0.45f, 0.4f, 0.35f, 1.0f}, {0.35f, 0.3f, 0.25f, 1.0f}, {0.25f, 0.2f, 0.15f, 1.0f},
             {0.35f, 0.3f, 0.25f, 1.0f});
}

void HudTemplates::SetCheckBoxStyle()
{
    // Normal and disabled share image 1, down and off share image 2, and the icon and its back
    // change together.
    SetImages(m_aIconImage, 1, 2, 1, 2);
    SetImages(m_aBackImage, 1, 2, 1, 2);
    m_vIconScale = {0.9f, 0.9f};
    SetLooks(m_aTextButtonFrameColour, kBody, {0.65f, 0.6f, 0.55f, 1.0f}, kBody, kBody);
    SetLooks(m_aTextButtonTextColour, {0.25f, 0.2f, 0.15f, 1.0f}, {0.15f, 0.1f, 0.05f, 1.0f}, kGold, kGold);
}

// Restores the two values as Reset sets them, but leaves the frame's image and resource set and
// all button styles alone.
void HudTemplates::ResetFrameStyle()
{
    m_vFrameColour = {0.55f, 0.5f, 0.45f, 1.0f};
    m_vFrameCornerSize = {8.0f, 8.0f};
}

void HudTemplates::SetSelectorButtonStyle()
{
    m_vBarButtonEndWidths = {12.0f, 36.0f};
    SetLooks(m_aBarButtonBarColour, {1.0f, 1.0f, 1.0f, 1.0f}, {0.95f, 0.85f, 0.75f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f},
             {1.0f, 1.0f, 1.0f, 1.0f});
    SetImages(m_aBarButtonImage, 65, 65, 65, 66);
    m_vBarButtonTextScale = {0.65f, 0.65f};
    // The down colour is not written and carries over; after Reset it is nearly black.
    m_aBarButtonTextColour[kLookNormal] = kTextOnLight;
    m_aBarButtonTextColour[kLookDisabled] = {0.5f, 0.5f, 0.5f, 0.0f};
    // While its list is open the field stays white: its choice keeps the dark label.
    m_aBarButtonTextColour[kLookOff] = kTextOnLight;
    m_aTextButtonTextColour[kLookNormal] = kTextOnLight;
    m_aTextButtonTextColour[kLookDisabled] = {0.5f, 0.5f, 0.5f, 0.0f};
    // No other preset turns this off again; it stays on until Reset.
    m_bBarButtonToggle = true;
}
