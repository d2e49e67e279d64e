#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "SkipStories.h"
#include "Startup.h"
#include "Touch.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/SaveTrigger.h"
#include "core/Seam.h"
#include "core/ServerClock.h"
#include "data/Enums.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "field/FieldManager.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"
#include "ui/hud/main/UI_MainRight.h"

namespace AppTest {

// Puts the implementation in the seam for a scope, then the start-up's one back.
template <class Interface>
class Replaced {
public:
    Replaced(Utils::Seam<Interface>& seam, Interface& with) : seam_(seam), real_(*seam.Get()) { seam_.Install(with); }
    ~Replaced() { seam_.Install(real_); }
    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;
    Interface& real() const { return real_; }

private:
    Utils::Seam<Interface>& seam_;
    Interface& real_;
};

// The server's "now" as the test sets it, in place of the server's clock while it lives.
class TestClock final : public IServerTimeSource {
public:
    explicit TestClock(platform::DateTime start) : now(start), replaced_(ServerClock::Source(), *this) {}
    platform::DateTime Now() const override { return now; }
    platform::DateTime now;

private:
    Replaced<const IServerTimeSource> replaced_;
};

// Notes every local save's reason and passes it on.
class SaveSpy final : public ISaveTrigger {
public:
    void ForceSave(FORCESAVE reason) override {
        reasons.push_back(reason);
        replaced_.real().ForceSave(reason);
    }
    int Count(FORCESAVE reason) const { return static_cast<int>(std::count(reasons.begin(), reasons.end(), reason)); }
    std::vector<FORCESAVE> reasons;

private:
    Replaced<ISaveTrigger> replaced_{SaveTrigger(), *this};
};

// A new player's game started headless on a data folder of the test's own; the test's body runs
// once the field shows, while the game still runs, with touches by control.
class FieldFixture : public ::testing::Test {
protected:
    static constexpr int kFrameLimit = 1200;
    static constexpr int kTestIterations = 1000;
    static constexpr int kFinger = 0;

    FieldFixture() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        engine::Screen::SetSize(540, 1169);
    }
    ~FieldFixture() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Assets::SetRoot({});
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    void AtField(const std::function<void()>& body) {
        engine::Localization localization(engine::Assets::Shared().root() / "strings");
        localization.SetLocale("en");
        engine::Engine engine;
        // As the game's main() does: the animations' events move the prologue and the stories on.
        engine::Animated::Install(engine);
        engine::ui::EventSystem events(engine);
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
        ASSERT_TRUE(atField);
        // A new player's opening story is read at once.
        AppTest::SkipStories(engine);
        // The layers wake on the field's first frames, and the field's fade-in ends.
        engine.RunFrames(60);
        engine_ = &engine;
        core_ = &core;
        touch_.emplace(events);
        events_ = &events;
        body();
        touch_.reset();
        engine_ = nullptr;
        core_ = nullptr;
    }

    void RunFrames(int frames) { engine_->RunFrames(frames); }
    // Runs frames until done() holds; false when it never does.
    bool RunUntil(const std::function<bool()>& done, int limit = 1500) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            engine_->RunFrame();
        }
        return done();
    }
    // As the dungeon list does; a run that its entering screen starts is started here instead.
    void EnterDungeon(Data::FieldType field, int stage, bool startedByScreen) {
        Managers::Manager::Field()->EnterDungeon(field, stage);
        if (!startedByScreen) return;
        RunFrames(180);
        Managers::Manager::Field()->SpawnGame(false, false, true);
    }
    void Tap(engine::GameObject& control) {
        touch_->Press(control);
        engine_->RunFrame();
        touch_->Release(control);
        engine_->RunFrame();
    }
    // A tap at a point of the screen, in pixels from its lower left corner.
    void TapAt(engine::Vector2 point) {
        events_->PointerDown(kFinger, point);
        engine_->RunFrame();
        events_->PointerUp(kFinger, point);
        engine_->RunFrame();
    }
    // Holds the control down for the frames, then lets go.
    void Hold(engine::GameObject& control, int frames) {
        touch_->Press(control);
        engine_->RunFrames(frames);
        touch_->Release(control);
        engine_->RunFrame();
    }
    bool Reaches(engine::GameObject& control) const { return touch_->Reaches(control); }
    // Opens the popup from an entry of the HUD's sub-menu, as the player does.
    template <class Popup>
    Popup& OpenFromSubMenu(UIs::UI_MainRight::Buttons entry) {
        auto* right = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>();
        if (!right) throw std::logic_error("the HUD has no right column");
        Tap(right->Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_SubMenu)->gameObject());
        Tap(right->Get<engine::ui::Button>(entry)->gameObject());
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<Popup>();
        if (!popup) throw std::logic_error(Managers::Base::UIManager::ClassName(typeid(Popup)) + " did not open");
        return *popup;
    }

    static bool HasLine(const engine::LogCapture& log, const std::string& text) {
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
    }

    static inline const platform::DateTime kFirstDay{2024, 5, 6, 9, 0, 0, 0, platform::DateTimeKind::Utc};
    engine::MemoryPreferenceStore preferences_;
    engine::test::TestFolder folder_;
    engine::Engine* engine_ = nullptr;
    // The embedded backend service, for what only an operator does.
    platform::backend::ServiceCore* core_ = nullptr;
    std::optional<Game::Touch> touch_;
    engine::ui::EventSystem* events_ = nullptr;
};

}  // namespace AppTest
