#pragma once

#include <cstdint>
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

// What the pet screens show alike of a pet: its level and copies, its icon and grade frame.
class PetParts {
public:
    PetParts() = delete;

    static constexpr int kLevelText = 210041;
    // The pet popup's template and where its panels sit in it.
    static constexpr const char* kPopupTemplate = "UI_PetInventory";
    static constexpr const char* kBiblePath = "Panel/V_Pet/Bible";
    static constexpr const char* kEquipPetPath = "Panel/UI_EquipPet";

    // The declaration of a panel that lives at objectPath inside the pet popup's template.
    template <class Panel>
    static engine::ScreenDecl DeclarePanel(const char* objectPath) {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Panel>(Managers::Base::UIManager::kPopupFolder);
        decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                            Managers::Base::UIManager::kPopupFolder + kPopupTemplate;
        decl.objectPath = objectPath;
        return decl;
    }

    // "Lv.{0}" with the growth level.
    static std::string LevelText(std::int32_t growth);
    // Copies as short big-number text.
    static std::string CountText(std::int32_t count);
    // The pet's icon and its grade frame; a missing image is left alone.
    static void ShowIcon(engine::ui::Image* image, const Data::DbPet& pet);
    static void ShowGrade(engine::ui::Image* image, Data::GradeType grade);
    static void SetText(engine::ui::Text* text, const std::string& value);
    // A change watcher of the fields for the owner, with the handler as its refresh.
    static std::unique_ptr<Utils::EventsManager> Watch(engine::Component* owner, std::function<void()> handler,
                                                       std::vector<Utils::WatchedField> fields = {});
};

}  // namespace UIs
