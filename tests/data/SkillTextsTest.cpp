// The target, action and pet-skill texts of skill tables: every form, the numbers they carry, and
// how a malformed text fails.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbSkill.h"
#include "data/PetSkill.h"
#include "data/SkillTarget.h"
#include "data/SkillToDo.h"
#include "engine/Log.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;

// Arguments come in field order, which is not the order of the pieces in a text, so each expected
// value shows which piece lands in which field.
SkillTarget Target(TargetRangeType range, TargetBaseType base, int count, float player, float fromBase, float extra) {
    SkillTarget target;
    target.targetRange = range;
    target.targetBase = base;
    target.targetCount = count;
    target.rangeFromPlayer = player;
    target.rangeFromBase = fromBase;
    target.rangeFromPlayerExtra = extra;
    return target;
}

// A zero argument stands for a field that the text's form does not carry, so comparing whole
// actions also proves that the parser left the other fields at zero.
SkillToDo Action(SkillType type, int attack, float interval, float time, float distance, float delay) {
    SkillToDo action;
    action.type = type;
    action.attack = attack;
    action.interval = interval;
    action.time = time;
    action.distance = distance;
    action.delay = delay;
    return action;
}

TEST(SkillTexts, TargetForms) {
    using R = TargetRangeType;
    using B = TargetBaseType;
    // The first piece picks the form and with it the meaning of the rest. Straight:6:5:0.8 puts 6
    // in rangeFromPlayerExtra, 5 in rangeFromPlayer and 0.8 in rangeFromBase. Number and Straight
    // name no base, and the parser answers Player for them. Pieces past the ones a form needs are
    // dropped without an error, and a count may carry a minus sign.
    const std::vector<std::pair<std::string, SkillTarget>> cases = {
        {"Range:Player:2.5:3", Target(R::Range, B::Player, 3, 0, 2.5f, 0)},  // no distance from the hero
        {"Range:Target:4:1.5:2", Target(R::Range, B::Target, 2, 4, 1.5f, 0)},
        {"Range:Effect:5:2:5", Target(R::Range, B::Effect, 5, 5, 2, 0)},
        {"Number:7:2", Target(R::Number, B::Player, 2, 7, 0, 0)},
        {"Straight:6:5:0.8", Target(R::Straight, B::Player, 0, 5, 0.8f, 6)},  // no count
        {"0:1:4:1.5:2", Target(R::Range, B::Target, 2, 4, 1.5f, 0)},          // members by value
        {"Number:7:2:ignored:too", Target(R::Number, B::Player, 2, 7, 0, 0)},
        {"Number:+7:-2", Target(R::Number, B::Player, -2, 7, 0, 0)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SkillTarget(text), expected);
    }
}

TEST(SkillTexts, ActionForms) {
    using S = SkillType;
    // Push has the least obvious order: Push:2:0.1:0.2:1 reads as distance 2, delay 0.1, interval
    // 0.2 and time 1. Gather puts its time before its distance, so 1.5 is the time and 2 the
    // distance.
    const std::vector<std::pair<std::string, SkillToDo>> cases = {
        {"Attack:120", Action(S::Attack, 120, 0, 0, 0, 0)},
        {"TargetAttack:200", Action(S::TargetAttack, 200, 0, 0, 0, 0)},
        {"DotAttack:150:0.5:3", Action(S::DotAttack, 150, 0.5f, 3, 0, 0)},
        {"Stun:1.5", Action(S::Stun, 0, 0, 1.5f, 0, 0)},
        {"Push:2:0.1:0.2:1", Action(S::Push, 0, 0.2f, 1, 2, 0.1f)},
        {"Gather:1.5:2", Action(S::Gather, 0, 0, 1.5f, 2, 0)},
        {"Attack:120:9:9", Action(S::Attack, 120, 0, 0, 0, 0)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SkillToDo(text), expected);
    }
}

TEST(SkillTexts, PetSkillForms) {
    // For Heal the second piece is the cool time, and without it the text is refused, as the
    // malformed cases below show.
    EXPECT_EQ(PetSkill("Heal:30").type, SkillType::Heal);
    EXPECT_EQ(PetSkill("Heal:30").coolTime, 30);
    for (const char* text : {"AttackBuff:5", "AttackBuff"}) {  // needs nothing more and ignores the rest
        SCOPED_TRACE(text);
        const PetSkill skill(text);
        EXPECT_EQ(skill.type, SkillType::AttackBuff);
        EXPECT_EQ(skill.coolTime, 0);
        EXPECT_EQ(skill.remainTime, 0);
    }
}

