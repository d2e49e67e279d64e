#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "data/DbReward.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/TimeSpan.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// Pays the time the game was away, at most eight hours, as soon as it is set; the bonus button
// pays the list a second time after an advertisement. Closing hands over to the attendance
// popup, or starts the next run when today is already claimed.
class UI_OfflineReward : public UIBases::UI_Popup {
public:
    static constexpr std::int64_t kMaxSeconds = 28800;
    static constexpr int kBonusTextId = 210167;
    static constexpr int kVVipWarningTextId = 216052;
    static constexpr int kClosedToastId = 200019;
    static constexpr int kSortingOrder = 100;
    static constexpr float kBonusDelay = 0.1f;

    IDLE_BIND_ENUM(Texts, T_Time, T_Gold, T_Exp, T_WeaponStoneCount, T_AccessoryStoneCount, T_VVIPWarning, T_AdTicket)
    IDLE_BIND_ENUM(Objects, IMG_Ticket, B_NoTicket, T_Warning)
    IDLE_BIND_ENUM(Images, IMG_ad)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    // What the popup hands over to when it closes.
    class INeighbours {
    public:
        virtual ~INeighbours() = default;
        // The attendance popup, which starts the next run when it closes.
        virtual void ShowAttend() = 0;
        // The next run on the field, at once.
        virtual void StartNextRun() = 0;
    };

    static Utils::Seam<INeighbours>& Neighbours();
    static engine::ScreenDecl Declaration();
    // The time away shown as hh:mm:ss.
    static std::string FormatTime(platform::TimeSpan time);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;

    // Fills the popup for the time away and pays it at once.
    void Set(platform::TimeSpan time);
    // Pays every reward of the list; the bonus copy leaves out the drop-event coins.
    void GetReward(bool isBonus);
    void TryGetBonus();
    // The normal button and the end of the bonus: a local save, then the close.
    void Close();

    const std::vector<Data::DbRewardBig>& Rewards() const { return rewards_; }
    platform::TimeSpan RewardTime() const { return rewardTime_; }

private:
    void OnLanguageChanged();
    void SetTexts();
    void SetBonusButton();
    void GetBonusAndClose();

    std::vector<Data::DbRewardBig> rewards_;
    platform::TimeSpan rewardTime_;
    // A second tap while the bonus waits, or after the close, pays nothing more and closes no
    // other popup.
    bool bonusPending_ = false;
    bool closing_ = false;
    engine::Subscription languageChanged_;
};

}  // namespace UIs
