/*
 * Lists the saved live tables as types, so that code handling all of them can walk one list.
 * ForEach hands the callable an empty type tag, not a row, and the callable picks the table from
 * the tag's type. The comma fold runs left to right, so DbUserWisdom comes first and
 * DbUserCurrency last; reordering the list reorders the load. A table missing from SavedTables is
 * not visited.
 */
#pragma once

#include <type_traits>

#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserStat.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"

namespace Data {

template <class... Tables>
struct TableList {
    // Calls f(std::type_identity<Table>{}) for every table, in list order.
    template <class F>
    static void ForEach(F&& f) {
        (f(std::type_identity<Tables>{}), ...);
    }
};

// Every live user table the snapshot saves, in the order a load sets them.
using SavedTables =
    TableList<DbUserWisdom, DbUserAccessory, DbUserWeapon, DbUserSkill, DbUserNecklace, DbUserQuest, DbUserAbility,
              DbUserCollection, DbUserTitle, DbUserPet, DbUserRelic, DbUserEquip, DbUserLevel, DbUserLevelPoint,
              DbUserStat, DbUserSeasonPass, DbUserMainQuest, DbUserAttend, DbUserEventAttend, DbUserCurrency>;

}  // namespace Data
