#pragma once

#include <string>
#include <utility>

namespace UIs {

// One chat message: who sent it and what it says.
struct ChatItem {
    ChatItem(std::string nickname, std::string message) : nickname(std::move(nickname)), message(std::move(message)) {}

    std::string nickname;
    std::string message;
};

}  // namespace UIs
