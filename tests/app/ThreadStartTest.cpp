#include "app/host/ThreadStartWatch.h"

#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace Quor::Tumbo::Testing {
namespace {

/// Leaves the process a megabyte more than it uses now: too little for the stack of another thread.
void TightenMemory() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t bytes = pages * rlim_t(sysconf(_SC_PAGESIZE)) + (1 << 20);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
}

TEST(ThreadStartWatch, AThreadThatCannotStartEndsTheAppWithOneClearLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ThreadStartWatch::Install();
            QThread* thread = QThread::create([] {});
            TightenMemory();
            thread->start();
            thread->wait(); // what the one who started it would do
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "tumbo: The system would not start another thread");
}

} // namespace
} // namespace Quor::Tumbo::Testing
