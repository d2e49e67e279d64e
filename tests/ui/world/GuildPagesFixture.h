#pragma once

// The guild pages' fixture: the widget fixture's hub, the guild feature locks (raid and shop at
// guild levels above the test guild's, research at its level) and a saved guild record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UI_EventHandler.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/SettingController.h"
#include "userdata/UserInfo.h"

namespace GuildTest {

using Data::LockConditionType;
using Data::LockType;

class GuildPagesFixture : public WidgetTest::WidgetFixture {
protected:
    static constexpr std::int32_t kGuildLevel = 3;

    GuildPagesFixture() {
        UserDataTest::LoadTable(std::vector{
            WidgetTest::Lock(LockType::Guild, LockConditionType::GuildLevel, 1, kPetName),
            WidgetTest::Lock(LockType::GuildBusiness, LockConditionType::GuildLevel, 1, kPetName),
            WidgetTest::Lock(LockType::GuildResearch, LockConditionType::GuildLevel, kGuildLevel, kPetName),
            WidgetTest::Lock(LockType::GuildRaid, LockConditionType::GuildLevel, kGuildLevel + 1, kPetName),
            WidgetTest::Lock(LockType::GuildShop, LockConditionType::GuildLevel, kGuildLevel + 2, kSkillName),
        });
        ladder_.guildLevel = kGuildLevel;
        Controller::SettingController::Nickname = "Hero";
        Data::UserInfo::saved.guild = Guild("Alpha", "Boss", 3);
    }
    ~GuildPagesFixture() override {
        Data::UserInfo::saved.guild.reset();
        Controller::SettingController::Nickname.clear();
    }

    static Data::GuildItem Guild(const std::string& name, const std::string& master, std::int32_t members) {
        Data::GuildItem guild;
        guild.guildName = name;
        guild.masterNickname = master;
        guild.memberCount = members;
        guild.goodsCount = 10;
        guild.level = kGuildLevel;
        guild.flagColor = 4;
        guild.flagSymbol = 7;
        guild.description = "We hunt at dawn.";
        guild._immediateRegistration = true;
        return guild;
    }

    // The page from its template with its class, started.
    template <class Page>
    Page& MakePage(const std::string& name) {
        engine::GameObject* go = Managers::Manager::Resource()->Instantiate("UI/SubItem/" + name, 1, UI().Root());
        if (!go) throw std::logic_error("no template " + name);
        Page* page = go->GetOrAddComponent<Page>();
        // The page starts, then the parts it gave their classes.
        engine_.RunFrames(2);
        return *page;
    }

    // Hides and shows the page, as the shell does between its pages.
    void ShowAgain(engine::Component& page) {
        page.gameObject().SetActive(false);
        page.gameObject().SetActive(true);
        engine_.RunFrame();
    }

    template <class Page, class E>
    static std::string TextOf(const Page& page, E member) {
        return page.template Get<engine::ui::Text>(member)->text;
    }
    template <class Page, class E>
    static bool Shown(const Page& page, E member) {
        const engine::GameObject* go = page.template Get<engine::GameObject>(member);
        return go && go->activeSelf();
    }
};

}  // namespace GuildTest
