#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "ui/PlayerLook.h"
#include "userdata/ItemRecord.h"

namespace Data {
class DbPet;
}

namespace UIs {

// One participant of the pet battle arena: what its row shows and the power a battle compares.
struct PlayerPetBattleInfo {
    static constexpr int kPetSlots = 4;
    static constexpr int kUnranked = 9999;
    static constexpr std::int32_t kEmptySlot = -1;
    static constexpr int kNoTitleText = PlayerLook::kNoTitleText;
    static constexpr int kPowerText = 210188;

    std::string nickname;
    int rank = kUnranked;
    int title = 0;
    int profile = 1;
    // In slot order; an empty slot has the id kEmptySlot.
    std::vector<Data::Pet> equipPets = std::vector<Data::Pet>(kPetSlots);
    platform::BigInteger power;
    int Score = 0;

    PlayerPetBattleInfo() = default;
    // A fixed participant; its power follows from its pets.
    PlayerPetBattleInfo(int rank, std::string nickname, int title, int profile, std::vector<Data::Pet> pets, int score);

    // The pet's design row; none for an empty slot or a pet the table does not know.
    static const Data::DbPet* PetOf(const Data::Pet& pet);
    // The sum of the pets' powers.
    void SetPower();
    // BattleAttack x (1.5 x growth + 1) x (2 x awakening + 1) in single precision, truncated; 0
    // without a design row.
    static std::int64_t PetPower(const Data::Pet& pet);

    // The title's coloured name, or the no-title text.
    std::string TitleText() const;
    std::string PowerText() const;
    // The medal of the rank: gold, silver and bronze for the first three, grey after.
    std::string MedalSprite() const;
    // The profile picture's sprite name; the empty sprite for a picture the table does not know.
    std::string ProfileSprite() const;
};

}  // namespace UIs
