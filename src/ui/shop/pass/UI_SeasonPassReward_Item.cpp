/*
 * Shows one season reward row, claims it, or sells the level-up that reaches it.
 * UpdateScrollObject finds the reward definition and SetStatus derives every mark from the season
 * record and the controller's NextRewarded. SetStatus also decides which of the row's two watchers
 * should run, so that rows with nothing to follow stay disconnected. A claim or a level-up goes
 * through the controllers first and then has the popup refresh its season rows.
 */
#include "ui/shop/pass/UI_SeasonPassReward_Item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "data/DbSeasonPassReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/SeasonPassController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/pass/UI_CostumeInfo.h"
#include "ui/shop/pass/UI_Pass.h"
#include "userdata/DbUserSeasonPass.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Controller::SeasonPassController;
using Data::CurrencyType;
using engine::GameObject;

// Returns the field itself, since it serves both as the watcher's target and as the balance to
// compare.
Data::DbField<platform::BigInteger>& Dia() { return CurrencyController::I().GetMoneyModel(CurrencyType::Dia); }

std::int32_t Next() { return SeasonPassController::I().NextRewarded.Value(); }

}  // namespace

engine::ScreenDecl UI_SeasonPassReward_Item::Declaration() {
    using engine::Child;
    using engine::ui::Image;
    using engine::ui::Text;
    return {.className = "UI_SeasonPassReward_Item",
            .templatePath = kTemplate,
            .poolable = true,
            .children = {Child<Image>(kReward), Child<Image>(kEquipmentReward), Child<Image>(kGrade),
                         Child<Image>(kGetLine), Child<Image>(kReceivedBg), Child<Text>(kPassNum), Child<Text>(kCount),
                         Child<Text>(kGradeText), Child<Image>(kLevelUp), Child<GameObject>(kFreeBg),
                         Child<GameObject>(kPremiumBg), Child<GameObject>(kDisable), Child<GameObject>(kReceived),
                         Child<GameObject>(kUnlockIcon), Child<GameObject>(kLockIcon), Child<GameObject>(kFree),
                         Child<GameObject>(kPassNumBgGetReward), Child<GameObject>(kPremiumParticle),
                         Child<GameObject>(kRewardButton)}};
}

void UI_SeasonPassReward_Item::Awake() {
    DynamicScrollObject::Awake();
    GameObject& row = gameObject();
    if (auto* ui = Managers::Manager::UI()) passUI_ = engine::Handle<UI_Pass>(ui->GetPopupUI<UI_Pass>());
    cell_ = PassRewardCell(row, kReward, kEquipmentReward, kGrade, kGradeText, kCount);
    // The same child is also used as a plain object: its position anchors the costume popup.
    rewardImageObj_ = RowObject(row, kReward);
    progressImage_ = RowImage(row, kGetLine);
    passedImage_ = RowImage(row, kReceivedBg);
    levelUpBtnImage_ = RowImage(row, kLevelUp);
    levelUpBtn_ = RowObject(row, kLevelUp);
    freeBgObj_ = RowObject(row, kFreeBg);
    premiumBgObj_ = RowObject(row, kPremiumBg);
    disabled_ = RowObject(row, kDisable);
    received_ = RowObject(row, kReceived);
    premiumUnlocked_ = RowObject(row, kUnlockIcon);
    premiumLocked_ = RowObject(row, kLockIcon);
    freeUnlocked_ = RowObject(row, kFree);
    passedStatus_ = RowObject(row, kPassNumBgGetReward);
    premiumParticle_ = RowObject(row, kPremiumParticle);
    // A costume can be pressed even when it can't be claimed, because GetReward then shows its
    // details instead.
    BindPress(
        RowObject(row, kRewardButton).Get(), [this] { return GetRewardCondition() || IsCostume(); },
        [this] { GetReward(); }, Utils::UIEffectType::Bounce, false);
    BindPress(
        levelUpBtn_.Get(), [this] { return LevelUpCondition(); }, [this] { LevelUp(); }, Utils::UIEffectType::Bounce,
        true);
    SeasonPassController& season = SeasonPassController::I();
    Utils::EventsManager::Config points;
    points.handler = [this] { SetStatus(); };
    points.updatedController = {&season.CanGetReward, &season.CanGetPoint};
    pointEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(points));
    Utils::EventsManager::Config dia;
    dia.handler = [this] { SetLevelUpButtonEnable(); };
    dia.updatedField = {&Dia()};
    diaEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(dia));
    // Dormant until the row shows the next row or a level-up.
    pointEventManager_->Dispose();
    // Both watchers must be disconnected at this point: Follow acts only on a change of its flag
    // and takes a false flag to mean disconnected.
    diaEventManager_->Dispose();
}

