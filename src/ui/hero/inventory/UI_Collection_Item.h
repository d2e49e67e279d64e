#pragma once

#include <array>
#include <cstdint>

#include "core/DynamicScrollObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbWisdomCollection;
class DbUserCollection;
}  // namespace Data
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_CollectionEquip_Item;

// An entry of the collection list: one wisdom collection.
struct CollectionItem {
    const Data::DbWisdomCollection* collection = nullptr;
};

// A row of the collection list: the collection's name, its items with the awakening asked, the
// experience it pays and its claim button or complete mark.
class UI_Collection_Item : public Features::DynamicScrollObject<CollectionItem> {
public:
    static constexpr int kCells = 5;
    static constexpr int kNameText = 210410;
    static constexpr int kRewardText = 210411;
    static constexpr int kClaimText = 210147;
    static constexpr int kNotYetText = 210148;

    // The children the row reads, by path from the row.
    static constexpr const char* kEquipment = "Equipment";
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kReward = "T_Reward";
    static constexpr const char* kGetReward = "B_GetReward";
    static constexpr const char* kGet = "B_GetReward/T_Get";
    static constexpr const char* kComplete = "IMG_Complete";
    // On the claim button, so a claimed row, which hides the button, shows no red dot.
    static constexpr const char* kBadge = "B_GetReward/IMG_Badge";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void OnEnable() override;
    void UpdateScrollObject(const CollectionItem& item, int index) override;

    void SetStatus();
    bool CanClaim() const;
    void GetReward();
    const CollectionItem& Shown() const { return item_; }

private:
    engine::ui::Text* TextAt(const char* path) const;
    Data::DbUserCollection* UserRow() const;

    CollectionItem item_;
    std::array<engine::Handle<UI_CollectionEquip_Item>, kCells> equipments_{};
    engine::Handle<engine::ui::Image> getImage_;
    engine::Handle<engine::GameObject> isRewarded_;
    engine::Handle<engine::GameObject> badge_;
    bool isInit_ = false;
};

}  // namespace UIs
