/*
 * Runs the power-saving screen from showing to unlocking. Init builds the bindings and the stage
 * watcher once, and PowerSavingOn then switches the camera, the sound and the play controller over
 * and starts three endless routines for the tallies, the local save and the clock. Their handles
 * are kept in routines_ so that OnDisable can end them with the showing. Releasing the slider far
 * enough leads to PowerSavingOff, which undoes the switches and gives the object back.
 */
#include "ui/hud/login/UI_PowerSaving.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/Define.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "field/CameraController.h"
#include "field/FieldManager.h"
#include "rules/PlayController.h"

namespace UIs {
namespace {

constexpr int kSecondsPerMinute = 60;

// Pads with zeros up to the width but never cuts down to it: 7 at width 2 gives "07", 123 gives
// "123".
std::string Digits(int value, int width) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%0*d", width, value);
    return text.data();
}

std::string BigText(std::int64_t value) { return Define::AddUnit(platform::BigInteger(value), 3, 2); }

}  // namespace

engine::ScreenDecl UI_PowerSaving::Declaration() {
    return UIBases::DeclareScreen<UI_PowerSaving>(Managers::Base::UIManager::kPopupFolder, true);
}

std::string UI_PowerSaving::TimeText(const std::tm& local) {
    return Digits(local.tm_hour, 2) + ":" + Digits(local.tm_min, 2);
}

// std::tm counts years from 1900 and months from 0, so tm_year 124, tm_mon 2, tm_mday 5 is 5 March
// 2024. It reads "2024-03-05" for ko, "2024/3/5" for zh-hans, "05.03.2024" for de and "3/5/2024"
// for a locale without a case of its own.
std::string UI_PowerSaving::DateText(const std::tm& local, std::string_view locale) {
    const std::string year = std::to_string(local.tm_year + 1900);
    const int month = local.tm_mon + 1;
    const int day = local.tm_mday;
    if (locale == "ko") return year + "-" + Digits(month, 2) + "-" + Digits(day, 2);
    if (locale == "ja") return year + "/" + Digits(month, 2) + "/" + Digits(day, 2);
    if (locale == "zh-hans" || locale == "zh-hant")
        return year + "/" + std::to_string(month) + "/" + std::to_string(day);
    if (locale == "es") return Digits(day, 2) + "/" + Digits(month, 2) + "/" + year;
    if (locale == "de") return Digits(day, 2) + "." + Digits(month, 2) + "." + year;
    if (locale == "th") return std::to_string(day) + "/" + std::to_string(month) + "/" + year;
    return std::to_string(month) + "/" + std::to_string(day) + "/" + year;
}

// An installed localNow wins over the system clock. Otherwise localtime_r fills the caller's own
// struct, not the shared buffer that localtime returns.
std::tm UI_PowerSaving::LocalNow() {
    if (localNow) return localNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool UI_PowerSaving::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::ui::Slider* slider = Get<engine::ui::Slider>(Sliders::IMG_UnlockSlider)) {
        // The handler holds a handle and tests it before use, so a release that arrives after the
        // screen is gone does nothing.
        const engine::Handle<UI_PowerSaving> self(this);
        BindEvent(
            &slider->gameObject(), Functions::TrueCondition,
            [self](engine::ui::PointerEventData&) {
                if (self) self->CheckSlider();
            },
            Utils::UIEffectType::None, Utils::UIEvent::Up);
    }
    // The watcher redraws the stage name when the watched MonsterCount field changes. It has to
    // exist before OnEnable reconnects it or PowerSavingOff disposes of it, as neither checks the
    // pointer.
    Utils::EventsManager::Config config;
    config.handler = [this] { ShowStage(); };
    config.updatedField = {&Controller::PlayController::Data().MonsterCount};
    stageChangeManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    // Drawn once by hand, so the name is there before the first change is reported.
    ShowStage();
    PowerSavingOn();
    return true;
}

void UI_PowerSaving::OnEnable() {
    // The first showing builds the screen; every later one only switches it on again.
    if (Init()) return;
    // Reached only on a repeated showing. Init has already called PowerSavingOn on the first one,
    // and a second call would start each routine twice.
    PowerSavingOn();
    // PowerSavingOff disposed of the watcher when the last showing ended, so it must be connected
    // again.
    stageChangeManager_->Reconnect(true);
}

// Without a current engine there is no scheduler left to ask, and the handles are simply left.
// Otherwise the list is emptied after the kills, so the next showing starts with its own handles
// only.
void UI_PowerSaving::OnDisable() {
    // The routines end with the showing, also when the screen goes back to its pool.
    if (!engine::Engine::HasCurrent()) return;
    for (engine::RoutineHandle routine : routines_) engine::Engine::Current().scheduler().Kill(routine);
    routines_.clear();
}

