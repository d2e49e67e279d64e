#pragma once

#include "platform/bigint/BigInteger.h"
#include "platform/json/Value.h"

namespace Data {

// Reads the big-integer columns of design tables leniently: a string or a number literal holding
// an integer of any size, with blanks around it and one sign allowed. A column that is missing,
// null, empty or anything else (a fraction, an exponent, separators, letters) reads as zero.
// Never used for writing.
struct StringToBigIntegerConverter {
    static platform::BigInteger Read(const platform::json::Value* column);
};

}  // namespace Data
