/*
 * Reads a DbPlay value as a 32-bit integer; a missing row throws, naming the type.
 */
#include "userdata/PlayValue.h"

#include <stdexcept>

#include "data/DbPlay.h"

namespace Data {

std::int32_t PlayValue(PlayType type) {
    const DbPlay* row = DbPlay::Get(type);
    if (!row) throw std::runtime_error("DbPlay has no " + Utils::EnumToString(type) + " row");
    return static_cast<std::int32_t>(row->Value);
}

}  // namespace Data
