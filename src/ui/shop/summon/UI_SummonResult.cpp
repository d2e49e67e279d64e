/*
 * Plays back the outcome of a summon and offers the next one. The SetResult overloads go through
 * BeginResult, which stores the state and starts the opening, then FillSlots, which hands the
 * draws to reused slots, then Disabling, which hides the remaining slots and starts a timed
 * routine. When that time is up, EndSummon unlocks the popup and, in automatic mode, tries the
 * same product again. isSummoning_, isContinue_ and summonCurrency_ decide what the buttons
 * accept, so code that changes them has to call EnablingButton for their looks to follow.
 */
#include "ui/shop/summon/UI_SummonResult.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbNecklace.h"
#include "data/DbRelic.h"
#include "data/DbSkill.h"
#include "data/DbSummonProduct.h"
#include "data/DbWeapon.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/shop/summon/SummonProducts.h"
#include "ui/shop/summon/UI_SummonResult_Item.h"

namespace UIs {
namespace {

using Controller::CurrencyController;

const engine::Sprite* UISprite(const std::string& name) {
    auto* resources = Managers::Manager::Resource();
    return resources ? resources->Load<engine::Sprite>(name, true) : nullptr;
}

// The four arrays here run in parallel: index n stands for product n in each of them, and n is
// also the number passed to CurrencyController and SummonProducts. Reordering one array alone
// would put a price or count on the wrong button.
constexpr UI_SummonResult::Images kButtons[] = {UI_SummonResult::Images::B_Summon1, UI_SummonResult::Images::B_Summon2,
                                                UI_SummonResult::Images::B_Summon3, UI_SummonResult::Images::B_Summon4};
constexpr UI_SummonResult::Images kCostIcons[] = {UI_SummonResult::Images::IMG_Cost1, UI_SummonResult::Images::IMG_Cost2,
                                                  UI_SummonResult::Images::IMG_Cost3, UI_SummonResult::Images::IMG_Cost4};
constexpr UI_SummonResult::Texts kCosts[] = {UI_SummonResult::Texts::T_CostSummon1, UI_SummonResult::Texts::T_CostSummon2,
                                             UI_SummonResult::Texts::T_CostSummon3, UI_SummonResult::Texts::T_CostSummon4};
constexpr UI_SummonResult::Texts kCounts[] = {UI_SummonResult::Texts::T_Summon1Count, UI_SummonResult::Texts::T_Summon2Count,
                                              UI_SummonResult::Texts::T_Summon3Count, UI_SummonResult::Texts::T_Summon4Count};
// Has to match the length of the four arrays above, since the loops index them up to this bound.
constexpr int kProducts = 4;

}  // namespace

engine::ScreenDecl UI_SummonResult::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_SummonResult>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kContinue), engine::Child<engine::GameObject>(kChange),
                     engine::Child<engine::GameObject>(kSlotParent)};
    return decl;
}

bool UI_SummonResult::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    BindButtons();
    // The check mark mirrors isContinue_, which starts out false.
    if (engine::GameObject* check = Get<engine::GameObject>(GameObjects::IMG_CheckIcon)) check->SetActive(false);
    animator_ = gameObject().GetComponent<engine::Animator>();
    // The animator stays disabled until BeginResult picks the clip to play.
    if (animator_) animator_->SetEnabled(false);
    MakeSlots();
    return true;
}

void UI_SummonResult::BindButtons() {
    using Utils::Extension;
    if (engine::ui::Image* close = Get<engine::ui::Image>(Images::B_Close)) {
        // CanClose refuses while a reveal runs and while the automatic mode is on, so the player
        // has to switch that mode off before leaving.
        Extension::BindEvent(
            &close->gameObject(), [this] { return CanClose(); }, [this](auto&) { ClosePopupUI(); },
            Utils::UIEffectType::None, false);
    }
    for (int n = 0; n < kProducts; ++n) {
        if (engine::ui::Image* button = Get<engine::ui::Image>(kButtons[n])) {
            // n is captured by value, so each button keeps its own product number after the loop
            // has moved on.
            Extension::BindEvent(
                &button->gameObject(), [this, n] { return SummonCondition(n); }, [this, n](auto&) { TrySummon(n); },
                Utils::UIEffectType::None);
        }
    }
    if (engine::GameObject* go = gameObject().FindInChildren(kContinue, true)) {
        // The click is accepted at any time, also during a reveal; ChangeContinue decides what it
        // may do.
        Extension::BindEvent(go, [] { return true; }, [this](auto&) { ChangeContinue(); }, Utils::UIEffectType::None);
    }
    if (engine::GameObject* go = gameObject().FindInChildren(kChange, true)) {
        Extension::BindEvent(
            go, [] { return true; }, [this](auto&) { ChangeSummonCurrency(); }, Utils::UIEffectType::None);
    }
}

