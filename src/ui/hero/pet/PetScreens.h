#pragma once

#include "core/Seam.h"

namespace Data {
class DbUserPet;
}  // namespace Data

namespace UIs {

// The screens the pet screens open that other parts of the game build; the start-up installs them.
class IPetScreens {
public:
    virtual ~IPetScreens() = default;
    // UI_EquipGrowthSP and UI_EquipAwakening for the pet.
    virtual void ShowGrowth(Data::DbUserPet& pet) = 0;
    virtual void ShowAwakening(Data::DbUserPet& pet) = 0;

protected:
    IPetScreens() = default;
    IPetScreens(const IPetScreens&) = default;
    IPetScreens& operator=(const IPetScreens&) = default;
};

Utils::Seam<IPetScreens>& PetScreens();

}  // namespace UIs
