/*
 * Fills a skill's target from colon-separated text, where the first piece picks the form and so
 * the meaning of the later positions. A failure at any piece is logged and rethrown, so no
 * half-filled target reaches the caller.
 */
#include "data/SkillTarget.h"

#include <exception>

#include "data/NotDefinedExceptions.h"
#include "data/SkillTextPieces.h"
#include "engine/Log.h"

namespace Data {

SkillTarget::SkillTarget(std::string_view text) {
    try {
        const SkillTextPieces pieces(text);
        targetRange = pieces.Member<TargetRangeType>(0);
        switch (targetRange) {
            case TargetRangeType::Range:
                targetBase = pieces.Member<TargetBaseType>(1);
                // With the player as base there is no separate player distance, so later pieces
                // move up one: "Range:Player:3:5" gives rangeFromBase 3 and targetCount 5, while
                // "Range:Target:6:2:4" gives rangeFromPlayer 6, rangeFromBase 2 and targetCount 4.
                if (targetBase == TargetBaseType::Player) {
                    rangeFromBase = pieces.Float(2);
                    targetCount = pieces.Int(3);
                } else {
                    rangeFromPlayer = pieces.Float(2);
                    rangeFromBase = pieces.Float(3);
                    targetCount = pieces.Int(4);
                }
                break;
            case TargetRangeType::Number:
                rangeFromPlayer = pieces.Float(1);
                targetCount = pieces.Int(2);
                break;
            case TargetRangeType::Straight:
                rangeFromPlayerExtra = pieces.Float(1);
                rangeFromPlayer = pieces.Float(2);
                rangeFromBase = pieces.Float(3);
                break;
            default: throw Exceptions::NotDefinedValueException(Utils::EnumToString(targetRange) + " of DbSkill");
        }
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        throw;
    }
}

}  // namespace Data
