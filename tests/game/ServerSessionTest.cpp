// The game against the server program on loopback, as `idle-hero --server` runs it: a new player
// is made on the server and found there again by the next start.
#include <gtest/gtest.h>

#include <string>

#include "engine/TestFolder.h"
#include "game/GameProcess.h"
#include "platform/ServerProcess.h"

namespace {

using namespace gametest;

constexpr int kFrames = 600;

TEST(ServerSession, AGameOnTheServerMakesItsPlayerThereAndResumesIt) {
    engine::test::TestFolder root;
    servicetest::ServerProcess server(root / "service.sqlite");
    ASSERT_GT(server.port(), 0) << "the server did not start";
    const std::vector<std::string> remote = {"--server", "http://127.0.0.1:" + std::to_string(server.port())};
    const char* expected[] = {"UserDataLoad: a new player", "UserDataLoad: a returning player"};
    for (const char* says : expected) {
        SCOPED_TRACE(says);
        GameProcess game(root / "data", kFrames, root / "out", remote);
        const Exit exit = game.Wait();
        EXPECT_EQ(exit.status, 0) << exit.output;
        EXPECT_NE(exit.output.find(says), std::string::npos) << exit.output;
    }
    // The player lives on the server: the game kept no store of its own.
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "backend.sqlite"));
    EXPECT_EQ(ReadStore(root / "service.sqlite").rows.size(), PlayerTables().size());
}

}  // namespace
