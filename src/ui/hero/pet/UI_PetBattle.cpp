/*
 * Runs the pet battle arena as one popup with four panels laid over it: opponent list, opponent
 * details, fight and result. A battle passes through them in that order, and rows and panels reach
 * the next one by finding the popup through the UI manager and calling its Open methods. Init has
 * to attach the panels before those methods can show anything; a missing panel is skipped
 * silently. RefreshMyRank rebuilds the player's entry after equipment and score changes, and a
 * fight compares that same entry with the enemy.
 */
#include "ui/hero/pet/UI_PetBattle.h"

#include <algorithm>
#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattlePlayerInfo.h"
#include "ui/hero/pet/UI_PetBattlePlayerSelect.h"
#include "ui/hero/pet/UI_PetBattlePlayer_Item.h"
#include "ui/hero/pet/UI_PetBattlePlaying.h"
#include "ui/hero/pet/UI_PetBattleResult.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserEquip.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {
namespace {

using Controller::EquipController;

// The rankers' pets: the best three at their height, and a fourth that grows less lower down.
std::vector<Data::Pet> RankerPets(std::int32_t lastGrowth) {
    // The fields are id, count, awakening and growth, so RankerPets(80) ends with one copy of pet
    // 11 at awakening 7 and growth 80.
    return {{14, 1, 7, 150}, {13, 1, 7, 150}, {12, 1, 7, 150}, {11, 1, 7, lastGrowth}};
}

// Turns a child of the popup into a panel, reusing the component if the child already has one, and
// hands it the popup's sorting order. The child must not be null.
template <class Panel>
engine::Handle<Panel> PanelOn(engine::GameObject* child, int order) {
    Panel* panel = child->GetOrAddComponent<Panel>();
    panel->SetOrder(order);
    return engine::Handle<Panel>(panel);
}

}  // namespace

engine::ScreenDecl UI_PetBattle::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_PetBattle>(Managers::Base::UIManager::kPopupFolder);
    // Bindings doesn't cover these three, which Init looks up by path, so they are declared as
    // children here.
    decl.children = {engine::Child<engine::GameObject>(kDimmedPath), engine::Child<engine::GameObject>(kBattlePath),
                     engine::Child<engine::GameObject>(kClosePath)};
    return decl;
}

std::vector<PlayerPetBattleInfo> UI_PetBattle::Rankers() {
    // The fields are rank, name, title, picture, pets and score. Init copies entry i to row i, so
    // the list needs at least kRankers entries, in rank order.
    return {
        {1, "두르두르", 2, 4, RankerPets(150), 10000},   {2, "한입만", 3, 3, RankerPets(140), 9800},
        {3, "밥주세요", 5, 7, RankerPets(135), 9550},    {4, "퇴근하고싶다", 4, 1, RankerPets(130), 8500},
        {5, "궮췖웲", 1, 6, RankerPets(120), 7600},      {6, "YouDie", 4, 8, RankerPets(110), 7550},
        {7, "이모이모02", 5, 2, RankerPets(105), 7300},  {8, "zl존천마", 7, 4, RankerPets(100), 7055},
        {9, "천하제일세가", 6, 9, RankerPets(90), 6865}, {10, "슈바르츠위겐", 3, 4, RankerPets(80), 6600},
    };
}

PlayerPetBattleInfo UI_PetBattle::MyInfo(int score) {
    const Data::DbUserEquip& equip = EquipController::Data();
    std::vector<Data::Pet> pets;
    for (const auto& slot : equip.Pets.Value()) {
        const std::int32_t id = slot->Value();
        // An empty slot isn't looked up, and a filled slot whose pet isn't found ends up the same
        // way. An entry is pushed in either case, so the pet in slot 2 stays at index 2 when slot
        // 1 is empty.
        const Data::IDbUserEquipment* pet = id == PlayerPetBattleInfo::kEmptySlot
                                                ? nullptr
                                                : Data::DbSelector::GetUserEquipment(Data::EquipmentType::Pet, id);
        pets.push_back(pet ? Data::Pet{pet->GetId(), pet->GetCount(), pet->GetAwakening(), pet->GetGrowth()}
                           : Data::Pet{PlayerPetBattleInfo::kEmptySlot, 0, 0, 0});
    }
    PlayerPetBattleInfo me(PlayerPetBattleInfo::kUnranked, Controller::SettingController::Nickname, equip.Title.Value(),
                           equip.Profile.Value(), std::move(pets), score);
    return me;
}

void UI_PetBattle::Set() { Init(); }

