/*
 * Draws one line of the summon bonus list. Awake finds the widgets by name once and keeps handles;
 * UpdateScrollObject then writes a bonus into them whenever the scroll assigns one to this row.
 * Rows are reused, so both reward branches set the grade text and all three images, blanking those
 * they do not need. A missing widget is skipped, and a missing table row leads to an empty text or
 * a blank image.
 */
#include "ui/shop/summon/UI_SummonBonus_Item.h"

#include <string>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/shop/summon/UI_SummonBonus.h"

namespace UIs {
namespace {

template <class T>
engine::Handle<T> Found(engine::GameObject& row, const char* name) {
    // A missing child and a child without the component both give an empty handle, which callers
    // test before use.
    engine::GameObject* go = row.FindInChildren(name, true);
    return engine::Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

const engine::Sprite* UISprite(const std::string& name) {
    auto* resources = Managers::Manager::Resource();
    return resources ? resources->Load<engine::Sprite>(name, true) : nullptr;
}

// No sprite, the empty one among them, blanks the image rather than drawing a plain block.
void Show(const engine::Handle<engine::ui::Image>& image, const engine::Sprite* sprite) {
    if (image) NoticeParts::Show(*image, sprite);
}

}  // namespace

engine::ScreenDecl UI_SummonBonus_Item::Declaration() {
    using engine::Child;
    using engine::GameObject;
    using engine::ui::Image;
    using engine::ui::Text;
    return {.className = "UI_SummonBonus_Item",
            .templatePath = UI_SummonBonus::kRowTemplate,
            .poolable = true,
            .children = {Child<GameObject>(kGiftIcon), Child<Text>(kTitle), Child<Text>(kLevel), Child<Image>(kGrade),
                         Child<Image>(kEquipmentReward), Child<Image>(kReward), Child<Text>(kCount),
                         Child<Text>(kGradeText)}};
}

void UI_SummonBonus_Item::Awake() {
    DynamicScrollObject::Awake();
    engine::GameObject& row = gameObject();
    engine::GameObject* gift = row.FindInChildren(kGiftIcon, true);
    giftIcon_ = engine::Handle<engine::GameObject>(gift);
    titleText_ = Found<engine::ui::Text>(row, kTitle);
    levelText_ = Found<engine::ui::Text>(row, kLevel);
    gradeImg_ = Found<engine::ui::Image>(row, kGrade);
    equipmentRewardImg_ = Found<engine::ui::Image>(row, kEquipmentReward);
    rewardImg_ = Found<engine::ui::Image>(row, kReward);
    countText_ = Found<engine::ui::Text>(row, kCount);
    gradeText_ = Found<engine::ui::Text>(row, kGradeText);
}

void UI_SummonBonus_Item::UpdateScrollObject(const SummonBonusItem& bonus, int index) {
    DynamicScrollObject::UpdateScrollObject(bonus, index);
    const std::string level = std::to_string(bonus.level);
    if (titleText_) {
        // The last level has its own title, which takes the level but not the kind's name.
        titleText_->text =
            bonus.isLast ? Utils::FormatText(Utils::LocalString::Get(kLastTitleText), level)
                         : Utils::FormatText(Utils::LocalString::Get(kTitleText),
                                             StringMaker::GetSummonName(bonus.type), level);
    }
    if (levelText_) {
        // The info text takes the level before and the exp needed: level 5 with dia 300 passes "4"
        // and "300". The last line leaves it empty and hides the gift icon.
        levelText_->text = bonus.isLast ? std::string()
                                        : Utils::FormatText(Utils::LocalString::Get(kInfoText),
                                                            std::to_string(bonus.level - 1), std::to_string(bonus.dia));
    }
    if (giftIcon_) giftIcon_->SetActive(!bonus.isLast);
    if (countText_) countText_->text = engine::FormatNumber(bonus.getCount, 0);
    const Data::DbCurrency* currency = Data::DbCurrency::Get(bonus.type);
    // A nonzero id means an item: its picture goes to the equipment image and the plain reward
    // image is blanked. The other branch does the reverse.
    if (bonus.getId != 0) {
        const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(bonus.type, bonus.getId);
        // An id without an item leaves the grade text and grade image empty, though the picture is
        // still looked up through the currency row.
        const Data::DbGrade* grade = item ? Data::DbGrade::Get(item->GetGrade()) : nullptr;
        if (gradeText_) gradeText_->text = grade ? Utils::LocalString::Get(grade->NameId) : std::string();
        Show(equipmentRewardImg_, currency ? currency->GetResource(bonus.getId) : nullptr);
        Show(rewardImg_, UISprite(Define::EmptySprite));
        // The grade's enum name doubles as its sprite name, so renaming a grade means renaming the
        // sprite.
        Show(gradeImg_, UISprite(item ? Utils::EnumToString(item->GetGrade()) : Define::EmptySprite));
    } else {
        if (gradeText_) gradeText_->text.clear();
        // Rewards that are no item, such as skill growth stones, use the currency's resource 0.
        Show(rewardImg_, currency ? currency->GetResource(0) : nullptr);
        Show(equipmentRewardImg_, UISprite(Define::EmptySprite));
        Show(gradeImg_, UISprite(Define::EmptySprite));
    }
}

}  // namespace UIs
