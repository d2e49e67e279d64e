/*
 * Works out a participant's battle power from its pets and turns its rank, title and profile into
 * display text and sprite names.
 */
#include "ui/hero/pet/PlayerPetBattleInfo.h"

#include <utility>

#include "core/Define.h"
#include "core/LocalString.h"
#include "data/DbPet.h"
#include "ui/PlayerLook.h"

namespace UIs {

PlayerPetBattleInfo::PlayerPetBattleInfo(int rank, std::string nickname, int title, int profile,
                                         std::vector<Data::Pet> pets, int score)
    : nickname(std::move(nickname)),
      rank(rank),
      title(title),
      profile(profile),
      equipPets(std::move(pets)),
      Score(score) {
    // Runs in the body because it reads equipPets, which the initialiser list has filled by then.
    SetPower();
}

void PlayerPetBattleInfo::SetPower() {
    std::int64_t total = 0;
    for (const Data::Pet& pet : equipPets) total += PetPower(pet);
    // The sum is stored, so a later change to equipPets shows in power only after another
    // SetPower.
    power = platform::BigInteger(total);
}

const Data::DbPet* PlayerPetBattleInfo::PetOf(const Data::Pet& pet) {
    return pet.id == kEmptySlot ? nullptr : Data::DbPet::Get(pet.id);
}

std::int64_t PlayerPetBattleInfo::PetPower(const Data::Pet& pet) {
    const Data::DbPet* meta = PetOf(pet);
    if (!meta) return 0;
    // With BattleAttack 100, gr 2 and aw 1 this is 100 x 4 x 3 = 1200. A float holds whole numbers
    // exactly only up to 16,777,216, so larger powers can be rounded.
    const float value = static_cast<float>(meta->BattleAttack) * (1.5f * static_cast<float>(pet.gr) + 1.0f) *
                        (2.0f * static_cast<float>(pet.aw) + 1.0f);
    return static_cast<std::int64_t>(value);
}

std::string PlayerPetBattleInfo::TitleText() const { return PlayerLook::TitleText(title); }

std::string PlayerPetBattleInfo::PowerText() const {
    return Utils::LocalString::Get(kPowerText) + " " + Define::AddUnit(power, 3, 2);
}

std::string PlayerPetBattleInfo::MedalSprite() const {
    switch (rank) {
        case 1: return "Medal_Gold";
        case 2: return "Medal_Silver";
        case 3: return "Medal_Bronze";
        // Also covers kUnranked.
        default: return "Medal_Gray";
    }
}

std::string PlayerPetBattleInfo::ProfileSprite() const { return PlayerLook::ProfileSprite(profile); }

}  // namespace UIs
