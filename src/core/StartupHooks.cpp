/*
 * Builds the table on first use, even during static initialization.
 */
#include "core/StartupHooks.h"

namespace Scenes {

FieldHooks& FieldHook() {
    static FieldHooks hooks;
    return hooks;
}

}  // namespace Scenes
