// What the screens' real-core tests share: an engine whose documents folder
// is the test's own, and the frames they drive with a fixed dt until the
// game reaches a state.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "../hud/hud_test_env.h"

class DocsFolderEngine : public HudTestEngine {
public:
    DocsFolderEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

// Frames of an engine: one at a time, a number, or until done (at most 20,000).
struct CoreFrames {
    BrannicEngine* engine = nullptr;
    void Frame(float dt = 1.0f / 60.0f) const { engine->Update(dt); }
    void Frames(int count) const
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool RunUntil(const std::function<bool()>& done) const
    {
        for (int frame = 0; frame < 20000 && !done(); ++frame)
            Frame();
        return done();
    }
};
