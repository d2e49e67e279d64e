/*
 * Runs the ability tab, where passion is spent to reroll the abilities of the chosen preset, once
 * by hand or repeatedly in an automatic run. Init gathers the slots and binds the controls; two
 * event managers then redraw the cost and the empty state on changes. A press passes
 * CheckChangeCondition, which may hand over to a confirm popup, and ends in Change, which pays and
 * rolls. During a run Change schedules the next roll through RollLater, or the end through
 * FinishLater, and FinishAutoChange puts the controls back. isChanging, run_ and unsavedRoll_
 * carry the run's state between these steps.
 */
#include "ui/hero/character/UI_Ability.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/InputManager.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbAbilityRune.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AbilityController.h"
#include "rules/CurrencyController.h"
#include "ui/hero/character/UI_AbilityChangeCheckPopup.h"
#include "ui/hero/character/UI_AbilityPreset_Item.h"
#include "ui/hero/character/UI_AbilityProbability.h"
#include "ui/hero/character/UI_Ability_Item.h"
#include "ui/hero/character/UI_Rune.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserCurrency.h"

namespace UIs {

using Controller::AbilityController;
using Controller::CurrencyController;
using Data::CurrencyType;

namespace {

const platform::BigInteger& Passion() { return CurrencyController::I().GetMoneyModel(CurrencyType::Passion).Value(); }

std::int64_t Cost() { return AbilityController::I().changeCost.Value(); }

// A hub already gone (the game shutting down) is not made again for this.
void BlockBackKey(bool blocked) {
    if (!Managers::Manager::Exists()) return;
    if (auto* input = Managers::Manager::Input()) input->blockBackKey = blocked;
}

void SetGrey(engine::ui::Image* image, bool grey) {
    if (image) image->material = Define::GetUIMaterial(grey);
}

// Button names count from 1, while the preset items are given indices from 0: button 1 stands for
// preset 0.
std::string PresetButtonName(int number) { return UI_Ability::kPresetButton + std::to_string(number); }

}  // namespace

engine::ScreenDecl UI_Ability::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Ability>(Managers::Base::UIManager::kSubItemFolder);
    // The children added here are looked up by name with FindChild, apart from the names that
    // BindAll covers, so a renamed child has to match in both places.
    for (int number = 1; number <= kPresets; ++number) {
        decl.children.push_back(engine::Child<engine::GameObject>(PresetButtonName(number)));
    }
    for (const char* name : {kRunes, kBlock, kInfo, kFreePassion}) {
        decl.children.push_back(engine::Child<engine::GameObject>(name));
    }
    return decl;
}

engine::Scheduler& UI_Ability::Scheduler() { return engine::Engine::Current().scheduler(); }

bool UI_Ability::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    auto* resources = Managers::Manager::Resource();
    // The order matters: ShowRunning takes index 0 for the running sprite and index 1 for the idle
    // one.
    autoChangeBtnSprites_ = {resources->Load<engine::Sprite>(kRunningSprite),
                             resources->Load<engine::Sprite>(kIdleSprite)};
    Utils::EventsManager::Config passion;
    passion.handler = [this] { SetPassionCount(); };
    passion.updatedField = {&CurrencyController::I().GetMoneyModel(CurrencyType::Passion)};
    // The cost is watched along with the wallet, as either can turn the buttons grey or change the
    // count text.
    passion.updatedController = {&AbilityController::I().changeCost};
    passionChangeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(passion));
    Utils::EventsManager::Config preset;
    preset.handler = [this] { SetNothing(); };
    preset.updatedController = {&AbilityController::I().preset};
    presetChangeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(preset));
    MakePresetsAndSlots();
    WatchRuneLevels();
    BindControls();
    // The first state is drawn directly, without waiting for a change to call the handlers.
    SetNothing();
    SetPassion();
    SetPassionCount();
    return true;
}

void UI_Ability::OnEnable() {
    UI_Base::OnEnable();
    // The managers are null until Init has made them, so enabling the tab earlier skips this.
    if (passionChangeEventManager_) passionChangeEventManager_->Reconnect(true);
    if (presetChangeEventManager_) presetChangeEventManager_->Reconnect(true);
    // The countdown ended with the hidden tab; shown again, it goes on from the wallet's time.
    if (isInit_) SetPassion();
}

