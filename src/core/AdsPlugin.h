#pragma once

#include <string_view>

namespace numbleap {

// What the advertising plug-in calls back when an interstitial advert closes, loads or fails.
class AdsCallbacks {
public:
    virtual ~AdsCallbacks() = default;
    virtual void _on_interstitial_closed() = 0;
    virtual void _on_interstitial_loaded() = 0;
    virtual void _on_interstitial_not_loaded() = 0;
};

// The phone's advertising plug-in for interstitial adverts. Desktop builds have none. Its
// callbacks are expected on the main thread, between frames.
class AdsPlugin {
public:
    virtual ~AdsPlugin() = default;
    // realAds false asks for test adverts; flag belongs to the plug-in; contentRating is the
    // highest rating of adverts it may show.
    virtual void initialise(bool realAds, AdsCallbacks& callbacks, bool flag,
                            std::string_view contentRating) = 0;
    virtual void loadInterstitial(std::string_view adUnitId) = 0;
    virtual void showInterstitial() = 0;
    virtual void resize() = 0;
};

} // namespace numbleap
