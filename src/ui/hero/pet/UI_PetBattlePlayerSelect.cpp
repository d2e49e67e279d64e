/*
 * Offers a random choice of opponents from a fixed table. SetUp loads the table once, and both
 * opening the list and pressing reset go through OnReset, which draws positions in the table and
 * copies those opponents into the rows. A row's own button leads on to the details.
 */
#include "ui/hero/pet/UI_PetBattlePlayerSelect.h"

#include <numeric>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hero/pet/UI_PetBattlePlayer_Item.h"

namespace UIs {
namespace {

constexpr std::int32_t kEmpty = PlayerPetBattleInfo::kEmptySlot;

// One copy of a pet: One(3, 1, 0) is pet 3 at awakening 1 and growth 0.
Data::Pet One(std::int32_t id, std::int32_t awakening, std::int32_t growth) { return {id, 1, awakening, growth}; }
Data::Pet None() { return {kEmpty, 0, 0, 0}; }

}  // namespace

engine::ScreenDecl UI_PetBattlePlayerSelect::Declaration() {
    return PetParts::DeclarePanel<UI_PetBattlePlayerSelect>(kObjectPath, UI_PetBattle::kTemplateName);
}

std::vector<PlayerPetBattleInfo> UI_PetBattlePlayerSelect::Opponents() {
    // Each entry names four pets, with None() keeping an empty slot's place, because the details
    // panel reads every slot by position.
    return {
        {1, "두르두르", 2, 4, {One(4, 7, 150), One(13, 7, 150), One(12, 7, 150), One(11, 7, 150)}, 10000},
        {1505, "월급귀신", 1, 9, {One(1, 0, 0), One(3, 1, 0), One(4, 1, 0), One(5, 1, 1)}, 1500},
        {9998, "혼밥에맥주", 9, 2, {One(1, 0, 0), None(), None(), None()}, 1500},
        {1504, "어마어마함", 7, 10, {None(), One(2, 1, 1), One(3, 0, 2), One(4, 1, 1)}, 1500},
        {1503, "뒒뷁웱", 4, 6, {One(1, 1, 2), One(2, 0, 0), One(3, 1, 1), One(4, 2, 0)}, 1500},
        {1502, "햄최30", 8, 7, {One(1, 2, 1), One(2, 1, 0), One(3, 1, 0), One(5, 0, 0)}, 1500},
        {1501, "다해줬잖아", 6, 3, {One(6, 1, 1), One(7, 0, 0), One(8, 0, 0), One(10, 1, 0)}, 1500},
        {1500, "게임고수", 5, 4, {One(11, 2, 2), One(12, 2, 2), One(13, 1, 1), One(14, 0, 1)}, 1500},
    };
}

// The drawn position's place is taken by the pool's last one.
std::array<int, UI_PetBattlePlayerSelect::kShown> UI_PetBattlePlayerSelect::Draw(int count) {
    std::vector<int> pool(static_cast<std::size_t>(count));
    std::iota(pool.begin(), pool.end(), 0);
    std::array<int, kShown> drawn{};
    for (int& pick : drawn) {
        // The upper bound has to be exclusive and the pool not empty, so count must be at least
        // kShown.
        const auto at = static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(pool.size())));
        pick = pool[at];
        // With 0 to 7 in the pool, drawing position 2 picks 2, moves 7 into its place and leaves
        // seven values. So 2 can't come up again, and nothing else has to shift.
        pool[at] = pool.back();
        pool.pop_back();
    }
    return drawn;
}

void UI_PetBattlePlayerSelect::SetUp() {
    BindAll(Bindings{});
    // Has to be loaded before OnReset, which takes the number to draw from out of its size.
    dummys_ = Opponents();
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Close_Select), [this] { OnClose(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::IMG_Cover), [this] { OnClose(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Reset), [this] { OnReset(); });
}

void UI_PetBattlePlayerSelect::Set() {
    Open();
    OnReset();
}

void UI_PetBattlePlayerSelect::OnReset() {
    const std::array<int, kShown> drawn = Draw(static_cast<int>(dummys_.size()));
    for (int row = 0; row < kShown; ++row) {
        if (auto* item = Get<UI_PetBattlePlayer_Item>(row)) {
            // False keeps the row's battle button visible, which is the way to the details.
            item->Set(dummys_[static_cast<std::size_t>(drawn[static_cast<std::size_t>(row)])], false);
        }
    }
}

}  // namespace UIs
