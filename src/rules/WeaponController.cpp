/*
 * Instantiates the shared gear logic here, once for weapons and once for accessories.
 */
#include "rules/WeaponController.h"

namespace Controller {

template class GearController<WeaponController, Data::DbUserWeapon, Data::DbWeapon>;
template class GearController<AccessoryController, Data::DbUserAccessory, Data::DbAccessory>;

}  // namespace Controller
