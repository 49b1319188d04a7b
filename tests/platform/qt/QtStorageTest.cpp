/*
 * Checks that storage returns exact bytes, refuses names that lead out of its folder, and keeps
 * the old file when a write breaks off.
 */
#include "platform/qt/QtStorage.h"

#include "support/TemporaryFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace brelvan {
namespace {

TEST(QtStorage, KeepsBytesInItsOwnFolderOnly) {
    const TemporaryFolder folder;
    folder.write("outside", "secret");
    QtStorage storage(folder.path("private"));
    // The length is given because the bytes include a zero, where a plain literal would end.
    const std::string bytes("\1\0\r\n\xFF", 5);

    EXPECT_EQ(storage.read("settings"), std::nullopt);
    EXPECT_TRUE(storage.write("settings", bytes));
    EXPECT_EQ(storage.read("settings"), bytes);
    EXPECT_EQ(storage.read("../outside"), std::nullopt);
    EXPECT_FALSE(storage.write("../outside", bytes));
}

TEST(QtStorage, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const TemporaryFolder folder;
    QtStorage storage(folder.path(""));
    storage.write("settings", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit twoBytes{2, usual.rlim_max};
    // By default this signal ends the process when a file outgrows the limit; ignored, it lets the
    // write fail with an error after two of the five bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &twoBytes);
    const bool isWritten = storage.write("settings", "newer");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(storage.read("settings"), "old");
}

} // namespace
} // namespace brelvan
