#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace AppTest {

// Draws the frame in software; a file named keeps it as a PNG, drawn with its texts in their fonts.
inline void DrawFrame(engine::Engine& engine, const char* keepIn) {
    engine::SoftwareTarget target(engine::Screen::width(), engine::Screen::height());
    ASSERT_TRUE(target.valid());
    if (keepIn) engine::ui::TextRenderer::Install(&engine::text::FontTextRenderer::Shared());
    engine::RenderSystem::DrawFrame(engine.world(), target.painter());
    if (keepIn) {
        engine::ui::TextRenderer::Install(nullptr);
        std::string error;
        EXPECT_TRUE(target.SavePng(keepIn, error)) << error;
    }
}

// Draws the frame and checks that each named control of the screen lies inside it. The
// environment variable keepInVariable, when set, names a file to keep the frame in.
inline void ExpectDrawnInside(engine::Engine& engine, engine::GameObject& screen, const char* keepInVariable,
                              std::initializer_list<const char*> names) {
    DrawFrame(engine, std::getenv(keepInVariable));
    for (const char* name : names) {
        engine::GameObject* shown = screen.FindInChildren(name);
        ASSERT_NE(shown, nullptr) << name;
        const engine::Vector2 centre = engine::ui::ScreenCentre(*shown);
        EXPECT_GT(centre.x, 0) << name;
        EXPECT_LT(centre.x, engine::Screen::width()) << name;
        EXPECT_GT(centre.y, 0) << name;
        EXPECT_LT(centre.y, engine::Screen::height()) << name;
    }
}

}  // namespace AppTest
