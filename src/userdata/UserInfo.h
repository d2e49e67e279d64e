#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/json/Value.h"
#include "platform/time/DateTime.h"
#include "userdata/Ability.h"
#include "userdata/CurrencyInfo.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/Equipment.h"
#include "userdata/GuildItem.h"
#include "userdata/Info.h"
#include "userdata/RankData.h"
#include "userdata/Record.h"
#include "userdata/Relic.h"
#include "userdata/SnapshotError.h"
#include "userdata/SnapshotHooks.h"
#include "userdata/UserLog.h"

namespace Data {

// The save image of the player: plain records refreshed from the live tables at every save and
// turned back into live tables at login, plus the guild, the ranking row and the offline log.
class UserInfo {
public:
    // The one snapshot; every part is absent until it is created or loaded.
    static UserInfo saved;

    std::optional<Equipment> equipment;
    std::optional<Record> record;
    std::optional<std::vector<Ability>> ability;
    std::optional<std::vector<Relic>> relic;
    std::optional<CurrencyInfo> currency;
    std::optional<Info> info;
    std::optional<RankData> rank;
    std::optional<UserLog> log;
    std::optional<GuildItem> guild;

    // Packs a score into a 32-bit leaderboard number that keeps order and six leading digits:
    // below 1 gives 0; else the digits below 100,000, or the six leading digits, plus the
    // decimal exponent times 1,000,000. A score past the 32-bit range gives the largest number.
    static std::int32_t Encode(const platform::BigInteger& num);
    // The score a packed number stands for: its six leading digits followed by zeros.
    static platform::BigInteger Decode(std::int32_t packed);

    // Save direction: each refreshes its part from the live tables first. Lists gain a record for
    // every row not yet in them and keep records whose rows are gone. Texts are the local
    // records; column sets are JSON objects of the server table's columns, in order.
    std::string GetEquipments();
    platform::json::Value GetEquipmentsToParam();
    std::string GetRecords();
    platform::json::Value GetRecordsToParam();
    std::string GetAbility();
    std::string GetRelic();
    std::string GetCurrency();
    std::string GetInfo();
    platform::json::Value GetInfoParam();
    // Stores the packed maxima in rank and returns the RankingInfo columns.
    platform::json::Value GetRankToParam();

    // A new player, once the live tables hold their initial rows.
    static void WhenCreated(platform::DateTime now);
    // Empties the snapshot before a returning player's parts are read into it.
    static void WhenLoad();

    // Reads a local record into its part, replacing the part whole. T is Equipment, Record,
    // Relic, CurrencyInfo, Info or Ability. A text that cannot be read, or an Info whose
    // sub-record is null, leaves the part and is refused, so that the load stops instead of
    // saving defaults over the real data.
    template <class T>
    std::optional<SnapshotError> LocalParse(std::string_view text);
    // Reads a server row (its columns as JSON values) into its part. T is Equipment, Record,
    // Relic, CurrencyInfo or Ability. A missing column leaves its part as it is; a column that
    // cannot be read is refused.
    template <class T>
    std::optional<SnapshotError> UserInfoParse(const platform::json::Value& row);
    // Reads the Info row; its version is not checked and unlimitedResetDate is not in it. A
    // sub-record column that is null is refused.
    std::optional<SnapshotError> UserNestedInfoParse(const platform::json::Value& row);
    // Reads the RankingInfo row into rank; its other columns are ignored.
    std::optional<SnapshotError> UserRankParse(const platform::json::Value& row);
    // Replaces guild with the one in the service's reply; a reply that cannot be read keeps it.
    std::optional<SnapshotError> UserGuildParse(const platform::json::Value& reply);

    // Load direction: the rows each live table is set from; absent lets the table build its
    // initial rows.
    std::optional<DbUserWisdom::Rows> ConvertToWisdom() const;
    std::optional<DbUserWeapon::Rows> ConvertToWeapon() const;
    std::optional<DbUserAccessory::Rows> ConvertToAccessory() const;
    std::optional<DbUserNecklace::Rows> ConvertToNecklaces() const;
    // Skills that the skill table no longer has are left out.
    std::optional<DbUserSkill::Rows> ConvertToSkill() const;
    std::optional<DbUserPet::Rows> ConvertToPet() const;
    // Quests that the quest table no longer has are left out; with dayDiff above 0 the daily
    // quests, and on a new week the weekly ones, start over in the records and the rows.
    std::optional<DbUserQuest::Rows> ConvertToQuest(int dayDiff, bool isNewWeek);
    std::optional<DbUserTitle::Rows> ConvertToTitle() const;
    std::optional<DbUserCollection::Rows> ConvertToCollection() const;
    std::optional<DbUserAbility::Rows> ConvertToAbility() const;
    std::optional<DbUserRelic::Rows> ConvertToRelic() const;

    // Sets every saved live table from the snapshot, in the order of SavedTables; all or none:
    // a wallet that cannot be used, or rows a table would refuse, are refused before any table
    // is touched. The collections are judged once every table is set.
    std::optional<SnapshotError> SetLiveTables(int dayDiff, bool isNewWeek);

    // The reset dates of saved.info, for the live rows; the epoch, and writes that go nowhere,
    // while there is no Info record.
    static ISnapshotDates& Dates();

private:
    // Points the reset-date slots of the live rows and design tables at saved.info.
    static void ConnectDates();

    void RefreshEquipment();
    void RefreshRecord();
    Info& RefreshedInfo();
};

}  // namespace Data
