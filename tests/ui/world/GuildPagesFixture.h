#pragma once

// The guild pages' fixture: the guild fixture's screens, requests and locks, the player's
// nickname and a saved guild record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildFixture.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UI_EventHandler.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/SettingController.h"
#include "userdata/UserInfo.h"

namespace GuildTest {

class GuildPagesFixture : public WidgetTest::GuildFixture {
protected:
    GuildPagesFixture() {
        Controller::SettingController::Nickname = "Hero";
        Data::UserInfo::saved.guild = GuildOf("Alpha", "Boss", 3);
    }
    ~GuildPagesFixture() override { Controller::SettingController::Nickname.clear(); }

    static Data::GuildItem GuildOf(const std::string& name, const std::string& master, std::int32_t members) {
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
