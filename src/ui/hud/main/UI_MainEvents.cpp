/*
 * Runs the event buttons of the left column: what each tap opens, when each red dot shows, and the
 * texts that count down. Init binds the controls, subscribes to the pass, season and package data,
 * then runs each refresh once by hand so that the first state is drawn without waiting for a
 * change. Afterwards the subscriptions call the same refresh methods. Each of the three time texts
 * has its own routine and handle, and a restart kills the old routine before starting the next, so
 * two routines do not write the same text. Popups are opened through HudScreens.
 */
#include "ui/hud/main/UI_MainEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/RepeatingScale.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "data/DbCostume.h"
#include "data/DbPassShop.h"
#include "data/DbSeasonPass.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/SeasonPassController.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserPass.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/WalletHooks.h"

namespace UIs {
namespace {

using Utils::UIEffectType;

constexpr const char* kName = "UI_MainEvents";

// Can be null; both callers test it and treat a missing row as a pass with nothing to collect.
Data::DbUserPass* SoulPassRow() { return Controller::CurrencyController::I().GetPassInfo(Data::PassType::SoulPass); }

// Looks at the first flag alone, the same one Subscribe watches. An empty list counts as off,
// which also keeps front() from being called on it.
bool FirstFlag(const Data::DbUserPass::Flags& flags) { return !flags.empty() && flags.front()->Value(); }

// One missing costume row is enough to say no, and Init then hides the gift.
bool HasGiftCostumes() {
    return std::all_of(std::begin(UI_MainEvents::kStoreGiftCostumes), std::end(UI_MainEvents::kStoreGiftCostumes),
                       [](int costume) { return Data::DbCostume::Get(costume) != nullptr; });
}

engine::Scheduler& Scheduler() { return engine::Engine::Current().scheduler(); }

}  // namespace

engine::ScreenDecl UI_MainEvents::Declaration() {
    engine::ScreenDecl decl = UI_MainLeft::DeclareWidget<UI_MainEvents>(kObjectName);
    // These two are found by path in BindControls rather than through the bind lists, so they are
    // declared separately.
    decl.children = {engine::Child<engine::GameObject>(kPetBattleLock),
                     engine::Child<engine::ui::Text>(kPetBattleText)};
    return decl;
}

bool UI_MainEvents::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindControls();
    Subscribe();
    SetSoulPassBadge();
    SetSeasonPassBadge();
    RestartSoulPassWait();
    RestartSeasonPassWait();
    AdjustEventPackages();
    // The gift is claimed once, and only where the game has its costumes.
    if (!Controller::CurrencyController::I().CanUse(kStoreGiftCoupon) || !HasGiftCostumes()) {
        if (engine::GameObject* gift = Object(GameObjects::OneStoreGift)) gift->SetActive(false);
    }
    return true;
}

// A button pointer is tested before its object is taken, so a button that was not found is passed
// on as null instead of being dereferenced.
void UI_MainEvents::BindControls() {
    auto* ads = Get<engine::ui::Button>(Buttons::AdsMenu);
    OnClick(
        ads ? &ads->gameObject() : nullptr, [] { HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_AdShop); },
        UIEffectType::None);
    OnClick(
        Object(GameObjects::OncePackages),
        [] { HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_OncePackages); }, UIEffectType::None);
    auto* soulPass = Get<engine::ui::Button>(Buttons::SoulPass);
    OnClick(
        soulPass ? &soulPass->gameObject() : nullptr, [this] { OpenSoulPass(); }, UIEffectType::Bounce);
    OnClick(
        Object(GameObjects::SeasonPass), [this] { OpenSeasonPass(); }, UIEffectType::Bounce);
    OnClick(
        Object(GameObjects::OneStoreGift), [this] { GetOneStoreGift(); }, UIEffectType::Bounce);
    if (engine::GameObject* badge = Object(GameObjects::IMG_OncePackageBadge)) {
        badge->GetOrAddComponent<Features::RepeatingScale>();
    }
    if (engine::GameObject* petBattle = Object(GameObjects::PetBattle)) {
        engine::GameObject* lock = gameObject().FindChild(kPetBattleLock);
        engine::GameObject* text = gameObject().FindChild(kPetBattleText);
        if (lock) {
            // The arena's tap is bound inside the lock's callback, so the button has no handler
            // from here while it is locked. The callback holds the object's pointer by value,
            // because the local variable is gone by the time it runs.
            petBattle->GetOrAddComponent<UI_Locked>()->Set(
                Data::LockType::PetBattle, petBattle->GetComponent<engine::ui::Image>(), lock, text, [petBattle] {
                    OnClick(
                        petBattle, [] { HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_PetBattle); },
                        UIEffectType::Bounce, false);
                });
        }
    }
    if (engine::GameObject* badge = Object(GameObjects::IMG_AdsBadge)) {
        // A reference into the controller's data; the lambda below captures that field itself, so
        // it reads the current value each time it is asked.
        auto& flag = Controller::BadgeController::Data().InGameShop;
        badge->GetOrAddComponent<UI_Badge>()->Set({&flag}, [&flag] { return flag.Value(); });
    }
}

