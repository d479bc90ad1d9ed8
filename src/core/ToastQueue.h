#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"

#include <deque>

namespace numbleap {

// Toast requests shown one at a time: a request goes on screen at once when none is showing and
// someone listens, and waits in order behind the one on screen otherwise.
class ToastQueue {
public:
    // show: published with a request that is to appear now.
    explicit ToastQueue(Signal<const Json&>& show) : show_(show) {}

    // True while no toast is on screen.
    bool showToast = true;
    // The requests waiting to be shown, oldest first.
    std::deque<Json> toasts;

    // Shows the request now, or queues it behind the one on screen. While nothing listens (at
    // start, before the shell exists) requests wait in the queue.
    void queueToast(Json data);
    // A toast has finished; lets the next queued request through.
    void unqueueToast();
    // Shows the oldest waiting request, if one waits and it may be shown.
    void showWaitingToast();

private:
    bool canShowToast() const { return showToast && show_.size() > 0; }

    Signal<const Json&>& show_;
};

} // namespace numbleap
