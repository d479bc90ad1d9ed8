/*
 * Shows a queued advert at most once, restarting the timer even where no plug-in exists.
 */
#include "core/AdvertPacing.h"

#include "core/AdsPlugin.h"

namespace numbleap {

void AdvertPacing::showInterstitialAd() {
    if (!showAd) {
        return;
    }
    showAd = false;
    advertClosed();
    if (adsPlugin_ != nullptr) {
        adsPlugin_->showInterstitial();
    }
}

} // namespace numbleap