void UI_Ability::OnDisable() {
    // A hidden tab cannot be stopped by hand, and the back key must not stay blocked.
    if (isChanging) FinishAutoChange();
    Scheduler().Kill(passionCountDown_);
    if (passionChangeEventManager_) passionChangeEventManager_->Dispose();
    if (presetChangeEventManager_) presetChangeEventManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Ability::MakePresetsAndSlots() {
    for (int number = 1; number <= kPresets; ++number) {
        if (engine::GameObject* button = gameObject().FindChild(PresetButtonName(number))) {
            button->GetOrAddComponent<UI_AbilityPreset_Item>()->Set(number - 1);
        }
    }
    engine::GameObject* slots = Get<engine::GameObject>(GameObjects::G_Ability);
    // Stops at kSlots or at the last child, whichever comes first, so an item's place in items_
    // equals its child index. Without the G_Ability object the list stays empty and Slot returns
    // null.
    for (int idx = 0; slots && idx < kSlots && static_cast<std::size_t>(idx) < slots->childCount(); ++idx) {
        auto* item = slots->GetChild(static_cast<std::size_t>(idx))->GetOrAddComponent<UI_Ability_Item>();
        item->Set(idx);
        items_.emplace_back(item);
    }
}

// Child i of the rune row shows the level of the rune at index i. A child without a level text, or
// a rune without a level entry, is skipped and the others still get theirs.
void UI_Ability::WatchRuneLevels() {
    engine::GameObject* runes = gameObject().FindChild(kRunes);
    if (!runes) return;
    Utils::Extension::BindEvent(runes, Functions::TrueCondition,
                                [](auto&) { Managers::Manager::UI()->ShowPopupUI<UI_Rune>(); });
    auto& levels = AbilityController::I().runeLevel;
    for (int i = 0; i < kSlots && static_cast<std::size_t>(i) < runes->childCount(); ++i) {
        engine::GameObject* levelObject = runes->GetChild(static_cast<std::size_t>(i))->FindChild(kRuneLevel);
        auto* text = levelObject ? levelObject->GetComponent<engine::ui::Text>() : nullptr;
        const auto level = levels.find(Data::DbAbilityRune::GetAtIndex(i));
        if (!text || level == levels.end()) continue;
        // The text is held by a handle and checked on each change, but the level field is captured
        // by reference: its entry in runeLevel must stay in place as long as the subscription in
        // runeWatches_ can call this.
        auto show = [text = engine::Handle<engine::ui::Text>(text), &field = level->second] {
            if (text)
                text->text = Utils::FormatText(Utils::LocalString::Get(kRuneLevelText), std::to_string(field.Value()));
        };
        show();
        runeWatches_.push_back(level->second.ValueChanged.Subscribe(show));
    }
}

void UI_Ability::BindControls() {
    using Utils::Extension;
    if (auto* change = Get<engine::ui::Image>(Images::B_Change)) {
        Extension::BindEvent(
            &change->gameObject(), [this] { return CanChange(); }, [this](auto&) { StartChangeOnce(true); });
    }
    if (auto* autoChange = Get<engine::ui::Image>(Images::B_AutoChange)) {
        Extension::BindEvent(
            &autoChange->gameObject(), [this] { return CanChange(); }, [this](auto&) { AutoChange(); });
    }
    if (auto* note = Get<engine::GameObject>(GameObjects::T_AutoChanging)) note->SetActive(false);
    if (auto* blocker = Get<engine::GameObject>(GameObjects::BlockTouchWhenAutoChange)) {
        blocker->SetActive(false);
        Extension::BindEvent(
            gameObject().FindChild(kBlock), Functions::TrueCondition, [](auto&) { ShowToast(kBlockedToast); },
            Utils::UIEffectType::None);
    }
    Extension::BindEvent(
        gameObject().FindChild(kInfo), Functions::TrueCondition,
        [](auto&) { Managers::Manager::UI()->ShowPopupUI<UI_AbilityProbability>(); }, Utils::UIEffectType::None);
    Extension::BindEvent(
        gameObject().FindChild(kFreePassion), [this] { return GetPassionCondition(); },
        [this](auto&) { GetPassion(); });
}

UI_Ability_Item* UI_Ability::Slot(int idx) const {
    return idx >= 0 && static_cast<std::size_t>(idx) < items_.size() ? items_[static_cast<std::size_t>(idx)].Get()
                                                                     : nullptr;
}

// The first slot decides for the whole preset: its row is the preset number times kSlotsPerPreset,
// so preset 0 reads row 0. A missing row or an option of None hides the slots and shows the "no
// ability" note instead.
void UI_Ability::SetNothing() {
    const Data::DbUserAbility* first =
        Data::DbUserAbility::Get(AbilityController::I().preset.Value() * Data::DbUserAbility::kSlotsPerPreset);
    hasNothing_ = !first || first->Option.Value() == Data::StatType::None;
    if (auto* slots = Get<engine::GameObject>(GameObjects::G_Ability)) slots->SetActive(!hasNothing_);
    if (auto* none = Get<engine::GameObject>(GameObjects::T_NoAbility)) none->SetActive(hasNothing_);
}

// Having exactly the cost is enough: with a cost of 10, 10 passion allows a roll and 9 does not.
bool UI_Ability::CanChange() const { return Passion() >= platform::BigInteger(Cost()); }

void UI_Ability::SetPassionCount() {
    if (auto* count = Get<engine::ui::Text>(Texts::T_Count)) {
        count->text = Define::AddUnit(Passion(), 3, 2) + "/" + std::to_string(Cost());
    }
    const bool tooLittle = !CanChange();
    SetGrey(Get<engine::ui::Image>(Images::B_AutoChange), tooLittle);
    // A manual reroll stays grey while the automatic one runs.
    SetGrey(Get<engine::ui::Image>(Images::B_Change), tooLittle || isChanging);
}

void UI_Ability::SetPassion() {
    // The old countdown is stopped first, so that repeated calls from OnEnable and GetPassion
    // never leave two of them writing the same text.
    Scheduler().Kill(passionCountDown_);
    passionCountDown_ = {};
    if (Data::DbUserCurrency::Wallet().PassionLeftTime > 0)
        passionCountDown_ = Scheduler().Start(PassionCountDown(), {}, Life());
}

engine::Routine UI_Ability::PassionCountDown() {
    // The wallet counts the time down; the tab only shows it.
    while (Data::DbUserCurrency::Wallet().PassionLeftTime > 0) {
        // Written before the wait, so a restarted countdown shows the right time at once.
        if (auto* time = Get<engine::ui::Text>(Texts::T_Time)) {
            time->text = StringMaker::GetTimeString(Data::DbUserCurrency::Wallet().PassionLeftTime);
        }
        co_await engine::WaitForSecondsRealtime(1);
    }
}

bool UI_Ability::GetPassionCondition() const { return Data::DbUserCurrency::Wallet().PassionLeftTime <= 0; }

void UI_Ability::GetPassion() {
    CurrencyController::I().GetFreePassion();
    // Read after the claim, so the countdown starts from the time the wallet holds now.
    SetPassion();
}

// True means that the caller may roll right away, which happens just for a roll by hand with
// nothing to confirm. When a popup is needed the answer is false, and the popup's yes goes on with
// the given method. The order counts: a run in progress refuses silently, and with all slots
// locked the player gets a toast and no question.
bool UI_Ability::CheckChangeCondition(bool isAuto) {
    if (isChanging) return false;
    const AbilityController& ability = AbilityController::I();
    if (ability.IsAllLocked()) {
        ShowToast(kAllLockedToast);
        return false;
    }
    // An automatic run is confirmed with its own text, so it does not reach the question about
    // replacing a high ability.
    if (isAuto) {
        ShowCheck(kAutoConfirmText, &UI_Ability::StartConfirmedAutoChange);
        return false;
    }
    if (ability.HaveUnlockedHigh()) {
        ShowCheck(kReplaceHighText, &UI_Ability::ChangeByHand);
        return false;
    }
    return true;
}

void UI_Ability::ShowCheck(int textId, void (UI_Ability::*onYes)()) {
    auto* check = Managers::Manager::UI()->ShowPopupUI<UI_AbilityChangeCheckPopup>();
    if (!check) return;
    // The popup may outlive the tab, so the callback holds a handle and does nothing once the tab
    // is gone.
    check->Set(textId, [tab = engine::Handle<UI_Ability>(this), onYes] {
        if (UI_Ability* ability = tab.Get()) (ability->*onYes)();
    });
}

void UI_Ability::StartChangeOnce(bool checkCondition) {
    if (!checkCondition || CheckChangeCondition(false)) Change(false);
}

// The same button starts and stops: a press during a run ends it at once, without a question.
void UI_Ability::AutoChange() {
    if (isChanging) {
        FinishAutoChange();
    } else {
        StartAutoChange(true);
    }
}

void UI_Ability::StartAutoChange(bool checkCondition) {
    // With the check on, this returns every time, because an automatic request never gets true
    // back. The run itself begins with a call that passes false, after the confirmation.
    if (checkCondition && !CheckChangeCondition(true)) return;
    // Set before the first Change, which schedules a further roll or the finish just while
    // isChanging is true. The run number is raised first too, as FinishLater is given its value.
    isChanging = true;
    ++run_;
    BlockBackKey(true);
    ShowRunning(true);
    Change(true);
}

// Ends a run from any state: by hand, when the tab hides, when payment fails or after the last
// roll. Both pending routines are killed first, so no delayed roll can spend passion after the
// stop.
void UI_Ability::FinishAutoChange() {
    Scheduler().Kill(rechangeHandler_);
    Scheduler().Kill(finishHandler_);
    rechangeHandler_ = {};
    finishHandler_ = {};
    isChanging = false;
    BlockBackKey(false);
    ShowRunning(false);
    // Rolls that went on were not saved by the rules; a run stopped by hand saves them here. A
    // game shutting down has let go of its save already.
    if (unsavedRoll_ && SaveTrigger().Installed()) {
        unsavedRoll_ = false;
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::CHANGE_ABILITY);
    }
}

