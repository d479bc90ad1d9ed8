/*
 * Shows one buyable item as a card whose height follows its texts. The constructor fills in what
 * stays fixed, and refresh updates what depends on the profile: the count owned, the price colour
 * and the lock. The card has two lines, title with price and effect with count, and each splits
 * into two rows when its texts don't fit side by side. The same two fit tests drive both
 * minimumSize and layoutChildren, which keeps the reported height and the placement in step.
 */
#include "screens/store/StoreItemCard.h"

#include "screens/level/OverlayStyle.h"
#include "screens/store/ItemLook.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/MenuStyle.h"
#include "services/Services.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float PADDING = 36;
constexpr float BADGE_SIZE = StoreItemCard::SIZE.y - 2 * PADDING;
// The paddings cancel out: 36 + (SIZE.y - 72) + 36, so the texts start exactly SIZE.y from the
// left.
constexpr float TEXT_LEFT = PADDING + BADGE_SIZE + 36;
constexpr float GEM_SIZE = 56;
constexpr float TEXTS_TOP = PADDING + 10;
constexpr float TITLE_WIDTH = StoreItemCard::SIZE.x - TEXT_LEFT - 300;
constexpr float TITLE_HEIGHT = 90;
constexpr float EFFECT_HEIGHT = 70;
constexpr float PRICE_WIDTH = 260;
// Where the price text ends: 36 + 56 + 16 = 108 units in from the card's right edge, leaving room
// for the gem.
constexpr float PRICE_RIGHT = StoreItemCard::SIZE.x - PADDING - GEM_SIZE - 16;
constexpr float LOCK_GAP = 16;
// The least room between the two texts of a line.
constexpr float PAIR_GAP = 24;
constexpr Color TOO_DEAR{0xff, 0xa8, 0xa0, 255};
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";

} // namespace

// Cost and title come from the buyables data under the item's name; icon, colour and effect come
// from ItemLook. The owned count stays blank until refresh is called.
StoreItemCard::StoreItemCard(ScreenContext& context, std::string item, Scroller& shelf)
    : ListPressable(shelf), services_(context.services), item_(std::move(item)),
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

// Call again after a purchase or any other change to the profile's gems or inventory. The cost
// itself is read once, in the constructor.
void StoreItemCard::refresh() {
    ProfileStore& profiles = services_.profileStore;
    affordable_ = profiles.canAfford(cost_);
    owned_->setText("you own: " +
                    std::to_string(wholeOf(valueUnder(profiles.getInventory(), item_))));
    price_->setFontColor(affordable_ ? overlay_style::GOLD : TOO_DEAR);
    lock_->setVisible(!affordable_);
}

// The constant is a floor, here and in the three methods below: a title 80 high still gets 90,
// while one 120 high gets 120.
float StoreItemCard::titleHeight() const {
    return std::max(TITLE_HEIGHT, title_->minimumSize().y);
}

float StoreItemCard::priceHeight() const {
    return std::max(TITLE_HEIGHT, price_->minimumSize().y);
}

float StoreItemCard::effectHeight() const {
    return std::max(EFFECT_HEIGHT, effect_->minimumSize().y);
}

float StoreItemCard::ownedHeight() const {
    return std::max(EFFECT_HEIGHT, owned_->minimumSize().y);
}

// The lock's width is added whether or not it is shown, so the line doesn't rearrange when the
// item becomes affordable. A title of 400, a lock of 48 and a price of 120 need 400 + 24 + 48 + 16
// + 120 = 608 units between TEXT_LEFT and PRICE_RIGHT.
bool StoreItemCard::priceBesideTitle() const {
    return TEXT_LEFT + title_->minimumSize().x + PAIR_GAP + lock_->minimumSize().x + LOCK_GAP +
               price_->minimumSize().x <=
           PRICE_RIGHT;
}

// This line has no gem, so it may run 72 units further right than the price does.
bool StoreItemCard::ownedBesideEffect() const {
    return TEXT_LEFT + effect_->minimumSize().x + PAIR_GAP + owned_->minimumSize().x <=
           SIZE.x - PADDING;
}

