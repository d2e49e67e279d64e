#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "core/UI_Base.h"
#include "core/UI_Popup.h"
#include "data/DbReward.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/TimeSpan.h"

namespace Data {
class IDbEquipment;
}
namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One weapon or accessory paid for the time away: its grade, picture and count.
class UI_OfflineReward_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equip)
    IDLE_BIND_ENUM(Texts, T_Count, T_Grade)
    IDLE_BIND_ENUM(Particles, P_MagicDust)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const Data::IDbEquipment& item, const platform::BigInteger& count);
    void PlayParticle();
};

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
    // The children of "Rewards" that the template places; the rows of a fill come after them.
    static constexpr std::size_t kFixedRewardChildren = 7;

    IDLE_BIND_ENUM(Texts, T_Time, T_Gold, T_Exp, T_WeaponStoneCount, T_AccessoryStoneCount, T_VVIPWarning, T_AdTicket)
    // The opening effects, played by index: an impact flash, dust motes, then the magic dust.
    IDLE_BIND_ENUM(Particles, P_ImpactFlash, P_Dust, P_MagicDust0, P_MagicDust1, P_MagicDust2, P_MagicDust3)
    IDLE_BIND_ENUM(Objects, IMG_Ticket, B_NoTicket, T_Warning)
    IDLE_BIND_ENUM(Images, IMG_ad)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ParticleSystem, Particles>,
                             UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>>;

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
    // The opening animation's calls.
    static void RegisterEvents();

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
    // Releases the rows of an earlier fill, then makes one row per weapon and then per accessory
    // of the list.
    void SetRows(const std::vector<Data::DbRewardBig>& rewards);
    // Called by the opening animation: plays the effects not played yet up to index max; from
    // the second call on, the rows' effects as well.
    void PlayParticles(int max);

    const std::vector<Data::DbRewardBig>& Rewards() const { return rewards_; }
    platform::TimeSpan RewardTime() const { return rewardTime_; }
    const std::vector<engine::Handle<UI_OfflineReward_Item>>& RewardItems() const { return rewardItems_; }

private:
    void OnLanguageChanged();
    void SetTexts();
    void SetBonusButton();
    void GetBonusAndClose();
    engine::GameObject* RewardParent();
    void ShowDropEvent(const Data::DbRewardBig& coins);

    std::vector<Data::DbRewardBig> rewards_;
    int prevPlayed_ = 0;
    platform::TimeSpan rewardTime_;
    std::vector<engine::Handle<UI_OfflineReward_Item>> rewardItems_;
    bool isLast_ = false;
    // A second tap while the bonus waits, or after the close, pays nothing more and closes no
    // other popup.
    bool bonusPending_ = false;
    bool closing_ = false;
    engine::Subscription languageChanged_;
};

}  // namespace UIs
