#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbPet;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

struct PlayerPetBattleInfo;
class UI_Star;

// The controls that show one pet in a slot; any may be missing from a template.
struct PetView {
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* grade = nullptr;
    engine::ui::Text* gradeName = nullptr;
    engine::ui::Text* level = nullptr;
    UI_Star* stars = nullptr;
};

// The controls that show who an arena participant is.
struct ParticipantView {
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Image* medal = nullptr;
};

// What the pet screens share: where the pet popup's panels sit, how a pet and an arena participant
// are shown, and their change watchers.
class PetParts {
public:
    PetParts() = delete;

    // The pet popup's template and where its panels sit in it.
    static constexpr const char* kPopupTemplate = "UI_PetInventory";
    static constexpr const char* kBiblePath = "Panel/V_Pet/Bible";
    static constexpr const char* kEquipPetPath = "Panel/UI_EquipPet";
    static constexpr const char* kBookshelfPath = "Panel/V_Book/Bookshelf";

    // The declaration of a panel that lives at objectPath inside a popup's template, the pet
    // popup's unless another is named.
    template <class Panel>
    static engine::ScreenDecl DeclarePanel(const char* objectPath, const char* popupTemplate = kPopupTemplate) {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Panel>(Managers::Base::UIManager::kPopupFolder);
        decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                            Managers::Base::UIManager::kPopupFolder + popupTemplate;
        decl.objectPath = objectPath;
        return decl;
    }

    // The declaration of a pet list row, made from the equipment cells' template.
    template <class Row>
    static engine::ScreenDecl DeclareRow() {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Row>(Managers::Base::UIManager::kSubItemFolder);
        decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                            Managers::Base::UIManager::kSubItemFolder + Row::kTemplateName;
        decl.children = {engine::Child<engine::ui::Text>(Row::kGradeText), engine::Child<engine::ui::Image>(Row::kIcon),
                         engine::Child<engine::ui::Image>(Row::kGradeImage),
                         engine::Child<engine::GameObject>(Row::kStarName)};
        return decl;
    }

    // A touch of the control (no press effect, the click sound) runs the action.
    static void BindClick(engine::GameObject* control, std::function<void()> action);

    // The book's icon, the sprite its currency row names.
    static void ShowBookIcon(engine::ui::Image* image, Data::CurrencyType book);
    // The pet at that growth and awakening; without a pet, the empty look: the "none" picture, the
    // Normal frame, no texts and no stars.
    static void ShowPet(const PetView& view, const Data::DbPet* pet, int growth, int awakening);
    // Rank, name, title and the rank's medal.
    static void ShowParticipant(const ParticipantView& view, const PlayerPetBattleInfo& info);
    // A change watcher of the fields for the owner, with the handler as its refresh.
    static std::unique_ptr<Utils::EventsManager> Watch(engine::Component* owner, std::function<void()> handler,
                                                       std::vector<Utils::WatchedField> fields = {});
};

}  // namespace UIs