// Adds up the rows that layoutChildren places, so the two must change together. With every text at
// its least height, both lines side by side end at 46 + 90 + 70 = 206, and both split end at 46 +
// 180 + 140 = 366.
float StoreItemCard::textsBottom() const {
    const float first =
        priceBesideTitle() ? std::max(titleHeight(), priceHeight()) : titleHeight() + priceHeight();
    const float second = ownedBesideEffect() ? std::max(effectHeight(), ownedHeight())
                                             : effectHeight() + ownedHeight();
    return TEXTS_TOP + first + second;
}

// The height never falls below SIZE.y; texts ending at 366 ask for at least 402 with the padding
// below them.
Vec2 StoreItemCard::minimumSize() const {
    return atLeastCustomMinimum({SIZE.x, std::max(SIZE.y, textsBottom() + PADDING)});
}

void StoreItemCard::layoutChildren() {
    badge_->setPosition({PADDING, PADDING});
    badge_->setSize({BADGE_SIZE, BADGE_SIZE});
    const float textWidth = SIZE.x - PADDING - TEXT_LEFT;

    const bool priceBeside = priceBesideTitle();
    const float firstHeight = priceBeside ? std::max(titleHeight(), priceHeight()) : titleHeight();
    title_->setPosition({TEXT_LEFT, TEXTS_TOP});
    title_->setSize(
        {priceBeside ? std::max(TITLE_WIDTH, title_->minimumSize().x) : textWidth, firstHeight});
    // A split line puts the price, its gem and its lock in a row of their own under the title.
    const float priceTop = priceBeside ? TEXTS_TOP : TEXTS_TOP + titleHeight();
    const float priceHeightShown = priceBeside ? firstHeight : priceHeight();
    const float priceWidth = std::max(PRICE_WIDTH, price_->minimumSize().x);
    gem_->setSize({GEM_SIZE, GEM_SIZE});
    // Centres the gem on the price's row: in a row 90 high it sits (90 - 56) / 2 = 17 below the
    // top.
    gem_->setPosition({SIZE.x - PADDING - GEM_SIZE, priceTop + (priceHeightShown - GEM_SIZE) / 2});
    price_->setPosition({PRICE_RIGHT - priceWidth, priceTop});
    price_->setSize({priceWidth, priceHeightShown});
    const Vec2 lock = lock_->minimumSize();
    // The price is right-aligned in a box at least 260 wide, so the lock is placed from the text's
    // own width. Measured from the box, it would stand far from a short price.
    const float priceLeft = PRICE_RIGHT - price_->minimumSize().x;
    lock_->setSize(lock);
    lock_->setPosition({priceLeft - LOCK_GAP - lock.x, priceTop + (priceHeightShown - lock.y) / 2});

    // Holds for both arrangements, since priceTop already includes the title's height when the
    // line is split.
    const float secondTop = priceTop + priceHeightShown;
    const bool ownedBeside = ownedBesideEffect();
    const float secondHeight =
        ownedBeside ? std::max(effectHeight(), ownedHeight()) : effectHeight();
    effect_->setPosition({TEXT_LEFT, secondTop});
    effect_->setSize(
        {ownedBeside ? std::max(TITLE_WIDTH, effect_->minimumSize().x) : textWidth, secondHeight});
    const float ownedWidth = std::max(PRICE_WIDTH, owned_->minimumSize().x);
    owned_->setPosition(
        {SIZE.x - PADDING - ownedWidth, ownedBeside ? secondTop : secondTop + effectHeight()});
    owned_->setSize({ownedWidth, ownedBeside ? secondHeight : ownedHeight()});
}

void StoreItemCard::draw(Canvas& canvas) {
    // Uses the actual size, not SIZE, so that the glass also covers a card that has grown taller.
    menu_style::glassCard(state()).draw(canvas, {0, 0, size().x, size().y});
}

} // namespace numbleap
