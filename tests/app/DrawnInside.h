#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace AppTest {

// Draws the world's frame with the software renderer, kept as the PNG keepIn names when it is
// given (with real glyphs then), and checks that each named control under root lies inside the
// screen.
inline void ExpectDrawnInside(engine::World& world, engine::GameObject& root, const char* keepIn,
                              std::initializer_list<const char*> names) {
    engine::SoftwareTarget target(engine::Screen::width(), engine::Screen::height());
    ASSERT_TRUE(target.valid());
    if (keepIn) engine::ui::TextRenderer::Install(&engine::text::FontTextRenderer::Shared());
    engine::RenderSystem::DrawFrame(world, target.painter());
    if (keepIn) {
        engine::ui::TextRenderer::Install(nullptr);
        std::string error;
        EXPECT_TRUE(target.SavePng(keepIn, error)) << error;
    }
    for (const char* name : names) {
        engine::GameObject* shown = root.FindInChildren(name);
        ASSERT_NE(shown, nullptr) << name;
        const engine::Vector2 centre = engine::ui::ScreenCentre(*shown);
        EXPECT_GT(centre.x, 0) << name;
        EXPECT_LT(centre.x, engine::Screen::width()) << name;
        EXPECT_GT(centre.y, 0) << name;
        EXPECT_LT(centre.y, engine::Screen::height()) << name;
    }
}

}  // namespace AppTest
