/*
 * Works out what the time away is worth, shows it and pays it within Set, then offers the same
 * list again through an advertisement. The list in rewards_ is shared by the texts, the rows, both
 * payments and the closing log, so it has to be complete before the first payment. The flags
 * bonusPending_ and closing_ keep the two buttons and the delayed bonus from overlapping. Both
 * ways out meet in Close, which saves before it closes, and WhenPopupClosed then chooses what
 * follows.
 */
#include "ui/world/UI_OfflineReward.h"

#include <cstdio>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbPlay.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/DropEventController.h"
#include "services/AdManager.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/UserInfo.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Data::CurrencyType;

constexpr const char* kNoAdSprite = "UI_gift";
constexpr const char* kAdSprite = "Icon_ad";

// Takes the first entry of the currency and stops there. A currency that is not in the list shows
// as a formatted zero, so its text never keeps the value of an earlier fill.
std::string CountOf(const std::vector<Data::DbRewardBig>& rewards, CurrencyType currency) {
    for (const Data::DbRewardBig& reward : rewards) {
        if (reward.currencyType == currency) return Define::AddUnit(reward.count, 3, 2);
    }
    return Define::AddUnit(platform::BigInteger(0), 3, 2);
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle once the wait suspends.
engine::Routine AfterDelay(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime{seconds};
    action();
}

}  // namespace

engine::ScreenDecl UI_OfflineReward_Item::Declaration() {
    return UIBases::DeclareScreen<UI_OfflineReward_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_OfflineReward_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_OfflineReward_Item::Set(const Data::IDbEquipment& item, const platform::BigInteger& count) {
    Init();
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Grade), EquipmentView::GradeName(item.GetGrade()));
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), item.GetGrade());
    EquipmentView::ShowIcon(Get<engine::ui::Image>(Images::IMG_Equip), item);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count), EquipmentView::Amount(count));
}

void UI_OfflineReward_Item::PlayParticle() { NoticeParts::Replay(Get<engine::ParticleSystem>(Particles::P_MagicDust)); }

// The seam is created on the first call and shared by every popup of this kind, so neighbours are
// set for the class and not for one instance.
Utils::Seam<UI_OfflineReward::INeighbours>& UI_OfflineReward::Neighbours() {
    static Utils::Seam<INeighbours> neighbours("UIs::UI_OfflineReward::Neighbours");
    return neighbours;
}

engine::ScreenDecl UI_OfflineReward::Declaration() {
    return UIBases::DeclareScreen<UI_OfflineReward>(Managers::Base::UIManager::kPopupFolder);
}

void UI_OfflineReward::RegisterEvents() {
    engine::AnimationEvents::Register("PlayParticles", &UI_OfflineReward::PlayParticles);
}

std::string UI_OfflineReward::FormatTime(platform::TimeSpan time) {
    // Hours come from the total seconds and so run past a day instead of wrapping: 90061 seconds
    // give 25:01:01. Minutes and seconds are the remaining parts of the span.
    const auto hours = static_cast<long long>(time.TotalSeconds()) / 3600;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, time.Minutes(), time.Seconds());
    return text;
}

bool UI_OfflineReward::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    using Utils::Extension;
    Extension::BindEvent(
        Get<engine::GameObject>("B_GetBonus"), Functions::TrueCondition, [this](auto&) { TryGetBonus(); },
        Utils::UIEffectType::None);
    Extension::BindEvent(
        Get<engine::GameObject>("B_GetNormal"), Functions::TrueCondition,
        [this](auto&) {
            // While the bonus waits for its delay this button does nothing, because closing now
            // would come before the second payment. GetBonusAndClose does the closing in that
            // case.
            if (!bonusPending_) Close();
        },
        Utils::UIEffectType::None);
    OnLanguageChanged();
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    // The label was already written above, so without a current localization it still has a text
    // and just does not follow later language changes.
    if (engine::Localization::HasCurrent()) {
        languageChanged_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    return true;
}

