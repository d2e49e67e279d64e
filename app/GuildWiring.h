/*
 * Hands each guild request straight to the backend connection, so the guild screens can work
 * against the IGuildBackend interface alone. Nothing is kept between calls: the connection's own
 * routine or result goes back to the caller unchanged.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "services/BackendManager.h"
#include "ui/world/guild/GuildBackend.h"

namespace Game {

// The guild screens' requests go to the backend connection.
class BackendGuild final : public UIs::IGuildBackend {
public:
    explicit BackendGuild(Managers::BackendManager& connection) : connection_(connection) {}
    engine::Routine GetGuildList() override { return connection_.GetGuildList(); }
    engine::Routine GetMyGuildInfo(std::function<void(bool)> callback) override {
        return connection_.GetMyGuildInfo(std::move(callback));
    }
    // The strings and the callback arrive by value and are moved on, so this hop adds no copies of
    // them.
    engine::Routine CreateGuild(std::string name, std::string desc, int color, int symbol, bool autoJoin,
                                std::function<void(bool)> callback) override {
        return connection_.CreateGuild(std::move(name), std::move(desc), color, symbol, autoJoin, std::move(callback));
    }
    engine::Routine ApplyGuild(std::string indate, std::function<void(bool)> callback) override {
        return connection_.ApplyGuild(std::move(indate), std::move(callback));
    }
    engine::Routine WithdrawGuild() override { return connection_.IWithdrawGuild(); }
    bool ChangeMetaData(int color, int symbol, int level) override {
        return connection_.ChangeMetaData(color, symbol, level);
    }

private:
    // Held by reference and not owned, so the connection has to outlive this object.
    Managers::BackendManager& connection_;
};

}  // namespace Game
