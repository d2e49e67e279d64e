#pragma once

#include <string>

namespace UIs {

// A fraction as a whole percentage, rounded to the nearest: 0.426 reads "43%".
std::string PercentText(double fraction);

}  // namespace UIs
