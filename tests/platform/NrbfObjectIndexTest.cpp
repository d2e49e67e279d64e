#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace {

using platform::nrbf::ObjectIndex;

// Ids as writers hand them out and as a hostile stream might: each is found where it was added,
// and a second use of an id is refused wherever the first one was kept: with no bound, and with
// one that keeps the far ids of inline values dense from the first.
TEST(NrbfObjectIndex, FindsEveryIdAndRefusesEachSecondUse) {
    const std::vector<std::int32_t> ids = {
        0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 5000, -5004, 3, 1, 2,
    };
    for (const std::size_t denseIds : {std::size_t{0}, std::size_t{8192}}) {
        SCOPED_TRACE(denseIds);
        ObjectIndex index(denseIds);
        std::size_t position = 0;
        for (std::int32_t id : ids) EXPECT_TRUE(index.Add(id, position++)) << id;
        // Ids counting up both ways, as writers give objects and inline values, until 5000, kept
        // aside when it came without a bound, falls in the dense range.
        for (std::int32_t id = 4; id < 2000; ++id) {
            ASSERT_TRUE(index.Add(id, position++)) << id;
            ASSERT_TRUE(index.Add(-id, position++)) << -id;
        }

        for (std::size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids[i]);
            EXPECT_EQ(index.Find(ids[i]), i);
            EXPECT_FALSE(index.Add(ids[i], 99999));
            EXPECT_EQ(index.Find(ids[i]), i);
        }
        EXPECT_EQ(index.Find(1999), position - 2);
        EXPECT_EQ(index.Find(-1999), position - 1);
        EXPECT_EQ(index.Find(2000), std::nullopt);
        EXPECT_EQ(index.Find(-2), std::nullopt);
        EXPECT_EQ(index.Find(4999), std::nullopt);
        EXPECT_EQ(index.Find(-5003), std::nullopt);
    }
}

}  // namespace
