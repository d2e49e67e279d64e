/*
 * Builds the record of the player that other players' ranking screens show, either blank or filled
 * from the live tables. The caller passes power, attack and health already packed; the nickname
 * comes through the ProfileNames seam, and the guild from the saved snapshot. Equipped items are
 * looked up by id and copied, so later changes to the live rows do not reach a finished record.
 */
#include "userdata/PlayerDisplayInfo.h"

#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/LiveRow.h"
#include "userdata/ProfileHooks.h"
#include "userdata/UserInfo.h"

namespace Data {
namespace {

// The owned row's record; none when no row has the id.
template <class Row>
std::optional<ItemRecord> OwnedRecord(std::int32_t id) {
    const Row* row = Row::Get(id);
    if (!row) return std::nullopt;
    return RecordFrom<ItemRecord>(*row);
}

// The records of the first four slots; an empty slot, or an id with no row, is all -1.
template <class Row>
std::vector<ItemRecord> SlotRecords(const DbFieldList<std::int32_t>& slots) {
    constexpr std::size_t kShown = 4;
    const ItemRecord empty{DbUserEquip::kEmptySlot, DbUserEquip::kEmptySlot, DbUserEquip::kEmptySlot,
                           DbUserEquip::kEmptySlot};
    std::vector<ItemRecord> records;
    for (std::size_t slot = 0; slot < kShown; ++slot) {
        // The bounds check comes first, so a list shorter than four still gives four records: with
        // two slots, indexes 2 and 3 take kEmptySlot.
        const auto id = slot < slots.Count() ? slots.Value()[slot]->Value() : DbUserEquip::kEmptySlot;
        records.push_back(OwnedRecord<Row>(id).value_or(empty));
    }
    return records;
}

// The skill list of the preset selected in the settings. It is a reference into the equip row, not
// a copy.
const DbFieldList<std::int32_t>& NormalSkillPreset(const DbUserEquip& equip) {
    const auto preset = LiveRow<DbUserSetting>("DbUserSetting").NormalSkillPreset.Value();
    return *equip.Skills.at(static_cast<std::size_t>(preset));
}

}  // namespace

// Both names are present but empty, which operator== tells apart from the absent names of a
// default record.
PlayerDisplayInfo PlayerDisplayInfo::Empty() {
    PlayerDisplayInfo info;
    info.playerName = std::string();
    info.playerProfile = DbUserEquip::kDefaultProfile;
    info.guildName = std::string();
    return info;
}

PlayerDisplayInfo PlayerDisplayInfo::FromCurrentState(std::int32_t power, std::int32_t attack, std::int32_t hp) {
    const DbUserEquip& equip = LiveRow<DbUserEquip>("DbUserEquip");
    PlayerDisplayInfo info;
    info.playerName = ProfileNames().Call(&IProfileNames::Nickname);
    info.playerLevel = LiveRow<DbUserLevel>("DbUserLevel").Level.Value();
    info.playerTitle = equip.Title.Value();
    info.playerProfile = equip.Profile.Value();
    info.playerPower = power;
    info.playerAttack = attack;
    info.playerHp = hp;
    // Unlike the skill and pet slots, a weapon or accessory without a row stays absent instead of
    // becoming a record of -1s.
    info.playerWeapon = OwnedRecord<DbUserWeapon>(equip.Weapon.Value());
    info.playerAccessory = OwnedRecord<DbUserAccessory>(equip.Accessory.Value());
    info.playerSkill = SlotRecords<DbUserSkill>(NormalSkillPreset(equip));
    info.playerPet = SlotRecords<DbUserPet>(equip.Pets);
    if (const auto& guild = UserInfo::saved.guild) {
        info.guildName = guild->guildName;
        info.guildFlagColor = guild->flagColor;
        info.guildFlagSymbol = guild->flagSymbol;
        info.guildLevel = guild->level;
    } else {
        // Without a guild the name is empty text, as in Empty(), and colour, symbol and level keep
        // their 0.
        info.guildName = std::string();
    }
    return info;
}

}  // namespace Data
