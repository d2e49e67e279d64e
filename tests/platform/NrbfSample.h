/*
 * Ties a plain row struct to the column names under which its fields are written and read.
 * Binding() pairs each name with a member pointer, and DescribeEnum supplies the names and numbers
 * for the enumeration columns. Both hand out a reference to a function-local static, built on the
 * first call and shared afterwards. The defaulted comparisons let a test check a whole row at
 * once.
 */
#pragma once

// A fixture row class with a column of every kind, declared the way design tables are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/nrbf/RowBinding.h"
#include "platform/time/DateTime.h"

namespace sample {

// The values have a gap, 2 and then 5, so code that took an enumerator's position for its number
// would turn Wind into 3.
enum class Element : std::int32_t { Fire = 1, Water = 2, Wind = 5 };

// The argument's value is ignored; its type alone selects the overload. The table is written by
// hand, so a new enumerator has to be added here as well.
inline const platform::nrbf::EnumDescriptor& DescribeEnum(Element) {
    static const platform::nrbf::EnumDescriptor descriptor{"Element", {{"Fire", 1}, {"Water", 2}, {"Wind", 5}}};
    return descriptor;
}

// Stands in for DbModel<T,U>: the key lives in the base class.
struct SampleBase {
    std::int32_t Id = 0;

    // The derived row's defaulted comparison calls this one for its base part; without it that
    // operator would be deleted.
    friend bool operator==(const SampleBase&, const SampleBase&) = default;
};

struct DbSample : SampleBase {
    std::int64_t Power = 0;
    float Rate = 0;
    bool IsBoss = false;
    std::string Name;
    platform::DateTime Start;
    platform::BigInteger Hp;
    Element Kind = Element::Fire;
    std::vector<std::int32_t> Levels;
    std::vector<std::int64_t> Costs;
    std::vector<float> Rates;
    std::vector<bool> Flags;
    std::vector<std::string> Tags;
    std::vector<platform::DateTime> Dates;
    std::vector<platform::BigInteger> Rewards;
    std::vector<Element> Kinds;
    std::int32_t Total = 0; // filled at load

    // Compares the base and then the fields in order of declaration. Floats compare by value, so
    // 0.0f equals -0.0f and a NaN would make a row unequal to its own copy.
    friend bool operator==(const DbSample&, const DbSample&) = default;

    static const platform::nrbf::RowBinding<DbSample>& Binding() {
        using platform::nrbf::ColumnSource;
        // The order of this list is the order of the cells: Id comes first, and the writer's
        // refusal test relies on it being cell 0. &DbSample::Id has the type of a pointer to a
        // SampleBase member, since the key is inherited, so the binding has to accept base-class
        // members too. A new field needs an entry here to take part in a round trip.
        static const platform::nrbf::RowBinding<DbSample> binding{"DbSample",
                                                                  "Sample",
                                                                  {{"Id", &DbSample::Id},
                                                                   {"Power", &DbSample::Power},
                                                                   {"Rate", &DbSample::Rate},
                                                                   {"IsBoss", &DbSample::IsBoss},
                                                                   {"Name", &DbSample::Name},
                                                                   {"Start", &DbSample::Start},
                                                                   {"Hp", &DbSample::Hp},
                                                                   {"Kind", &DbSample::Kind},
                                                                   {"Levels", &DbSample::Levels},
                                                                   {"Costs", &DbSample::Costs},
                                                                   {"Rates", &DbSample::Rates},
                                                                   {"Flags", &DbSample::Flags},
                                                                   {"Tags", &DbSample::Tags},
                                                                   {"Dates", &DbSample::Dates},
                                                                   {"Rewards", &DbSample::Rewards},
                                                                   {"Kinds", &DbSample::Kinds},
                                                                   {"Total", &DbSample::Total, ColumnSource::Filled}}};
        return binding;
    }
};

} // namespace sample
