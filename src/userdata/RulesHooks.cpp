/*
 * Creates the shared hooks on the first call, with every slot empty.
 */
#include "userdata/RulesHooks.h"

namespace Data {

RulesHooks& Rules() {
    static RulesHooks hooks;
    return hooks;
}

}  // namespace Data
