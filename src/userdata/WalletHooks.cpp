#include "userdata/WalletHooks.h"

namespace Data {

WalletHooks& WalletRules() {
    static WalletHooks hooks;
    return hooks;
}

}  // namespace Data
