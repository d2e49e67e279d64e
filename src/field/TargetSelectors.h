#pragma once

#include <memory>

#include "data/Enums.h"
#include "field/IFightUnit.h"

namespace Managers::Game {
class FieldManager;
}
namespace Fight::Stats {
class Stat;
}

namespace Fight::Logics {
namespace Actors {
class IActor;
}

// The hero's choice of whom to fight; it chooses again when a batch of monsters arrives.
class IHeroTargeting {
public:
    virtual ~IHeroTargeting() = default;
    virtual void SetTarget() = 0;
};

// The units on the field. The hero and the book unit enter themselves when they are made and
// leave when they are destroyed; the start-up enters the field.
struct FightRoster {
    IFightUnit* hero = nullptr;
    const Stats::Stat* heroStat = nullptr;
    IHeroTargeting* heroTargeting = nullptr;
    IFightUnit* bible = nullptr;
    Managers::Game::FieldManager* field = nullptr;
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
