#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace UIs {

// What the guild popup hands its pages. A page drops some of these whenever it is hidden, so
// the popup sets them at every showing. The pages that carry these interfaces are found on the
// popup's page objects by interface.

// The guild list of a player without a guild (UI_GuildMain_NoGuild).
class IGuildListPage {
public:
    virtual ~IGuildListPage() = default;
    std::function<void()> makeGuild;
    std::function<void()> recommendGuild;
    std::function<void()> joinGuild;
};

// Founding a guild (UI_GuildCreate).
class IGuildCreatePage {
public:
    virtual ~IGuildCreatePage() = default;
    // Draws the flag selection again, after the flag editor closed.
    virtual void SetFlag() = 0;
    std::function<void()> closed;
    std::function<void()> createdGuild;
    std::function<void()> flagEditCallback;
};

// The main page of a member (UI_GuildMain_Guild).
class IGuildMainPage {
public:
    virtual ~IGuildMainPage() = default;
    std::function<void()> business;
    std::function<void()> info;
};

// The information page of the player's guild (UI_GuildInfo).
class IGuildInfoPage {
public:
    virtual ~IGuildInfoPage() = default;
    // Draws the saved guild's flag again, after the flag editor closed.
    virtual void SetFlag() = 0;
    std::function<void()> closedCallback;
    std::function<void()> dissolutionCallback;
    std::function<void()> withdrawCallback;
    std::function<void()> flagEditCallback;
};

// The guild business page (UI_GuildBusiness).
class IGuildBusinessPage {
public:
    virtual ~IGuildBusinessPage() = default;
    std::function<void()> closed;
    std::function<void()> info;
};

// A guild screen's button: the bounce when pressed, the button sound, then the action.
void BindPress(engine::GameObject* button, std::function<void()> action);

// Runs a page's callback from a copy: the popup's answer hides the page, which drops the
// callback while it runs.
inline void RunCallback(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace UIs
