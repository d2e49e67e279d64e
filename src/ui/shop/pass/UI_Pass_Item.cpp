/*
 * Draws one pooled row of a basic pass and claims its free or premium reward. Awake resolves the
 * children and binds the two buttons once; UpdateScrollObject then runs for each item the row is
 * given, finds the user's record and the pass definition, draws the rewards and ends in SetStatus.
 * The conditions, the marks and the claim all work from those two pointers. Rewards are taken
 * strictly in id order, and a claim ends by having the popup refresh its rows, because the next
 * row may have become claimable.
 */
#include "ui/shop/pass/UI_Pass_Item.h"

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbReward.h"
#include "data/DbSelector.h"
#include "data/IDbPass.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/shop/pass/UI_Pass.h"
#include "userdata/DbUserPass.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using engine::GameObject;

}  // namespace

// The children are named by the same constants the row later looks up, so both sides change
// together. Because the row is poolable, one instance shows many items in turn.
engine::ScreenDecl UI_Pass_Item::Declaration() {
    using engine::Child;
    using engine::ui::Image;
    using engine::ui::Text;
    return {.className = "UI_Pass_Item",
            .templatePath = kTemplate,
            .poolable = true,
            .children = {Child<Image>(kNormalReward),
                         Child<Image>(kNormalEquipmentReward),
                         Child<Image>(kNormalGrade),
                         Child<Image>(kPremiumReward),
                         Child<Image>(kPremiumEquipmentReward),
                         Child<Image>(kPremiumGrade),
                         Child<Image>(kGetLine),
                         Child<Image>(kReceivedBg),
                         Child<Text>(kPassNum),
                         Child<Text>(kNormalCount),
                         Child<Text>(kPremiumCount),
                         Child<Text>(kNormalGradeText),
                         Child<Text>(kPremiumGradeText),
                         Child<GameObject>(kNormalDisable),
                         Child<GameObject>(kNormalReceived),
                         Child<GameObject>(kPremiumDisable),
                         Child<GameObject>(kPremiumReceived),
                         Child<GameObject>(kLockIconBg),
                         Child<GameObject>(kLockIcon),
                         Child<GameObject>(kGetCircleBg),
                         Child<GameObject>(kPremiumBg),
                         Child<GameObject>(kNormalButton),
                         Child<GameObject>(kPremiumButton)}};
}

void UI_Pass_Item::Awake() {
    DynamicScrollObject::Awake();
    GameObject& row = gameObject();
    // The popup may not be found at this point; the handle then stays empty and Claim looks it up
    // again.
    if (auto* ui = Managers::Manager::UI()) passUI_ = engine::Handle<UI_Pass>(ui->GetPopupUI<UI_Pass>());
    normal_ = PassRewardCell(row, kNormalReward, kNormalEquipmentReward, kNormalGrade, kNormalGradeText, kNormalCount);
    premium_ =
        PassRewardCell(row, kPremiumReward, kPremiumEquipmentReward, kPremiumGrade, kPremiumGradeText, kPremiumCount);
    progressImage_ = RowImage(row, kGetLine);
    passedImage_ = RowImage(row, kReceivedBg);
    normalDisabled_ = RowObject(row, kNormalDisable);
    normalReceived_ = RowObject(row, kNormalReceived);
    premiumDisabled_ = RowObject(row, kPremiumDisable);
    premiumReceived_ = RowObject(row, kPremiumReceived);
    premiumLocked1_ = RowObject(row, kLockIconBg);
    premiumLocked2_ = RowObject(row, kLockIcon);
    passedStatus_ = RowObject(row, kGetCircleBg);
    nextStatus_ = RowObject(row, kPremiumBg);
    // The lambdas capture the row, not an item, and read pass_ and the records when they run.
    // Binding once is therefore enough for every item the row shows later.
    BindPress(
        RowObject(row, kNormalButton).Get(), [this] { return NormalGetCondition(); }, [this] { GetNormalReward(); },
        Utils::UIEffectType::Bounce, false);
    BindPress(
        RowObject(row, kPremiumButton).Get(), [this] { return PremiumGetCondition(); }, [this] { GetPremiumReward(); },
        Utils::UIEffectType::Bounce, false);
}

void UI_Pass_Item::UpdateScrollObject(const PassItem& item, int index) {
    DynamicScrollObject::UpdateScrollObject(item, index);
    // Copied because the button conditions read it long after this call has returned.
    pass_ = item;
    // Looked up for each item, since a reused row can move to another pass type. The pointer leads
    // to the live record, so SetStatus sees later progress without a new lookup.
    passInfo_ = CurrencyController::I().GetPassInfo(item.passType);
    passMeta_ = Data::DbSelector::GetPass(item.passType, item.passId);
    // Shows the index within the tier, not passId: ids run on from one tier to the next, as the
    // tier test in NextCanGetReward shows.
    if (auto* number = Util::FindChild<engine::ui::Text>(&gameObject(), kPassNum, true)) {
        number->text = std::to_string(item.index);
    }
    if (passMeta_) {
        // Draw takes type, value, counts, whereas the DbReward constructor in Claim takes type,
        // counts, value. Mind the order when copying arguments between them.
        normal_.Draw(passMeta_->GetFreeRewardType(), passMeta_->GetFreeRewardValue(), passMeta_->GetFreeRewardCounts(),
                     false);
        premium_.Draw(passMeta_->GetPremiumRewardType(), passMeta_->GetPremiumRewardValue(),
                      passMeta_->GetPremiumRewardCounts(), false);
    }
    SetStatus();
}

