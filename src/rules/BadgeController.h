#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "userdata/DbUserBadge.h"

namespace Data {
class DbGoldStat;
}

namespace Controller {

class StatController;

// What the red dots ask of the shop's rules: the salaries and the advertisement rows.
class IBadgeShopRules {
public:
    virtual ~IBadgeShopRules() = default;
    // Some promotion salary can be claimed now.
    virtual bool CanGetAnySalary() const = 0;
    // Some in-game shop row paid by watching an advertisement can be bought now.
    virtual bool CanBuyAnyAdShopRow() const = 0;
};

// The red dots: each flag of the badge row is computed at Init and then follows the change events
// of the data it depends on. Dots written "when it differs" raise only on a change; the others
// raise on every run of their rule.
class BadgeController : public Utils::Singleton<BadgeController> {
public:
    BadgeController();
    ~BadgeController();

    static Data::DbUserBadge& Data();

    // Field start: every dot from its rule, then the watches (those of an earlier Init end).
    void Init();

    bool IsStatBadgeOn() const;
    bool IsQuestBadgeOn(std::int32_t id) const;
    bool IsQuestBadgeOn() const;
    bool IsQuestBadgeOn(Data::QuestCycleType cycle) const;
    bool IsWeaponBadgeOn() const;
    bool IsAccessoryBadgeOn() const;
    bool IsRelicBadgeOn() const;
    bool IsSkillBadgeOn() const;
    // Weapon and Accessory read their own list; any other kind the skills'.
    bool IsEquipment(Data::EquipmentType type, std::int32_t id) const;

    // The player has looked: the dot goes off.
    void CheckWeapon(std::int32_t id);
    void CheckAccessory(std::int32_t id);
    void CheckSkill(std::int32_t id);
    // Clears a weapon or accessory dot only when it is on; other kinds do nothing.
    void CheckEquipment(Data::EquipmentType type, std::int32_t id);
    void CheckAllWeapon();
    void CheckAllAccessory();
    void CheckAllSkills();

    // The rules of the dots; the watches run them, and the owners of the data call the last ones.
    void OnStatUpdated();
    void OnLevelPointUpdated();
    void OnExpUpdated();
    void OnDungeonUpdated();
    // After a salary claim or a promotion; the wallet's salary list is watched as well.
    void OnSalaryOrPromotionUpdated();
    void OnQuestUpdated(std::int32_t id);
    void OnSummonUpdated();
    void OnRelicUpdated(std::int32_t id);
    void OnNecklaceUpdated();
    void OnNecklaceGrowthUpdated();
    // After a purchase or a renewal; the wallet's purchase list is watched as well.
    void OnInGameShopsUpdated();
    void OnTitleUpdated();
    // By a bookshelf whose countdown is reset or runs out.
    void OnBookUpdated();
    // By the attendance rules after an attendance.
    void OnAttendUpdated();

    // Set by the start-up; the salary and advertisement-row dots read it.
    static inline IBadgeShopRules* shopRules = nullptr;

private:
    static const IBadgeShopRules& ShopRules();
    bool CanRaiseGoldStat(const Data::DbGoldStat& row) const;
    void Watch();
    template <class Row>
    void WatchFirstCopies(Data::DbFieldList<bool> Data::DbUserBadge::*list);

    // Bound to the stat rows of the login that ran Init; none without gold stats.
    std::unique_ptr<StatController> goldStats_;
    std::vector<engine::Subscription> watches_;
    // One per item not owned at Init; each ends itself with its first call.
    std::vector<std::unique_ptr<engine::Subscription>> firstCopies_;
};

}  // namespace Controller
