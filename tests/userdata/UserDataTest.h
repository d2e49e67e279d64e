#pragma once

// Small fixtures of the user-row tests: design tables from rows built in the test, UTC times
// and a preference store of the test's own.
#include <gtest/gtest.h>

#include <vector>

#include "data/AssetFolder.h"
#include "engine/Event.h"
#include "engine/Preferences.h"
#include "platform/time/DateTime.h"

namespace UserDataTest {

// Loads design table Row from the given rows, as if the table tool had written them.
template <class Row>
void LoadTable(const std::vector<Row>& rows) {
    DataTest::AssetFolder folder;
    folder.Write(Row::Binding(), rows);
    Row().Load();
}

inline platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return platform::DateTime(year, month, day, hour, minute, second, 0, platform::DateTimeKind::Utc);
}

// The game's preferences point at an empty store of the test while it lives.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::SetStore(&store_); }
    void TearDown() override { engine::PlayerPrefs::SetStore(nullptr); }

    engine::MemoryPreferenceStore store_;
};

// Counts the writes an event announces while it lives.
class WriteCounter {
public:
    template <class Event>
    explicit WriteCounter(const Event& event)
        : subscription_(event.Subscribe([this](auto&&...) { ++count_; })) {}

    int count() const { return count_; }

private:
    int count_ = 0;
    engine::Subscription subscription_;
};

}  // namespace UserDataTest
