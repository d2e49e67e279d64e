/*
 * Draws one day of the seven-day event from its reward row and shows whether it is claimed. Set
 * does the whole drawing, sending currencies to up to two image and count pairs and items or
 * costumes to the equipment cell. Day 7 additionally gets the costume's name and options, which
 * are rewritten when the language changes. SetStatus is used both by Set, for the plain mark, and
 * by the popup after a claim, when the check mark stamps in and the reward callback follows it.
 */
#include "ui/shop/events/UI_Attend7Days_Item.h"

#include <utility>
#include <vector>

#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbAttendEventReward.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EventAttendController.h"
#include "ui/shop/shop/UI_PackageCells.h"

namespace UIs {
namespace {

using Data::CurrencyType;

// Items and costumes draw in the day's item cell with their grade; currencies in the images.
bool IsItem(CurrencyType currency) {
    return currency == CurrencyType::Weapon || currency == CurrencyType::Accessory ||
           currency == CurrencyType::Skill || currency == CurrencyType::Costume;
}

// Costumes have a table of their own, while the other item kinds go through the selector. A
// missing row gives the default grade instead of a null access.
Data::GradeType GradeOf(const Data::DbReward& reward) {
    if (reward.currencyType == CurrencyType::Costume) {
        const Data::DbCostume* costume = Data::DbCostume::Get(reward.id);
        return costume ? costume->Grade : Data::GradeType{};
    }
    const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(reward.currencyType, reward.id);
    return item ? item->GetGrade() : Data::GradeType{};
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Does nothing when the object is null or has no Text, so results of Child can be passed in
// unchecked.
void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<engine::ui::Text>() : nullptr) label->text = text;
}

}  // namespace

// Position 2 gives "G_RewardGroup/IMG_Reward (2)". The space and brackets are part of the child's
// name and must match it exactly.
std::string UI_Attend7Days_Item::RewardImage(int position) {
    return std::string(kRewardGroup) + "/IMG_Reward (" + std::to_string(position) + ")";
}

// The count is a child of its image, so position 2 adds "/T_Count (2)" to the image's path, and
// hiding the image hides the count too.
std::string UI_Attend7Days_Item::RewardCount(int position) {
    return RewardImage(position) + "/T_Count (" + std::to_string(position) + ")";
}

engine::ScreenDecl UI_Attend7Days_Item::Declaration() {
    using engine::Child;
    using engine::ui::Image;
    using engine::ui::Text;
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Attend7Days_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {Child<Text>(kDays),          Child<engine::GameObject>(kClear), Child<Image>(kCheck),
                     Child<Text>(kCostumeName),   Child<Text>(kCostumeEx),           Child<engine::GameObject>(kItemCell),
                     Child<engine::GameObject>(kRewardGroup)};
    // Built with the same helpers that Set uses, so the declared paths and the ones looked up
    // cannot drift apart.
    for (int position = 1; position <= 2; ++position) {
        decl.children.push_back(Child<Image>(RewardImage(position)));
        decl.children.push_back(Child<Text>(RewardCount(position)));
    }
    return decl;
}

engine::GameObject* UI_Attend7Days_Item::Child(const std::string& path) { return gameObject().FindChild(path); }

