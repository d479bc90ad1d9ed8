/*
 * Forks a child for the work, sleeps, kills it and collects its status, so no zombie process stays
 * behind.
 */
#include "support/KilledChild.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace numbleap::test {

bool runKilledAfter(const std::function<void()>& work, std::chrono::microseconds pause) {
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        // Should work return, _exit skips the parent's inherited exit handlers.
        work();
        ::_exit(1);
    }
    std::this_thread::sleep_for(pause);
    ::kill(child, SIGKILL);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace numbleap::test
