#include "core/StartupHooks.h"

namespace Scenes {

LoginHooks& LoginHook() {
    static LoginHooks hooks;
    return hooks;
}

FieldHooks& FieldHook() {
    static FieldHooks hooks;
    return hooks;
}

}  // namespace Scenes
