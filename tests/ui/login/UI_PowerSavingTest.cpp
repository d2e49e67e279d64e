/*
 * Exercises the power-saving screen: its unlock slider, tallies, clock, date, periodic save and
 * the idle timer that brings it back. The fixture hooks the screen into the UI manager and
 * replaces its local clock with one derived from unscaled engine time, so minutes can pass by
 * running frames. A test calls Show, advances real time, reads the texts or the recorded saves,
 * and leaves by releasing the slider at its end. The play controller is shared, so its
 * power-saving state is reset around each test.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/SaveRecorder.h"
#include "core/ScreenFixture.h"
#include "core/UIManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rules/PlayController.h"
#include "ui/hud/login/UI_PowerSaving.h"
#include "userdata/DbUserPlay.h"

namespace {

using Controller::PlayController;
using UIs::UI_PowerSaving;
using Texts = UI_PowerSaving::Texts;

// The power-saving screen from the game's template, made by the UI manager as the idle timer
// makes it, over a local clock that starts at 12:34:50 and follows real time.
class UI_PowerSavingTest : public Managers::test::ScreenFixture {
protected:
    // The preference store and asset root are set before the localization is made. Power saving is
    // switched off explicitly because the controller is a singleton and may still hold the state
    // of an earlier test.
    UI_PowerSavingTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        ResetLibraries();
        Data::DbUserPlay().Set(std::nullopt);
        PlayController::I().PowerSaveOnOff(false);
        // The manager creates the object and this hook gives it its behaviour.
        screens_.attachPowerSaving = [](engine::GameObject& go) { go.GetOrAddComponent<UI_PowerSaving>(); };
        screens_.isAutoPowerSaving = [this] { return autoPowerSaving_; };
        UI_PowerSaving::localNow = [this] {
            // Elapsed time is taken from unscaled time, so the clock keeps its pace when a test
            // changes the time scale.
            const std::time_t now = start_ + static_cast<std::time_t>(engine::Time::unscaledTime() - startedAt_);
            std::tm local{};
            // Converting as UTC keeps the result independent of the time zone of the machine that
            // runs the test.
            gmtime_r(&now, &local);
            return local;
        };
        localization_.emplace(IDLE_ASSET_DIR "/strings");
        localization_->SetLocale("en");
    }
    ~UI_PowerSavingTest() override {
        // The function captures this fixture, so it must not stay in the static member after the
        // fixture is gone.
        UI_PowerSaving::localNow = nullptr;
        engine::PlayerPrefs::SetStore(nullptr);
        PlayController::I().PowerSaveOnOff(false);
        engine::Time::SetTimeScale(1);
    }

    // Shows the screen as the idle timer does; the clock reads 12:34:50 then.
    UI_PowerSaving& Show() {
        // Set before the screen is shown, because the screen reads the clock as it appears.
        startedAt_ = engine::Time::unscaledTime();
        UI().StartPowerSaving();
        UI_PowerSaving* screen = Screen();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Looks among the active children alone, so null means that power saving is not showing, even
    // if a hidden screen is still under the root.
    static UI_PowerSaving* Screen() {
        engine::GameObject* root = UI().Root();
        for (std::size_t i = 0; i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i);
            if (child->activeSelf()) {
                if (auto* screen = child->GetComponent<UI_PowerSaving>()) return screen;
            }
        }
        return nullptr;
    }
    static std::string Shown(UI_PowerSaving& screen, Texts text) { return screen.Get<engine::ui::Text>(text)->text; }
    static void Release(UI_PowerSaving& screen, float value) {
        // Setting the value only moves the handle; CheckSlider then does what letting go of it
        // does.
        screen.Get<engine::ui::Slider>(UI_PowerSaving::Sliders::IMG_UnlockSlider)->SetValue(value);
        screen.CheckSlider();
    }
    // Runs frames until real time has gone on by the seconds.
    void AdvanceRealtime(double seconds) {
        const double end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) engine_.RunFrame();
    }

    engine::MemoryPreferenceStore preferences_;
    std::optional<engine::Localization> localization_;
    CoreTest::SaveRecorder saves_;
    bool autoPowerSaving_ = true;
    // 12:34:50 on 2026-03-07.
    std::time_t start_ = 1772886890;
    double startedAt_ = 0;
};

TEST_F(UI_PowerSavingTest, ReleasingTheSliderBelowItsEndSnapsItBackAndAtItsEndLeavesPowerSaving) {
    struct Case {
        float value;
        bool leaves;
    } cases[] = {{0.f, false}, {0.5f, false}, {0.89f, false}, {0.9f, true}, {1.f, true}};
    // The limit lies at 0.9 and is inclusive: 0.89 snaps back and 0.9 leaves. The slider is at 0
    // afterwards in both cases, so a later showing does not begin unlocked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        UI_PowerSaving& screen = Show();
        ASSERT_TRUE(PlayController::I().isPowerSave);
        Release(screen, c.value);
        EXPECT_FLOAT_EQ(screen.Get<engine::ui::Slider>(UI_PowerSaving::Sliders::IMG_UnlockSlider)->value(), 0.f);
        EXPECT_EQ(Screen() != nullptr, !c.leaves);
        EXPECT_EQ(PlayController::I().isPowerSave, !c.leaves);
        // Leaves power saving after a case that stayed in it, so the next round begins with a new
        // showing.
        if (!c.leaves) Release(screen, 1);
    }
}

TEST_F(UI_PowerSavingTest, TheScreenCoversEveryOpenPopup) {
    UI_PowerSaving& screen = Show();
    // The canvas has to lie more than 100 above the manager's current order.
    EXPECT_GT(screen.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI().Order() + 100);
}

TEST_F(UI_PowerSavingTest, EachShowingCountsFromZeroAndLeavingClearsTheTallies) {
    // The second round shows that a screen which has been left before starts from zero again.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // Leftover tallies that showing the screen must discard.
        PlayController::I().powerSaving = {.gold = 99, .exp = 99};
        UI_PowerSaving& screen = Show();
        EXPECT_EQ(Shown(screen, Texts::T_Gold), "0");
        EXPECT_EQ(PlayController::I().powerSaving.gold, 0);

        // Filled in after the showing, which would have cleared them. Growth, gold and experience
        // use units from a thousand, so 1000 reads "1K", whereas the weapon count keeps its
        // digits, so 1234 reads "1,234".
        PlayController::I().powerSaving = {
            .gold = 1500, .weaponGrowth = 999, .accessoryGrowth = 1000, .exp = 1234567, .weapon = 1234, .accessory = 7};
        AdvanceRealtime(2.5);
        EXPECT_EQ(Shown(screen, Texts::T_Gold), "0") << "the tallies are written every 3 s";
        // Brings the total to 3.1 seconds, just past the first write.
        AdvanceRealtime(0.6);
        EXPECT_EQ(Shown(screen, Texts::T_Gold), "1.50K");
        EXPECT_EQ(Shown(screen, Texts::T_Exp), "1.23M");
        EXPECT_EQ(Shown(screen, Texts::T_WeaponGrowth), "999");
        EXPECT_EQ(Shown(screen, Texts::T_AccessoryGrowth), "1K");
        EXPECT_EQ(Shown(screen, Texts::T_Weapon), "1,234");
        EXPECT_EQ(Shown(screen, Texts::T_Accessory), "7");

        Release(screen, 1);
        EXPECT_EQ(PlayController::I().powerSaving.gold, 0);
        EXPECT_FALSE(PlayController::I().isPowerSave);
    }
}

TEST_F(UI_PowerSavingTest, ItSavesEvery30SecondsOfRealTimeWhateverTheTimeScale) {
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        // Drops the saves recorded under the previous time scale.
        saves_.reasons.clear();
        engine::Time::SetTimeScale(scale);
        UI_PowerSaving& screen = Show();
        // The checks stand at 29.9, 30.1 and 60.1 seconds, giving none, one and two saves. At
        // scale 2, a timer on scaled time would already have saved after 15 real seconds.
        AdvanceRealtime(29.9);
        EXPECT_TRUE(saves_.reasons.empty());
        AdvanceRealtime(0.2);
        EXPECT_EQ(saves_.reasons, std::vector<FORCESAVE>{FORCESAVE::POWER_SAVE});
        AdvanceRealtime(30);
        EXPECT_EQ(saves_.reasons.size(), 2u);
        Release(screen, 1);
        // Longer than a whole interval, so a timer left running would show up as a third save.
        AdvanceRealtime(31);
        EXPECT_EQ(saves_.reasons.size(), 2u) << "no saves once power saving ends";
    }
}

TEST_F(UI_PowerSavingTest, TheClockTurnsOnTheNextFullMinuteOfRealTime) {
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        UI_PowerSaving& screen = Show();
        EXPECT_EQ(Shown(screen, Texts::T_Time), "12:34");
        // The clock starts at 50 seconds past the minute, so the first turn is due after 10
        // seconds, not 60: at 9.5 it still reads 12:34, and at 10.1 it reads 12:35. After that it
        // turns once a minute.
        AdvanceRealtime(9.5);
        EXPECT_EQ(Shown(screen, Texts::T_Time), "12:34");
        AdvanceRealtime(0.6);
        EXPECT_EQ(Shown(screen, Texts::T_Time), "12:35");
        AdvanceRealtime(60);
        EXPECT_EQ(Shown(screen, Texts::T_Time), "12:36");
        Release(screen, 1);
    }
}

TEST_F(UI_PowerSavingTest, TheDateIsSetWhenShownAndStaysPastMidnight) {
    // Has to be changed before Show, which draws the date and the time from it.
    start_ = 1772927990;  // 23:59:50 on 2026-03-07
    UI_PowerSaving& screen = Show();
    EXPECT_EQ(Shown(screen, Texts::T_Date), "3/7/2026");
    // Moves the clock to 00:00:10 of the next day: the time follows, the date does not.
    AdvanceRealtime(20);
    EXPECT_EQ(Shown(screen, Texts::T_Time), "00:00");
    EXPECT_EQ(Shown(screen, Texts::T_Date), "3/7/2026");
}

TEST(UI_PowerSavingDateTest, TheShortDateFollowsTheLocale) {
    std::tm day{};
    // The year in std::tm counts from 1900 and the month from 0, so 2 is March.
    day.tm_year = 2026 - 1900, day.tm_mon = 2, day.tm_mday = 7;
    struct Case {
        const char* locale;
        const char* text;
    } cases[] = {{"en", "3/7/2026"},      {"ko", "2026-03-07"}, {"ja", "2026/03/07"}, {"zh-hans", "2026/3/7"},
                 {"zh-hant", "2026/3/7"}, {"es", "07/03/2026"}, {"de", "07.03.2026"}, {"th", "7/3/2026"}};
    for (const Case& c : cases) EXPECT_EQ(UI_PowerSaving::DateText(day, c.locale), c.text) << c.locale;
}

TEST_F(UI_PowerSavingTest, AfterUnlockingTheIdleTimerRunsAgainFrom300Seconds) {
    UI_PowerSaving& screen = Show();
    UI().SetPowerSavingTimer(true);
    Release(screen, 1);
    // Exactly one timer may be pending after the unlock, although the timer was also switched on
    // while the screen was showing.
    EXPECT_EQ(engine::Engine::Current().scheduler().CountTag(Define::KillPowerSavingTimer), 1);
    // The wait is counted from the unlock: one second before the limit nothing shows, and the 1.1
    // seconds that follow carry it just past.
    Advance(Managers::Base::UIManager::kPowerSavingSeconds - 1);
    EXPECT_EQ(Screen(), nullptr);
    Advance(1.1f);
    ASSERT_NE(Screen(), nullptr) << "the timer shows the screen again";
    EXPECT_TRUE(PlayController::I().isPowerSave);
}

}  // namespace
