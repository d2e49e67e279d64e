/*
 * Draws one wisdom collection as a reusable list row and handles its claim button. Awake finds the
 * children once, UpdateScrollObject puts a collection into the row, and SetStatus redraws the
 * parts that depend on the player's progress. SetStatus also runs when the row is enabled again
 * and after a claim. A claim pays the reward through the user record and then asks the open popup
 * to re-sort the list.
 */
#include "ui/hero/inventory/UI_Collection_Item.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbSelector.h"
#include "data/DbWisdomCollection.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/UI_Collection.h"
#include "ui/hero/inventory/UI_CollectionEquip_Item.h"
#include "userdata/DbUserCollection.h"

namespace UIs {
namespace {

// An id of 0 stands for no name and gives an empty string without a text lookup.
std::string NameText(int id) { return id ? Utils::LocalString::Get(id) : std::string(); }

}  // namespace

engine::ScreenDecl UI_Collection_Item::Declaration() {
    using engine::Child;
    using engine::GameObject;
    using engine::ui::Image;
    using engine::ui::Text;
    return {
        .className = "UI_Collection_Item",
        .templatePath = UI_Collection::kRowTemplate,
        .poolable = true,
        .children = {Child<GameObject>(kEquipment), Child<Text>(kName), Child<Text>(kReward), Child<Image>(kGetReward),
                     Child<Text>(kGet), Child<GameObject>(kComplete), Child<GameObject>(kBadge)}};
}

void UI_Collection_Item::Awake() {
    DynamicScrollObject::Awake();
    engine::GameObject& row = gameObject();
    if (engine::GameObject* cells = row.FindChild(kEquipment)) {
        // Stops at the smaller of the array size and the child count. With three children, the
        // last two handles stay empty, and later loops skip them.
        for (std::size_t i = 0; i < equipments_.size() && i < cells->childCount(); ++i) {
            equipments_[i] = engine::Handle<UI_CollectionEquip_Item>(
                cells->GetChild(i)->GetOrAddComponent<UI_CollectionEquip_Item>());
        }
    }
    isRewarded_ = engine::Handle<engine::GameObject>(row.FindChild(kComplete));
    badge_ = engine::Handle<engine::GameObject>(row.FindChild(kBadge));
    if (badge_) badge_->GetOrAddComponent<Features::RepeatingScale>();
    if (engine::GameObject* button = row.FindChild(kGetReward)) {
        getImage_ = engine::Handle<engine::ui::Image>(button->GetComponent<engine::ui::Image>());
        // Both callbacks go through this row rather than a captured collection, so after the row
        // is reused they act on the collection it shows then.
        Utils::Extension::BindEvent(
            button, [this] { return CanClaim(); }, [this](auto&) { GetReward(); });
    }
}

void UI_Collection_Item::OnEnable() {
    DynamicScrollObject::OnEnable();
    // The first enable can come before any collection is set. Later ones renew the status, which
    // may have changed while the row was hidden.
    if (isInit_) SetStatus();
}

// Gives null when the path or its Text component is missing, so callers check before writing.
engine::ui::Text* UI_Collection_Item::TextAt(const char* path) const {
    engine::GameObject* go = const_cast<engine::GameObject&>(gameObject()).FindChild(path);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

// Looked up on each call instead of cached, because item_ changes whenever the row is reused.
Data::DbUserCollection* UI_Collection_Item::UserRow() const {
    return item_.collection ? Data::DbUserCollection::Get(item_.collection->Id) : nullptr;
}

void UI_Collection_Item::UpdateScrollObject(const CollectionItem& item, int index) {
    DynamicScrollObject::UpdateScrollObject(item, index);
    item_ = item;
    // The entry must carry a collection; it is read here without a check.
    const Data::DbWisdomCollection& collection = *item.collection;
    const Data::DbGrade* grade = Data::DbGrade::Get(collection.Grade);
    const Data::DbCurrency* kind = Data::DbCurrency::Get(Define::EquipmentTypeToCurrencyType(collection.EquipmentType));
    if (engine::ui::Text* name = TextAt(kName)) {
        // A missing grade or currency row leaves its part of the name empty, and the rest is still
        // written.
        name->text = Utils::FormatText(Utils::LocalString::Get(kNameText), NameText(grade ? grade->NameId : 0),
                                       NameText(kind ? kind->NameId : 0), std::to_string(collection.Awakening));
    }
    if (engine::ui::Text* reward = TextAt(kReward)) {
        reward->text = Utils::FormatText(Utils::LocalString::Get(kRewardText), std::to_string(collection.RewardExp));
    }
    std::size_t cell = 0;
    Data::DbSelector::ForEachEquipments(collection.EquipmentType, collection.Grade, [&](const Data::IDbEquipment& row) {
        if (cell < equipments_.size() && equipments_[cell]) equipments_[cell]->Set(row, collection.Awakening);
        // Counts even when a cell is missing, so each item keeps its own place. A sixth item
        // arrives with cell at 5 and is passed over.
        ++cell;
    });
    SetStatus();
    isInit_ = true;
}

// No user record means nothing to claim.
bool UI_Collection_Item::CanClaim() const {
    const Data::DbUserCollection* user = UserRow();
    return user && !user->IsRewarded.Value() && user->CanRewarded;
}

void UI_Collection_Item::SetStatus() {
    if (!item_.collection) return;
    // The covers are renewed before the user record is looked up, so they follow the player's
    // items even for a collection without a record.
    for (const auto& cell : equipments_) {
        if (cell) cell->SetCondition(item_.collection->Awakening);
    }
    const Data::DbUserCollection* user = UserRow();
    if (!user) return;
    const bool claimed = user->IsRewarded.Value();
    if (getImage_) getImage_->gameObject().SetActive(!claimed);
    if (isRewarded_) isRewarded_->SetActive(claimed);
    // The badge and the claim text sit under the button just hidden, so a claimed row needs no
    // more work.
    if (claimed) return;
    if (badge_) badge_->SetActive(user->CanRewarded);
    if (getImage_) getImage_->material = Define::GetUIMaterial(!user->CanRewarded);
    if (engine::ui::Text* get = TextAt(kGet)) {
        get->text = Utils::LocalString::Get(user->CanRewarded ? kClaimText : kNotYetText);
    }
}

// CanClaim is tested by the button's condition set in Awake, not here.
void UI_Collection_Item::GetReward() {
    Data::DbUserCollection* user = UserRow();
    if (!user) return;
    user->GetReward();
    // Redrawn before the re-sort, which may hand this row a different collection. With no popup
    // open, this is the only update.
    SetStatus();
    if (UI_Collection* popup = Managers::Manager::UI()->GetPopupUI<UI_Collection>()) {
        // Only the list this collection belongs to has changed, so only that one is sorted: 1 for
        // weapons, 2 for the rest.
        popup->SortData(item_.collection->EquipmentType == Data::EquipmentType::Weapon ? 1 : 2, true);
    }
}

}  // namespace UIs
