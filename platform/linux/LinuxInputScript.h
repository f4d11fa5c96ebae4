// A script of window input by frame: what a test or a demonstration makes
// the window see, as if a person pressed keys and clicked, and the pictures
// it takes on the way. One step a line: "FRAME COMMAND ARGUMENTS"; "#"
// starts a comment. Commands:
//   key NAME          the key goes down at the frame and up at the next
//   keydown NAME, keyup NAME
//   click X Y         the left button at (X, Y), down at the frame, up at the next
//   rightclick X Y    the same with the right button
//   rightdown X Y, rightup X Y   the right button alone (a drag between them)
//   leftdown X Y, leftup X Y     the same with the left button
//   move X Y          the pointer moves to (X, Y)
//   wheel STEPS       the wheel turns (positive: away from the player)
//   shot FILE         a picture of the window as the frame shows it
//   press NAME        the HUD hears a press released on a GUI object of that
//                     name, as from a button of a screen not written yet
//   open TYPE [A [B]] the layout manager opens the screen of a layout type
//                     (0-63), with the one or two integers it is made with,
//                     as the screen's opener would
//   close TYPE        the screens of the layout type close
//   effect N on|off [V...]   post-processing effect N (0-4), its record's
//                     fields from the values given (the rest their
//                     defaults), the buffers made when first asked
//   resize W H        the window is made W x H points, as a person drags its edge
// Positions are window points from the top-left corner. Key names are
// letters, digits, "-" and "=", F1 to F12 and Escape, Return, Space,
// Backspace, Tab, Left, Right, Up, Down, Left Shift, Left Ctrl (as SDL names
// them).
#pragma once

#include <string>
#include <vector>

enum class LinuxInputKind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Wheel, Shot, Press, Effect, Open, Close, Resize };

struct LinuxInputStep {
    int frame = 0;              // 1 the first frame
    LinuxInputKind kind = LinuxInputKind::Move;
    std::string text;           // the key's name, the picture's file or the object's name
    int button = 1;             // 1 left, 3 right
    float x = 0.0f;             // a position; a window's new width and height
    float y = 0.0f;
    int steps = 0;              // wheel steps; an effect's number; a layout type
    bool on = false;            // an effect switched on
    std::vector<float> values;  // an effect's record fields; a screen's integers
};

// The steps of a script in frame order (a key and a click give two steps);
// false with the line and the reason in error for a bad script.
bool LinuxInputScriptParse(const std::string& text, std::vector<LinuxInputStep>& steps, std::string& error);
