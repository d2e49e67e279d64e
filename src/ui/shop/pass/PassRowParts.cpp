/*
 * Finds the children of a pass row by name and draws the row's reward, progress line and presses.
 * The children are kept as handles and checked at each use, so a template may leave some out.
 * PassRewardCell gathers its five handles on construction, and Draw then writes every one it has,
 * choosing between the plain reward image and the equipment image with its grade.
 */
#include "ui/shop/pass/PassRowParts.h"

#include <optional>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {
namespace {

using Data::CurrencyType;

const engine::Sprite* UISprite(const std::string& name) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

// Empty for currencies without a grade and for ids missing from their table. A costume has a grade
// only when the row asks for it with costumeHasGrade.
std::optional<Data::GradeType> GradeOf(CurrencyType currency, std::int32_t id, bool costumeHasGrade) {
    if (currency == CurrencyType::Weapon || currency == CurrencyType::Accessory) {
        const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(currency, id);
        if (item) return item->GetGrade();
        return std::nullopt;
    }
    if (costumeHasGrade && currency == CurrencyType::Costume) {
        if (const Data::DbCostume* costume = Data::DbCostume::Get(id)) return costume->Grade;
    }
    return std::nullopt;
}

}  // namespace

engine::Handle<engine::GameObject> RowObject(engine::GameObject& row, const char* name) {
    return engine::Handle<engine::GameObject>(Util::FindChild(&row, name, true));
}

engine::Handle<engine::ui::Image> RowImage(engine::GameObject& row, const char* name) {
    return engine::Handle<engine::ui::Image>(Util::FindChild<engine::ui::Image>(&row, name, true));
}

engine::Handle<engine::ui::Text> RowText(engine::GameObject& row, const char* name) {
    return engine::Handle<engine::ui::Text>(Util::FindChild<engine::ui::Text>(&row, name, true));
}

void Show(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) object->SetActive(shown);
}

void BindPress(engine::GameObject* control, std::function<bool()> condition, std::function<void()> action,
               Utils::UIEffectType effect, bool needSound) {
    if (!control) return;
    // The event argument is dropped, so row code can pass an action that takes nothing.
    Utils::Extension::BindEvent(
        control, std::move(condition), [action = std::move(action)](auto&) { action(); }, effect, needSound);
}

void FillRowLine(engine::ui::Image* line, bool current, bool passed) {
    // current is tested first, so a row that is both current and passed is drawn half full, not
    // full.
    if (line) line->SetFillAmount(current ? kRowLineCurrentFill : passed ? 1.f : 0.f);
}

void ShowSprite(engine::ui::Image& image, const engine::Sprite* sprite) {
    image.sprite = sprite;
    // Only the alpha is written, so the image keeps its tint. It must be set back to 1 as well, or
    // an image once cleared would stay invisible with its next sprite.
    image.color.a = sprite ? 1.f : 0.f;
}

PassRewardCell::PassRewardCell(engine::GameObject& row, const char* reward, const char* equipment, const char* grade,
                               const char* gradeText, const char* count)
    : reward_(RowImage(row, reward)),
      equipment_(RowImage(row, equipment)),
      grade_(RowImage(row, grade)),
      gradeText_(RowText(row, gradeText)),
      count_(RowText(row, count)) {}

// Each image gets either its sprite or the empty one, so nothing of an earlier reward remains when
// a cell is drawn again. A weapon fills the equipment image and clears the reward image; a
// currency outside the graded kinds does the reverse and also clears the grade frame and text.
void PassRewardCell::Draw(CurrencyType currency, std::int32_t id, std::int64_t count, bool costumeHasGrade) const {
    const Data::DbCurrency* meta = Data::DbCurrency::Get(currency);
    const engine::Sprite* sprite = meta ? meta->GetResource(id) : nullptr;
    // The empty sprite: the image is left clear.
    const engine::Sprite* empty = nullptr;
    // Depends on the kind alone, not on a grade being found: a weapon whose id has no table row
    // still uses the equipment image, with a clear frame and empty grade text. Keep the kinds in
    // step with GradeOf.
    const bool asItem = currency == CurrencyType::Weapon || currency == CurrencyType::Accessory ||
                        (costumeHasGrade && currency == CurrencyType::Costume);
    const std::optional<Data::GradeType> grade = GradeOf(currency, id, costumeHasGrade);
    if (engine::ui::Image* image = reward_.Get()) ShowSprite(*image, asItem ? empty : sprite);
    if (engine::ui::Image* image = equipment_.Get()) ShowSprite(*image, asItem ? sprite : empty);
    if (engine::ui::Image* image = grade_.Get())
        ShowSprite(*image, grade ? UISprite(Utils::EnumToString(*grade)) : empty);
    if (engine::ui::Text* text = gradeText_.Get()) {
        const Data::DbGrade* row = grade ? Data::DbGrade::Get(*grade) : nullptr;
        text->text = row ? Utils::LocalString::Get(row->NameId) : std::string();
    }
    if (engine::ui::Text* text = count_.Get()) text->text = Define::AddUnit(platform::BigInteger(count), 3, 2);
}

}  // namespace UIs