// Connects each data source to the one refresh that depends on it. The helper ignores the event's
// arguments because each refresh reads the current state again, which lets one helper serve
// sources of different types. The handlers hold this, so their subscriptions are kept in the
// widget.
void UI_MainEvents::Subscribe() {
    auto watch = [this](auto& source, auto refresh) {
        subscriptions_.push_back(source.ValueChanged.Subscribe([this, refresh](auto&&...) { (this->*refresh)(); }));
    };
    if (Data::DbUserPass* soulPass = SoulPassRow()) {
        watch(soulPass->Season, &UI_MainEvents::RestartSoulPassWait);
        // Only the first flag of each list is watched, matching what FirstFlag reads; an empty
        // list has nothing to watch.
        for (auto* flags : {&soulPass->CanGetNormal, &soulPass->CanGetPremium}) {
            if (!flags->empty()) watch(*flags->front(), &UI_MainEvents::SetSoulPassBadge);
        }
    }
    auto& season = Controller::SeasonPassController::I();
    watch(Controller::SeasonPassController::Data().CurrentId, &UI_MainEvents::RestartSeasonPassWait);
    watch(season.CanGetPoint, &UI_MainEvents::SetSeasonPassBadge);
    watch(season.CanGetReward, &UI_MainEvents::SetSeasonPassBadge);
    watch(Controller::CurrencyController::I().eventPackagesChanged, &UI_MainEvents::AdjustEventPackages);
}

void UI_MainEvents::OpenSoulPass() { HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_SoulPass); }

void UI_MainEvents::OpenSeasonPass() { HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_SeasonPass); }

// Either track, normal or premium, is enough to light the dot.
void UI_MainEvents::SetSoulPassBadge() {
    const Data::DbUserPass* soulPass = SoulPassRow();
    const bool on = soulPass && (FirstFlag(soulPass->CanGetNormal) || FirstFlag(soulPass->CanGetPremium));
    if (engine::GameObject* badge = Object(GameObjects::IMG_SoulPassBadge)) badge->SetActive(on);
}

void UI_MainEvents::SetSeasonPassBadge() {
    const auto& season = Controller::SeasonPassController::I();
    const bool on = season.CanGetPoint.Value() || season.CanGetReward.Value();
    if (engine::GameObject* badge = Object(GameObjects::IMG_SeasonPassBadge)) badge->SetActive(on);
}

// Hides the gift first, so it cannot be tapped again once the claim has begun. A player who
// already owns costume 7 receives only 9, and the toast lists that one; a player who owns both
// receives nothing and sees no toast.
void UI_MainEvents::GetOneStoreGift() {
    if (engine::GameObject* gift = Object(GameObjects::OneStoreGift)) gift->SetActive(false);
    auto& currency = Controller::CurrencyController::I();
    // Each costume the player lacks is granted, so owning one of the two never withholds the other.
    std::vector<Data::DbReward> granted;
    for (int costume : kStoreGiftCostumes) {
        if (currency.HaveCostume(costume) || !Data::DbCostume::Get(costume)) continue;
        currency.GetReward(Data::CurrencyType::Costume, 1, costume);
        granted.emplace_back(Data::CurrencyType::Costume, 1, costume);
    }
    // Used up even when nothing was granted, since the gift counts as claimed either way.
    currency.UseCoupon(kStoreGiftCoupon);
    if (!granted.empty()) Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, kStoreGiftText, granted);
}

