#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserMail;
}

namespace UIs {

class UI_Mail_Item;

// The mailbox: a row per shown mail, the newest on top, with claim-all and delete-claimed. Entries
// that are neither shop mail nor a server post are dropped from the mail list when it opens.
class UI_Mail : public UIBases::UI_Popup {
public:
    static constexpr int kNothingClaimedToast = 200036;

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kGetAll = "Panel/B_GetAll";
    static constexpr const char* kDeleteAllRewarded = "Panel/B_DeleteAllRewarded";

    // The rows' parent.
    IDLE_BIND_ENUM(Objects, G_MailParent)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();
    // A mail a row can show: shop mail or a server post whose content is known.
    static bool IsShown(const Data::DbUserMail& mail);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    void WhenMailCountChanged();
    void GetAllMailReward();
    void DeleteAllRewardedMail();

    // The row shown for a mail's local id; none when it has none.
    UI_Mail_Item* RowOf(std::int32_t id) const;

private:
    void AddRow(const std::shared_ptr<Data::DbUserMail>& mail);

    std::unique_ptr<Utils::EventsManager> mailEventManager_;
    std::map<std::int32_t, engine::Handle<UI_Mail_Item>> mails_;
};

}  // namespace UIs
