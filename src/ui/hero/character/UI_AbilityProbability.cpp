/*
 * Shows the chance of each grade in a popup. Declaration lists the dimmed backdrop and one text
 * per grade; Init finds the same children by path, writes the table's chances as percentages and
 * makes a click on the backdrop close the popup.
 */
#include "ui/hero/character/UI_AbilityProbability.h"

#include <array>
#include <charconv>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "data/DbAbilityOptionSummon.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace UIs {

namespace {

// Builds the path for both Declaration and Init, so the declared children and the ones looked up
// agree: grade 3 gives "IMG_Panel/T_Probability3".
std::string ProbabilityName(int grade) { return UI_AbilityProbability::kProbability + std::to_string(grade); }

}  // namespace

engine::ScreenDecl UI_AbilityProbability::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AbilityProbability>(Managers::Base::UIManager::kPopupFolder);
    decl.children.push_back(engine::Child<engine::GameObject>(kDimmed));
    for (int grade = 0; grade < kGrades; ++grade)
        decl.children.push_back(engine::Child<engine::ui::Text>(ProbabilityName(grade)));
    return decl;
}

std::string UI_AbilityProbability::PercentText(std::int32_t perMillion) {
    // The shortest text that reads back as the same float, as the float's own text form is.
    std::array<char, 32> buffer{};
    // One percent is 10000 per million, so 1500 becomes 0.15.
    const float percent = static_cast<float>(perMillion) / 10000.f;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent).ptr;
    return std::string(buffer.data(), end) + "%";
}

bool UI_AbilityProbability::Init() {
    if (!UI_Popup::Init()) return false;
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None);
    for (int grade = 0; grade < kGrades; ++grade) {
        const auto* row = Data::DbAbilityOptionSummon::Get(static_cast<Data::GradeType>(grade));
        engine::GameObject* go = gameObject().FindChild(ProbabilityName(grade));
        auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        // A grade with no table row or no text object is skipped and keeps the template's text.
        if (text && row) text->text = PercentText(row->Probability);
    }
    return true;
}

}  // namespace UIs
