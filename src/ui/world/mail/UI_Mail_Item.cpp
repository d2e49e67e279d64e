/*
 * Shows one mail as a row and keeps it in step with the mail's data. Set stores the shared mail,
 * watches its rewarded and hidden fields and draws the row; later changes arrive through
 * WhenMailRewardedChanged and RemoveMail. The time text is written by the CountDown coroutine,
 * which RestartCountDown replaces so that one runs at a time. Disabling the row stops the
 * coroutine and disposes the reward watch, and enabling it reconnects that watch.
 */
#include "ui/world/mail/UI_Mail_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/world/mail/UI_MailInfo.h"
#include "userdata/DbUserMail.h"

namespace UIs {

engine::ScreenDecl UI_Mail_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Mail_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::GameObject>(kRewardParent), engine::Child<engine::GameObject>(kOpenButton)};
    return decl;
}

std::string UI_Mail_Item::TitleOf(const Data::DbUserMail& mail) {
    // A shop mail without a product gets an empty title; it does not fall back to MailInfo.
    if (mail.IsShop) return mail.InAppShop ? Utils::LocalString::Get(mail.InAppShop->NameId) : std::string();
    return mail.MailInfo ? mail.MailInfo->title : std::string();
}

bool UI_Mail_Item::NeverExpires(const Data::DbUserMail& mail) {
    return mail.IsShop || (mail.MailInfo && mail.MailInfo->type == Data::MailType::Permanent);
}

bool UI_Mail_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    rewardCells_.SetParent(gameObject().FindChild(kRewardParent));
    Utils::Extension::BindEvent(
        gameObject().FindChild(kOpenButton), Functions::TrueCondition, [this](auto&) { OpenInfoPopup(); },
        Utils::UIEffectType::Bounce, true);
    return true;
}

void UI_Mail_Item::Set(std::shared_ptr<Data::DbUserMail> mail) {
    Init();
    mail_ = std::move(mail);
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenMailRewardedChanged(); };
    watch.updatedField = {&mail_->IsRewarded};
    rewardEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    // A mail that is already hidden removes the row at once. The return is needed because
    // RemoveMail has cleared mail_, which the lines below dereference.
    if (mail_->IsHide.Value()) {
        RemoveMail();
        return;
    }
    hideWatch_ = mail_->IsHide.ValueChanged.Subscribe([this](auto&, auto&) {
        if (mail_ && mail_->IsHide.Value()) RemoveMail();
    });
    rewardCells_.Fill(mail_->Rewards());
    if (engine::ui::Text* title = Get<engine::ui::Text>(Texts::T_Title)) title->text = TitleOf(*mail_);
    RestartCountDown();
    // Draws the badge and claimed marks from the present value, after Fill has made the cells that
    // carry the marks.
    WhenMailRewardedChanged();
}

void UI_Mail_Item::OnEnable() {
    UI_Base::OnEnable();
    if (rewardEventManager_) rewardEventManager_->Reconnect(true);
}

void UI_Mail_Item::OnDisable() {
    if (rewardEventManager_) rewardEventManager_->Dispose();
    engine::Engine::Current().scheduler().Kill(timeRoutine_);
    timeRoutine_ = {};
    UI_Base::OnDisable();
}

void UI_Mail_Item::WhenMailRewardedChanged() {
    if (!mail_) return;
    const bool rewarded = mail_->IsRewarded.Value();
    if (engine::GameObject* badge = Get<engine::GameObject>(Objects::IMG_Badge)) badge->SetActive(!rewarded);
    rewardCells_.SetRewarded(rewarded);
    RestartCountDown();
}

void UI_Mail_Item::RestartCountDown() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // The old routine is killed before a new one starts, or two loops would write the same text.
    // An inactive row gets no routine.
    scheduler.Kill(timeRoutine_);
    timeRoutine_ = {};
    if (mail_ && gameObject().activeInHierarchy()) timeRoutine_ = scheduler.Start(CountDown(), {}, Life());
}

engine::ui::Text* UI_Mail_Item::TimeText() const { return Get<engine::ui::Text>(Texts::T_Time); }

void UI_Mail_Item::SetTime() {
    if (!mail_ || !mail_->MailInfo) return;
    const platform::TimeSpan left = mail_->MailInfo->expirationDate - ServerClock::Now();
    if (engine::ui::Text* time = TimeText()) {
        time->text = Utils::FormatText(Utils::LocalString::Get(kTimeLeftText), StringMaker::GetTimeString(left));
    }
}

engine::Routine UI_Mail_Item::CountDown() {
    // This test comes before the MailInfo check because a shop mail never expires whether or not
    // it has a MailInfo.
    if (NeverExpires(*mail_)) {
        if (engine::ui::Text* time = TimeText()) time->text = Utils::LocalString::Get(kNoExpiryText);
        co_return;
    }
    if (!mail_->MailInfo) co_return;
    SetTime();
    // The next update falls on a whole minute of the time left.
    const platform::TimeSpan left = mail_->MailInfo->expirationDate - ServerClock::Now();
    // If Seconds() is 40, the first wait is 40 seconds, and the 60-second waits after it keep to
    // the minute.
    co_await engine::WaitForSecondsRealtime(static_cast<float>(left.Seconds()));
    // The loop has no exit of its own; it runs until RestartCountDown or OnDisable kills the
    // routine.
    while (true) {
        SetTime();
        co_await engine::WaitForSecondsRealtime(60);
    }
}

void UI_Mail_Item::OpenInfoPopup() {
    if (!mail_) return;
    if (auto* info = Managers::Manager::UI()->ShowPopupUI<UI_MailInfo>()) {
        const engine::ui::Text* time = TimeText();
        info->Set(mail_, time ? time->text : std::string());
    }
}

void UI_Mail_Item::RemoveMail() {
    // Both watches refer to fields inside the mail, so they are dropped before the row gives up
    // its share of it. Callers must not use mail_ after this returns.
    rewardEventManager_.reset();
    hideWatch_.Reset();
    mail_.reset();
    Managers::Manager::Resource()->Destroy(&gameObject());
}

}  // namespace UIs