// The slots are created once, hidden, and reused by each later result. Their order in summoned_ is
// the order of the reveal, because the index sets the delay.
void UI_SummonResult::MakeSlots() {
    engine::GameObject* parent = gameObject().FindInChildren(kSlotParent, true);
    // Room for every draw of the largest product, so that no result runs out of slots.
    const int count = std::max(Data::DbWeapon::Count(), Data::DbSummonProduct::GetMaxCount());
    for (int i = 0; i < count; ++i) {
        if (auto* slot = Managers::Manager::UI()->MakeSubItem<UI_SummonResult_Item>(parent)) {
            slot->Hide();
            summoned_.push_back(slot);
        }
    }
}

// The fields are set before AdjustSummonCurrency, because the refresh it triggers reads the kind,
// the currency and isSummoning_. With isSummoning_ already true, the product and close buttons
// turn to their blocked look as the reveal starts.
void UI_SummonResult::BeginResult(Data::SummonType type, int summonNumber, int summonCurrency) {
    Init();
    recentSummonNumber_ = summonNumber;
    summonCurrency_ = summonCurrency;
    isSummoning_ = true;
    summonType_ = type;
    AdjustSummonCurrency();
    // Without an animator only the opening is skipped; the callers still fill the slots and time
    // the end of the reveal.
    if (!animator_) return;
    animator_->SetEnabled(true);
    // The opening keeps real-time pace at any game speed.
    const float scale = engine::Time::timeScale();
    // At a time scale of 2 the speed becomes 0.5, and 2 * 0.5 is real time again. A scale of 0
    // falls back to speed 1 instead of dividing by zero.
    animator_->speed = scale > 0 ? 1 / scale : 1;
    // Product 0 has its own opening; products 1 to 3 share the other one.
    animator_->Play(summonNumber == 0 ? kSummon11 : kSummon33);
}

void UI_SummonResult::SetResult(bool isWeapon, const std::vector<Data::FullGradeType>& summons, int summonNumber,
                                int summonCurrency) {
    BeginResult(isWeapon ? Data::SummonType::Weapon : Data::SummonType::Accessory, summonNumber, summonCurrency);
    // FillSlots runs first, as the argument, and its answer is the index of the first unused slot,
    // from which Disabling starts hiding.
    Disabling(FillSlots(summons, summonNumber, [this, isWeapon](int idx, Data::FullGradeType grade, int count) {
        // The index needs no check here, because FillSlots calls back only with indices below the
        // number of slots.
        UI_SummonResult_Item& slot = *summoned_[static_cast<std::size_t>(idx)];
        if (isWeapon) {
            slot.SetWeaponInfo(idx, grade, count);
        } else {
            slot.SetAccessoryInfo(idx, grade, count);
        }
    }));
}

// Serves the kinds whose draws arrive as table rows: Row has to offer Grade and Resource, which
// name the frame and icon sprites. Weapons and accessories arrive as full grades instead, and
// their slots look up the row themselves.
template <class Row>
void UI_SummonResult::SetRowResult(Data::SummonType type, const std::vector<const Row*>& summons, int summonNumber,
                                   int summonCurrency) {
    BeginResult(type, summonNumber, summonCurrency);
    Disabling(FillSlots(summons, summonNumber, [this](int idx, const Row* row, int count) {
        summoned_[static_cast<std::size_t>(idx)]->SetInfo(idx, UISprite(Utils::EnumToString(row->Grade)),
                                                          UISprite(row->Resource), row->Grade, count);
    }));
}

