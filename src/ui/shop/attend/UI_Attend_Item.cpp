/*
 * Fills one calendar cell and carries out its claims. Set stores the day, redraws the marks and,
 * when the cell is today's unclaimed one, claims it on the spot. Missed days go another way: a tap
 * on the past-reward button leads through an advertisement and a short delayed routine to the same
 * Attend call. Both paths end in the same toast, and the claimed state itself is read from
 * AttendController, so the cell only keeps its day, type, month flag and a pending flag.
 */
#include "ui/shop/attend/UI_Attend_Item.h"

#include <string>
#include <vector>

#include "core/AnimationEventSetter.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "data/DbReward.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "rules/QuestController.h"
#include "services/AdManager.h"
#include "userdata/WalletHooks.h"

namespace UIs {
namespace {

using Controller::AttendController;

// Accepts null, so a prefab without one of the marks just skips that mark.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

engine::ScreenDecl UI_Attend_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Attend_Item>(Managers::Base::UIManager::kSubItemFolder);
    // Set reaches this image by path under the button and not through the bound enums, so it is
    // declared here by the same constant.
    decl.children = {engine::Child<engine::ui::Image>(std::string("B_PastReward/") + kAdImage)};
    return decl;
}

bool UI_Attend_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* button = gameObject().FindInChildren("B_PastReward", true)) {
        // The condition reads the cell's fields when it runs, so this one binding stays right
        // after Set gives the cell another day.
        Utils::Extension::BindEvent(
            button, [this] { return PastRewardCondition(); }, [this](auto&) { GetRewardByAd(); },
            Utils::UIEffectType::Bounce);
    }
    return true;
}

// The fields are stored first because AttendCondition, Attend and the button's condition read them
// rather than the arguments. With today at 10, an unclaimed day 8 shows the past-reward button,
// day 10 shows the today mark and is claimed below, and day 12 shows neither.
void UI_Attend_Item::Set(Define::AttendType attendType, int day, bool isThisMonth) {
    Init();
    attendType_ = attendType;
    isThisMonth_ = isThisMonth;
    day_ = day;
    const AttendController& attend = AttendController::I();
    const int today = AttendController::Data().Today.Value();
    // Day numbers repeat from month to month, so a cell outside this month must not take over the
    // claimed mark of the same number.
    const bool claimed = isThisMonth && attend.IsRewarded(day);
    SetShown(Get<engine::GameObject>(Objects::IMG_CheckToday), isThisMonth && day == today);
    SetShown(Get<engine::GameObject>(Objects::IMG_Reward), isThisMonth);
    SetShown(Get<engine::GameObject>(Objects::IMG_Dimmed), !isThisMonth);
    SetShown(Get<engine::GameObject>(Objects::IMG_Checked), claimed);
    SetShown(Get<engine::GameObject>(Objects::B_PastReward), isThisMonth && day < today && !claimed);
    if (auto* dayText = Get<engine::ui::Text>(Texts::T_Day)) dayText->text = std::to_string(day);
    if (auto* reward = Get<engine::ui::Text>(Texts::T_Reward)) {
        reward->text =
            isThisMonth ? engine::FormatNumber(std::int64_t{Define::GetAttendDia(attendType)}, 0) : std::string();
    }
    if (engine::GameObject* button = Get<engine::GameObject>(Objects::B_PastReward)) {
        engine::GameObject* image = button->FindChild(kAdImage);
        if (auto* icon = image ? image->GetComponent<engine::ui::Image>() : nullptr) {
            // Owners of AdSkip see the gift picture instead of the advertisement one; the tap
            // handler is the same for both.
            const bool noAds = Controller::CurrencyController::I().Have(Data::CurrencyType::AdSkip);
            icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(noAds ? kGiftSprite : kAdSprite);
        }
    }
    engine::GameObject* checked = Get<engine::GameObject>(Objects::IMG_Checked);
    engine::Animator* animator = checked ? checked->GetComponent<engine::Animator>() : nullptr;
    // Disabled here so the stamp animation does not play on a cell that claims nothing.
    if (!AttendCondition()) {
        if (animator) animator->SetEnabled(false);
        return;
    }
    // The claim is made before the animation starts, so it does not depend on the animation
    // reaching its event. Only the toast waits for that.
    Attend();
    Controller::QuestController::I().DoQuests(Data::QuestType::Attend, 1);
    if (!animator) {
        // A cell without the stamp animation shows the toast at once.
        ShowRewardToast();
        return;
    }
    // The animation event may fire after the cell is gone, so it holds a handle and tests it
    // instead of capturing this.
    const engine::Handle<UI_Attend_Item> self(this);
    animator->gameObject().GetOrAddComponent<Features::AnimationEventSetter>()->SetAction([self] {
        if (self) self->ShowRewardToast();
    });
    animator->SetEnabled(true);
    animator->Play(kAttendState);
}

bool UI_Attend_Item::AttendCondition() const {
    return isThisMonth_ && day_ == AttendController::Data().Today.Value() && !AttendController::I().IsRewarded(day_);
}

bool UI_Attend_Item::PastRewardCondition() const {
    return isThisMonth_ && !adClaimPending_ && day_ < AttendController::Data().Today.Value() &&
           !AttendController::I().IsRewarded(day_);
}

// Checks nothing itself: callers first make sure the day is claimable. It also sets the marks,
// since Set drew them before the claim.
void UI_Attend_Item::Attend() {
    AttendController::I().Attend(attendType_, day_);
    SetShown(Get<engine::GameObject>(Objects::IMG_Checked), true);
    SetShown(Get<engine::GameObject>(Objects::B_PastReward), false);
}

void UI_Attend_Item::GetRewardByAd() {
    Managers::Game::AdManager* ads = Managers::Manager::Ad();
    // Shares its test with the button binding, so a direct call obeys the same rules as a tap.
    if (!ads || !PastRewardCondition()) return;
    ads->ShowAd([self = engine::Handle<UI_Attend_Item>(this)] {
        UI_Attend_Item* cell = self.Get();
        // The advertisement ends later, when the cell may be destroyed or another finished
        // advertisement may already have a claim waiting.
        if (!cell || cell->adClaimPending_) return;
        cell->adClaimPending_ = true;
        engine::Engine::Current().scheduler().Start(cell->ClaimAfterDelay(), {}, cell->Life());
    });
}

engine::Routine UI_Attend_Item::ClaimAfterDelay() {
    co_await engine::WaitForSeconds(kAdRewardDelay);
    // Cleared before the check below, so leaving early does not keep the cell blocked.
    adClaimPending_ = false;
    // Checked again: a day claimed meanwhile is never paid twice.
    if (!isThisMonth_ || AttendController::I().IsRewarded(day_)) co_return;
    Attend();
    ShowRewardToast();
}

// The amount comes from attendType_, through the same lookup that Set uses for the cell's reward
// text.
void UI_Attend_Item::ShowRewardToast() const {
    const std::vector<Data::DbReward> rewards{
        Data::DbReward(Data::CurrencyType::Dia, std::int64_t{Define::GetAttendDia(attendType_)}, 0)};
    Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, kRewardToastText, rewards);
}

}  // namespace UIs
