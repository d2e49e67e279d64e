#pragma once

#include <string>

#include "engine/localization/LocalizedString.h"

namespace Utils {

// Every text the player reads, by its id in the localisation table "Strings".
class LocalString {
public:
    LocalString() = delete;

    static constexpr const char* kTable = "Strings";

    // The text in the selected language; empty when the id has no entry or its lookup has not
    // completed and succeeded at once. The caller never waits.
    static std::string Get(int keyName);
    // A reference for a text component, read again whenever the language changes.
    static engine::LocalizedString GetLocalized(int keyName);
};

}  // namespace Utils