void UI_OfflineReward::OnLanguageChanged() {
    auto* label = Get<engine::ui::Text>("T_GetBonus");
    if (!label) return;
    const Data::DbPlay* bonus = Data::DbPlay::Get(Data::PlayType::OfflineReward);
    // A missing row counts as 0 percent. The value is a fraction, so 0.5 is shown as 50, and the
    // cast drops any part of a percent.
    const float percent = (bonus ? bonus->Value : 0.0f) * 100.0f;
    label->text = Utils::FormatText(Utils::LocalString::Get(kBonusTextId), std::to_string(static_cast<int>(percent)));
}

void UI_OfflineReward::Set(platform::TimeSpan time) {
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::Reward);
    Init();
    prevPlayed_ = 0;
    bonusPending_ = false;
    closing_ = false;
    // The limit itself is not cut: 28800 seconds stay as they are, while 30000 become eight hours.
    // The shortened time is also what the text shows and the log receives.
    const bool capped = time.TotalSeconds() > static_cast<double>(kMaxSeconds);
    rewardTime_ = capped ? platform::TimeSpan(0, 8, 0, 0) : time;
    const auto seconds = static_cast<std::int64_t>(rewardTime_.TotalSeconds());
    CurrencyController& currency = CurrencyController::I();
    rewards_ = currency.CalculateOfflineReward(seconds, CurrencyController::OfflineRewardType::All);
    // This step runs before any text, row or payment reads the list, so that what is shown agrees
    // with what is paid.
    currency.VVipAddOfflineReward(rewards_);
    SetTexts();
    SetRows(rewards_);
    // The coins come after SetRows, which destroys the children behind the fixed ones and would
    // take their cell with them. They join the list before GetReward, so the first payment
    // includes them.
    if (auto coins = Controller::DropEventController::I().TryGetOfflineReward(seconds)) {
        ShowDropEvent(*coins);
        rewards_.push_back(*coins);
    }
    SetBonusButton();
    GetReward(false);
}

engine::GameObject* UI_OfflineReward::RewardParent() { return gameObject().FindInChildren("Rewards"); }

void UI_OfflineReward::SetRows(const std::vector<Data::DbRewardBig>& rewards) {
    Init();
    rewardItems_.clear();
    engine::GameObject* parent = RewardParent();
    if (!parent) return;
    // The rows are collected before any is destroyed, so the walk by index does not depend on when
    // Destroy takes a child out of the parent. With ten children, indexes 7, 8 and 9 go.
    std::vector<engine::GameObject*> earlier;
    for (std::size_t i = kFixedRewardChildren; i < parent->childCount(); ++i) earlier.push_back(parent->GetChild(i));
    for (engine::GameObject* row : earlier) Managers::Manager::Resource()->Destroy(row);
    // The outer loop sets the order on screen: a list of accessory, weapon, accessory becomes the
    // weapon followed by the two accessories in their list order. Other currencies get no row
    // here.
    for (const CurrencyType kind : {CurrencyType::Weapon, CurrencyType::Accessory}) {
        for (const Data::DbRewardBig& reward : rewards) {
            if (reward.currencyType != kind) continue;
            const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(kind, reward.id);
            // During Set this exception leaves before GetReward, so none of the list has been paid
            // at that point.
            if (!item) {
                throw Controller::MissingDesignRowException(Utils::EnumToString(kind) + " has no row " +
                                                            std::to_string(reward.id));
            }
            auto* row = Managers::Manager::UI()->MakeSubItem<UI_OfflineReward_Item>(parent);
            if (!row) return;
            row->Set(*item, reward.count);
            rewardItems_.emplace_back(row);
        }
    }
}

void UI_OfflineReward::ShowDropEvent(const Data::DbRewardBig& coins) {
    engine::GameObject* parent = RewardParent();
    if (!parent) return;
    if (auto* cell = Managers::Manager::UI()->MakeSubItem<UI_RewardToast_Item>(parent)) cell->Set(coins);
}

void UI_OfflineReward::PlayParticles(int max) {
    // The number of bound effects is passed as the bound for the index, and prevPlayed_ carries
    // the progress from one animation call to the next. Set puts it back to 0 for a new fill.
    NoticeParts::ReplayUpTo(prevPlayed_, max, static_cast<int>(engine::ui::BindNames<Particles>().size()),
                            [this](int index) { return Get<engine::ParticleSystem>(index); });
    if (isLast_) {
        for (const auto& row : rewardItems_) {
            // The list holds handles, so a row that no longer exists is passed over.
            if (row) row->PlayParticle();
        }
    }
    isLast_ = true;
}

