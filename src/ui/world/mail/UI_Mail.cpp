/*
 * Keeps the mailbox's rows in step with the user's mail list. Init makes the first rows, drops
 * entries that no row can show, and then starts watching the list. From then on
 * WhenMailCountChanged compares the list with mails_, which maps a mail's id to a handle on its
 * row, and touches only what differs. Claiming and deleting are left to the currency controller;
 * rows of deleted mail go when the list change comes back through the watch.
 */
#include "ui/world/mail/UI_Mail.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "rules/CurrencyController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/mail/UI_Mail_Item.h"
#include "userdata/DbUserCurrency.h"

namespace UIs {
namespace {

// Returns the live list by reference, which matters because Init hands its address to the watch.
Data::DbUserCurrency::Entries<Data::DbUserMail>& MailList() { return Data::DbUserCurrency::Wallet().Mail; }

}  // namespace

engine::ScreenDecl UI_Mail::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Mail>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed), engine::Child<engine::GameObject>(kGetAll),
                     engine::Child<engine::GameObject>(kDeleteAllRewarded)};
    return decl;
}

bool UI_Mail::IsShown(const Data::DbUserMail& mail) { return mail.IsShop || mail.MailInfo.has_value(); }

bool UI_Mail::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    using Utils::Extension;
    Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, true);
    Extension::BindEvent(
        gameObject().FindChild(kGetAll), Functions::TrueCondition, [this](auto&) { GetAllMailReward(); },
        Utils::UIEffectType::Bounce, true);
    Extension::BindEvent(
        gameObject().FindChild(kDeleteAllRewarded), Functions::TrueCondition,
        [this](auto&) { DeleteAllRewardedMail(); }, Utils::UIEffectType::Bounce, true);
    std::vector<std::int32_t> dropped;
    for (const auto& field : MailList().Value()) {
        const std::shared_ptr<Data::DbUserMail>& mail = field->Value();
        // Hidden mail gets no row but stays in the list; only visible mail that cannot be shown is
        // dropped.
        if (mail->IsHide.Value()) continue;
        if (IsShown(*mail)) {
            AddRow(mail);
        } else {
            // Only the id is noted here, since removing entries now would change the list while
            // the loop walks it.
            dropped.push_back(mail->Id);
        }
    }
    // Done before the watch exists, so this clean-up does not call WhenMailCountChanged on a
    // half-built popup.
    Controller::CurrencyController::I().RemoveMails(dropped);
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenMailCountChanged(); };
    watch.updatedField = {&MailList()};
    mailEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_Mail::AddRow(const std::shared_ptr<Data::DbUserMail>& mail) {
    auto* row = Managers::Manager::UI()->MakeSubItem<UI_Mail_Item>(Get<engine::GameObject>(Objects::G_MailParent));
    if (!row) return;
    row->Set(mail);
    // Each new row goes to the top, so mails listed as A, B, C read C, B, A on the screen.
    row->gameObject().SetAsFirstSibling();
    // A handle does not own the row and reads as null once the row is gone. Assigning over an old
    // entry keeps one row per id.
    mails_.insert_or_assign(mail->Id, engine::Handle<UI_Mail_Item>(row));
}

void UI_Mail::OnEnable() {
    UI_Popup::OnEnable();
    // The manager is made at the end of Init, so there may be none yet at an early enable.
    if (mailEventManager_) mailEventManager_->Reconnect(true);
}

void UI_Mail::OnDisable() {
    // Only disposed, not released: the same manager is connected again at the next enable.
    if (mailEventManager_) mailEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Mail::WhenMailCountChanged() {
    const auto& list = MailList().Value();
    auto listed = [&list](std::int32_t id) {
        return std::any_of(list.begin(), list.end(), [id](const auto& field) { return field->Value()->Id == id; });
    };
    // A row hidden with its mail has released itself already.
    std::erase_if(mails_, [&](auto& entry) {
        // An entry stays only while its row is alive and its mail is listed. A live row whose mail
        // has gone is told to remove itself; an entry whose row has gone is just forgotten.
        UI_Mail_Item* row = entry.second.Get();
        if (row && listed(entry.first)) return false;
        if (row) row->RemoveMail();
        return true;
    });
    for (const auto& field : list) {
        const std::shared_ptr<Data::DbUserMail>& mail = field->Value();
        // The hidden test keeps the first pass from being undone: a hidden mail's entry was just
        // erased though the mail may still be listed, and it would otherwise get a new row. Mail
        // that cannot be shown is skipped here, not dropped as in Init.
        if (mail->IsHide.Value() || mails_.contains(mail->Id) || !IsShown(*mail)) continue;
        AddRow(mail);
    }
}

UI_Mail_Item* UI_Mail::RowOf(std::int32_t id) const {
    const auto found = mails_.find(id);
    // Null has two causes: no entry for the id, or an entry whose row has since been destroyed.
    return found == mails_.end() ? nullptr : found->second.Get();
}

void UI_Mail::GetAllMailReward() {
    // A false result is taken to mean that there was nothing to claim, and the toast says so.
    if (!Controller::CurrencyController::I().GetAllMailReward()) ShowToast(kNothingClaimedToast);
}

void UI_Mail::DeleteAllRewardedMail() { Controller::CurrencyController::I().DeleteAllRewardedMail(); }

}  // namespace UIs
