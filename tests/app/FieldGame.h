/*
 * Runs a whole game inside one test, without a window. The constructor points the process-wide
 * preference store, asset root and screen size at values for the test, and AtField then builds the
 * engine, the backend and the startup as locals and runs frames until the field scene is active.
 * The test's body runs within that call and drives the game through RunFrames, Tap and Hold. These
 * helpers use engine_ and touch_, which are set just before the body, so calling them outside it
 * dereferences nothing valid.
 */
#pragma once

// A new player's game started headless on a data folder of the test's own, with the field shown:
// the fixture of the app tests that drive screens the way the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "GameScenes.h"
#include "SkipStories.h"
#include "Startup.h"
#include "Touch.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/anim/Animated.h"
#include "engine/localization/Localization.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"

namespace AppTest {

class FieldGame : public ::testing::Test {
protected:
    // Bounds the wait for the field, so that a start that gets stuck fails the test instead of
    // looping forever.
    static constexpr int kFrameLimit = 1200;
    static constexpr int kTestIterations = 1000;

    FieldGame() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        engine::Screen::SetSize(540, 1169);
    }
    ~FieldGame() override {
        // The global store points at preferences_, a member. This body runs before members are
        // destroyed, so the pointer is gone while its target still exists.
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Assets::SetRoot({});
        // The shared libraries outlive the fixture; clearing them keeps one test's templates and
        // atlases from reaching the next.
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    // Starts the game, reads the opening story away, then runs the body while the game runs.
    void AtField(const std::function<void()>& body) {
        // The order of these locals matters: each comes after the ones it is handed, and
        // destruction runs in reverse, so startup goes before the services, backend and engine it
        // refers to.
        engine::Localization localization(engine::Assets::Shared().root() / "strings");
        localization.SetLocale("en");
        engine::Engine engine;
        engine::Animated::Install(engine);
        engine::ui::EventSystem events(engine);
        // The clock handed in returns the same instant on each call, so service time does not
        // advance with the frames.
        platform::backend::ServiceCore core(
            folder_ / "backend.sqlite", [] { return kFirstDay; }, kTestIterations,
            platform::backend::StoreBackup::AfterEachWrite);
        platform::backend::ServiceBackend backend(core, platform::backend::ServiceBackend::kAnswerNextFrame);
        platform::gameservices::LocalGameServices services(
            [&core] { return core.IssueAccessCode(platform::backend::kLocalSubject); });
        const platform::backend::CredentialStore credentials(folder_.path());
        Game::Startup startup(engine, backend, &services, credentials);
        Game::HeadlessStart start(events);
        engine.LoadScene(Game::kLogoScene);
        bool atField = false;
        for (int frame = 0; frame < kFrameLimit && !atField; ++frame) {
            start.BeforeFrame();
            engine.RunFrame();
            atField = engine.scenes().ActiveSceneName() == "Field";
        }
        // A failed ASSERT_ returns from AtField only: the body is skipped, and the test function
        // goes on after the call.
        ASSERT_TRUE(atField);
        SkipStories();
        engine.RunFrames(60);
        engine_ = &engine;
        touch_.emplace(events);
        body();
        touch_.reset();
        engine_ = nullptr;
    }

    void RunFrames(int frames) { engine_->RunFrames(frames); }
    void Tap(engine::GameObject& control) {
        // Press and release fall in separate frames, so the game sees the control held for one
        // frame before it is let go.
        touch_->Press(control);
        engine_->RunFrame();
        touch_->Release(control);
        engine_->RunFrame();
    }
    // Held for the frames, then let go.
    void Hold(engine::GameObject& control, int frames) {
        touch_->Press(control);
        engine_->RunFrames(frames);
        touch_->Release(control);
        engine_->RunFrame();
    }
    bool Reaches(engine::GameObject& control) const { return touch_->Reaches(control); }

    static bool HasLine(const engine::LogCapture& log, const std::string& text) {
        // The lines are kept in a local so that begin and end belong to the same container. The
        // match is on the whole line, not on a part of it.
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
    }

    static inline const platform::DateTime kFirstDay{2024, 5, 6, 9, 0, 0, 0, platform::DateTimeKind::Utc};
    engine::MemoryPreferenceStore preferences_;
    engine::test::TestFolder folder_;
    engine::Engine* engine_ = nullptr;
    std::optional<Game::Touch> touch_;
};

}  // namespace AppTest
