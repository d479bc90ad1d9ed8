/*
 * Passes toast requests to the listeners one at a time, with showToast as the gate that queueToast
 * closes and unqueueToast opens again.
 */
#include "core/ToastQueue.h"

#include <utility>

namespace numbleap {

void ToastQueue::queueToast(Json data) {
    if (canShowToast()) {
        // Lowered before the signal goes out, so that a request queued by a listener meanwhile
        // waits its turn.
        showToast = false;
        show_.emit(data);
    } else {
        toasts.push_back(std::move(data));
    }
}

void ToastQueue::unqueueToast() {
    showToast = true;
    showWaitingToast();
}

void ToastQueue::showWaitingToast() {
    if (canShowToast() && !toasts.empty()) {
        Json next = std::move(toasts.front());
        toasts.pop_front();
        queueToast(std::move(next));
    }
}

} // namespace numbleap
