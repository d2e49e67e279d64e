/*
 * Checks the life of a seam, a named slot through which callers reach an interface without knowing
 * who implements it. A seam starts empty and throws when used, passes calls on while an
 * implementation is installed, and is empty again afterwards. Its place in the global list lasts
 * as long as the seam object, installed or not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/Seam.h"

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet(const std::string& name) const = 0;
    virtual void Count(int by) = 0;
};

class Greeter final : public IGreeter {
public:
    std::string Greet(const std::string& name) const override { return "hello " + name; }
    void Count(int by) override { count += by; }
    int count = 0;
};

// Compares addresses, so another seam with the same name would not count as this one.
bool Listed(const Utils::SeamBase& seam) {
    const auto& all = Utils::SeamBase::All();
    return std::find(all.begin(), all.end(), &seam) != all.end();
}

TEST(Seam, ACallWithNothingInstalledFailsNamingTheSeam) {
    Utils::Seam<IGreeter> seam("Test::Greeter");
    EXPECT_FALSE(seam.Installed());
    try {
        seam.Call(&IGreeter::Greet, std::string("x"));
        // Reached only if the call did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Utils::SeamNotInstalledException& error) {
        EXPECT_STREQ(error.what(), "Test::Greeter is not installed");
    }
    EXPECT_THROW(seam.Call(&IGreeter::Count, 1), Utils::SeamNotInstalledException);
    EXPECT_THROW(seam.Get(), Utils::SeamNotInstalledException);
}

TEST(Seam, PassesCallsAndAnswersThroughWhileInstalled) {
    Utils::Seam<IGreeter> seam("Test::Greeter");
    Greeter greeter;
    {
        // The installation lasts as long as this object, which is why the inner block ends before
        // the uninstalled state is checked.
        const Utils::SeamInstall installed(seam, greeter);
        EXPECT_TRUE(seam.Installed());
        EXPECT_EQ(seam.Call(&IGreeter::Greet, std::string("world")), "hello world");
        seam.Call(&IGreeter::Count, 2);
        seam.Call(&IGreeter::Count, 3);
        EXPECT_EQ(greeter.count, 5);
        EXPECT_EQ(seam.Get(), &greeter);
    }
    EXPECT_FALSE(seam.Installed());
    EXPECT_THROW(seam.Call(&IGreeter::Count, 1), Utils::SeamNotInstalledException);
}

TEST(Seam, IsListedForTheStartUpCheckWhileItExists) {
    std::optional<Utils::Seam<IGreeter>> seam;
    seam.emplace("Test::Listed");
    // Kept because the optional can't be dereferenced after the reset; from then on the pointer is
    // only compared, never followed.
    const Utils::SeamBase* listed = &*seam;
    EXPECT_TRUE(Listed(*seam));
    EXPECT_EQ(seam->Name(), "Test::Listed");
    seam.reset();
    const auto& all = Utils::SeamBase::All();
    EXPECT_EQ(std::find(all.begin(), all.end(), listed), all.end());
}

}  // namespace
