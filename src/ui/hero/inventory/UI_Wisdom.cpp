/*
 * Draws the wisdom tab from WisdomController's data and runs its daily summon. Init binds the
 * children, starts watching the experience and paints everything once; OnEnable repaints what may
 * have changed while the tab was hidden, and OnDisable stops the watcher, the floating tween and
 * the countdown. TrySummon spends the free summon first and turns to an advertisement afterwards,
 * whose reward is paid by a routine that does not depend on the view. SetSummonStatus must follow
 * a claim, because it decides between the free label, the advertisement icon and the countdown.
 */
#include "ui/hero/inventory/UI_Wisdom.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomLevel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CollectionController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/WisdomController.h"
#include "services/AdManager.h"
#include "ui/hero/inventory/UI_Collection.h"
#include "ui/hero/inventory/UI_WisdomGrowth.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserWisdom.h"

namespace UIs {
namespace {

using Controller::WisdomController;
using engine::ui::Image;
using engine::ui::Text;

// A child that was not bound arrives here as null and is skipped, so callers need no check of
// their own.
void SetText(Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

engine::ScreenDecl UI_Wisdom::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Wisdom>(Managers::Base::UIManager::kSubItemFolder);
    decl.templatePath = kTemplate;
    // These are the children that BindButtons and SetBadges look up with FindChild; the Bindings
    // enums do not name them, so they have to be declared here.
    decl.children = {
        engine::Child<engine::GameObject>(kLevelUpButton), engine::Child<engine::GameObject>(kSummonButton),
        engine::Child<engine::GameObject>(kCollectionButton), engine::Child<engine::ui::Image>(kCollectionBadge)};
    return decl;
}

// Takes the midnight that began the day of now, adds one day and subtracts now: 22:30:00 gives
// 1:30:00. At exactly 00:00:00 the result is a full day, not zero. The midnight is built as UTC,
// so now has to be UTC too.
platform::TimeSpan UI_Wisdom::UntilNextDay(platform::DateTime now) {
    const platform::DateTime midnight(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, platform::DateTimeKind::Utc);
    return midnight + platform::TimeSpan(1, 0, 0, 0) - now;
}

// Static because the growth popup shows the same picture. Callers have to accept null and switch
// their renderer off for it.
const engine::Sprite* UI_Wisdom::EquippedWeaponSprite() {
    // A new player wears nothing, and weapon 0 has no row: the pictures stay blank.
    const Data::DbWeapon* weapon = Data::DbWeapon::Get(Controller::EquipController::Data().Weapon.Value());
    return Managers::Manager::Resource()->Load<engine::Sprite>(weapon ? weapon->Resource : Define::EmptySprite, false);
}

bool UI_Wisdom::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* outline = Get<engine::GameObject>(GameObjects::IMG_WisdomOutline)) {
        // The resting position has to be read before ShowEffect moves the outline, since
        // StopEffect puts the outline back to it.
        wisdomPosition_ = outline->transform().localPosition;
    }
    BindButtons();
    Utils::EventsManager::Config watch;
    watch.handler = [this] { SetProgress(); };
    // A reported change of Exp redraws the gauge, level and bonuses together, as SetProgress reads
    // them all afresh.
    watch.updatedField = {&WisdomController::Data().Exp};
    expChangedManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    SetProgress();
    SetEquipment();
    ShowEffect();
    SetSummonStatus();
    SetBadges();
    return true;
}

void UI_Wisdom::BindButtons() {
    const auto bind = [this](const char* name, UIBases::UI_Base::Condition condition, std::function<void()> action) {
        if (engine::GameObject* button = gameObject().FindChild(name)) {
            Utils::Extension::BindEvent(button, std::move(condition),
                                        [action = std::move(action)](auto&) { action(); });
        }
    };
    bind(
        kLevelUpButton, [] { return true; }, [] { Managers::Manager::UI()->ShowPopupUI<UI_WisdomGrowth>(); });
    // This is the one button of the three with a real condition: it answers only while
    // SummonCondition holds.
    bind(
        kSummonButton, [this] { return SummonCondition(); }, [this] { TrySummon(); });
    bind(
        kCollectionButton, [] { return true; }, [] { Managers::Manager::UI()->ShowPopupUI<UI_Collection>(); });
}

