/*
 * Maps the hero's level rows, with the experience each needs and the reward it pays, to their
 * columns; the rule on consecutive ids sits in the header.
 */
#include "data/DbCharacterLevel.h"

namespace Data {

const platform::nrbf::RowBinding<DbCharacterLevel>& DbCharacterLevel::Binding() {
    static const platform::nrbf::RowBinding<DbCharacterLevel> binding{
        "DbCharacterLevel",
        "CharacterLevel",
        {{"Id", &DbCharacterLevel::Id},
         {"NeedExp", &DbCharacterLevel::NeedExp},
         {"Reward", &DbCharacterLevel::Reward},
         {"RewardCount", &DbCharacterLevel::RewardCount}}};
    return binding;
}

DesignTable DbCharacterLevelEntry() {
    return RuledTable<DbCharacterLevel>();
}

}  // namespace Data
