#pragma once

#include <string>

#include "core/Seam.h"

namespace Data {

// What the ranking display info asks of the game rules besides the hero's stats (StatRules.h):
// the nickname that SettingController holds.
class IProfileNames {
public:
    virtual ~IProfileNames() = default;
    virtual std::string Nickname() const = 0;

protected:
    IProfileNames() = default;
    IProfileNames(const IProfileNames&) = default;
    IProfileNames& operator=(const IProfileNames&) = default;
};

Utils::Seam<const IProfileNames>& ProfileNames();

}  // namespace Data
