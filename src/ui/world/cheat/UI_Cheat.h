#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Dropdown;
class Text;
}  // namespace engine::ui

namespace UIs {

// The developer panel: grants currencies, owned items, equipment, skills, pets and experience,
// resets the settings or moves the stage ladder. Developer builds only; nothing in the game
// opens it.
class UI_Cheat : public UIBases::UI_Popup {
public:
    // The values of the category list.
    enum CheatCategory { Money, Stone, Ticket, Book, Have, Weapon, Accessory, Skill, Pet, Level, CategoryCount };
    // The entries of the level category.
    enum LevelEntry { AddExp, ResetSetting, MaxStage, ResetData };

    static constexpr const char* kEnter = "IMG_Panel/EnterButton";
    static constexpr const char* kClose = "IMG_Panel/B_Close";

    IDLE_BIND_ENUM(Dropdowns, Category, Field, Count)
    IDLE_BIND_ENUM(Texts, ResultText)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Dropdown, Dropdowns>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void OnCategoryChanged(int category);
    void OnEnterCheat();

    std::vector<std::string> moneyOptions, stoneOptions, ticketOptions, bookOptions, haveOptions, weaponOptions,
        accessoryOptions, skillOptions, petOptions;
    std::vector<std::string> levelOptions{"경험치", "설정 초기화", "최대스테이지", "데이터초기화"};
    std::map<int, Data::CurrencyType> money, stone, ticket, book, have;
    std::map<int, std::int32_t> weapon, accessory, skill, pet;
    const std::vector<int> counts{1, 3, 5, 10, 50, 100, 500, 1000, 10000, 1000000};

private:
    void FillEntries();
    // The entry list of a category; none for an unknown one.
    const std::vector<std::string>* OptionsOf(int category) const;
    std::string Grant(int category, int entry, const std::string& label, int n);
    std::string MoveMaxStage(int n);
};

}  // namespace UIs