// Goes through Follow rather than calling Dispose directly, so the flags turn false as well. With
// a flag left at true, a later SetStatus would take the watcher for connected and not reconnect
// it.
void UI_SeasonPassReward_Item::OnDisable() {
    Follow(*pointEventManager_, pointWatching_, false);
    Follow(*diaEventManager_, diaWatching_, false);
    DynamicScrollObject::OnDisable();
}

// Connects with one run when it starts following, so a refresh never asks for another.
void UI_SeasonPassReward_Item::Follow(Utils::EventsManager& watcher, bool& watching, bool follow) {
    if (follow == watching) return;
    // Set before Reconnect on purpose. The run that Reconnect triggers can be SetStatus, which
    // calls Follow again; the flag then already matches and the inner call returns instead of
    // recursing.
    watching = follow;
    if (follow) {
        watcher.Reconnect(true);
    } else {
        watcher.Dispose();
    }
}

// Gives 0 while no definition is set, so callers that need a real reward test rewardMeta_ first.
std::int32_t UI_SeasonPassReward_Item::Id() const { return rewardMeta_ ? rewardMeta_->Id : 0; }

void UI_SeasonPassReward_Item::UpdateScrollObject(const SeasonPassRewardItem& item, int index) {
    DynamicScrollObject::UpdateScrollObject(item, index);
    reward_ = item;
    rewardMeta_ = Data::DbSeasonPassReward::Get(item.rewardId);
    if (!rewardMeta_) return;
    if (auto* number = Util::FindChild<engine::ui::Text>(&gameObject(), kPassNum, true)) {
        number->text = std::to_string(rewardMeta_->Id);
    }
    Show(freeBgObj_, rewardMeta_->IsFree);
    Show(premiumBgObj_, !rewardMeta_->IsFree);
    cell_.Draw(rewardMeta_->RewardType, rewardMeta_->RewardId, rewardMeta_->RewardCount, true);
    SetStatus();
}

// Claims are kept as a list of ids, not as a single highest id as in the basic passes, so gaps are
// possible. With 1 and 3 in the list, row 2 still counts as unclaimed.
bool UI_SeasonPassReward_Item::IsClaimed() const {
    const auto& rewarded = SeasonPassController::Data().Rewarded.Value();
    return std::find(rewarded.begin(), rewarded.end(), Id()) != rewarded.end();
}

// Leaves out whether the pass was bought. A premium reward that is otherwise ready passes here,
// and GetReward then answers the press with a toast.
bool UI_SeasonPassReward_Item::GetRewardCondition() const {
    return rewardMeta_ && Next() >= Id() && SeasonPassController::Data().Point.Value() >= rewardMeta_->NeedPoint &&
           !IsClaimed();
}

// Offers the level-up on the row after the last reward id or on the next row, and only while
// points are short. If row 5 qualifies by id and needs 500 points, it is offered at 450 and no
// longer at 500.
bool UI_SeasonPassReward_Item::LevelUpCondition() const {
    if (!rewardMeta_) return false;
    const std::int32_t id = Id();
    return (id == SeasonPassController::I().GetLastRewardId() + 1 || id == Next()) &&
           SeasonPassController::Data().Point.Value() < rewardMeta_->NeedPoint;
}

bool UI_SeasonPassReward_Item::IsCostume() const {
    return rewardMeta_ && rewardMeta_->RewardType == CurrencyType::Costume;
}

