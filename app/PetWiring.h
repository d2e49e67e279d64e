#pragma once

#include "ui/hero/pet/PetScreens.h"

namespace Game {

// Until the growth and awakening popups exist, opening one from the pet screens logs that it
// is not built and shows nothing.
class NotBuiltPetScreens final : public UIs::IPetScreens {
public:
    void ShowGrowth(Data::DbUserPet& pet) override;
    void ShowAwakening(Data::DbUserPet& pet) override;
};

}  // namespace Game
