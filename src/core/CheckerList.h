#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Managers::Base {

// The registered checkers of a manager, in registration order. A pass calls each once and
// survives a checker that removes itself or adds others while it is called; passes may nest.
template <class Checker>
class CheckerList {
public:
    // Registers it once, however often it is added; null is ignored.
    void Add(Checker* checker) {
        if (checker && std::find(checks_.begin(), checks_.end(), checker) == checks_.end()) checks_.push_back(checker);
    }
    void Remove(Checker* checker) { std::erase(checks_, checker); }
    std::size_t Count() const { return checks_.size(); }

    // The position moves on only when the checker just called still stands there, and the end
    // is read afresh after every call.
    template <class Call>
    void ForEach(Call call) {
        for (std::size_t i = 0; i < checks_.size();) {
            Checker* checker = checks_[i];
            call(*checker);
            if (i < checks_.size() && checks_[i] == checker) ++i;
        }
    }

private:
    std::vector<Checker*> checks_;
};

}  // namespace Managers::Base
