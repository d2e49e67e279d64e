/*
 * Builds the world a notice screen is tested in: an asset folder of its own, texts, a stand-alone
 * test popup and a few data rows. The constructor copies atlases and strings and loads the
 * currency, weapon and grade tables; a derived fixture then adds the screen templates it shows
 * with UseTemplate, before its first show. TextOf and SpriteOf read the result back by child path.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenFixture.h"
#include "core/UI_Popup.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "userdata/UserDataTest.h"

namespace NoticeTest {

// Any popup, to have one open.
class UI_NoticeTestPopup : public UIBases::UI_Popup {
public:
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
};

// Fills the id, name id and resource only; other fields of the row keep their defaults.
inline Data::DbCurrency Currency(Data::CurrencyType id, std::int32_t nameId, std::string resource) {
    Data::DbCurrency row;
    row.Id = id;
    row.NameId = nameId;
    row.Resource = std::move(resource);
    return row;
}

// The hub's screen managers over an asset folder holding the game's atlases, texts and the
// templates a test takes, a test popup, and the currencies and weapons the notices name.
class NoticeFixture : public Managers::test::ScreenFixture {
protected:
    NoticeFixture() {
        for (const char* part : {"Atlases", "strings"}) {
            std::filesystem::copy(Game() / part, folder_.path() / part, std::filesystem::copy_options::recursive);
        }
        // Given the path only after the strings have been copied there, which is why the member is
        // an optional filled in the constructor body.
        localization_.emplace(folder_.path() / "strings");
        engine::Animated::Install(engine_);
        WriteTemplate("Prefabs/UI/Popup/UI_NoticeTestPopup", R"("components": [ { "type": "Canvas" } ])");
        ResetLibraries();
        using enum Data::CurrencyType;
        UserDataTest::LoadTable(std::vector{Currency(Gold, 300001, "Icon_Gold"), Currency(Exp, 300015, "Icon_Exp"),
                                            Currency(WeaponGrowthStone, 300002, "Icon_WeaponGrowthStone"),
                                            Currency(Weapon, 300012, "Icon_Weapon"), Currency(Dia, 300000, "Icon_Dia"),
                                            Currency(OfflineReward, 300049, "Icon_OfflineReward")});
        Data::DbWeapon sword;
        // Tests refer to this row by item id 1, so a Weapon reward with that id shows this name,
        // picture and Rare grade.
        sword.Id = 1;
        sword.NameId = 410001;
        sword.Grade = Data::GradeType::Rare;
        sword.Resource = "Weapon_1";
        UserDataTest::LoadTable(std::vector{sword});
        std::vector<Data::DbGrade> grades;
        // One row for every grade value from 0 up to and including Mythic. Name ids run in step
        // with the values, so grade 2 gets 302002.
        for (int grade = 0; grade <= static_cast<int>(Data::GradeType::Mythic); ++grade) {
            Data::DbGrade row;
            row.Id = static_cast<Data::GradeType>(grade);
            row.NameId = 302000 + grade;
            grades.push_back(row);
        }
        UserDataTest::LoadTable(grades);
    }

    static std::filesystem::path Game() { return IDLE_ASSET_DIR; }

    // The game's own template at "Prefabs/<path>", for the test's asset folder.
    void UseTemplate(const std::string& path) {
        const std::string file = "Prefabs/" + path + ".json";
        // copy_file does not create missing folders, so the parent comes first. An existing folder
        // is no error here.
        std::filesystem::create_directories((folder_.path() / file).parent_path());
        std::filesystem::copy_file(Game() / file, folder_.path() / file,
                                   std::filesystem::copy_options::overwrite_existing);
        ResetLibraries();
    }

    // The child must exist and hold a Text, as both lookups are followed directly.
    static std::string TextOf(engine::GameObject& screen, const std::string& path) {
        return screen.FindChild(path)->GetComponent<engine::ui::Text>()->text;
    }
    // Returns the pointer itself, so a test compares identity with the atlas library's sprite.
    static const engine::Sprite* SpriteOf(engine::GameObject& screen, const std::string& path) {
        return screen.FindChild(path)->GetComponent<engine::ui::Image>()->sprite;
    }

    std::optional<engine::Localization> localization_;
};

}  // namespace NoticeTest
