/*
 * Holds the one hooks object, built empty on the first call.
 */
#include "userdata/EquipmentHooks.h"

namespace Data {

EquipmentHooks& EquipmentRules() {
    static EquipmentHooks hooks;
    return hooks;
}

}  // namespace Data
