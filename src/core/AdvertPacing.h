#pragma once

#include "base/Signal.h"

namespace numbleap {

class AdsPlugin;

// The pacing of interstitial adverts: the shell's advert timer queues one, leaving a level shows
// it, and showing one restarts the timer. Queuing twice before an advert is shown still gives one.
class AdvertPacing {
public:
    // adsPlugin: nullptr where the platform has none. timerRestart: published when an advert was
    // shown or closed, so that the shell's timer starts its full interval again.
    AdvertPacing(AdsPlugin* adsPlugin, Signal<>& timerRestart)
        : adsPlugin_(adsPlugin), timerRestart_(timerRestart) {}

    // True while an advert is queued.
    bool showAd = false;

    void queueInterstitialAd() { showAd = true; }
    // Nothing unless an advert is queued; otherwise restarts the timer and asks the plug-in to
    // show its loaded advert.
    void showInterstitialAd();
    void advertClosed() { timerRestart_.emit(); }

private:
    AdsPlugin* adsPlugin_;
    Signal<>& timerRestart_;
};

} // namespace numbleap