void UI_OfflineReward::SetTexts() {
    const bool vvip = CurrencyController::I().Have(CurrencyType::VVipBenefit);
    // The warning gets an empty text without the benefit, which clears what an earlier fill may
    // have written.
    const std::pair<Texts, std::string> texts[] = {
        {Texts::T_Time, FormatTime(rewardTime_)},
        {Texts::T_VVIPWarning, vvip ? Utils::LocalString::Get(kVVipWarningTextId) : std::string()},
        {Texts::T_Gold, CountOf(rewards_, CurrencyType::Gold)},
        {Texts::T_Exp, CountOf(rewards_, CurrencyType::Exp)},
        {Texts::T_WeaponStoneCount, CountOf(rewards_, CurrencyType::WeaponGrowthStone)},
        {Texts::T_AccessoryStoneCount, CountOf(rewards_, CurrencyType::AccessoryGrowthStone)},
    };
    for (const auto& [member, value] : texts) {
        if (auto* text = Get<engine::ui::Text>(member)) text->text = value;
    }
}

void UI_OfflineReward::SetBonusButton() {
    CurrencyController& currency = CurrencyController::I();
    const bool noAds = currency.Have(CurrencyType::AdSkip);
    if (!currency.AdWouldSpendTicket()) {
        if (auto* warning = Get<engine::GameObject>(Objects::T_Warning)) warning->SetActive(false);
    }
    if (auto* image = Get<engine::ui::Image>(Images::IMG_ad)) {
        image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(noAds ? kNoAdSprite : kAdSprite);
    }
}

void UI_OfflineReward::GetReward(bool isBonus) {
    CurrencyController& currency = CurrencyController::I();
    for (const Data::DbRewardBig& reward : rewards_) {
        // Drop-event coins are paid once. With 100 gold and 5 coins in the list, both payments
        // together give 200 gold and 5 coins.
        if (isBonus && reward.currencyType == CurrencyType::DropEventMoney) continue;
        currency.GetReward(reward.currencyType, reward.count, reward.id, false);
    }
}

void UI_OfflineReward::TryGetBonus() {
    Managers::Game::AdManager* ads = Managers::Manager::Ad();
    if (bonusPending_ || closing_ || !ads) return;
    ads->ShowAd([this, life = Life()] {
        // The advertisement may end long after the tap, so the state is tested again. The life
        // token is read first because the other two flags are members of the popup, which may be
        // gone by then.
        if (!life->alive || bonusPending_ || closing_) return;
        // Set before the delay starts, so that neither button can act between here and the
        // payment.
        bonusPending_ = true;
        engine::Engine::Current().scheduler().Start(AfterDelay(kBonusDelay, [this] { GetBonusAndClose(); }), {},
                                                    Life());
    });
}

void UI_OfflineReward::GetBonusAndClose() {
    // Payment goes first because Close forces the save, which then already covers the bonus.
    GetReward(true);
    Close();
}

void UI_OfflineReward::Close() {
    if (closing_) return;
    // Raised before the save and the close, so a further call, even one made from within them,
    // returns at once. Set lowers it again for the next fill.
    closing_ = true;
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::OFFLINE_REWARD);
    ClosePopupUI();
}

void UI_OfflineReward::WhenPopupClosed() {
    ShowToast(kClosedToastId);
    const Controller::AttendController& attend = Controller::AttendController::I();
    // Today's attendance decides the next step: already rewarded goes straight to the run,
    // otherwise the attendance popup comes first.
    if (attend.IsRewarded(attend.Data().Today.Value())) {
        Neighbours().Call(&INeighbours::StartNextRun);
    } else {
        Neighbours().Call(&INeighbours::ShowAttend);
    }
    // The log is optional. It receives the list as Set left it, drop-event coins included.
    if (Data::UserInfo::saved.log) Data::UserInfo::saved.log->Add(rewardTime_, rewards_);
}

}  // namespace UIs
