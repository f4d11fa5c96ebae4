// The input script of a window test written as a person plays: the pointer
// goes to a point and clicks a little later, keys, drags, and pictures taken
// with the pointer resting aside; and the window points of the tiles of
// Quarnby Common's opening view.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

struct ScriptPoint {
    int x, y;
};

// One line of an input script: at the frame, the command at the point.
inline std::string ScriptLine(int frame, const char* command, ScriptPoint p)
{
    return std::to_string(frame) + " " + command + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The points of the buttons the window tests press, as the screens open in
// a 1024 x 768 window.
// The first tutorial tip's check box: the tip stands 106 units in from the
// left edge (2.4 points a unit), its check box 12 units further.
constexpr ScriptPoint kTipsOff{283, 643};
constexpr ScriptPoint kTip{500, 580};            // the tip itself: a click sends it away
constexpr ScriptPoint kFirstRide{66, 270};       // the ride tool's first ride
constexpr ScriptPoint kGentleTab{86, 150};       // the ride tool's tab of gentle rides
// Quarnby Common's gentle rides at the start, in the order the tab lists them.
constexpr ScriptPoint kGhostTrain = kFirstRide;
constexpr ScriptPoint kSkyCarpet{239, 270};
// The ride design window a coaster with ready-made designs opens first: its
// button that starts a track of the player's own.
constexpr ScriptPoint kCustomDesign{156, 652};
constexpr ScriptPoint kConsBuild{172, 530};      // the construction window's Build
constexpr ScriptPoint kConsStraight{173, 206};
constexpr ScriptPoint kConsEntrance{86, 153};
constexpr ScriptPoint kConsClose{321, 100};
constexpr ScriptPoint kRideState{513, 253};      // the ride window's open / test / close button
constexpr ScriptPoint kPauseButton{985, 730};
constexpr ScriptPoint kPauseSave{890, 444};      // the pause menu's Save
constexpr ScriptPoint kPauseScreenshot{938, 324};  // the pause menu's picture of the park
constexpr ScriptPoint kScreenshotMedium{784, 354}; // its sizes' Medium
constexpr ScriptPoint kSaveButton{752, 458};     // the save window's Save

// The window point of a tile's centre in Quarnby Common's opening view
// (tile (50, 70) of the walk near the middle; a tile is 64 x 32 points).
inline ScriptPoint CommonTile(int x, int y)
{
    return {512 - 32 * (x - 50) + 32 * (y - 70), 375 + 16 * (x - 50) + 16 * (y - 70)};
}

class WindowScript {
public:
    explicit WindowScript(const std::filesystem::path& folder) : m_Folder(folder) {}

    void At(int frame) { m_iFrame = frame; }
    void Wait(int frames) { m_iFrame += frames; }
    int Now() const { return m_iFrame; }
    // The pointer goes to the point, clicks a few frames later, and the
    // next step comes after the gap.
    void Click(ScriptPoint p, int gap = 20)
    {
        m_Text += Line(0, "move", p) + Line(3, "click", p);
        m_iFrame += gap;
    }
    void Key(const char* name, int gap = 10) { Command(std::string("key ") + name, gap); }
    // Any line of the script, at this frame.
    void Command(const std::string& command, int gap = 10)
    {
        m_Text += std::to_string(m_iFrame) + " " + command + "\n";
        m_iFrame += gap;
    }
    // The left button held on the land and drawn upwards: the land rises.
    void DragUp(ScriptPoint p)
    {
        m_Text += Line(0, "move", p) + Line(5, "leftdown", p);
        m_iFrame += 10;
        for (int step = 1; step <= 8; ++step, m_iFrame += 3)
            m_Text += Line(0, "move", {p.x, p.y - 6 * step});
        m_Text += Line(0, "leftup", {p.x, p.y - 48});
        m_iFrame += 10;
    }
    // A picture with the pointer resting at the park's right edge, where it
    // covers nothing the checks look at.
    void Shot(const char* name)
    {
        m_Text += Line(0, "move", kAside) + std::to_string(m_iFrame + 5) + " shot " + Picture(name) + "\n";
        m_iFrame += 10;
    }
    std::string Picture(const char* name) const { return (m_Folder / (std::string(name) + ".png")).string(); }
    int Frames() const { return m_iFrame + 10; }
    const std::string& Text() const { return m_Text; }

    // Writes the script into the folder as NAME.input and plays it in the
    // game's window on a virtual display, silent, for the script's frames,
    // with the documents in the folder's "docs" and the further arguments
    // (a park to open); returns what the game printed, its exit status in
    // status.
    std::string Run(const char* name, const std::string& arguments, int* status) const
    {
        const std::filesystem::path script = m_Folder / (std::string(name) + ".input");
        {
            std::ofstream out(script);
            out << m_Text;
        }
        return RunWindowCommand(std::string(kPicturedFramesOnly) +
                                    "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                    QUARNBY_EXECUTABLE + " --data " + QUARNBY_DATA_DIR + " --docs " +
                                    (m_Folder / "docs").string() + " --frames " + std::to_string(Frames()) +
                                    " --input " + script.string() + " " + arguments + " 2>&1",
                                status);
    }

private:
    static constexpr ScriptPoint kAside{1010, 420};
    std::string Line(int later, const char* command, ScriptPoint p) const
    {
        return ScriptLine(m_iFrame + later, command, p);
    }
    std::filesystem::path m_Folder;
    std::string m_Text;
    int m_iFrame = 1;
};
