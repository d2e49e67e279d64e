/*
 * Shows a single mail in full, with its title, time, message and rewards, and lets the player
 * claim them. Set fills the popup and runs Init first, so it works on one just created.
 * RewardCondition is the one test for whether there is something to claim: it gates the tap and
 * the claim, and SetIsRewarded draws the button and the cells from it.
 */
#include "ui/world/mail/UI_MailInfo.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/world/mail/UI_Mail_Item.h"
#include "userdata/DbUserMail.h"

namespace UIs {
namespace {

void SetText(engine::ui::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

engine::ScreenDecl UI_MailInfo::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_MailInfo>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kRewardParent), engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_MailInfo::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    // The cells need their parent before Set can fill them.
    rewardCells_.SetParent(gameObject().FindChild(kRewardParent));
    using Utils::Extension;
    Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, true);
    if (auto* claim = Get<engine::ui::Image>(Images::B_GetReward)) {
        // The condition is passed as a function because no mail is set when Init runs, and the
        // claimed state changes later.
        Extension::BindEvent(
            &claim->gameObject(), [this] { return RewardCondition(); }, [this](auto&) { GetReward(); },
            Utils::UIEffectType::Bounce, true);
    }
    return true;
}

void UI_MailInfo::Set(std::shared_ptr<Data::DbUserMail> mail, const std::string& time) {
    Init();
    mail_ = std::move(mail);
    // With no mail the texts stay as they were, and RewardCondition is false, so nothing can be
    // claimed.
    if (!mail_) return;
    SetText(Get<engine::ui::Text>(Texts::T_Time), time);
    SetText(Get<engine::ui::Text>(Texts::T_Title), UI_Mail_Item::TitleOf(*mail_));
    // Shop mail has one fixed text and a server post has its own content; with neither, the
    // message is cleared so that none is left from an earlier mail.
    SetText(Get<engine::ui::Text>(Texts::T_Message),
            mail_->IsShop ? Utils::LocalString::Get(kShopMessageText)
                          : (mail_->MailInfo ? mail_->MailInfo->content : std::string()));
    // Filled before SetIsRewarded, which marks the cells that are there.
    rewardCells_.Fill(mail_->Rewards());
    SetIsRewarded();
}

bool UI_MailInfo::RewardCondition() const { return mail_ && !mail_->IsRewarded.Value(); }

void UI_MailInfo::GetReward() {
    // Tested again here, so a call that does not come from the button cannot claim a second time.
    if (!RewardCondition()) return;
    mail_->GetReward();
    // Reads the mail's state anew instead of assuming success: if IsRewarded is still false, the
    // button stays ready to claim.
    SetIsRewarded();
}

void UI_MailInfo::SetIsRewarded() {
    const bool rewarded = !RewardCondition();
    if (auto* claim = Get<engine::ui::Image>(Images::B_GetReward)) claim->material = Define::GetUIMaterial(rewarded);
    rewardCells_.SetRewarded(rewarded);
}

}  // namespace UIs
