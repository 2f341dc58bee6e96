#pragma once

class playerinfo;

// What the owned girls and the equipped items add to the player's three stats, and the
// rates (percent) that the equipped items add, for the supply power.
struct SupplyStatSums {
  double rich = 0, manner = 0, sexy = 0;
  double richRate = 0, mannerRate = 0, sexyRate = 0;
};

// Rebuilds the account-wide bonus tables and the player's picnic table, then sums the
// stats of every owned girl with a girl id and of every equipped item.
SupplyStatSums GatherSupplyStatSums(playerinfo& player);