void UI_SeasonPassReward_Item::SetStatus() {
    if (!rewardMeta_) return;
    const std::int32_t id = Id();
    const std::int32_t next = Next();
    const bool free = rewardMeta_->IsFree;
    const bool owned = SeasonPassController::I().IsSeasonPassPurchased();
    Show(received_, IsClaimed());
    // Stricter than the press condition: a premium reward that is ready but not bought looks
    // disabled, yet still reacts to a press.
    Show(disabled_, !(GetRewardCondition() && (free || owned)));
    Show(premiumParticle_, !free);
    Show(premiumUnlocked_, !free && owned);
    Show(premiumLocked_, !free && !owned);
    Show(freeUnlocked_, free);
    FillRowLine(progressImage_.Get(), id == next, id < next);
    Show(passedStatus_, id <= next);
    if (engine::ui::Image* number = passedImage_.Get()) {
        // The highlight sits one row behind next. With next at 6, row 5 is highlighted, rows 1 to
        // 4 get the passed colour and row 6 onwards is transparent. The max keeps row 1
        // highlighted when next is 1.
        number->color = id == std::max(1, next - 1) ? Define::ColorF5C959
                        : id < next                 ? Define::Color5D6682
                                                    : Define::ColorTransparent;
    }
    // Kept in a variable so that the button and the dia watcher follow the same answer.
    const bool levelUp = LevelUpCondition();
    Show(levelUpBtn_, levelUp);
    // Only the next row follows the flags; only a shown level-up follows the dia.
    Follow(*pointEventManager_, pointWatching_, id == next);
    // Starting to follow also runs SetLevelUpButtonEnable once, so a newly shown button gets the
    // material that fits the current balance.
    Follow(*diaEventManager_, diaWatching_, levelUp);
}

// Looks the popup up again if the handle is empty, for instance because Awake did not find it.
UI_Pass* UI_SeasonPassReward_Item::PassUI() {
    if (!passUI_ && Managers::Manager::UI())
        passUI_ = engine::Handle<UI_Pass>(Managers::Manager::UI()->GetPopupUI<UI_Pass>());
    return passUI_.Get();
}

void UI_SeasonPassReward_Item::GetReward() {
    if (!rewardMeta_) return;
    // The press binding admits claimable rewards and costumes, so a press that arrives here
    // unclaimable is a costume to preview.
    if (!GetRewardCondition()) {
        OpenCostumeRewardInfo();
        return;
    }
    if (!rewardMeta_->IsFree && !SeasonPassController::I().IsSeasonPassPurchased()) {
        ShowToast(kPassNeededToast);
        return;
    }
    // The claim comes before the refresh, so the rows read the updated list.
    SeasonPassController::I().GetReward(Id());
    if (UI_Pass* popup = PassUI()) popup->UpdateSeasonPass();
}

void UI_SeasonPassReward_Item::LevelUp() {
    if (!rewardMeta_) return;
    // Payment comes first: if the dia can't be spent, nothing is levelled up, refreshed or logged.
    if (!CurrencyController::I().TryUse(CurrencyType::Dia, kLevelUpDia)) return;
    SeasonPassController::I().LevelUpTo(Id());
    if (UI_Pass* popup = PassUI()) popup->UpdateSeasonPass();
    // Logged as a negative amount, so a price of 300 would be recorded as -300. The price is
    // widened to 64 bits before it is negated.
    CurrencyController::I().SetDiaLog(platform::BigInteger(-std::int64_t{kLevelUpDia}));
}

// Reads rewardMeta_ untested, so the caller must have checked it. RewardId is taken as a costume
// id; if no costume has that id, nothing opens.
void UI_SeasonPassReward_Item::OpenCostumeRewardInfo() {
    const Data::DbCostume* costume = Data::DbCostume::Get(rewardMeta_->RewardId);
    GameObject* anchor = rewardImageObj_.Get();
    if (!costume || !anchor) return;
    if (auto* info = Managers::Manager::UI()->ShowPopupUI<UI_CostumeInfo>()) {
        info->Set(*costume, anchor->transform().position(), Define::PivotMiddle2);
    }
}

void UI_SeasonPassReward_Item::SetLevelUpButtonEnable() {
    if (engine::ui::Image* button = levelUpBtnImage_.Get()) {
        // The comparison is strict, so a balance exactly equal to the price counts as enough.
        button->material = Define::GetUIMaterial(Dia().Value() < platform::BigInteger(kLevelUpDia));
    }
}

}  // namespace UIs
