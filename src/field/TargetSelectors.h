#pragma once

#include <memory>

#include "data/Enums.h"
#include "field/IFightUnit.h"

namespace Managers::Game {
class MonsterTable;
}
namespace Fight::Stats {
class Stat;
}

namespace Fight::Logics {
namespace Actors {
class IActor;
}

// The units the selectors pick from. The hero and the book unit enter themselves when they are
// made and leave when they are destroyed; the field enters its monster table.
struct FightRoster {
    IFightUnit* hero = nullptr;
    const Stats::Stat* heroStat = nullptr;
    IFightUnit* bible = nullptr;
    Managers::Game::MonsterTable* monsters = nullptr;
};
FightRoster& Roster();

class ITargetSelector {
public:
    virtual ~ITargetSelector() = default;
    virtual IFightUnit* GetTarget() const = 0;
};

namespace TargetSelectors {

class PlayerSelector final : public ITargetSelector {
public:
    IFightUnit* GetTarget() const override;
};

class BibleSelector final : public ITargetSelector {
public:
    IFightUnit* GetTarget() const override;
};

// A monster within the hero's reach, else the nearest one, else none.
class NearPlayerSelector final : public ITargetSelector {
public:
    IFightUnit* GetTarget() const override;
};

// A monster threatening the book unit, else what NearPlayerSelector gives, else the book itself.
class NearBibleSelector final : public ITargetSelector {
public:
    IFightUnit* GetTarget() const override;
};

}  // namespace TargetSelectors

enum class TargetSelectorType { Player = 0, Bible = 1, NearToPlayer = 2, NearToBible = 3 };

class FightSelector {
public:
    // Monsters go for the book unit in the pet dungeon and for the hero elsewhere; the hero
    // guards the book there. A field past RaidDungeon raises NotDefinedFieldException.
    static const ITargetSelector& GetTargetSelector(Data::FieldType fieldType, bool isMonster);
    static const ITargetSelector& Selector(TargetSelectorType type);
    // The monster actor a field needs; a field past RaidDungeon raises NotDefinedFieldException.
    static std::unique_ptr<Actors::IActor> GetActor(Data::FieldType fieldType);
};

}  // namespace Fight::Logics
