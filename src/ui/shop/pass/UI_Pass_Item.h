/*
 * Declares the scroll row for the tiers of the basic passes. The row holds no progress of its own:
 * it keeps a copy of its item and two borrowed pointers, and works out its marks and claim
 * conditions from them whenever asked. Awake has to fill the handles before UpdateScrollObject can
 * draw, and SetStatus can be called again at any later time to catch up with the record.
 */
#pragma once

#include <cstdint>

#include "core/DynamicScrollObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/shop/pass/PassItems.h"
#include "ui/shop/pass/PassRowParts.h"

namespace Data {
class DbUserPass;
class IDbPass;
}  // namespace Data
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace UIs {

class UI_Pass;

// One row of a level, stage or soul tier: its number, its free and premium rewards with their
// claim buttons, and the marks of where the pass progress stands.
class UI_Pass_Item : public Features::DynamicScrollObject<PassItem> {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_Pass_Item";
    static constexpr std::int32_t kRewardToast = 210243;

    // Names of children in the template. Declaration lists them and the row finds its parts by
    // them, so a name has to match the template exactly.
    static constexpr const char* kNormalReward = "IMG_NormalReward";
    static constexpr const char* kNormalEquipmentReward = "IMG_NormalEquipmentReward";
    static constexpr const char* kNormalGrade = "IMG_NormalGrade";
    static constexpr const char* kPremiumReward = "IMG_PremiumReward";
    static constexpr const char* kPremiumEquipmentReward = "IMG_PremiumEquipmentReward";
    static constexpr const char* kPremiumGrade = "IMG_PremiumGrade";
    static constexpr const char* kGetLine = "IMG_GetLine";
    static constexpr const char* kReceivedBg = "IMG_ReceivedBG";
    static constexpr const char* kPassNum = "T_PassNum";
    static constexpr const char* kNormalCount = "T_NormalCount";
    static constexpr const char* kPremiumCount = "T_PremiumCount";
    static constexpr const char* kNormalGradeText = "T_NormalGrade";
    static constexpr const char* kPremiumGradeText = "T_PremiumGrade";
    static constexpr const char* kNormalDisable = "IMG_NormalDisable";
    static constexpr const char* kNormalReceived = "IMG_NormalReceived";
    static constexpr const char* kPremiumDisable = "IMG_PremiumDisable";
    static constexpr const char* kPremiumReceived = "IMG_PremiumReceived";
    static constexpr const char* kLockIconBg = "IMG_LockIconBG";
    static constexpr const char* kLockIcon = "IMG_LockIcon";
    static constexpr const char* kGetCircleBg = "IMG_GetCircleBG";
    static constexpr const char* kPremiumBg = "IMG_PremiumBG";
    static constexpr const char* kNormalButton = "B_Normal";
    static constexpr const char* kPremiumButton = "B_Premium";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void UpdateScrollObject(const PassItem& item, int index) override;

    // Every mark of the row from the live pass record.
    void SetStatus();
    // Both conditions are false until an item has been given, because the record and the
    // definition are still null then.
    bool NormalGetCondition() const;
    bool PremiumGetCondition() const;
    void GetNormalReward();
    void GetPremiumReward();

private:
    // Needs a non-null passInfo_, as does IsCurrent; SetStatus checks it before calling either.
    bool NextCanGetReward() const;
    bool IsCurrent() const;
    bool TierOwned() const;
    void Claim(bool isFree);

    // Default-built here and given their children in Awake, so neither can draw before that.
    PassRewardCell normal_;
    PassRewardCell premium_;
    engine::Handle<engine::ui::Image> progressImage_;
    engine::Handle<engine::ui::Image> passedImage_;
    engine::Handle<engine::GameObject> normalDisabled_;
    engine::Handle<engine::GameObject> normalReceived_;
    engine::Handle<engine::GameObject> premiumDisabled_;
    engine::Handle<engine::GameObject> premiumReceived_;
    engine::Handle<engine::GameObject> premiumLocked1_;
    engine::Handle<engine::GameObject> premiumLocked2_;
    engine::Handle<engine::GameObject> passedStatus_;
    engine::Handle<engine::GameObject> nextStatus_;
    PassItem pass_;
    // Neither pointer is owned. The record is live and changes with progress and claims, whereas
    // the definition is read-only and supplies the goal and the rewards.
    Data::DbUserPass* passInfo_ = nullptr;
    const Data::IDbPass* passMeta_ = nullptr;
    // May be empty or outlived by the row, so Claim falls back to a fresh lookup.
    engine::Handle<UI_Pass> passUI_;
};

}  // namespace UIs
