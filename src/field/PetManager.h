#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace Utils {
class EventsManager;
}

namespace Fight::Units {

class Pet;
class Player;

// Keeps the pets beside the hero in line with the four equipped-pet slots once the pet feature
// is open; while no slot holds a pet, the default pet follows the first slot's anchor. It lives
// on the hero's object, so it goes with the hero.
class PetManager final : public engine::Component {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kEmptySlot = -1;
    static constexpr const char* kPetParentName = "@Pet_Root";
    static constexpr const char* kPetFolder = "Pets/";
    static constexpr const char* kDefaultPetTemplate = "Pets/DefaultPet";

    PetManager();
    ~PetManager() override;

    // Places the pets now when the feature is open, else watches its lock.
    void Init(Player& hero);
    void OnDestroy() override;

    engine::GameObject& PetParent();
    void CheckLocked();
    void WhenPetEquipChanged(int slot);

    Pet* SlotPet(int slot) const;
    bool HaveDefaultPet() const { return haveDefaultPet_; }

private:
    Pet* TakePet(const char* path, int petId, int slot);
    void RemoveSlot(int slot);

    std::array<engine::Handle<Pet>, kSlotCount> pets_{};
    bool haveDefaultPet_ = false;
    std::unique_ptr<Utils::EventsManager> lockEventsManager_;
    engine::Handle<engine::GameObject> petParent_;
    engine::Handle<Player> hero_;
    std::vector<engine::Subscription> slots_;
};

}  // namespace Fight::Units
