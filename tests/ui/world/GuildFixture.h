#pragma once

// The guild screens' tests: the game's templates and screens, a fake of the guild requests and
// the process-wide guild state put back after each test.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/SaveRecorder.h"
#include "core/Seam.h"
#include "data/DbCurrency.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "services/ServerLists.h"
#include "ui/Screens.h"
#include "ui/widgets/WidgetFixture.h"
#include "ui/world/guild/GuildBackend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/UserInfo.h"

namespace WidgetTest {

// The guild requests, noted and answered as the test sets.
class GuildRequests final : public UIs::IGuildBackend {
public:
    struct Creation {
        std::string name;
        std::string desc;
        int color;
        int symbol;
        bool autoJoin;
    };

    engine::Routine GetGuildList() override {
        ++listFetches;
        co_return;
    }
    engine::Routine GetMyGuildInfo(std::function<void(bool)> callback) override {
        ++guildReads;
        if (readGuild) Data::UserInfo::saved.guild = *readGuild;
        if (callback) callback(readGuild.has_value());
        co_return;
    }
    engine::Routine CreateGuild(std::string name, std::string desc, int color, int symbol, bool autoJoin,
                                std::function<void(bool)> callback) override {
        creations.push_back({name, desc, color, symbol, autoJoin});
        if (callback) callback(createAccepted);
        co_return;
    }
    engine::Routine ApplyGuild(std::string indate, std::function<void(bool)> callback) override {
        joins.push_back(indate);
        if (joinAccepted && readGuild) Data::UserInfo::saved.guild = *readGuild;
        if (callback) callback(joinAccepted);
        co_return;
    }
    // An accepted leave empties the saved record, as the service's answer does.
    engine::Routine WithdrawGuild() override {
        ++withdrawals;
        if (withdrawAccepted) Data::UserInfo::saved.guild = Data::GuildItem{};
        co_return;
    }
    bool ChangeMetaData(int color, int symbol, int level) override {
        changes.emplace_back(color, symbol, level);
        return true;
    }

    // What the service reads back as the player's guild; none: the player is in no guild.
    std::optional<Data::GuildItem> readGuild;
    bool createAccepted = true;
    bool joinAccepted = true;
    bool withdrawAccepted = true;
    int listFetches = 0;
    int guildReads = 0;
    int withdrawals = 0;
    std::vector<Creation> creations;
    std::vector<std::string> joins;
    std::vector<std::tuple<int, int, int>> changes;
};

class GuildFixture : public WidgetFixture {
protected:
    // The guild's level for its feature locks: business and research open at it, raid and the
    // shop above it.
    static constexpr std::int32_t kGuildLevel = 3;

    GuildFixture() {
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        UserDataTest::LoadTable(std::vector{
            Lock(LockType::Guild, LockConditionType::GuildLevel, 1, kPetName),
            Lock(LockType::GuildBusiness, LockConditionType::GuildLevel, 1, kPetName),
            Lock(LockType::GuildResearch, LockConditionType::GuildLevel, kGuildLevel, kPetName),
            Lock(LockType::GuildRaid, LockConditionType::GuildLevel, kGuildLevel + 1, kPetName),
            Lock(LockType::GuildShop, LockConditionType::GuildLevel, kGuildLevel + 2, kSkillName),
        });
        ladder_.guildLevel = kGuildLevel;
        Data::DbCurrency dia;
        dia.Id = Data::CurrencyType::Dia;
        dia.Category = Data::CurrencyCategoryType::Money;
        UserDataTest::LoadTable(std::vector{dia});
        Data::DbUserCurrency().Set(std::nullopt);
        ResetGuildState();
    }
    ~GuildFixture() override { ResetGuildState(); }

    static void ResetGuildState() {
        Data::UserInfo::saved.guild.reset();
        Managers::ServerLists::I().Clear();
        Managers::ServerLists::guildColor = 3;
        Managers::ServerLists::guildSymbol = 8;
    }
    static Data::GuildItem Guild(const std::string& name, int color = 0, int symbol = 0, int level = 1) {
        Data::GuildItem guild;
        guild.guildName = name;
        guild.inDate = name + "-key";
        guild.flagColor = color;
        guild.flagSymbol = symbol;
        guild.level = level;
        return guild;
    }

    GuildRequests requests_;
    Utils::SeamInstall<UIs::IGuildBackend> backend_{UIs::GuildBackend(), requests_};
    CoreTest::SaveRecorder saves_;
};

}  // namespace WidgetTest