bool UI_PetBattle::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    const std::vector<PlayerPetBattleInfo> rankers = Rankers();
    // Ranker_0 to Ranker_9 come first in PetBattleItem, so i picks both the row and its ranker.
    // MyRank follows them and is filled by RefreshMyRank.
    for (int i = 0; i < kRankers; ++i) {
        if (auto* row = Get<UI_PetBattlePlayer_Item>(i)) row->Set(rankers[static_cast<std::size_t>(i)], true);
    }
    // The picture and every pet slot are watched, so a swapped pet renews both the player's row
    // and the entry used in fights.
    std::vector<Utils::WatchedField> watched{&EquipController::Data().Profile};
    for (const auto& slot : EquipController::Data().Pets.Value()) watched.emplace_back(slot.get());
    dataManager_ = PetParts::Watch(
        this, [this] { RefreshMyRank(); }, std::move(watched));
    AttachPanels();
    PetParts::BindClick(gameObject().FindChild(kBattlePath), [this] { OpenBattleListPopup(); });
    PetParts::BindClick(gameObject().FindChild(kClosePath), [this] { ClosePopupUI(); });
    PetParts::BindClick(gameObject().FindChild(kDimmedPath), [this] { ClosePopupUI(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Pet), [this] {
        // Must be set before closing, because WhenPopupClosed reads it to tell this close from one
        // by the close button or the backdrop.
        openPetPopup_ = true;
        ClosePopupUI();
    });
    RefreshMyRank();
    return true;
}

// All four panels get the popup's own canvas order. Their kOrderAbove values rise from 2 to 5 in
// the order in which a battle shows them.
void UI_PetBattle::AttachPanels() {
    const int order = gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
    selectUI_ = PanelOn<UI_PetBattlePlayerSelect>(Get<engine::GameObject>(GameObjects::UI_BattlePlayerSelect), order);
    infoUI_ = PanelOn<UI_PetBattlePlayerInfo>(Get<engine::GameObject>(GameObjects::UI_BattlePlayerInfo), order);
    playingUI_ = PanelOn<UI_PetBattlePlaying>(Get<engine::GameObject>(GameObjects::UI_BattlePlaying), order);
    resultUI_ = PanelOn<UI_PetBattleResult>(Get<engine::GameObject>(GameObjects::UI_BattleResult), order);
}

void UI_PetBattle::RefreshMyRank() {
    // Rebuilt even if the row is missing, since OpenBattlePlayingPopup passes myInfo_ to the
    // fight.
    myInfo_ = MyInfo(currentScore_);
    if (auto* row = Get<UI_PetBattlePlayer_Item>(PetBattleItem::MyRank)) row->Set(myInfo_, true);
}

void UI_PetBattle::SetScore(int change) {
    // At 100 points a loss of 250 gives 0, not -150, and a win of 500 after that gives 500.
    currentScore_ = std::max(0, currentScore_ + change);
    RefreshMyRank();
}

// The pet button asks for the pet popup, opened as the bottom menu's own button opens it.
void UI_PetBattle::WhenPopupClosed() {
    // The flag is cleared as it is read, so one press of the pet button opens the pet popup once.
    if (!std::exchange(openPetPopup_, false)) return;
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>())
        bottom->OpenPopup(UI_MainBottom::Buttons::B_Pet);
}

void UI_PetBattle::OpenBattleListPopup() {
    if (!EquipController::I().APetEquipped()) {
        ShowToast(kNoPetToast);
        return;
    }
    if (UI_PetBattlePlayerSelect* list = selectUI_.Get()) list->Set();
}

void UI_PetBattle::OpenBattlePlayerInfoPopup(const PlayerPetBattleInfo& info) {
    if (UI_PetBattlePlayerInfo* details = infoUI_.Get()) details->Set(info);
}

void UI_PetBattle::OpenBattlePlayingPopup(const PlayerPetBattleInfo& enemy) {
    // The winner is settled inside this call, from myInfo_ as last refreshed, before the list and
    // the details are hidden.
    if (UI_PetBattlePlaying* fight = playingUI_.Get()) fight->Set(myInfo_, enemy);
    if (UI_PetBattlePlayerSelect* list = selectUI_.Get()) list->gameObject().SetActive(false);
    if (UI_PetBattlePlayerInfo* details = infoUI_.Get()) details->gameObject().SetActive(false);
}

void UI_PetBattle::OpenBattleResultPopup(bool isWin) {
    if (UI_PetBattleResult* result = resultUI_.Get()) result->Set(isWin);
}

}  // namespace UIs
