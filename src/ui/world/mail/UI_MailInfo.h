#pragma once

#include <memory>
#include <string>

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/mail/UI_MailReward_Item.h"

namespace Data {
class DbUserMail;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A mail opened from the mailbox: its title, message, time left and rewards, and the claim.
class UI_MailInfo : public UIBases::UI_Popup {
public:
    static constexpr int kShopMessageText = 210263;

    // Children read by path.
    static constexpr const char* kRewardParent = "Panel/RewardParent";
    static constexpr const char* kDimmed = "IMG_Dimmed";

    IDLE_BIND_ENUM(Texts, T_Time, T_Title, T_Message)
    IDLE_BIND_ENUM(Images, B_GetReward)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // time: the time-left text the mailbox's row shows.
    void Set(std::shared_ptr<Data::DbUserMail> mail, const std::string& time);
    // The mail is not claimed yet.
    bool RewardCondition() const;
    void GetReward();
    void SetIsRewarded();

    const MailRewardCells& Cells() const { return rewardCells_; }

private:
    std::shared_ptr<Data::DbUserMail> mail_;
    MailRewardCells rewardCells_;
};

}  // namespace UIs