void UI_Wisdom::SetBadges() {
    auto& collections = Controller::CollectionController::I().CanRewarded;
    if (engine::GameObject* badge = gameObject().FindChild(kCollectionBadge)) {
        Data::ControllerField<bool>& weapons = collections.at(Data::EquipmentType::Weapon);
        Data::ControllerField<bool>& accessories = collections.at(Data::EquipmentType::Accessory);
        // The badge watches both fields and lights when either is true. The lambda keeps
        // references into the controller, so those fields have to outlive the badge.
        badge->GetOrAddComponent<UI_ControllerBadge>()->Set(
            {&weapons, &accessories}, [&weapons, &accessories] { return weapons.Value() || accessories.Value(); });
    }
    if (engine::GameObject* badge = Get<engine::GameObject>(GameObjects::IMG_SummonBadge)) {
        Data::ControllerField<bool>& free = WisdomController::I().CanRewarded;
        badge->GetOrAddComponent<UI_ControllerBadge>()->Set({&free}, [&free] { return free.Value(); });
    }
}

void UI_Wisdom::OnEnable() {
    UI_Base::OnEnable();
    // Before Init has run there are no bound children and no watcher to refresh; Init does the
    // first painting itself.
    if (!isInit_) return;
    if (expChangedManager_) expChangedManager_->Reconnect(true);
    SetEquipment();
    ShowEffect();
    SetSummonStatus();
}

void UI_Wisdom::OnDisable() {
    // Dispose pairs with the Reconnect in OnEnable, so a hidden tab does not redraw on experience
    // changes.
    if (expChangedManager_) expChangedManager_->Dispose();
    StopEffect();
    if (engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(timeHandler_);
    timeHandler_ = {};
    UI_Base::OnDisable();
}

// At the top level the gauge is full and the need reads 0. Below it, the need is stored on the row
// of the level to be reached: at level 5 with 50 experience, and 200 on row 6, the gauge stands at
// 0.25 and the text is 50/200.
void UI_Wisdom::SetProgress() {
    const Data::DbUserWisdom& wisdom = WisdomController::Data();
    const std::int32_t level = wisdom.Level.Value();
    const std::int64_t exp = wisdom.Exp.Value();
    const std::int32_t maxLevel = static_cast<std::int32_t>(Data::DbWisdomLevel::Count());
    Image* gauge = Get<Image>(Images::IMG_ProgressCur);
    Text* progress = Get<Text>(Texts::T_Progress);
    if (level >= maxLevel) {
        if (gauge) gauge->SetFillAmount(1);
        SetText(progress, std::to_string(exp) + "/0");
    } else {
        const std::int64_t need = Data::DbWisdomLevel::Get(std::min(level + 1, maxLevel))->NeedExp;
        // A need of zero fills the gauge instead of dividing by zero.
        if (gauge) gauge->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1);
        SetText(progress, std::to_string(exp) + "/" + std::to_string(need));
    }
    SetText(Get<Text>(Texts::T_Level), Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(level)));
    if (const Data::DbWisdomLevel* row = Data::DbWisdomLevel::Get(level)) {
        SetText(Get<Text>(Texts::T_StatAttack),
                StringMaker::GetFinalString(Data::StatType::WisdomAttackBonus, row->Attack));
        SetText(Get<Text>(Texts::T_StatHp), StringMaker::GetFinalString(Data::StatType::WisdomHpBonus, row->Hp));
    }
}

void UI_Wisdom::SetEquipment() {
    const engine::Sprite* weapon = EquippedWeaponSprite();
    for (Images image : {Images::IMG_WisdomOutline, Images::IMG_Wisdom}) {
        if (Image* picture = Get<Image>(image)) {
            picture->sprite = weapon;
            // No weapon worn: nothing to show, rather than a blank block.
            picture->SetEnabled(weapon != nullptr);
        }
    }
}

