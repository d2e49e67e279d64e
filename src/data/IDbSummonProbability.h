#pragma once

#include <cstdint>

namespace Data {

// Per-million chances of the seven grades at one summon level.
class IDbSummonProbability {
public:
    virtual ~IDbSummonProbability() = default;

    // The chance of the grade whose GradeType value is idx; 0 for any other index.
    virtual std::int32_t GetPr(std::int32_t idx) const = 0;
};

}  // namespace Data
