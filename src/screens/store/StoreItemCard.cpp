#include "screens/store/StoreItemCard.h"

#include "screens/level/OverlayStyle.h"
#include "screens/store/ItemLook.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/MenuStyle.h"
#include "services/Services.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

namespace numbleap {

namespace {

constexpr float PADDING = 36;
constexpr float BADGE_SIZE = StoreItemCard::SIZE.y - 2 * PADDING;
constexpr float TEXT_LEFT = PADDING + BADGE_SIZE + 36;
constexpr float GEM_SIZE = 56;
constexpr Color TOO_DEAR{0xff, 0xa8, 0xa0, 255};
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";

} // namespace

StoreItemCard::StoreItemCard(ScreenContext& context, std::string item)
    : services_(context.services), item_(std::move(item)),
      cost_(wholeOf(valueUnder(valueUnder(services_.data.buyables, item_), "cost"))),
      badge_(&emplace<IconDisc>(std::string(ItemLook::of(item_).icon), ItemLook::of(item_).color)),
      title_(&emplace<Label>(
          valueText(valueUnder(valueUnder(services_.data.buyables, item_), "title")),
          FontStyle{"bold", 66})),
      effect_(&emplace<Label>(std::string(ItemLook::of(item_).effect), FontStyle{"medium", 46},
                              overlay_style::TEXT_SOFT)),
      owned_(&emplace<Label>("", FontStyle{"medium", 40}, overlay_style::TEXT_SOFT)),
      price_(&emplace<Label>(std::to_string(cost_), FontStyle{"bold", 60})),
      lock_(&emplace<IconLabel>("lock", 48, TOO_DEAR)), gem_(&emplace<TextureView>()) {
    badge_->setRing(6, {255, 255, 255, 0x50});
    title_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    effect_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    owned_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    price_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    gem_->setImage(GEM_IMAGE);
    setSize(SIZE);
}

void StoreItemCard::refresh() {
    ProfileStore& profiles = services_.profileStore;
    affordable_ = profiles.canAfford(cost_);
    owned_->setText("you own: " +
                    std::to_string(wholeOf(valueUnder(profiles.getInventory(), item_))));
    price_->setFontColor(affordable_ ? overlay_style::GOLD : TOO_DEAR);
    lock_->setVisible(!affordable_);
}

void StoreItemCard::layoutChildren() {
    badge_->setPosition({PADDING, PADDING});
    badge_->setSize({BADGE_SIZE, BADGE_SIZE});
    const float textWidth = SIZE.x - TEXT_LEFT - 300;
    title_->setPosition({TEXT_LEFT, PADDING + 10});
    title_->setSize({textWidth, 90});
    effect_->setPosition({TEXT_LEFT, PADDING + 100});
    effect_->setSize({textWidth, 70});
    constexpr float PRICE_WIDTH = 260;
    constexpr float PRICE_HEIGHT = 90;
    gem_->setSize({GEM_SIZE, GEM_SIZE});
    gem_->setPosition({SIZE.x - PADDING - GEM_SIZE, PADDING + 10 + (PRICE_HEIGHT - GEM_SIZE) / 2});
    price_->setPosition({SIZE.x - PADDING - GEM_SIZE - 16 - PRICE_WIDTH, PADDING + 10});
    price_->setSize({PRICE_WIDTH, PRICE_HEIGHT});
    const Vec2 lock = lock_->minimumSize();
    const float priceLeft = price_->position().x + PRICE_WIDTH - price_->minimumSize().x;
    lock_->setSize(lock);
    lock_->setPosition({priceLeft - 16 - lock.x, PADDING + 10 + (PRICE_HEIGHT - lock.y) / 2});
    owned_->setPosition({SIZE.x - PADDING - PRICE_WIDTH, PADDING + 100});
    owned_->setSize({PRICE_WIDTH, 70});
}

void StoreItemCard::draw(Canvas& canvas) {
    menu_style::glassCard(state()).draw(canvas, {0, 0, size().x, size().y});
}

} // namespace numbleap
