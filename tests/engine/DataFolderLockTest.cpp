// One game per data folder: the second one finds the folder busy (even once the lock file is
// deleted), and a game that dies however it dies lets go of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "engine/platform/DataFolderLock.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DataFolderLock;
using testing_support::TestWorld;

// Every outcome is read through three members: held() for success, busy() for a folder another
// lock has, and problem() for the reason in words.
TEST(DataFolderLockTest, ASecondHolderFindsTheFolderBusyUntilTheFirstLetsGo) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "one page per storage here";
    TestWorld world;
    std::filesystem::path other = world.dataFolder() / "other";
    std::filesystem::create_directory(other);
    // Kept in an optional so that reset() can let go of the lock halfway through the test, while
    // the folder itself stays.
    std::optional<DataFolderLock> first(world.dataFolder());
    ASSERT_TRUE(first->held()) << first->problem();

    DataFolderLock second(world.dataFolder());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.busy());
    EXPECT_EQ(second.problem(),
              "the data folder " + world.dataFolder().string() + " is in use by another game");
    EXPECT_TRUE(DataFolderLock(other).held()) << "another folder is another game's";
    // A lock resting on this file alone would be lost here, since a newcomer would make a fresh
    // file of the same name and lock that one.
    std::filesystem::remove(world.dataFolder() / DataFolderLock::kFileName);
    EXPECT_TRUE(DataFolderLock(world.dataFolder()).busy())
        << "the lock file deleted while a game runs lets a second one in";

    first.reset();
    EXPECT_TRUE(DataFolderLock(world.dataFolder()).held());
}

TEST(DataFolderLockTest, AGameKilledOutrightLetsGoOfTheFolder) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "no processes to kill here";
    TestWorld world;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t game = fork();
    ASSERT_GE(game, 0);
    // The child never leaves this block, so it runs none of the parent's checks and holds the lock
    // until it is killed.
    if (game == 0) {
        DataFolderLock lock(world.dataFolder());
        char held = lock.held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;)
            pause();
    }
    char held = 0;
    // The read blocks until the child has tried the lock. Without it the parent could get to the
    // folder first and find it free.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(DataFolderLock(world.dataFolder()).busy());

    kill(game, SIGKILL);
    // SIGKILL lets no destructor run, so only the system can free the lock. kill() merely sends
    // the signal; waiting for the child makes sure it has ended before the folder is tried again.
    int status = 0;
    waitpid(game, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(DataFolderLock(world.dataFolder()).held());
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockIsSaidSo) {
    TestWorld world;
    // Nothing creates "missing", so the lock file has no folder to go in.
    DataFolderLock lock(world.dataFolder() / "missing");
    if (!testing_support::kPlatformStartsPrograms) {
        EXPECT_TRUE(lock.held()) << "a browser's page needs no lock";
        return;
    }
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.busy()) << "not another game's doing";
    EXPECT_NE(lock.problem().find("cannot make the lock file " +
                                  (world.dataFolder() / "missing" / "lastline.lock").string()),
              std::string::npos)
        << lock.problem();
}

}  // namespace
