/*
 * Turns the equipped-pet data into pet objects beside the hero. Init goes straight to CheckLocked
 * or has the watched lock fields call it later; CheckLocked then subscribes to each slot once.
 * From there on every change runs through WhenPetEquipChanged, which clears the slot and takes a
 * new pet, or falls back to the default one.
 */
#include "field/PetManager.h"

#include <string>
#include <utility>

#include "core/EventsManager.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "field/Pet.h"
#include "field/PetRules.h"
#include "field/Player.h"
#include "userdata/DbUserEquip.h"
#include "userdata/LiveRow.h"

namespace Fight::Units {
namespace {

Data::DbFieldList<std::int32_t>& EquippedPets() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip").Pets; }

int EquippedPet(int slot) { return EquippedPets().Value().at(static_cast<std::size_t>(slot))->Value(); }

}  // namespace

PetManager::PetManager() = default;
PetManager::~PetManager() = default;

void PetManager::Init(Player& hero) {
    hero_ = &hero;
    if (!PetRules().Call(&IPetRules::IsPetLocked)) return CheckLocked();
    Utils::EventsManager::Config watch;
    watch.handler = [this] { CheckLocked(); };
    watch.updatedField = PetRules().Call(&IPetRules::PetLockFields);
    lockEventsManager_ = std::make_unique<Utils::EventsManager>(&hero, std::move(watch));
}

void PetManager::OnDestroy() {
    // The callbacks capture this, so they must be dropped before the component goes.
    slots_.clear();
    if (lockEventsManager_) lockEventsManager_->Dispose();
}

engine::GameObject& PetManager::PetParent() {
    if (!petParent_) {
        engine::GameObject* found = engine::GameObject::Find(kPetParentName);
        petParent_ = found ? found : engine::GameObject::Create(kPetParentName);
    }
    return *petParent_;
}

void PetManager::CheckLocked() {
    // Filled subscriptions mark the work as done, so a further lock event does not subscribe or
    // place pets a second time.
    if (PetRules().Call(&IPetRules::IsPetLocked) || !slots_.empty()) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots_.push_back(
            EquippedPets().Value().at(static_cast<std::size_t>(slot))->ValueChanged.Subscribe([this, slot](auto&&...) {
                WhenPetEquipChanged(slot);
            }));
        // Places what is already equipped, without waiting for the slot to change.
        WhenPetEquipChanged(slot);
    }
    if (lockEventsManager_) lockEventsManager_->Dispose();
}

void PetManager::WhenPetEquipChanged(int slot) {
    const int id = EquippedPet(slot);
    if (id != kEmptySlot) {
        RemoveSlot(slot);
        // The default pet sits in entry 0 whichever slot is being filled, so it needs its own
        // removal. This must precede TakePet, or a new pet in slot 0 would be the one removed.
        if (haveDefaultPet_) {
            RemoveSlot(0);
            haveDefaultPet_ = false;
        }
        const std::string path = kPetFolder + PetRules().Call(&IPetRules::PetResource, id);
        TakePet(path.c_str(), id, slot);
        return;
    }
    RemoveSlot(slot);
    if (haveDefaultPet_) return;
    // Asks the equip data, not pets_: during the first pass later slots are not placed yet, and an
    // empty slot 0 must not bring out the default pet when slot 2 holds one.
    for (int other = 0; other < kSlotCount; ++other) {
        if (EquippedPet(other) != kEmptySlot) return;
    }
    // The flag stays false when the pet could not be made, so the next slot found empty tries
    // again.
    haveDefaultPet_ = TakePet(kDefaultPetTemplate, Pet::kDefaultPet, 0) != nullptr;
}

Pet* PetManager::SlotPet(int slot) const { return pets_.at(static_cast<std::size_t>(slot)).Get(); }

Pet* PetManager::TakePet(const char* path, int petId, int slot) {
    Player* hero = hero_.Get();
    engine::GameObject* anchor = hero ? hero->GetPetPosition(slot) : nullptr;
    auto* resource = Managers::Manager::Resource();
    engine::GameObject* go = anchor && resource ? resource->Instantiate(path, 1, &PetParent()) : nullptr;
    if (!go) {
        engine::Log::Error("PetManager: no pet \"", path, "\" for slot ", slot);
        return nullptr;
    }
    Pet* pet = go->GetOrAddComponent<Pet>();
    pet->Set(petId, *anchor);
    pets_.at(static_cast<std::size_t>(slot)) = pet;
    return pet;
}

void PetManager::RemoveSlot(int slot) {
    auto& held = pets_.at(static_cast<std::size_t>(slot));
    Pet* pet = held.Get();
    held = nullptr;
    if (!pet) return;
    // Read before Remove, which gives the pet object away.
    const bool buffed = pet->Skill() && pet->Skill()->type == Data::SkillType::AttackBuff;
    pet->Remove();
    // Taking off one buffing pet zeroes the hero's buff; another still out gives its own back.
    if (!buffed) return;
    for (const auto& other : pets_) {
        if (other) other->ApplyAttackBuff();
    }
}

}  // namespace Fight::Units
