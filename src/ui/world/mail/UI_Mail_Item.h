#pragma once

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/mail/UI_MailReward_Item.h"

namespace Data {
class DbUserMail;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// One mail of the mailbox: its title, rewards and time left, and the button that opens it. It
// goes away as soon as its mail is hidden.
class UI_Mail_Item : public UIBases::UI_Base {
public:
    static constexpr int kTimeLeftText = 210260;
    static constexpr int kNoExpiryText = 210262;

    // Children read by path.
    static constexpr const char* kRewardParent = "RewardParent";
    static constexpr const char* kOpenButton = "B_GetReward";

    IDLE_BIND_ENUM(Objects, IMG_Badge)
    IDLE_BIND_ENUM(Texts, T_Title, T_Time)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // A shop mail shows its product's name, a server mail its post's title.
    static std::string TitleOf(const Data::DbUserMail& mail);
    // Shop mail, and a post of the permanent kind, never expire.
    static bool NeverExpires(const Data::DbUserMail& mail);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(std::shared_ptr<Data::DbUserMail> mail);
    void WhenMailRewardedChanged();
    void SetTime();
    void OpenInfoPopup();
    // Lets go of the mail and releases the row.
    void RemoveMail();

    const Data::DbUserMail* Mail() const { return mail_.get(); }
    const MailRewardCells& Cells() const { return rewardCells_; }

private:
    engine::Routine CountDown();
    void RestartCountDown();
    engine::ui::Text* TimeText() const;

    std::unique_ptr<Utils::EventsManager> rewardEventManager_;
    engine::Subscription hideWatch_;
    engine::RoutineHandle timeRoutine_;
    MailRewardCells rewardCells_;
    // Shared with the mail list, so a mail removed from it stays readable until the row goes.
    std::shared_ptr<Data::DbUserMail> mail_;
};

}  // namespace UIs