void UI_PowerSaving::PowerSavingOn() {
    if (Fight::CameraController* camera = Fight::CameraController::I()) camera->OnOffPowerSaving(true);
    if (Managers::Base::SoundManager* sound = Managers::Manager::Sound()) sound->MuteSound(true);
    gameObject().SetActive(true);
    Controller::PlayController::I().PowerSaveOnOff(true);
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Each routine is tied to this component's life as well as to the handle list, since their
    // loops have no end of their own.
    routines_.push_back(scheduler.Start(CountRoutine(), {}, Life()));
    routines_.push_back(scheduler.Start(SaveRoutine(), {}, Life()));
    // The date is written here, once a showing, while the time of day has its own routine.
    SetText(Texts::T_Date, DateText(LocalNow(), engine::Localization::Current().SelectedLocale()));
    routines_.push_back(scheduler.Start(ClockRoutine(), {}, Life()));
}

void UI_PowerSaving::CheckSlider() {
    engine::ui::Slider* slider = Get<engine::ui::Slider>(Sliders::IMG_UnlockSlider);
    if (!slider) return;
    // Let go at 0.85 the slider returns to 0 and the screen stays; from 0.9 upward the screen
    // closes.
    if (slider->value() < kUnlockValue) {
        slider->SetValue(0);
        return;
    }
    PowerSavingOff();
}

void UI_PowerSaving::PowerSavingOff() {
    if (Fight::CameraController* camera = Fight::CameraController::I()) camera->OnOffPowerSaving(false);
    // The slider goes back to the start because the object may be pooled and shown again, and
    // would otherwise open already unlocked.
    if (engine::ui::Slider* slider = Get<engine::ui::Slider>(Sliders::IMG_UnlockSlider)) slider->SetValue(0);
    if (Managers::Base::SoundManager* sound = Managers::Manager::Sound()) sound->MuteSound(false);
    Controller::PlayController::I().PowerSaveOnOff(false);
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->SetPowerSavingTimer(false);
    stageChangeManager_->Dispose();
    // Comes last: the object is handed back here, so nothing after it may touch the screen.
    if (Managers::Base::ResourceManager* resource = Managers::Manager::Resource()) resource->Destroy(&gameObject());
}

void UI_PowerSaving::SetText(Texts text, std::string value) {
    if (engine::ui::Text* shown = Get<engine::ui::Text>(text)) shown->text = std::move(value);
}

void UI_PowerSaving::ShowStage() {
    if (Managers::Game::FieldManager* field = Managers::Manager::Field())
        SetText(Texts::T_StageNum, field->GetStageName());
}

// The four amounts are shortened with a unit because they can grow very large, while the two item
// counts are written as numbers without decimals.
void UI_PowerSaving::ShowTallies() {
    const Controller::KillPaid& paid = Controller::PlayController::I().powerSaving;
    SetText(Texts::T_Gold, BigText(paid.gold));
    SetText(Texts::T_Exp, BigText(paid.exp));
    SetText(Texts::T_WeaponGrowth, BigText(paid.weaponGrowth));
    SetText(Texts::T_AccessoryGrowth, BigText(paid.accessoryGrowth));
    SetText(Texts::T_Weapon, engine::FormatNumber(paid.weapon, 0));
    SetText(Texts::T_Accessory, engine::FormatNumber(paid.accessory, 0));
}

engine::Routine UI_PowerSaving::CountRoutine() {
    while (true) {
        // Drawn before the wait, so a new showing does not keep the old figures for the first
        // three seconds.
        ShowTallies();
        co_await engine::WaitForSecondsRealtime{kCounterSeconds};
    }
}

engine::Routine UI_PowerSaving::SaveRoutine() {
    while (true) {
        // Waits before it saves, so the first forced save comes 30 s into the showing and a
        // shorter showing makes none here.
        co_await engine::WaitForSecondsRealtime{kSaveSeconds};
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::POWER_SAVE);
    }
}

engine::Routine UI_PowerSaving::ClockRoutine() {
    // On real time, as the clock on the wall: the game's time scale must not speed it up.
    const std::tm now = LocalNow();
    SetText(Texts::T_Time, TimeText(now));
    // The first wait only lasts to the next full minute. Shown at 10:15:42 it waits 18 s, and the
    // later waits of 60 s then fall on the minute change.
    co_await engine::WaitForSecondsRealtime{static_cast<float>(kSecondsPerMinute - now.tm_sec)};
    while (true) {
        // Reads the clock again and does not add a minute to the old value, so a late wake-up or a
        // changed device time still shows correctly.
        SetText(Texts::T_Time, TimeText(LocalNow()));
        co_await engine::WaitForSecondsRealtime{static_cast<float>(kSecondsPerMinute)};
    }
}

}  // namespace UIs
