// Wrapper, the game's shell: the root scene around every screen, with backgrounds and toasts.
#pragma once

#include "core/JsonValues.h"
#include "screens/shell/GameSounds.h"
#include "screens/shell/ScreenContext.h"
#include "screens/shell/ThemeSong.h"
#include "ui/Node.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace numbleap {

class BackgroundLayers;
class HUD;
class Route;

// What the shell needs beyond the services.
struct ShellSettings {
    std::filesystem::path songFile;
    AudioDevice& audio;
    SoundPlayer& sounds;
    // How long after the last advert the next one is queued.
    double advertIntervalSeconds = 180;
};

// The main scene, shown from start to end: the two background layers, the page area holding
// the one screen of the current route, the heading bar, the theme song, the game's sounds and the
// advert timer;
// toasts go on the tree's top layer, over everything. It turns every route change into a new
// screen built from scratch, and shows the profile creation screen instead while the current
// profile lacks its picture, difficulty or creation date.
class Wrapper : public Node {
public:
    Wrapper(ScreenContext& context, ShellSettings settings);

    bool isPlaying = false;

    void setScene(const Route& route);
    void showToast(const Json& data);
    void setVolume(std::int64_t volume);
    void startTimer();
    void _on_ad_timeout();

    Node& pageArea() { return *pageArea_; }
    BackgroundLayers& backgrounds() { return *backgrounds_; }
    HUD& hud() { return *hud_; }
    const ThemeSong& song() const { return song_; }
    GameSounds& sounds() { return sounds_; }

protected:
    void enterTree() override;
    void process(double dt) override;

private:
    void handleRouteChanged(const Route& prevRoute, const Route& nextRoute);
    void fitToScreen(Vec2 size);

    ScreenContext& context_;
    ShellSettings settings_;
    BackgroundLayers* backgrounds_;
    Node* pageArea_;
    HUD* hud_;
    ThemeSong song_;
    GameSounds sounds_;
    std::optional<AnimationId> advertTimer_;
};

} // namespace numbleap
