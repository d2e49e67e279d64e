/*
 * Decides whom a unit fights and which actor drives a field's monsters. FightSelector maps the
 * field type and side to a selector, and GetTarget then reads the shared roster. Selectors hold no
 * state of their own, so one cached instance per type serves every caller and follows changes in
 * the roster. A target may be null when the roster lacks the units needed.
 */
#include "field/TargetSelectors.h"

#include <limits>
#include <map>
#include <memory>

#include "data/DbPlay.h"
#include "data/NotDefinedExceptions.h"
#include "field/FieldManager.h"
#include "field/MonsterActors.h"
#include "field/UnitStats.h"

namespace Fight::Logics {
namespace {

using Managers::Game::MonsterTable;

// Null when there is no monster or it isn't an IFightUnit.
IFightUnit* AsUnit(IMonster* monster) { return dynamic_cast<IFightUnit*>(monster); }

// Falls back to 1 while no hero stats are entered in the roster.
float HeroSqrAttackRange() {
    const Stats::Stat* stat = Roster().heroStat;
    return stat ? stat->SqrAttackRange : 1.f;
}

float BibleDefenseRange() {
    const Data::DbPlay* row = Data::DbPlay::Get(Data::PlayType::BibleDefenseRange);
    return row ? row->Value : 0.f;
}

std::unique_ptr<ITargetSelector> Make(TargetSelectorType type) {
    switch (type) {
        case TargetSelectorType::Player: return std::make_unique<TargetSelectors::PlayerSelector>();
        case TargetSelectorType::Bible: return std::make_unique<TargetSelectors::BibleSelector>();
        case TargetSelectorType::NearToPlayer: return std::make_unique<TargetSelectors::NearPlayerSelector>();
        case TargetSelectorType::NearToBible: return std::make_unique<TargetSelectors::NearBibleSelector>();
    }
    throw std::logic_error("no target selector of that type");
}

void RequireDefined(Data::FieldType fieldType) {
    // Compares enum numbers, so a field type added after RaidDungeon throws here until this limit
    // is raised.
    if (static_cast<int>(fieldType) > static_cast<int>(Data::FieldType::RaidDungeon)) {
        throw Exceptions::NotDefinedFieldException(fieldType);
    }
}

}  // namespace

FightRoster& Roster() {
    static FightRoster roster;
    return roster;
}

namespace TargetSelectors {

IFightUnit* PlayerSelector::GetTarget() const { return Roster().hero; }

IFightUnit* BibleSelector::GetTarget() const { return Roster().bible; }

IFightUnit* NearPlayerSelector::GetTarget() const {
    const FightRoster& roster = Roster();
    if (!roster.hero || !roster.field) return nullptr;
    return AsUnit(roster.field->Monsters().GetNearestMonster(roster.hero->Position(), HeroSqrAttackRange(),
                                                             std::numeric_limits<float>::max()));
}

// The first search is centred on the book and limited by the defence range; the second is centred
// on the hero with no limit. With no hero or no monster found, the result is the book, which is
// itself null if absent from the roster.
IFightUnit* NearBibleSelector::GetTarget() const {
    const FightRoster& roster = Roster();
    if (roster.bible && roster.field) {
        IMonster* threat = roster.field->Monsters().GetNearestMonster(roster.bible->Position(), HeroSqrAttackRange(),
                                                                      BibleDefenseRange());
        if (threat) return AsUnit(threat);
    }
    if (IFightUnit* near = NearPlayerSelector().GetTarget()) return near;
    return roster.bible;
}

}  // namespace TargetSelectors

const ITargetSelector& FightSelector::Selector(TargetSelectorType type) {
    static std::map<TargetSelectorType, std::unique_ptr<ITargetSelector>> selectors;
    // If Make throws, the slot stays empty and the next call tries again.
    auto& slot = selectors[type];
    if (!slot) slot = Make(type);
    return *slot;
}

const ITargetSelector& FightSelector::GetTargetSelector(Data::FieldType fieldType, bool isMonster) {
    RequireDefined(fieldType);
    if (fieldType == Data::FieldType::Pet) {
        return Selector(isMonster ? TargetSelectorType::Bible : TargetSelectorType::NearToBible);
    }
    return Selector(isMonster ? TargetSelectorType::Player : TargetSelectorType::NearToPlayer);
}

// Unlike the shared selectors, each call makes a new actor that the caller owns.
std::unique_ptr<Actors::IActor> FightSelector::GetActor(Data::FieldType fieldType) {
    RequireDefined(fieldType);
    if (fieldType == Data::FieldType::TrainingDungeon) return std::make_unique<Actors::TrainingMonsterActor>();
    return std::make_unique<Actors::FightingMonsterActor>();
}

}  // namespace Fight::Logics
