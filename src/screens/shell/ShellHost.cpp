#include "screens/shell/ShellHost.h"

#include "services/Services.h"
#include "ui/SceneTree.h"

namespace numbleap {

ShellHost::ShellHost(SceneTree& tree, Services& services, ShellSettings settings)
    : tree_(tree), settings_(std::move(settings)), context_{services} {
    // Turning the developer cheat off builds the whole shell anew: the screen of the current
    // route and the song start again; the services and the route stack stay as they are.
    services.global.Global_rebuildShell.connect(*this, [this] { requestRebuild(); });
    services.accessOptions.changed.connect(*this, [this] { applyAccessOptions(); });
    applyAccessOptions();
    build();
}

ShellHost::~ShellHost() {
    if (wrapper_) {
        tree_.root().takeChild(*wrapper_);
    }
}

void ShellHost::applyAccessOptions() {
    const AccessOptions& options = context_.services.accessOptions;
    tree_.setReducedMotion(options.reducedMotion());
    tree_.setTextScale(static_cast<float>(options.textScale()));
    tree_.setColorBlindPalette(options.colorBlindPalette());
}

void ShellHost::build() {
    wrapper_ = &tree_.root().emplace<Wrapper>(context_, settings_);
}

void ShellHost::applyPendingRebuild() {
    if (!rebuildRequested_) {
        return;
    }
    rebuildRequested_ = false;
    // The old shell goes first, so that only one song player exists at a time.
    tree_.root().takeChild(*wrapper_);
    wrapper_ = nullptr;
    build();
}

} // namespace numbleap