bool UI_Pass_Item::TierOwned() const { return CurrencyController::I().Have(pass_.specificPassType); }

// Only the id right after the last claimed one can pass. With LastFreeRewarded at 4, row 5 passes
// once its goal is reached, while row 6 waits even if the progress already covers it.
bool UI_Pass_Item::NormalGetCondition() const {
    return passInfo_ && passMeta_ && pass_.passId == passInfo_->LastFreeRewarded + 1 &&
           passInfo_->Progress >= passMeta_->GetGoal();
}

// The premium side has its own counter, so it can lag behind the free side. With free at 8 and
// premium at 3, row 9 is next for the free reward and row 4 for the premium one.
bool UI_Pass_Item::PremiumGetCondition() const {
    return passInfo_ && passMeta_ && TierOwned() && pass_.passId == passInfo_->LastPremiumRewarded + 1 &&
           passInfo_->Progress >= passMeta_->GetGoal();
}

// At the end of a tier the next id is missing or belongs to another tier; the answer is then
// false, and the last claimed row stays current. passInfo_ is used untested, so the caller must
// have checked it.
bool UI_Pass_Item::NextCanGetReward() const {
    const Data::IDbPass* next = Data::DbSelector::GetPass(pass_.passType, pass_.passId + 1);
    return next && next->GetSpecificPassType() == pass_.specificPassType && passInfo_->Progress >= next->GetGoal();
}

// The current row is the claimable one or, failing that, the last claimed one. Say 4 was claimed
// last and row 5 needs 500: at 450 row 4 is current, at 500 row 5 is, and row 4 gives way through
// NextCanGetReward.
bool UI_Pass_Item::IsCurrent() const {
    if (NormalGetCondition()) return true;
    if (pass_.passId == passInfo_->LastFreeRewarded && !NextCanGetReward()) return true;
    // Covers a tier with no claims yet whose first goal is still ahead. If the tier begins at id
    // 101 and 100 was claimed last, its row with index 0 is current.
    return pass_.index == 0 &&
           Data::DbSelector::GetFirstId(pass_.passType, pass_.specificPassType) == passInfo_->LastFreeRewarded + 1;
}

void UI_Pass_Item::SetStatus() {
    // Also covers IsCurrent and NextCanGetReward, which use passInfo_ without a test of their own.
    if (!passInfo_ || !passMeta_) return;
    // Claims go in order, so one number is enough: every id up to the last claimed one counts as
    // claimed.
    const bool claimed = passInfo_->LastFreeRewarded >= pass_.passId;
    const bool current = IsCurrent();
    const bool owned = TierOwned();
    Show(normalReceived_, claimed);
    Show(premiumReceived_, passInfo_->LastPremiumRewarded >= pass_.passId);
    Show(normalDisabled_, !NormalGetCondition());
    Show(premiumDisabled_, !PremiumGetCondition());
    Show(premiumLocked1_, !owned);
    Show(premiumLocked2_, !owned);
    FillRowLine(progressImage_.Get(), current, claimed);
    Show(passedStatus_, claimed || current);
    if (engine::ui::Image* number = passedImage_.Get()) {
        // Current is tested first because the last claimed row can be both claimed and current.
        number->color = current ? Define::ColorF5C959 : claimed ? Define::Color5D6682 : Define::ColorTransparent;
    }
    // The exact opposite of passedStatus_, so one of the two is shown at a time.
    Show(nextStatus_, !claimed && !current);
}

void UI_Pass_Item::GetNormalReward() { Claim(true); }

void UI_Pass_Item::GetPremiumReward() { Claim(false); }

// Serves both buttons. The claim conditions are tested by the button binding, not here, so a
// direct caller must test them first.
void UI_Pass_Item::Claim(bool isFree) {
    if (!passInfo_ || !passMeta_) return;
    CurrencyController::I().GetReward(passInfo_->PassType, *passMeta_, pass_.passId, isFree);
    UI_Pass* popup = passUI_.Get();
    if (!popup) popup = Managers::Manager::UI()->GetPopupUI<UI_Pass>();
    // Runs after the rules have handled the claim, so that the rows read the new record.
    if (popup) popup->UpdateBasicPass();
    const Data::DbReward line =
        isFree ? Data::DbReward(passMeta_->GetFreeRewardType(), passMeta_->GetFreeRewardCounts(),
                                passMeta_->GetFreeRewardValue())
               : Data::DbReward(passMeta_->GetPremiumRewardType(), passMeta_->GetPremiumRewardCounts(),
                                passMeta_->GetPremiumRewardValue());
    // The toast takes a list, hence the vector of one. If no toast can be shown, the claim still
    // stands.
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>()) {
        toast->SetReward(kRewardToast, std::vector{line}, false);
    }
}

}  // namespace UIs
