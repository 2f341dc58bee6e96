#pragma once

// FIXME: seam. The legend-dungeon battle is not built yet; this holds only what the
// confirmation road calls on it.
class BattleFieldLegendDungeon {
 public:
  // The open legend-dungeon screen's controller, or null.
  static BattleFieldLegendDungeon* instance;

  // Buys every checked item by one request, or asks to check some first.
  // Seam: writes a debug log line only.
  void OnClickBuyAllitemOK();
};
