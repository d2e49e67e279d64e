#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/Seam.h"
#include "data/PetSkill.h"

namespace Fight {

// What the pets on the field ask of the feature locks and the pet tables.
class IPetRules {
public:
    virtual ~IPetRules() = default;
    // Whether the pet feature is still locked.
    virtual bool IsPetLocked() const = 0;
    // The values whose change may open the pet lock.
    virtual std::vector<Utils::WatchedField> PetLockFields() const = 0;
    // The template name of a pet under "Pets/"; empty for an unknown pet.
    virtual std::string PetResource(int petId) const = 0;
    // The pet's skill, when its awakening grants one.
    virtual std::optional<Data::PetSkill> PetSkill(int petId) const = 0;
    // The skill's strength at the pet's awakening level now (per mille).
    virtual int PetSkillStat(int petId) const = 0;

protected:
    IPetRules() = default;
    IPetRules(const IPetRules&) = default;
    IPetRules& operator=(const IPetRules&) = default;
};

Utils::Seam<IPetRules>& PetRules();

}  // namespace Fight
