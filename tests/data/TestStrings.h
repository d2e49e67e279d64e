#pragma once

// English texts by id for the lookups of a test, in place of the game's string tables.
#include <memory>
#include <string_view>

#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/Localization.h"

namespace DataTest {

class TestStrings {
public:
    // tsv: lines of "id<TAB>text".
    explicit TestStrings(std::string_view tsv) {
        folder_.Write("en/Strings.tsv", tsv);
        engine::PlayerPrefs::SetStore(&preferences_);
        localization_ = std::make_unique<engine::Localization>(folder_.path());
    }
    ~TestStrings() {
        localization_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    TestStrings(const TestStrings&) = delete;
    TestStrings& operator=(const TestStrings&) = delete;

private:
    engine::test::TestFolder folder_;
    engine::MemoryPreferenceStore preferences_;
    std::unique_ptr<engine::Localization> localization_;
};

}  // namespace DataTest
