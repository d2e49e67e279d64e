#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/FontTextRenderer.h"
#include "engine/ui/Canvas.h"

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

// The control is there and the middle of it lies inside the screen.
inline void ExpectOnScreen(engine::GameObject* control, std::string_view name) {
    ASSERT_NE(control, nullptr) << name;
    const engine::Vector2 centre = engine::ui::ScreenCentre(*control);
    EXPECT_GT(centre.x, 0) << name;
    EXPECT_LT(centre.x, engine::Screen::width()) << name;
    EXPECT_GT(centre.y, 0) << name;
    EXPECT_LT(centre.y, engine::Screen::height()) << name;
}

// Each named control, of the screen or else anywhere, is shown with its centre inside the screen.
inline void ExpectInsideScreen(engine::GameObject* screen, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        ExpectOnScreen(screen ? screen->FindInChildren(name) : engine::GameObject::Find(name), name);
    }
}

}  // namespace AppTest
