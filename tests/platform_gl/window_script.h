// The input script of a window test written as a person plays: the pointer
// goes to a point and clicks a little later, keys, drags, and pictures taken
// with the pointer resting aside; and the window points of the tiles of
// Quarnby Common's opening view.
#pragma once

#include <filesystem>
#include <string>

struct ScriptPoint {
    int x, y;
};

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
    void Key(const char* name, int gap = 10)
    {
        m_Text += std::to_string(m_iFrame) + " key " + name + "\n";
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

private:
    static constexpr ScriptPoint kAside{1010, 420};
    std::string Line(int later, const char* command, ScriptPoint p) const
    {
        return std::to_string(m_iFrame + later) + " " + command + " " + std::to_string(p.x) + " " +
               std::to_string(p.y) + "\n";
    }
    std::filesystem::path m_Folder;
    std::string m_Text;
    int m_iFrame = 1;
};
