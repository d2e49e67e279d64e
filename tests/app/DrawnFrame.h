#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"

namespace AppTest {

// Draws the frame with the software renderer; a file named by keepIn keeps it, with its texts.
inline void DrawFrame(engine::Engine& engine, const char* keepIn) {
    engine::SoftwareTarget target(engine::Screen::width(), engine::Screen::height());
    ASSERT_TRUE(target.valid());
    if (keepIn) engine::ui::TextRenderer::Install(&engine::text::FontTextRenderer::Shared());
    engine::RenderSystem::DrawFrame(engine.world(), target.painter());
    if (!keepIn) return;
    engine::ui::TextRenderer::Install(nullptr);
    std::string error;
    EXPECT_TRUE(target.SavePng(keepIn, error)) << error;
}

}  // namespace AppTest
