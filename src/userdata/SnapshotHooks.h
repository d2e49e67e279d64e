#pragma once

#include "core/Seam.h"
#include "platform/time/DateTime.h"

namespace Data {

// The dates of the save snapshot's Info record that live rows measure their resets from.
class ISnapshotDates {
public:
    virtual ~ISnapshotDates() = default;
    // The Info record's levelResetDate: when the training week was last checked.
    virtual platform::DateTime LevelResetDate() const = 0;
    virtual void SetLevelResetDate(platform::DateTime date) = 0;
    // The Info record's currencyResetDate: when the wallet's day change last ran.
    virtual platform::DateTime CurrencyResetDate() const = 0;
    virtual void SetCurrencyResetDate(platform::DateTime date) = 0;
    // The Info record's wisdomResetDate: when the wisdom row's daily rewards were last renewed.
    virtual platform::DateTime WisdomResetDate() const = 0;
    virtual void SetWisdomResetDate(platform::DateTime date) = 0;

protected:
    ISnapshotDates() = default;
    ISnapshotDates(const ISnapshotDates&) = default;
    ISnapshotDates& operator=(const ISnapshotDates&) = default;
};

Utils::Seam<ISnapshotDates>& SnapshotDates();

}  // namespace Data
