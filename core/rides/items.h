// The items that shops, stalls and facilities sell and guests carry, one row
// per item number: the number a ride object's sold item names, a guest's
// carried-items word counts (items 0-31) and the vouchers and campaigns name.
// An item's name is text 2016 + item (items 0-31) or 2144 + item - 32.
#pragma once

#include <cstdint>

enum class ItemKind : uint8_t {
    None,     // no such item
    Souvenir, // kept and carried
    Food,
    Drink,
    Service,  // a park map, a voucher
    Litter,   // what is left of a food or drink: never sold
};

struct ItemRow {
    ItemKind kind;
    uint8_t cost; // tenths the park pays for each one sold (its stock)
};

constexpr int kItemCount = 56;
constexpr uint8_t kItemNone = 255;

// Items the guests' rules name.
constexpr uint8_t kItemBalloon = 0;
constexpr uint8_t kItemParkMap = 2;
constexpr uint8_t kItemUmbrella = 4;
constexpr uint8_t kItemHat = 18;

const ItemRow& ItemRowGet(uint8_t item); // a row of kind None for a number outside the table
inline ItemKind ItemKindOf(uint8_t item) { return ItemRowGet(item).kind; }
inline bool ItemIsFoodOrDrink(uint8_t item)
{
    return ItemKindOf(item) == ItemKind::Food || ItemKindOf(item) == ItemKind::Drink;
}
// What a shop may sell: a food, a drink, a souvenir or a service.
inline bool ItemIsSold(uint8_t item)
{
    const ItemKind kind = ItemKindOf(item);
    return kind != ItemKind::None && kind != ItemKind::Litter;
}
uint16_t ItemNameId(uint8_t item); // the text id of the item's name
