#pragma once

// The wallet the mail box lives in, built from empty design tables, and the item rows the posts
// name, for the mail, coupon and ranking tests of the services.
#include "data/DbAdBuff.h"
#include "data/DbBook.h"
#include "data/DbCostume.h"
#include "data/DbCostumePass.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbLevelPass.h"
#include "data/DbNecklace.h"
#include "data/DbPassShop.h"
#include "data/DbPlay.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbStagePass.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/UserDataTest.h"

namespace Managers::test {

// A new player's wallet with no mail.
inline Data::DbUserCurrency& NewWallet() {
    using UserDataTest::LoadTable;
    LoadTable<Data::DbCurrency>({});
    LoadTable<Data::DbInAppShop>({});
    LoadTable<Data::DbInGameShop>({});
    LoadTable<Data::DbPassShop>({});
    LoadTable<Data::DbSoulPassShop>({});
    LoadTable<Data::DbCostumePass>({});
    LoadTable<Data::DbLevelPass>({});
    LoadTable<Data::DbStagePass>({});
    LoadTable<Data::DbSoulPass>({});
    LoadTable<Data::DbAdBuff>({});
    LoadTable<Data::DbBook>({});
    LoadTable<Data::DbPlay>({});
    Data::DbUserCurrency().Set(std::nullopt);
    return Data::DbUserCurrency::Wallet();
}

// The item tables the posts and coupons of these tests name: necklace 1203 only.
inline void LoadItemTables() {
    Data::DbNecklace necklace;
    necklace.Id = 1203;
    necklace.PrevId = -1;
    necklace.NextId = -1;
    UserDataTest::LoadTable(std::vector{necklace});
    UserDataTest::LoadTable<Data::DbCostume>({});
}

}  // namespace Managers::test
