// The item table. The kinds follow the item names of the language file; the
// costs are our own: a few tenths for a food or a drink, more for a souvenir,
// so that a stall at its default price makes about a unit on each sale; the
// services (a printed map, a voucher) cost the park nothing.
#include "core/rides/items.h"

#include <array>

namespace {

constexpr uint16_t kTextItemName = 2016;     // + item, items 0-31
constexpr uint16_t kTextItemNameHigh = 2144; // + item - 32, items from 32

using K = ItemKind;
constexpr std::array<ItemRow, kItemCount> kItems = {{
    {K::Souvenir, 3},  // 0 balloon
    {K::Souvenir, 8},  // 1 cuddly toy
    {K::Service, 0},   // 2 park map
    {K::Souvenir, 4},  // 3 ride photo
    {K::Souvenir, 10}, // 4 umbrella
    {K::Drink, 3},     // 5 soft drink
    {K::Food, 5},      // 6 burger
    {K::Food, 4},      // 7 fries
    {K::Food, 4},      // 8 ice cream
    {K::Food, 3},      // 9 candyfloss
    {K::Litter, 0},    // 10 empty can
    {K::Litter, 0},    // 11 rubbish
    {K::Litter, 0},    // 12 empty burger box
    {K::Food, 5},      // 13 pizza slice
    {K::Service, 0},   // 14 voucher
    {K::Food, 3},      // 15 popcorn
    {K::Food, 4},      // 16 hot dog
    {K::Food, 6},      // 17 fried squid
    {K::Souvenir, 6},  // 18 hat
    {K::Food, 3},      // 19 toffee apple
    {K::Souvenir, 10}, // 20 t-shirt
    {K::Food, 3},      // 21 doughnut
    {K::Drink, 3},     // 22 coffee
    {K::Litter, 0},    // 23 empty cup
    {K::Food, 6},      // 24 fried chicken
    {K::Drink, 3},     // 25 lemonade
    {K::Litter, 0},    // 26 empty box
    {K::Litter, 0},    // 27 empty bottle
    {K::Litter, 0},    // 28 empty tray
    {K::Litter, 0},    // 29 empty wrapper
    {K::Souvenir, 4},  // 30 keyring
    {K::Souvenir, 3},  // 31 badge
    {K::Souvenir, 5},  // 32 souvenir photo
    {K::Souvenir, 6},  // 33 photo keyring
    {K::Souvenir, 8},  // 34 photo mug
    {K::Food, 3},      // 35 pretzel
    {K::Drink, 3},     // 36 hot chocolate
    {K::Drink, 3},     // 37 iced tea
    {K::Food, 4},      // 38 funnel cake
    {K::Souvenir, 8},  // 39 sunglasses
    {K::Food, 5},      // 40 noodle bowl
    {K::Food, 5},      // 41 fried rice
    {K::Food, 4},      // 42 dumpling soup
    {K::Food, 4},      // 43 meatball soup
    {K::Drink, 4},     // 44 fruit juice
    {K::Drink, 4},     // 45 milkshake
    {K::Drink, 4},     // 46 smoothie
    {K::Food, 4},      // 47 sandwich
    {K::Food, 2},      // 48 cookie
    {K::Litter, 0},    // 49 empty bowl
    {K::Litter, 0},    // 50 empty carton
    {K::Litter, 0},    // 51 empty juice cup
    {K::Food, 4},      // 52 grilled sausage
    {K::Litter, 0},    // 53 empty soup bowl
    {K::Litter, 0},    // 54 empty mug
    {K::Litter, 0},    // 55 empty bag
}};
static_assert(kItems.size() == kItemCount);

constexpr ItemRow kNoItem = {K::None, 0};

} // namespace

const ItemRow& ItemRowGet(uint8_t item)
{
    return item < kItemCount ? kItems[item] : kNoItem;
}

uint16_t ItemNameId(uint8_t item)
{
    return static_cast<uint16_t>(item < 32 ? kTextItemName + item : kTextItemNameHigh + (item - 32));
}
