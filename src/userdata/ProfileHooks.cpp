#include "userdata/ProfileHooks.h"

namespace Data {

ProfileHooks& ProfileSources() {
    static ProfileHooks hooks;
    return hooks;
}

}  // namespace Data
