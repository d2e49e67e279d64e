#pragma once

#include <string>

#include "platform/bigint/BigInteger.h"

namespace UIs {

// The record lines of the grounds, shown by their entrances and result screens.
struct GroundRecord {
    static constexpr int kLevelText = 210041;
    static constexpr int kNoRecordText = 210370;
    static constexpr int kFloorText = 210509;

    // "Lv.3    1.50K": the training level and its damage in unit format; no record without damage.
    static std::string Training(int level, const platform::BigInteger& damage);
    // The stage through textId ("Lv.{0}", "Floor {0}"); no record at stage 0.
    static std::string Stage(int textId, int stage);
};

}  // namespace UIs