// Runs at Init and whenever the packages change. The count-down fixes its end time when it starts,
// so it must be restarted here to take in a package that was added or removed.
void UI_MainEvents::AdjustEventPackages() {
    const bool any = !Data::DbUserCurrency::Wallet().EventPackageTime.empty();
    if (engine::GameObject* packages = Object(GameObjects::OncePackages)) packages->SetActive(any);
    HudScreens().Call(&IHudScreens::AdjustOncePackages);
    Scheduler().Kill(oncePackageRoutine_);
    // No routine is started for an empty wallet, where the count-down would find no end time and
    // run towards the largest date.
    oncePackageRoutine_ = any ? Scheduler().Start(OncePackageCountDown(), {}, Life()) : engine::RoutineHandle{};
}

engine::Routine UI_MainEvents::OncePackageCountDown() {
    // Starting from the largest date lets the first package replace it. With packages ending at
    // 10:00 and 12:00, the text counts down to 10:00.
    platform::DateTime end = platform::DateTime::MaxValue();
    for (const auto& [id, time] : Data::DbUserCurrency::Wallet().EventPackageTime) end = std::min(end, time);
    // Has no exit of its own; AdjustEventPackages ends it by killing the routine.
    while (true) {
        SetText(Texts::T_OncePackageTime, StringMaker::GetTimeString(end - ServerClock::Now()));
        co_await engine::WaitForSeconds(1);
    }
}

void UI_MainEvents::RestartSoulPassWait() {
    Scheduler().Kill(soulPassRoutine_);
    soulPassRoutine_ = Scheduler().Start(SoulPassWait(), {}, Life());
}

void UI_MainEvents::RestartSeasonPassWait() {
    Scheduler().Kill(seasonPassRoutine_);
    // An id of 0 starts no wait, and the handle is left empty for the test below.
    seasonPassRoutine_ = Controller::SeasonPassController::Data().CurrentId.Value() != 0
                             ? Scheduler().Start(SeasonPassWait(), {}, Life())
                             : engine::RoutineHandle{};
    // With no routine running, the last time shown would otherwise stay on the button.
    if (!seasonPassRoutine_) SetText(Texts::T_SeasonPassTime, {});
}

// The pass texts show the time until the pass renews.
engine::Routine UI_MainEvents::SoulPassWait() {
    // The row is looked up once and kept for the whole routine. Without one the routine ends at
    // once and leaves the text as it was.
    const Data::DbPassShop* row = Data::DbPassShop::Get(
        [](const Data::DbPassShop& shop) { return shop.PassType == Data::CurrencyType::SoulPass; });
    if (!row) co_return;
    while (true) {
        // The remaining time is asked for again on each pass instead of being counted down here,
        // so a late frame adds no drift.
        SetText(Texts::T_SoulPassTime, StringMaker::GetTimeString(row->GetNextUpdateSeconds()));
        co_await engine::WaitForSeconds(1);
    }
}

engine::Routine UI_MainEvents::SeasonPassWait() {
    // The season is fixed when the routine starts; a change of the id reaches the text through
    // RestartSeasonPassWait.
    const Data::DbSeasonPass* season =
        Data::DbSeasonPass::Get(Controller::SeasonPassController::Data().CurrentId.Value());
    if (!season) co_return;
    while (true) {
        SetText(Texts::T_SeasonPassTime, StringMaker::GetTimeString(season->GetNextUpdateSeconds()));
        co_await engine::WaitForSeconds(1);
    }
}

void UI_MainEvents::SetText(Texts member, const std::string& text) {
    if (auto* label = Get<engine::ui::Text>(member)) label->text = text;
}

}  // namespace UIs
