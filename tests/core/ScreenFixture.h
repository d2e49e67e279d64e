#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/HubFixture.h"
#include "core/Manager.h"
#include "core/ScreenHooks.h"
#include "core/ScreenSlots.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Managers::test {

// The hub with the screen managers plugged in, an event system, a 1000 x 1000 screen, and no
// later part of the game behind the screen seams (screens_ runs what a test sets).
class ScreenFixture : public HubFixture {
protected:
    static constexpr float kClipSeconds = 0.5f;

    ScreenFixture() {
        hub_.PlugScreenManagers();
        engine::Screen::SetSize(1000, 1000);
    }

    static Base::UIManager& UI() { return *Manager::UI(); }

    // Runs frames until the scaled clock has gone on by the seconds.
    void Advance(float seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) engine_.RunFrame();
    }

    // One press of the back key, as the hub's input manager sees it.
    void BackKey() {
        events_.KeyDown(engine::ui::KeyCode::Escape);
        engine_.RunFrame();
        events_.KeyUp(engine::ui::KeyCode::Escape);
        engine_.RunFrame();
    }

    // "@Sound" with the effects the screens play, made before the hub so the hub finds it.
    Base::SoundManager& StartSound() {
        for (const char* name : {"SFX_UI_Button", "SFX_UI_Close"}) WriteClip(name);
        sound_ = engine::GameObject::Create("@Sound")->AddComponent<Base::SoundManager>();
        engine_.RunFrame();
        return *sound_;
    }

    // The effect clips playing now, by name.
    std::vector<std::string> PlayingEffects() const {
        std::vector<std::string> playing;
        for (const engine::AudioSource* player : sound_->effectPlayers()) {
            if (player->isPlaying()) playing.push_back(player->clip()->name());
        }
        return playing;
    }

    // A canvas in screen pixels that takes touches.
    static engine::GameObject* TouchCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        return canvas;
    }

    // A touchable square with its lower left corner at the point.
    static engine::GameObject* Square(const std::string& name, engine::GameObject* parent, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto& rect = engine::ui::RectTransform::Of(*object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(at);
        object->AddComponent<engine::ui::Image>();
        return object;
    }

    engine::ui::EventSystem events_{engine_};
    CoreTest::ScreenSlots screens_;

private:
    void WriteClip(const std::string& name) {
        constexpr int kRate = 8000;
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(kClipSeconds * kRate), 500);
        std::filesystem::create_directories(folder_ / "Sounds");
        std::string error;
        ASSERT_TRUE(engine::WriteWav(folder_ / "Sounds" / (name + ".wav"), samples, kRate, error)) << error;
    }

    engine::AudioSystem audio_{true};
    Base::SoundManager* sound_ = nullptr;
};

}  // namespace Managers::test
