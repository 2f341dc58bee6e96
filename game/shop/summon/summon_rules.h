#pragma once

#include <cstdint>
#include <string_view>

#include <string>

class RandomSource;
namespace eng {
class Object;
}

// The rules of the summon windows that need no screen.
namespace summon {

// How a girl summon is paid: free pulls beat tickets, tickets beat a sale.
enum class GirlPriceMode { free, ticket, diamond, sale };
GirlPriceMode GirlMode(int64_t free, int64_t tickets, int64_t sale);

// A banner name from the server's settings becomes part of an asset name: no "..", '/' or '\'.
bool SafeBannerName(std::string_view name);

// The effect child a result card switches on for an effect code ("1" to "6"); empty for any
// other code.
std::string_view EffectChild(std::string_view code);

// The rate popup's chance text: weight / total x 100 in "N3" and "%".
std::string RateText(double weight, double total);
// The girl type icon of a `type` cell.
std::string_view TypeIcon(std::string_view type);

// The summon store gauge's maximum for a VIP card grade.
int32_t VipGaugeMax(int32_t grade);
// Five product row ids of `shoplistTemplate`, class 5 first, each followed by '#', each
// drawn by its `rate` among its class; a class without a weighted row is left out.
std::string DrawVipStoreList(RandomSource& random);

// Destroys and detaches every child of a grid.
void ClearGrid(eng::Object* grid);
// Lays a grid's children out again (nothing without a grid).
void Reposition(eng::Object* grid);

}  // namespace summon