void UI_Ability::ShowRunning(bool running) {
    engine::GameObject* blocker = Get<engine::GameObject>(GameObjects::BlockTouchWhenAutoChange);
    if (blocker) blocker->SetActive(running);
    if (auto* autoChange = Get<engine::ui::Image>(Images::B_AutoChange)) {
        // Above the blocker while it runs, so that it stays touchable.
        autoChange->gameObject().SetParent(running && blocker ? blocker : &gameObject());
        autoChange->sprite = autoChangeBtnSprites_[running ? 0 : 1];
    }
    if (auto* label = Get<engine::ui::Text>(Texts::T_AutoChange)) {
        label->text = Utils::LocalString::Get(running ? kAutoRunningText : kAutoIdleText);
    }
    if (auto* note = Get<engine::GameObject>(GameObjects::T_AutoChanging)) note->SetActive(running);
    // The cost is checked again here, since the run may have used up the passion: the manual
    // button stays grey after a run that left too little.
    SetGrey(Get<engine::ui::Image>(Images::B_Change), running || !CanChange());
}

// Pays, rolls, then decides what follows. With a cost of 10 and 25 passion, the first roll of a
// run leaves 15 and schedules another; the second leaves 5, so the finish is scheduled even if the
// rules would go on. A roll by hand schedules neither.
void UI_Ability::Change(bool isAuto) {
    // Payment comes before the roll, so a failed one changes no ability; a run that can no longer
    // pay ends here.
    if (!CurrencyController::I().TryUse(CurrencyType::Passion, platform::BigInteger(Cost()))) {
        if (isChanging) FinishAutoChange();
        return;
    }
    const bool goOn = AbilityController::I().ChangeAbilityAndCheckContinue(isAuto);
    // Remembered for FinishAutoChange: a run that stops after a roll meant to go on still has to
    // save, while one whose last roll said stop does not save again.
    unsavedRoll_ = goOn;
    if (hasNothing_) {
        // The roll may have filled an empty preset, so its hidden slots are shown before they are
        // told to change.
        SetNothing();
        hasNothing_ = false;
    }
    for (const auto& item : items_) {
        if (item) item->Change(isAuto);
    }
    if (goOn && isChanging && CanChange()) {
        rechangeHandler_ = Scheduler().Start(RollLater(), {}, Life());
    } else if (isChanging && isAuto) {
        finishHandler_ = Scheduler().Start(FinishLater(run_), {}, Life());
    }
}

engine::Routine UI_Ability::RollLater() {
    co_await engine::WaitForSecondsRealtime(kNextRollSeconds);
    // Goes through the full payment again, because the passion may have been spent during the
    // wait.
    Change(true);
}

// The run number is taken when the finish is scheduled. If run 3 was stopped and run 4 has begun
// by the time the wait is over, 3 no longer equals run_ and the new run is left alone.
engine::Routine UI_Ability::FinishLater(int run) {
    co_await engine::WaitForSecondsRealtime(kFinishSeconds);
    if (isChanging && run == run_) FinishAutoChange();
}

}  // namespace UIs
