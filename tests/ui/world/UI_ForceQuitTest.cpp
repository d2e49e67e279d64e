/*
 * Checks the overlays that cover the hub: the blocking quit notice, the wait overlay, the network
 * indicator and the update prompt. The fixture installs a spy as the notice's effects, so a tap
 * leaves a list of call names instead of restarting or leaving the game. A test shows an overlay,
 * presses its button by invoking the click handler, then reads the spy, the texts and the canvas.
 * The effects and the time scale are shared beyond one test, so the destructor puts both back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/ScreenFixture.h"
#include "core/UIManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/Screens.h"
#include "ui/world/settings/UI_AppUpdate.h"
#include "ui/world/settings/UI_ForceQuit.h"
#include "ui/world/settings/UI_Loading.h"
#include "ui/world/settings/UI_NetworkError.h"

namespace {

using UIs::UI_ForceQuit;
using QuitType = UI_ForceQuit::QuitType;

// What the overlay's button asked of the game.
struct EffectsSpy final : UIs::IForceQuitEffects {
    std::vector<std::string> calls;
    void SaveAndRestart() override { calls.emplace_back("SaveAndRestart"); }
    void Exit() override { calls.emplace_back("Exit"); }
    // Runs the operation at once with a default-constructed time, so a retry is finished by the
    // time the tap returns.
    void DoWithTime(const std::function<void(platform::DateTime)>& toDo) override {
        calls.emplace_back("DoWithTime");
        toDo(platform::DateTime());
    }
};

// The blocking overlay from the game's template, over the hub's screen managers.
class UI_ForceQuitTest : public Managers::test::ScreenFixture {
protected:
    UI_ForceQuitTest() {
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        ResetLibraries();
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        // The texts compared below are English, so the locale is set before any overlay opens.
        localization_.SetLocale("en");
        UI_ForceQuit::Effects().Install(effects_);
    }
    ~UI_ForceQuitTest() override {
        // The destructor body runs before the members are destroyed, so the spy is taken out while
        // it is still alive.
        UI_ForceQuit::Effects().Uninstall();
        // Some reasons set the scale to 0, and a test that stops early on a failed assertion would
        // otherwise hand that on to the next one.
        engine::Time::SetTimeScale(1);
    }

    // An overlay that is gone and one that is merely inactive, itself or through a parent, both
    // count as not showing.
    static bool Showing() {
        const engine::GameObject* overlay = engine::GameObject::Find("UI_ForceQuit");
        return overlay && overlay->activeInHierarchy();
    }

    // Calls the yes button's handler directly, with no touch position or raycast. The frame
    // afterwards gives a close that waits for the end of the frame time to happen before Showing()
    // is read.
    void Tap(UI_ForceQuit& overlay) {
        engine::ui::PointerEventData data;
        overlay.Get<engine::GameObject>(UI_ForceQuit::GameObjects::B_Yes)
            ->GetComponent<UIBases::UI_EventHandler>()
            ->OnClickHandler.Invoke(data);
        engine_.RunFrame();
    }

    engine::Localization localization_{IDLE_ASSET_DIR "/strings"};
    EffectsSpy effects_;
};

TEST_F(UI_ForceQuitTest, EachReasonShowsItsTextAndItsButtonDoesItsEffect) {
    struct Case {
        QuitType reason;
        std::string text;
        float timeScale;
        std::vector<std::string> calls;
        bool showingAfterTap;
    };
    // A reason with an effect keeps the overlay up after the tap; the two network reasons have no
    // operation here, so the tap records nothing and closes it. Maintenance and MultiLogin also
    // stop the game's time, hence the scale of 0.
    const std::vector<Case> cases{
        {QuitType::DataConflict, "Your game data differs from the server.", 1, {"SaveAndRestart"}, true},
        {QuitType::LoginNetwork, "The network connection is unstable.", 1, {}, false},
        {QuitType::Maintenance, "The server is under maintenance.", 0, {"Exit"}, true},
        {QuitType::MultiLogin, "This account signed in on another device.", 0, {"Exit"}, true},
        {QuitType::Network, "The network connection is unstable.", 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        // The case before may have left the scale at 0 and its call in the log, so both start
        // afresh.
        engine::Time::SetTimeScale(1);
        effects_.calls.clear();
        UI_ForceQuit* overlay = UIs::ShowForceQuit(c.reason);
        ASSERT_NE(overlay, nullptr);
        engine_.RunFrame();
        EXPECT_EQ(overlay->Reason(), c.reason);
        EXPECT_EQ(overlay->gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(),
                  UI_ForceQuit::kSortingOrder);
        const std::string shown = overlay->Get<engine::ui::Text>(UI_ForceQuit::Texts::T_Quit)->text;
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the shown text begins with the expected sentence and may go on after it.
        EXPECT_EQ(shown.rfind(c.text, 0), 0u) << shown;
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
        Tap(*overlay);
        EXPECT_EQ(effects_.calls, c.calls);
        EXPECT_EQ(Showing(), c.showingAfterTap);
        if (Showing()) UI().CloseSingleUI(overlay);
    }
}

TEST_F(UI_ForceQuitTest, TheNetworkRetryRunsItsOperationOnceAndAReasonShownAgainForgetsIt) {
    int runs = 0;
    UI_ForceQuit* overlay = UIs::ShowForceQuit(QuitType::Network, [&runs](platform::DateTime) { ++runs; });
    ASSERT_NE(overlay, nullptr);
    Tap(*overlay);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(effects_.calls, std::vector<std::string>{"DoWithTime"});
    EXPECT_FALSE(Showing());

    // The operation of an earlier showing never runs after a showing without one.
    overlay = UIs::ShowForceQuit(QuitType::Network, [&runs](platform::DateTime) { ++runs; });
    ASSERT_NE(overlay, nullptr);
    // This Set carries no operation and so drops the lambda handed over just above. The tap then
    // only closes the overlay, and runs stays at 1.
    overlay->Set(QuitType::Network);
    Tap(*overlay);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Showing());
}

// The wait overlay draws above the popups and under the blocking overlay, and takes the touches.
TEST_F(UI_ForceQuitTest, TheWaitOverlayDrawsBetweenThePopupsAndTheBlockingOverlay) {
    UIs::UI_Loading* loading = UI().ShowSingleUI<UIs::UI_Loading>();
    ASSERT_NE(loading, nullptr);
    engine_.RunFrame();
    const auto* canvas = loading->gameObject().GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), UIs::UI_Loading::kSortingOrder);
    EXPECT_LT(canvas->sortingOrder(), UI_ForceQuit::kSortingOrder);
    // The raycaster is what lets a canvas catch touches, so its presence stands for blocking what
    // lies beneath.
    EXPECT_NE(loading->gameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
}

// The network indicator pulses on scaled time while it shows and stops pulsing once hidden.
TEST_F(UI_ForceQuitTest, TheNetworkIndicatorPulsesOnlyWhileItShows) {
    UIs::UI_NetworkError* indicator = UI().ShowSingleUI<UIs::UI_NetworkError>();
    ASSERT_NE(indicator, nullptr);
    auto* image = indicator->gameObject().GetComponentInChildren<engine::ui::Image>(true);
    ASSERT_NE(image, nullptr);
    // Unlike the wait overlay, the indicator has no raycaster, so play goes on underneath it.
    EXPECT_EQ(indicator->gameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    // One fade brings the alpha down to kFadedAlpha and the next brings it back to 1. The
    // tolerance of 0.05 allows for a step that does not land exactly on the end.
    Advance(UIs::UI_NetworkError::kFadeSeconds);
    EXPECT_NEAR(image->color.a, UIs::UI_NetworkError::kFadedAlpha, 0.05f);
    Advance(UIs::UI_NetworkError::kFadeSeconds);
    EXPECT_NEAR(image->color.a, 1.f, 0.05f);
    indicator->gameObject().SetActive(false);
    Advance(UIs::UI_NetworkError::kFadeSeconds / 2);
    // A pulse still running would be about midway down at this sample and at kFadedAlpha half a
    // fade later, so two equal values show that it has stopped.
    const float hidden = image->color.a;
    Advance(UIs::UI_NetworkError::kFadeSeconds / 2);
    EXPECT_EQ(image->color.a, hidden);
}

// The update prompt from its template: the yes button runs the action of the last Set only.
TEST_F(UI_ForceQuitTest, TheUpdatePromptsYesButtonRunsTheLastActionItWasGiven) {
    engine::GameObject* prompt = Managers::Manager::Resource()->Instantiate(UIs::UI_AppUpdate::kTemplate);
    ASSERT_NE(prompt, nullptr);
    auto* update = prompt->GetOrAddComponent<UIs::UI_AppUpdate>();
    engine::GameObject* yes = prompt->FindChild(UIs::UI_AppUpdate::kYesButton);
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(prompt->FindChild("IMG_Panel/T_Message")->GetComponent<engine::ui::Text>()->text,
              "A new version is available.");
    std::vector<std::string> runs;
    update->Set([&runs] { runs.emplace_back("first"); });
    // Had this call added a handler instead of replacing the earlier one, the tap would record
    // both first and second.
    update->Set([&runs] { runs.emplace_back("second"); });
    engine::ui::PointerEventData data;
    yes->GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
}

}  // namespace