template <class T, class Show>
int UI_SummonResult::FillSlots(const std::vector<T>& summons, int summonNumber, Show show) {
    // A result never runs past the slots; should a table draw more, the rest go unshown.
    const int room = static_cast<int>(summoned_.size());
    int filled = 0;
    int unshown = 0;
    // Passes a value to the next free slot or counts it as unshown. With 3 slots and 5 values,
    // slots 0 to 2 are filled, unshown ends at 2 and 3 is returned.
    const auto put = [&](const T& value, int count) {
        if (filled < room) {
            show(filled++, value, count);
        } else {
            ++unshown;
        }
    };
    if (summonNumber < 2) {
        // A count of 0 leaves the slot's count text empty, since here each draw has a slot of its
        // own.
        for (const T& value : summons) put(value, 0);
    } else {
        // Draws A, B, A become A with 2 and B with 1, in two slots. Table rows are compared by
        // pointer, so two draws group together only when they point to the same row object.
        for (const auto& [value, count] : ListToDictionary(summons)) put(value, count);
    }
    if (unshown > 0) engine::Log::Error("UI_SummonResult: ", unshown, " results beyond the ", room, " slots");
    return filled;
}

void UI_SummonResult::SetResult(const std::vector<const Data::DbSkill*>& summons, int summonNumber,
                                int summonCurrency) {
    SetRowResult(Data::SummonType::Skill, summons, summonNumber, summonCurrency);
}

void UI_SummonResult::SetResult(const std::vector<const Data::DbRelic*>& summons, int summonNumber,
                                int summonCurrency) {
    SetRowResult(Data::SummonType::Relic, summons, summonNumber, summonCurrency);
}

void UI_SummonResult::SetResult(const std::vector<const Data::DbNecklace*>& summons, int summonNumber,
                                int summonCurrency) {
    SetRowResult(Data::SummonType::Necklace, summons, summonNumber, summonCurrency);
}

void UI_SummonResult::Disabling(int from) {
    for (std::size_t i = static_cast<std::size_t>(from); i < summoned_.size(); ++i) summoned_[i]->Hide();
    // The last filled slot has index from - 1. With 11 slots filled, it starts after 10 * 0.05 =
    // 0.5 seconds and the reveal ends at 1.0.
    const float end = static_cast<float>(from - 1) * UI_SummonResult_Item::kRevealStep + kRevealEnd;
    engine::Engine::Current().scheduler().Start(EndAfter(end), {}, Life());
}

engine::Routine UI_SummonResult::EndAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    EndSummon();
}

void UI_SummonResult::EndSummon() {
    // Cleared before anything else, because SummonCondition and ChangeContinue behave differently
    // while a reveal is running.
    isSummoning_ = false;
    if (isContinue_) {
        // The repeat uses the stored kind, payment and product number and does not pass through
        // SummonCondition, so product 0 can be repeated here although its button is refused in
        // automatic mode.
        if (CurrencyController::I().TrySummon(summonType_, PaidWith(), recentSummonNumber_)) {
            EnablingButton();
        } else {
            // The summon failed, so the automatic mode ends. isSummoning_ is false and isContinue_
            // true at this point, so the toggle switches it off and clears the check mark.
            ChangeContinue();
        }
    }
    EnablingButton();
}

void UI_SummonResult::TrySummon(int summonNumber) {
    CurrencyController::I().TrySummon(summonType_, PaidWith(), summonNumber);
    // The balance is redrawn whether or not the summon went through, as the result of the call is
    // not looked at.
    SetCurrency();
}

// Answers only whether the product can be paid with the chosen currency; SummonCondition adds the
// state of the popup on top.
bool UI_SummonResult::Condition(int idx) const {
    return CurrencyController::I().CheckSummonCurrency(summonType_, PaidWith(), idx);
}

bool UI_SummonResult::SummonCondition(int summonNumber) const {
    if (isSummoning_) return false;
    // In automatic mode the button of product 0 is refused, while the other three stay open
    // between reveals.
    if (summonNumber == 0 && isContinue_) return false;
    return Condition(summonNumber);
}

// During a reveal the automatic mode can only be switched off, so that the player can stop the
// chain before EndSummon repeats it. Between reveals the click toggles it either way.
void UI_SummonResult::ChangeContinue() {
    if (isSummoning_) {
        if (!isContinue_) return;
        isContinue_ = false;
    } else {
        isContinue_ = !isContinue_;
    }
    if (engine::GameObject* check = Get<engine::GameObject>(GameObjects::IMG_CheckIcon)) check->SetActive(isContinue_);
    EnablingButton();
}

