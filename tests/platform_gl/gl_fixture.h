// The GL tests' fixture: a GL context on Mesa's software renderer without a
// window (EGL's surfaceless platform), an engine on the built data folder
// and a headless view of the fixture's size with its buffers and programs
// made (the layout has drawn the first frame).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"

class HeadlessGLTest : public ::testing::Test {
protected:
    // docs: the documents folder's name below the tests' temporary folder.
    HeadlessGLTest(int width, int height, const char* docs) : m_iWidth(width), m_iHeight(height), m_sDocs(docs) {}

    void SetUp() override
    {
        m_pGL = std::make_unique<LinuxHeadlessGL>();
        ASSERT_TRUE(m_pGL->IsValid()) << m_pGL->GetError();
        const std::filesystem::path docs = std::filesystem::path(QUARNBY_TEST_TMP) / m_sDocs;
        m_pEngine = std::make_unique<BrannicEngineLinux>(QUARNBY_DATA_DIR, docs.string());
        m_pEngine->SetView(
            std::make_unique<LinuxEAGLView>(m_pEngine.get(), m_iWidth, m_iHeight, 1.0f, false, nullptr));
        View().LayoutSubviews();
    }
    void TearDown() override
    {
        if (m_pEngine != nullptr)
            m_pEngine->SetView(nullptr);
        m_pEngine.reset();
        m_pGL.reset();
    }

    LinuxEAGLView& View() { return *m_pEngine->GetView(); }

    int m_iWidth;
    int m_iHeight;
    std::string m_sDocs;
    std::unique_ptr<LinuxHeadlessGL> m_pGL;
    std::unique_ptr<BrannicEngineLinux> m_pEngine;
};
