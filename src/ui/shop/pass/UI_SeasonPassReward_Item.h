/*
 * Declares a scroll list row that is refilled through UpdateScrollObject, so one row object can
 * show different rewards over its life. The row keeps the item itself by value, while its design
 * row, its visual parts and the pass screen are only referred to. Two event managers, one for
 * points and one for dia, each sit beside a flag that goes with them into a shared helper.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/DynamicScrollObject.h"
#include "core/EventsManager.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/shop/pass/PassItems.h"
#include "ui/shop/pass/PassRowParts.h"

namespace Data {
class DbSeasonPassReward;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace UIs {

class UI_Pass;

// One row of the season pass: its number, its free or premium reward, whether it is claimed, the
// progress marks and, on the next rows not yet reached, the level-up that buys the missing points.
class UI_SeasonPassReward_Item : public Features::DynamicScrollObject<SeasonPassRewardItem> {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_SeasonPassReward_Item";
    static constexpr std::int32_t kLevelUpDia = 20000;
    static constexpr std::int32_t kPassNeededToast = 200061;

    static constexpr const char* kReward = "IMG_Reward";
    static constexpr const char* kEquipmentReward = "IMG_EquipmentReward";
    static constexpr const char* kGrade = "IMG_Grade";
    static constexpr const char* kGetLine = "IMG_GetLine";
    static constexpr const char* kReceivedBg = "IMG_ReceivedBG";
    static constexpr const char* kPassNum = "T_PassNum";
    static constexpr const char* kCount = "T_Count";
    static constexpr const char* kGradeText = "T_Grade";
    static constexpr const char* kLevelUp = "B_LevelUp";
    static constexpr const char* kFreeBg = "IMG_FreeBg";
    static constexpr const char* kPremiumBg = "IMG_PremiumBg";
    static constexpr const char* kDisable = "IMG_Disable";
    static constexpr const char* kReceived = "IMG_Received";
    static constexpr const char* kUnlockIcon = "IMG_UnlockIcon";
    static constexpr const char* kLockIcon = "IMG_LockIcon";
    static constexpr const char* kFree = "IMG_Free";
    static constexpr const char* kPassNumBgGetReward = "IMG_PassNumBgGetReward";
    static constexpr const char* kPremiumParticle = "PremiumParticle";
    static constexpr const char* kRewardButton = "B_Reward";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void OnDisable() override;
    void UpdateScrollObject(const SeasonPassRewardItem& item, int index) override;

    void SetStatus();
    // This and the other condition checks are const, so asking them can't change the row;
    // GetReward and LevelUp are the calls that may.
    bool GetRewardCondition() const;
    bool LevelUpCondition() const;
    bool IsCostume() const;
    void GetReward();
    void LevelUp();
    void OpenCostumeRewardInfo();
    void SetLevelUpButtonEnable();

private:
    // Static, with the manager and its flag passed by reference, so one routine can serve both the
    // point pair and the dia pair; always pass the two members of the same pair together.
    static void Follow(Utils::EventsManager& watcher, bool& watching, bool follow);
    // Not const, unlike IsClaimed and Id, so the const condition checks can't call it as it
    // stands.
    UI_Pass* PassUI();
    bool IsClaimed() const;
    std::int32_t Id() const;

    // Owned by the row and empty until created, so test the pointer before use; both managers are
    // released when the row is destroyed.
    std::unique_ptr<Utils::EventsManager> pointEventManager_;
    std::unique_ptr<Utils::EventsManager> diaEventManager_;
    bool pointWatching_ = false;
    bool diaWatching_ = false;
    PassRewardCell cell_;
    engine::Handle<engine::ui::Image> progressImage_;
    engine::Handle<engine::ui::Image> passedImage_;
    engine::Handle<engine::ui::Image> levelUpBtnImage_;
    engine::Handle<engine::GameObject> levelUpBtn_;
    engine::Handle<engine::GameObject> freeBgObj_;
    engine::Handle<engine::GameObject> premiumBgObj_;
    engine::Handle<engine::GameObject> disabled_;
    engine::Handle<engine::GameObject> received_;
    engine::Handle<engine::GameObject> premiumUnlocked_;
    engine::Handle<engine::GameObject> premiumLocked_;
    engine::Handle<engine::GameObject> freeUnlocked_;
    engine::Handle<engine::GameObject> passedStatus_;
    engine::Handle<engine::GameObject> premiumParticle_;
    engine::Handle<engine::GameObject> rewardImageObj_;
    // Held by value, so the row's own item stays valid whatever happens to the reference given to
    // UpdateScrollObject.
    SeasonPassRewardItem reward_;
    // A borrowed pointer that the row never frees; it is null at first.
    const Data::DbSeasonPassReward* rewardMeta_ = nullptr;
    engine::Handle<UI_Pass> passUI_;
};

}  // namespace UIs
