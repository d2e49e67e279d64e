/*
 * Fills one skill action from its text, where the leading kind decides which fields the later
 * pieces go to. Fields are assigned as they are read, but a failure leaves the constructor by
 * exception, so no partly filled action survives.
 */
#include "data/SkillToDo.h"

#include <exception>

#include "data/NotDefinedExceptions.h"
#include "data/SkillTextPieces.h"
#include "engine/Log.h"

namespace Data {

SkillToDo::SkillToDo(std::string_view text) {
    try {
        const SkillTextPieces pieces(text);
        type = pieces.Member<SkillType>(0);
        switch (type) {
            case SkillType::Attack:
            case SkillType::TargetAttack: attack = pieces.Int(1); break;
            // "DotAttack:50:0.5:3" gives attack 50, interval 0.5 and time 3.
            case SkillType::DotAttack:
                attack = pieces.Int(1);
                interval = pieces.Float(2);
                time = pieces.Float(3);
                break;
            case SkillType::Stun: time = pieces.Float(1); break;
            case SkillType::Push:
                distance = pieces.Float(1);
                delay = pieces.Float(2);
                interval = pieces.Float(3);
                time = pieces.Float(4);
                break;
            // Time comes before distance here, the reverse of Push, so the two cases cannot share
            // their reads.
            case SkillType::Gather:
                time = pieces.Float(1);
                distance = pieces.Float(2);
                break;
            default: throw Exceptions::NotDefinedValueException(Utils::EnumToString(type) + " of DbSkill");
        }
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        // The error may name just one piece, so the whole text is logged to help find the row.
        engine::Log::Error(text);
        throw;
    }
}

}  // namespace Data
