/*
 * Builds the record lines from localized templates, filling in the level or stage as text and
 * falling back to one shared line when there is no record.
 */
#include "ui/world/dungeon/GroundRecord.h"

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/TextFormat.h"

namespace UIs {

std::string GroundRecord::Training(int level, const platform::BigInteger& damage) {
    // The damage decides, not the level: level 5 with zero damage still has no record.
    if (damage == platform::BigInteger(0)) return Utils::LocalString::Get(kNoRecordText);
    return Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(level)) + "    " +
           Define::AddUnit(damage, 3, 2);
}

std::string GroundRecord::Stage(int textId, int stage) {
    if (stage == 0) return Utils::LocalString::Get(kNoRecordText);
    return Utils::FormatText(Utils::LocalString::Get(textId), std::to_string(stage));
}

}  // namespace UIs
