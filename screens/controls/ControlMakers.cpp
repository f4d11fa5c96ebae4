// The makers of the in-game controls.
#include "screens/controls/ControlMakers.h"

#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/controls/LoColourSelector.h"
#include "screens/controls/LoDebug.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoHelpBox.h"
#include "screens/controls/LoKeyboard.h"
#include "screens/controls/LoMag.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoMain02.h"
#include "screens/controls/LoMessage.h"
#include "screens/controls/LoMessageRecent.h"
#include "screens/controls/LoPause.h"
#include "screens/controls/LoScreenshot.h"
#include "screens/controls/LoSpeedSelector.h"
#include "screens/controls/LoTarnelButtonSelector.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/controls/LoTutorialHint.h"
#include "screens/controls/LoWarning.h"

// Each maker turns the same argument record into a constructor call for its own control, so that a
// caller can make them all through one signature. The record's fields are general slots: args.a is
// a flag in one maker and a number or mode in another, and args.record is an untyped pointer that
// the maker casts to the type its control takes. The caller must therefore fill the fields as the
// chosen maker reads them. The object comes from plain new and is handed back as a HudLayout
// pointer.
HudLayout* MakeDebug(const HudLayoutArgs&)
{
    return new LoDebug();
}

HudLayout* MakeWarning(const HudLayoutArgs& args)
{
    return new LoWarning(args.text, args.mapX, args.mapY, args.mapZ, args.seconds);
}

HudLayout* MakeMain01(const HudLayoutArgs&)
{
    return new LoMain01();
}

HudLayout* MakeMain02(const HudLayoutArgs&)
{
    return new LoMain02();
}

HudLayout* MakeScreenshot(const HudLayoutArgs&)
{
    return new LoScreenshot();
}

HudLayout* MakeKeyboard(const HudLayoutArgs& args)
{
    return new LoKeyboard(args.name, args.text, args.a, args.b);
}

// The strip shows the game's current message (the core's item is its notice).
HudLayout* MakeMessage(const HudLayoutArgs&)
{
    return new LoMessage();
}

HudLayout* MakeMessageRecent(const HudLayoutArgs&)
{
    return new LoMessageRecent();
}

HudLayout* MakeTutorialHint(const HudLayoutArgs& args)
{
    return new LoTutorialHint(args.a);
}

HudLayout* MakeMag(const HudLayoutArgs& args)
{
    // The cast checks nothing at run time: for this control args.record has to point to a
    // PickResult.
    return new LoMag(static_cast<const PickResult*>(args.record));
}

HudLayout* MakePause(const HudLayoutArgs&)
{
    return new LoPause();
}

HudLayout* MakeHelpBox(const HudLayoutArgs& args)
{
    return new LoHelpBox(args.text);
}

HudLayout* MakeDialog(const HudLayoutArgs& args)
{
    // A non-zero args.a of either sign counts as true.
    return new LoDialog(args.text, args.a != 0);
}

HudLayout* MakeDialogYesNo(const HudLayoutArgs& args)
{
    // The text goes first and the name second, the reverse of MakeKeyboard.
    return new LoDialogYesNo(args.text, args.name, args.a);
}

HudLayout* MakeColourSelector(const HudLayoutArgs& args)
{
    return new LoColourSelector(args.name, args.a, args.b);
}

HudLayout* MakeTextSelector(const HudLayoutArgs& args)
{
    return new LoTextSelector(args.name);
}

HudLayout* MakeTarnelSelector(const HudLayoutArgs& args)
{
    // args.record holds one of two unrelated types and fromSource tells which. The matching
    // constructor parameter gets the pointer and the other gets null, so a wrong flag would read
    // the record as the wrong type.
    if (args.fromSource)
        return new LoTarnelButtonSelector(args.name, nullptr, static_cast<const HudImageSource*>(args.record), args.a,
                                          args.b);
    return new LoTarnelButtonSelector(args.name, static_cast<const HudImageTable*>(args.record), nullptr, args.a,
                                      args.b);
}

// The game speed, then 1 for the pop-up of the paused game (no dismiss area).
HudLayout* MakeSpeedSelector(const HudLayoutArgs& args)
{
    // Compared with 1, not tested for non-zero: a 2 gives false here, unlike args.a in MakeDialog.
    return new LoSpeedSelector(args.name, args.a, args.b == 1);
}