void UI_Wisdom::ShowEffect() {
    engine::GameObject* outline = Get<engine::GameObject>(GameObjects::IMG_WisdomOutline);
    if (!outline || !engine::Engine::HasCurrent()) return;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Init and OnEnable both come here, so an earlier tween on the outline is removed first;
    // otherwise two endless loops would write the same position.
    tweens.KillTarget(outline);
    // The tween holds a handle rather than the raw pointer, because the outline may be destroyed
    // while the loop is still running.
    const engine::Handle<engine::GameObject> target(outline);
    tweens
        .To([target] { return target ? target->transform().localPosition.y : 0.f; },
            [target](float y) {
                if (target) target->transform().localPosition.y = y;
            },
            kFloatY, kFloatSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(outline);
}

void UI_Wisdom::StopEffect() {
    engine::GameObject* outline = Get<engine::GameObject>(GameObjects::IMG_WisdomOutline);
    if (!outline) return;
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(outline);
    // Written after the tween is killed, or its next step would overwrite it. The next float then
    // starts from the resting height again.
    outline->transform().localPosition = wisdomPosition_;
}

// Chooses one of three states: nothing left today shows the countdown, an unused free summon shows
// its label, and otherwise the advertisement icon appears with an empty label.
void UI_Wisdom::SetSummonStatus() {
    const bool can = WisdomController::I().CanGetReward();
    if (engine::GameObject* light = Get<engine::GameObject>(GameObjects::IMG_Light)) light->SetActive(can);
    if (engine::GameObject* disable = Get<engine::GameObject>(GameObjects::SummonDisable)) disable->SetActive(!can);
    engine::GameObject* ad = Get<engine::GameObject>(GameObjects::IMG_Ad);
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // The old countdown has to end before any state is drawn, since it writes to T_Summon too and
    // would replace the new text.
    scheduler.Kill(timeHandler_);
    timeHandler_ = {};
    if (!can) {
        if (ad) ad->SetActive(false);
        timeHandler_ = scheduler.Start(ResetTimeRoutine(), {}, Life());
        return;
    }
    const bool freeOpen = !WisdomController::Data().IsFreeRewarded.Value();
    if (ad) ad->SetActive(!freeOpen);
    SetText(Get<Text>(Texts::T_Summon), freeOpen ? Utils::LocalString::Get(kFreeSummonText) : std::string());
    if (Image* icon = Get<Image>(Images::IMG_Ad); icon && !freeOpen) {
        // Owners of AdSkip see the gift picture in place of the advertisement one.
        const bool skip = Controller::CurrencyController::I().Have(Data::CurrencyType::AdSkip);
        icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(skip ? kGiftSprite : kAdSprite);
    }
}

engine::Routine UI_Wisdom::ResetTimeRoutine() {
    // The clock is read once; after that the remaining time falls by one step per pass. The wait
    // uses real time, so a changed game speed does not affect it.
    platform::TimeSpan left = UntilNextDay(ServerClock::Now());
    while (left > platform::TimeSpan()) {
        SetText(Get<Text>(Texts::T_Summon), StringMaker::SecondsToTimeFull(static_cast<int>(left.TotalSeconds())));
        co_await engine::WaitForSecondsRealtime(1);
        left = left - Define::ASecond;
    }
}

bool UI_Wisdom::SummonCondition() const { return !adPending_ && WisdomController::I().CanGetReward(); }

void UI_Wisdom::TrySummon() {
    WisdomController& wisdom = WisdomController::I();
    // The free summon goes first and is settled at once: claim, redraw, then save, so the save
    // already contains the claim.
    if (!WisdomController::Data().IsFreeRewarded.Value()) {
        wisdom.UseFreeReward();
        SetSummonStatus();
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::WISDOM);
        return;
    }
    auto* ads = Managers::Manager::Ad();
    if (!ads) return;
    // The view may be destroyed while the advertisement plays, so the callback carries a handle
    // and touches the view only if it still exists. The routine is started either way.
    ads->ShowAd([alive = engine::Handle<UI_Wisdom>(this)] {
        if (UI_Wisdom* view = alive.Get()) view->adPending_ = true;
        engine::Engine::Current().scheduler().Start(AdRewardAfterDelay(alive));
    });
}

// Not owned by the view: a watched advertisement pays even when the inventory closes meanwhile.
engine::Routine UI_Wisdom::AdRewardAfterDelay(engine::Handle<UI_Wisdom> view) {
    co_await engine::WaitForSeconds(kAdRewardDelay);
    WisdomController::I().UseAdReward();
    if (UI_Wisdom* shown = view.Get()) {
        // Cleared only after UseAdReward, so SummonCondition cannot let a second tap through
        // before the claim is recorded.
        shown->adPending_ = false;
        // A hidden view refreshes when it shows again.
        if (shown->gameObject().activeInHierarchy()) shown->SetSummonStatus();
    }
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::AD);
}

}  // namespace UIs