void UI_Attend7Days_Item::Set(int day, std::int32_t rewardId) {
    Init();
    day_ = day;
    rewardId_ = rewardId;
    SetText(Child(kDays), Utils::FormatText(Utils::LocalString::Get(kDayText), std::to_string(day)));
    const Data::DbAttendEventReward* row = Data::DbAttendEventReward::Get(rewardId);
    // A missing row becomes an empty list: the loop is skipped, while the day number and claimed
    // mark are still set.
    const std::vector<Data::DbReward> rewards = row ? row->Items : std::vector<Data::DbReward>{};
    // There are two image positions, so rewards after the second are not drawn.
    for (std::size_t i = 0; i < rewards.size() && i < 2; ++i) {
        const Data::DbReward& reward = rewards[i];
        const Data::DbCurrency* currency = Data::DbCurrency::Get(reward.currencyType);
        const engine::Sprite* icon = currency ? currency->GetResource(reward.id) : nullptr;
        if (!IsItem(reward.currencyType)) {
            SetShown(Child(kItemCell), false);
            // Positions start at 1 while the list starts at 0, so the first reward goes to
            // "IMG_Reward (1)".
            const int position = static_cast<int>(i) + 1;
            engine::GameObject* image = Child(RewardImage(position));
            if (auto* picture = image ? image->GetComponent<engine::ui::Image>() : nullptr) picture->sprite = icon;
            SetText(Child(RewardCount(position)), engine::FormatNumber(reward.count, 0));
        } else {
            // On days 1 to 6 an item takes the place of the whole currency group. Day 7 keeps the
            // group visible beside its item cell.
            if (day != kLastDay) SetShown(Child(kRewardGroup), false);
            engine::GameObject* cell = Child(kItemCell);
            if (cell) cell->GetOrAddComponent<UI_PackageEquip_Item>()->Set(icon, reward.count, GradeOf(reward), true);
        }
    }
    // With a single reward the second image has nothing to show. Day 7 is left as it is laid out.
    if (day != kLastDay && rewards.size() == 1) SetShown(Child(RewardImage(2)), false);
    if (day == kLastDay) {
        // Set may run again on the same cell, so an active subscription is kept and not replaced.
        // Only day 7 subscribes, as it alone has costume texts to rewrite.
        if (engine::Localization::HasCurrent() && !languageWatch_.IsActive()) {
            languageWatch_ =
                engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
        }
        SetDay7Reward();
    }
    // Days are claimed in order, so the count alone decides: with 3 claimed, days 1 to 3 are
    // marked and day 4 is not. No animation runs here, so the callback is empty.
    SetStatus(Controller::EventAttendController::Data().RewardedCount.Value() >= day, false, {});
}

// Uses the stored rewardId_, which lets the language handler call it without arguments. Any row
// that does not start with a known costume leaves both texts untouched.
void UI_Attend7Days_Item::SetDay7Reward() {
    const Data::DbAttendEventReward* row = Data::DbAttendEventReward::Get(rewardId_);
    if (!row || row->Items.empty() || row->Items.front().currencyType != CurrencyType::Costume) return;
    const Data::DbCostume* costume = Data::DbCostume::Get(row->Items.front().id);
    if (!costume) return;
    SetText(Child(kCostumeName), Utils::LocalString::Get(costume->NameId));
    SetText(Child(kCostumeEx), StringMaker::GetCostumeOptionString(*costume));
}

void UI_Attend7Days_Item::SetStatus(bool isRewarded, bool useAnimation, std::function<void()> rewardPop) {
    // The check mark lies inside this group, so the group must be shown before the stamp can be
    // seen.
    SetShown(Child(kClear), isRewarded);
    // Without animation rewardPop is not run; a caller that needs it has to ask for the animation.
    if (!useAnimation) return;
    engine::GameObject* check = Child(kCheck);
    // When the stamp cannot play, the callback still runs at once, so the claimed reward is shown.
    if (!check || !engine::Engine::HasCurrent()) {
        if (rewardPop) rewardPop();
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Ends a stamp still running on this mark, since two tweens would both write its scale.
    tweens.KillTarget(check);
    // The mark starts at ten times its size and shrinks to 1 within half a second. The getter
    // below reads this value, so it has to be set first.
    check->transform().localScale = {kStampScale, kStampScale, 1};
    // The tween outlives this call, so its callbacks use a handle and not the raw pointer, which
    // could dangle once the mark is destroyed.
    const engine::Handle<engine::GameObject> target(check);
    tweens
        .To([target] { return target ? target->transform().localScale.x : 1.f; },
            [target](float scale) {
                if (target) target->transform().localScale = {scale, scale, 1};
            },
            1, kStampSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetTarget(check)
        .OnComplete([pop = std::move(rewardPop)] {
            if (pop) pop();
        });
}

}  // namespace UIs
