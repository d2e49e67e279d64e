#include "platform/nrbf/TableRegistry.h"

namespace platform::nrbf {

TableRegistry& TableRegistry::Instance() {
    static TableRegistry registry;
    return registry;
}

} // namespace platform::nrbf
