/*
 * Parses a pet's skill text by reading the kind first, which then decides whether a cooldown piece
 * follows.
 */
#include "data/PetSkill.h"

#include <exception>

#include "data/NotDefinedExceptions.h"
#include "data/SkillTextPieces.h"
#include "engine/Log.h"

namespace Data {

PetSkill::PetSkill(std::string_view text) {
    try {
        const SkillTextPieces pieces(text);
        type = pieces.Member<SkillType>(0);
        switch (type) {
            // "Heal:30" gives coolTime 30, while "AttackBuff" reads no further piece and leaves it
            // 0.
            case SkillType::Heal: coolTime = pieces.Int(1); break;
            case SkillType::AttackBuff: break;
            default: throw Exceptions::NotDefinedValueException(Utils::EnumToString(type) + " of PetAwakening");
        }
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        throw;
    }
}

}  // namespace Data
