/*
 * Holds the one seam that hands out the installed IPetScreens.
 */
#include "ui/hero/pet/PetScreens.h"

namespace UIs {

Utils::Seam<IPetScreens>& PetScreens() {
    static Utils::Seam<IPetScreens> seam("UIs::PetScreens");
    return seam;
}

}  // namespace UIs