// Floats never follow the language's decimal comma.
TEST(SkillTexts, DecimalsReadTheSameUnderACommaLocale) {
    // Only the decimal point is replaced; the rest of the facet keeps its default behaviour.
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale object takes over the facet and deletes it with its last user, so the new has no
    // matching delete. Setting the global locale returns the one it replaces, which is kept for
    // the restore.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Both texts have to be parsed while the comma locale is global, since that is the state under
    // test. The results are kept and compared once the old locale is back.
    const SkillToDo action("DotAttack:150:0.5:3");
    const std::string comma = ErrorOf([] { SkillToDo("DotAttack:150:0,5:3"); });
    std::locale::global(previous);
    EXPECT_EQ(action, Action(SkillType::DotAttack, 150, 0.5f, 3, 0, 0));
    // The comma is refused even while the global locale would accept it, so 0,5 is neither read as
    // one half nor cut short to 0.
    EXPECT_EQ(comma, "'0,5' is not a number");
}

// The kind picks the parser in Parse, and the message is compared as a whole, not as a fragment.
struct Malformed {
    std::string kind;
    std::string text;
    std::string message;
};

// The parsed object is dropped at once because only the exception matters. A kind other than these
// three parses nothing, so a new kind needs its own branch here.
void Parse(const Malformed& c) {
    if (c.kind == "target") SkillTarget{c.text};
    if (c.kind == "action") SkillToDo{c.text};
    if (c.kind == "pet") PetSkill{c.text};
}

TEST(SkillTexts, MalformedTextsThrowAndAreLogged) {
    // An unknown name fails while the enum is read, but a number such as 7 passes that step and
    // fails only when no form matches it, hence the two different messages. Heal is a real
    // SkillType, yet it has no action form and is refused in the same way. Piece numbers count
    // from 1 with the type as the first, so a lone Attack lacks piece 2.
    const std::vector<Malformed> cases = {
        {"target", "Circle:1:2", "'Circle' is not a member of TargetRangeType"},
        {"target", "range:Player:2.5:3", "'range' is not a member of TargetRangeType"},  // letter case counts
        {"target", "Range:Player:2.5", "piece 4 is missing (the text has 3)"},
        {"target", "Range:Self:2:3", "'Self' is not a member of TargetBaseType"},
        {"target", "Number:far:2", "'far' is not a number"},
        {"target", "Number:2:1.5", "'1.5' is not an integer"},
        {"target", "Number::2", "'' is not a number"},  // an empty piece is a piece
        {"target", "7:1:2", "7 of DbSkill is not defined value"},
        {"action", "Heal:30", "Heal of DbSkill is not defined value"},
        {"action", "AttackBuff", "AttackBuff of DbSkill is not defined value"},
        {"action", "Attack", "piece 2 is missing (the text has 1)"},
        {"action", "Push:2:0.1:0.2", "piece 5 is missing (the text has 4)"},
        {"action", "Stun:inf", "'inf' is not a number"},
        {"pet", "Attack:5", "Attack of PetAwakening is not defined value"},
        {"pet", "Heal", "piece 2 is missing (the text has 1)"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.text);
        // The capture has to exist before the parse, and a new one per case keeps one case's lines
        // out of the next.
        engine::LogCapture log;
        EXPECT_EQ(ErrorOf([&] { Parse(c); }), c.message);
        // The size is asserted before any indexing, because a missing line would otherwise be read
        // past the end of the list.
        const auto lines = log.Lines();
        // An action logs its text after the error; the others log the error alone.
        ASSERT_EQ(lines.size(), c.kind == "action" ? 2u : 1u);
        EXPECT_EQ(lines[0].text, c.message);
        if (c.kind == "action") {
            EXPECT_EQ(lines[1].text, c.text);
        }
    }
}

TEST(SkillTexts, AMalformedTextFailsTheSkillTableLoad) {
    DataTest::AssetFolder assets;
    DbSkill sound;
    sound.Id = 1;
    sound.SkillTarget = "Number:5:1";
    sound.ToDo = {"Attack:100"};
    // Copying the good row leaves the action list as the only content that differs, so the failure
    // cannot come from the target text.
    DbSkill broken = sound;
    broken.Id = 2;
    // The first action is well formed, so the error shows that the later entries of the list are
    // parsed as well.
    broken.ToDo = {"Stun:1", "Attack"};
    assets.Write(DbSkill::Binding(), std::vector<DbSkill>{sound, broken});
    // The parser's message reaches the caller of Load unchanged, with no row or column added to
    // it.
    EXPECT_EQ(ErrorOf([] { DbSkill().Load(); }), "piece 2 is missing (the text has 1)");
    // The rows before the broken one are parsed.
    EXPECT_EQ(DbSkill::Get(1)->ToDos, std::vector<SkillToDo>{SkillToDo("Attack:100")});
}

}  // namespace