void UI_SummonResult::ChangeSummonCurrency() {
    if (isSummoning_) return;
    // Only two values are in use: 0 pays in diamonds, 1 in the tickets of the kind.
    summonCurrency_ = summonCurrency_ == 0 ? 1 : 0;
    AdjustSummonCurrency();
}

void UI_SummonResult::EnablingButton() {
    for (int n = 0; n < kProducts; ++n) {
        if (engine::ui::Image* button = Get<engine::ui::Image>(kButtons[n])) {
            // The material is asked for with the negated condition, so true stands for a button
            // that cannot be used.
            button->material = Define::GetUIMaterial(!SummonCondition(n));
        }
    }
    if (engine::ui::Image* close = Get<engine::ui::Image>(Images::B_Close)) {
        close->material = Define::GetUIMaterial(!CanClose());
    }
    // The two large products shine while they can be bought.
    const std::pair<Shines, int> shines[] = {{Shines::B_Summon3, 2}, {Shines::B_Summon4, 3}};
    for (const auto& [member, number] : shines) {
        // Product 0's extra rule does not touch products 2 and 3, so this test agrees with
        // SummonCondition and a shining button is also a usable one.
        if (auto* shine = Get<engine::ui::ShineEffect>(member)) shine->SetEnabled(!isSummoning_ && Condition(number));
    }
}

// Redraws what depends on the currency: icons, arrow, prices, balance and button looks. Both
// BeginResult and the currency switch end up here, so summonType_ and summonCurrency_ must already
// hold their new values.
void UI_SummonResult::AdjustSummonCurrency() {
    const bool isDia = summonCurrency_ == 0;
    const engine::Sprite* payment = SummonProducts::Icon(SummonProducts::Payment(summonType_, isDia));
    if (engine::ui::Image* image = Get<engine::ui::Image>(Images::IMG_Currency)) image->sprite = payment;
    for (Images icon : kCostIcons) {
        if (engine::ui::Image* image = Get<engine::ui::Image>(icon)) image->sprite = payment;
    }
    if (engine::ui::Image* change = Get<engine::ui::Image>(Images::IMG_Change)) {
        // Asked for with false whatever the current choice, so this picture keeps showing the
        // kind's own payment, and only the arrow beside it turns.
        change->sprite = SummonProducts::Icon(SummonProducts::Payment(summonType_, false));
    }
    if (engine::GameObject* arrow = Get<engine::GameObject>(GameObjects::IMG_Arrow)) {
        arrow->transform().localEulerAngles = {0, 0, isDia ? 90.f : -90.f};
    }
    EnablingButton();
    SetButtonInfo();
    SetCurrency();
}

void UI_SummonResult::SetButtonInfo() {
    const bool isDia = summonCurrency_ == 0;
    for (int n = 0; n < kProducts; ++n) {
        const Data::DbSummonProduct& product = SummonProducts::Get(summonType_, n);
        if (engine::ui::Text* cost = Get<engine::ui::Text>(kCosts[n])) cost->text = SummonProducts::CostText(product, isDia);
        if (engine::ui::Text* count = Get<engine::ui::Text>(kCounts[n])) count->text = SummonProducts::CountText(product);
        if (engine::ui::Image* button = Get<engine::ui::Image>(kButtons[n])) button->gameObject().SetActive(true);
    }
}

void UI_SummonResult::SetCurrency() {
    engine::ui::Text* text = Get<engine::ui::Text>(Texts::T_Currency);
    if (!text) return;
    CurrencyController& currency = CurrencyController::I();
    // Diamonds are already in a type AddUnit takes, while the ticket count is first turned into a
    // BigInteger, so both balances are formatted the same way.
    text->text = summonCurrency_ == 0
                     ? Define::AddUnit(currency.GetMoneyModel(Data::CurrencyType::Dia).Value(), 3, 2)
                     : Define::AddUnit(platform::BigInteger(
                                           currency.GetTicketModel(Define::SummonTypeToTicket(summonType_)).Value()),
                                       3, 2);
}

}  // namespace UIs
