#pragma once

// Small functions handed to bindings.
class Functions {
public:
    Functions() = delete;

    // The condition of a binding that always applies.
    static bool TrueCondition() { return true; }
};
