/*
 * Serves the snapshot's date hook from references to the caller's variables, so a date set through
 * the hook shows up in the test at once, and a variable the test changes is what the next read
 * returns.
 */
#pragma once

#include "platform/time/DateTime.h"
#include "userdata/SnapshotHooks.h"

namespace UserDataTest {

// Keeps the snapshot's reset dates in the test's own variables while it lives.
class ResetDatesStub final : public Data::ISnapshotDates {
public:
    // Passes the stub's own member as the third date; only a reference is bound here, before that
    // member is initialised, and its value is not read.
    ResetDatesStub(platform::DateTime& level, platform::DateTime& currency) : ResetDatesStub(level, currency, wisdom) {}
    ResetDatesStub(platform::DateTime& level, platform::DateTime& currency, platform::DateTime& wisdomDate)
        : level_(level), currency_(currency), wisdom_(wisdomDate) {
        Data::SnapshotDates().Install(*this);
    }
    ~ResetDatesStub() override { Data::SnapshotDates().Uninstall(); }
    // A copy would uninstall the hook a second time, and its wisdom reference could point into the
    // original stub.
    ResetDatesStub(const ResetDatesStub&) = delete;
    ResetDatesStub& operator=(const ResetDatesStub&) = delete;

    platform::DateTime LevelResetDate() const override { return level_; }
    void SetLevelResetDate(platform::DateTime date) override { level_ = date; }
    platform::DateTime CurrencyResetDate() const override { return currency_; }
    void SetCurrencyResetDate(platform::DateTime date) override { currency_ = date; }
    platform::DateTime WisdomResetDate() const override { return wisdom_; }
    void SetWisdomResetDate(platform::DateTime date) override { wisdom_ = date; }

    // The wisdom date when the test keeps none of its own.
    platform::DateTime wisdom;

private:
    platform::DateTime& level_;
    platform::DateTime& currency_;
    platform::DateTime& wisdom_;
};

}  // namespace UserDataTest
