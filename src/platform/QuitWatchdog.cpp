#include "platform/QuitWatchdog.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace numbleap {

namespace {

// What the signal handler may touch: lock-free atomics and write(2) alone.
std::atomic<int> requestedSignal{0};
std::atomic<int> handlerWakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// The byte that tells the watching thread to stop; a request sends the signal's number.
constexpr unsigned char STOP = 0;

extern "C" void onQuitSignal(int number) {
    const int savedErrno = errno;
    requestedSignal.store(number);
    const unsigned char byte = static_cast<unsigned char>(number);
    if (const int fd = handlerWakeFd.load(); fd >= 0) {
        [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void sendByte(int fd, unsigned char byte) {
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

} // namespace

QuitWatchdog::QuitWatchdog(std::chrono::milliseconds grace) : grace_(grace) {
    int fds[2];
    if (::pipe(fds) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
        ::fcntl(wakeRead_, F_SETFD, FD_CLOEXEC);
        ::fcntl(wakeWrite_, F_SETFD, FD_CLOEXEC);
        // The handler must never wait, however many signals arrive.
        ::fcntl(wakeWrite_, F_SETFL, O_NONBLOCK);
    }
    requestedSignal.store(0);
    handlerWakeFd.store(wakeWrite_);
    thread_ = std::thread([this] { watch(); });

    // Installed before SDL starts, which then leaves these signals to the game.
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitWatchdog::~QuitWatchdog() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    handlerWakeFd.store(-1);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    if (wakeWrite_ >= 0) {
        sendByte(wakeWrite_, STOP);
    }
    thread_.join();
    if (wakeRead_ >= 0) {
        ::close(wakeRead_);
        ::close(wakeWrite_);
    }
}

bool QuitWatchdog::quitRequested() const {
    return requestedSignal.load() != 0;
}

void QuitWatchdog::watch() {
    if (wakeRead_ < 0) {
        return;
    }
    unsigned char byte = STOP;
    ssize_t count = 0;
    do {
        count = ::read(wakeRead_, &byte, 1);
    } while (count < 0 && errno == EINTR);
    if (count != 1 || byte == STOP) {
        return;
    }
    std::unique_lock lock(mutex_);
    if (stopped_.wait_for(lock, grace_, [this] { return stopping_; })) {
        return;
    }
    // The main thread is still busy: ending with exit() would run destructors under its feet.
    const std::string line = "The game did not end within " + std::to_string(grace_.count()) +
                             " ms of the quit request; ending it now\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(128 + byte);
}

} // namespace numbleap
