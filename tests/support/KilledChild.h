#pragma once

#include <chrono>
#include <functional>

namespace numbleap::test {

// Runs work, which never ends by itself, in a child process and kills the child (SIGKILL) after
// pause, as a crash or a killed game would end it. True when the kill is what ended it.
bool runKilledAfter(const std::function<void()>& work, std::chrono::microseconds pause);

} // namespace numbleap::test
