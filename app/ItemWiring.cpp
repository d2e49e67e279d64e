/*
 * Connects the wallet, the wisdom collections and the owned-item rows to the controllers of each
 * item kind. InstallItems stores pointers to this file's static objects and to the controllers,
 * and UninstallItems sets the same slots back to null. After that, a grant passes from the wallet
 * through ItemOwners to the controller of its kind, while questions about worn items go through
 * EquipItemRules to EquipController.
 */
#include "ItemWiring.h"

#include "core/EnumNames.h"
#include "data/DbSelector.h"
#include "data/NotDefinedExceptions.h"
#include "rules/EquipController.h"
#include "rules/SkillController.h"
#include "rules/WalletParts.h"
#include "rules/WeaponController.h"
#include "ui/shop/summon/SummonResultScreens.h"
#include "userdata/DbUserEquip.h"
#include "userdata/ItemRules.h"

namespace Game {
namespace {

using Controller::AccessoryController;
using Controller::EquipController;
using Controller::PetController;
using Controller::SkillController;
using Controller::WeaponController;
using Data::CurrencyType;
using Data::EquipmentType;

// The wallet's item grants, by kind.
class ItemOwners final : public Controller::IItemOwners {
public:
    void Add(CurrencyType kind, std::int32_t id, std::int32_t count) override {
        switch (kind) {
            case CurrencyType::Weapon: return WeaponController::I().Add(id, count);
            case CurrencyType::Accessory: return AccessoryController::I().Add(id, count);
            case CurrencyType::Skill: return SkillController::I().Add(id, count);
            case CurrencyType::Pet: return PetController::I().Add(id, count);
            // Necklaces go through the item-rules hook, not through a controller as the four kinds
            // above do. Any other currency is not an item and ends in the exception.
            case CurrencyType::Necklace: return Data::ItemRules().Call(&Data::IItemRules::AddNecklace, id, count);
            default: throw Exceptions::NotDefinedEquipmentException(kind);
        }
    }
};

// Static storage keeps both objects at a fixed address for as long as the wallet may hold pointers
// to them.
ItemOwners g_itemOwners;
UIs::SummonResultScreens g_summons;

// Returns a reference, so there is no "none" answer: a type without a case throws.
Data::ICollectionChecker& CheckerOf(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return WeaponController::I();
        case EquipmentType::Accessory: return AccessoryController::I();
        case EquipmentType::Skill: return SkillController::I();
        case EquipmentType::Pet: return PetController::I();
    }
    throw Exceptions::NotDefinedEquipmentException(type);
}

}  // namespace

bool EquipItemRules::IsEquipped(EquipmentType type, std::int32_t id) const {
    const EquipController& equip = EquipController::I();
    // Kinds other than skills are looked up in preset 0 alone.
    if (type != EquipmentType::Skill) return equip.IsEquipped(type, id, 0);
    // A skill counts as worn if any preset holds it. One held only in preset 1 fails the first
    // pass and returns true on the second, without looking at later presets.
    for (std::int32_t preset = 0; preset < Data::DbUserEquip::kSkillPresetCount; ++preset) {
        if (equip.IsEquipped(type, id, preset)) return true;
    }
    return false;
}

bool EquipItemRules::IsNecklaceEquipped(std::int32_t id) const { return EquipController::I().IsNecklaceEquipped(id); }

void EquipItemRules::CheckHaveAll(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return WeaponController::I().CheckHaveAll();
        case EquipmentType::Accessory: return AccessoryController::I().CheckHaveAll();
        // Skills check their own on a first copy; pets keep no such flag.
        case EquipmentType::Skill:
        case EquipmentType::Pet: return;
    }
    // Reached only by a value outside the four cases, since each of them returns.
    throw Exceptions::NotDefinedEquipmentException(type);
}

void InstallItems() {
    Controller::WalletParts& parts = Controller::WalletParts::Installed();
    parts.items = &g_itemOwners;
    parts.pets = &EquipController::I();
    parts.summons = &g_summons;
    // Walks the enum itself, so a kind added to EquipmentType is picked up here and needs a case
    // in CheckerOf, or installing throws at that member.
    for (const auto& member : Utils::EnumMembers<EquipmentType>()) {
        Data::DbSelector::SetCollectionChecker(member.value, &CheckerOf(member.value));
    }
}

void UninstallItems() {
    Controller::WalletParts& parts = Controller::WalletParts::Installed();
    parts.items = nullptr;
    parts.pets = nullptr;
    parts.summons = nullptr;
    // The same walk as in InstallItems, so no kind keeps a checker after the wallet's parts are
    // cleared.
    for (const auto& member : Utils::EnumMembers<EquipmentType>()) {
        Data::DbSelector::SetCollectionChecker(member.value, nullptr);
    }
}

// PetController is not among the controllers set up here, although grants and the collection
// checks use it.
void InitItemControllers() {
    EquipController::I().Init();
    WeaponController::I().Init();
    AccessoryController::I().Init();
    SkillController::I().Init();
}

}  // namespace Game
