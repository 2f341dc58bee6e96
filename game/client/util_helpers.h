#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/color.h"
#include "game/data/columns/battle_columns.h"

class playerinfo;
namespace eng {
class Object;
namespace ui {
class Tween;
}
}  // namespace eng

namespace utilcolor {
// An opaque colour from 0..255 channels.
constexpr eng::ui::Color Rgb(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace utilcolor

// The colour, goods, text, forbidden-word, effect and interpolation helpers of
// `Util`; `Util` derives from this, so they read as `Util::ToPrice`.
class UtilHelpers {
 public:
  using Color = eng::ui::Color;


  static constexpr Color dirtyFightColor_Grade1 = utilcolor::Rgb(255, 226, 1);
  static constexpr Color dirtyFightSubColor_Grade1 = utilcolor::Rgb(192, 169, 1);
  static constexpr Color dirtyFightColor_Grade2 = utilcolor::Rgb(35, 255, 1);
  static constexpr Color dirtyFightSubColor_Grade2 = utilcolor::Rgb(35, 255, 1);
  static constexpr Color dirtyFightColor_Grade3 = utilcolor::Rgb(1, 84, 255);
  static constexpr Color dirtyFightSubColor_Grade3 = utilcolor::Rgb(1, 63, 190);
  static constexpr Color dirtyFightColor_Grade4 = utilcolor::Rgb(204, 1, 255);
  static constexpr Color dirtyFightSubColor_Grade4 = utilcolor::Rgb(137, 1, 171);
  static constexpr Color dirtyFightColor_Grade5 = utilcolor::Rgb(255, 62, 1);
  static constexpr Color dirtyFightSubColor_Grade5 = utilcolor::Rgb(190, 49, 1);
  static constexpr Color dirtyFightColor_Grade6 = utilcolor::Rgb(255, 1, 1);
  static constexpr Color dirtyFightSubColor_Grade6 = utilcolor::Rgb(195, 1, 1);
  static constexpr Color PvPTotalEnemyColor1 = utilcolor::Rgb(255, 0, 0);
  static constexpr Color PvPTotalEnemyColor2 = utilcolor::Rgb(255, 125, 0);
  static constexpr Color PvPTotalEnemyColor3 = utilcolor::Rgb(255, 255, 255);
  static constexpr Color PvPTotalEnemyColor4 = utilcolor::Rgb(255, 210, 0);
  static constexpr Color PvPTotalEnemyColor5 = utilcolor::Rgb(30, 230, 0);
  static constexpr Color mysteryDungeonLoobyColor1 = utilcolor::Rgb(255, 242, 103);
  static constexpr Color mysteryDungeonLoobyColor2 = utilcolor::Rgb(255, 230, 0);
  static constexpr Color mysteryDungeonLoobyColor3 = utilcolor::Rgb(255, 153, 0);
  static constexpr Color mysteryDungeonLoobyColor4 = utilcolor::Rgb(255, 64, 0);
  static constexpr Color mysteryDungeonLoobyColor5 = utilcolor::Rgb(255, 3, 0);

  static Color GetPVEBackColor() { return utilcolor::Rgb(132, 20, 18); }
  static Color Getinvenitemyello() { return utilcolor::Rgb(253, 226, 0); }
  static Color GetinvenitemRed() { return utilcolor::Rgb(212, 23, 23); }
  static Color GetDailymissionGetreward() { return utilcolor::Rgb(195, 25, 10); }
  static Color GetDailymissionmove() { return utilcolor::Rgb(255, 215, 0); }
  static Color GetDailymissionsuccess() { return utilcolor::Rgb(35, 230, 0); }
  static Color GetItemcolorbyplusStat() { return utilcolor::Rgb(189, 239, 132); }
  static Color GetFriendshipColorbyStat() { return utilcolor::Rgb(31, 244, 213); }
  static Color GetFriendshipDefaultColor() { return utilcolor::Rgb(244, 197, 31); }
  static Color Getgreen() { return utilcolor::Rgb(24, 250, 13); }
  static Color Getgray() { return utilcolor::Rgb(135, 135, 135); }
  static Color GetPricewhite() { return utilcolor::Rgb(255, 255, 255); }
  static Color Getnormalbutton() { return utilcolor::Rgb(154, 154, 146); }
  static Color Getevolutionbutton() { return utilcolor::Rgb(215, 22, 34); }
  static Color GetPriceRed() { return utilcolor::Rgb(200, 30, 0); }
  static Color getyellow() { return utilcolor::Rgb(253, 188, 15); }
  static Color GetItemYellowStateColor() { return utilcolor::Rgb(190, 131, 0); }
  static Color GetItemNormalStateColor() { return utilcolor::Rgb(117, 103, 166); }
  static Color GetMysteryInactive() { return utilcolor::Rgb(73, 73, 73); }
  static Color GetMysteryOtherActStage() { return utilcolor::Rgb(25, 255, 0); }
  static Color GetMysteryDungeonMainBossFrom() { return utilcolor::Rgb(233, 149, 149); }
  static Color GetMysteryDungeonMainBossTo() { return utilcolor::Rgb(164, 10, 10); }
  static Color GetRareMonsterColor() { return utilcolor::Rgb(255, 179, 0); }
  static Color GetBossMonsterColor() { return utilcolor::Rgb(255, 0, 0); }

  static Color GetPVPCriticalBackColor(bool flag);
  static Color GetRankingeventtabbutton(bool falg);
  static Color getguildjoincolor(bool falg);
  static Color GetMainLobbyMissionOn(bool flag);
  static Color GetitemLevelcolorbyBigtype(int32_t bigtype);
  static Color Getitemcolorbygrade(int32_t grade);
  static Color GetGirlbackcolorbygrade(int32_t grade);
  static Color GetGuildMissionColor(int32_t checkid);
  static Color GetLegendDungeonEventStoreCheckBoxColor(
      BattleColumns::LegendlDungeonType DungeonType);
  // The tint of girl portraits: dark in the player's silhouette mode (third flag of
  // the setting flags), red in a battle, white otherwise.
  static Color SetupSilhouette(const playerinfo& player, bool isForBattle);

  // Goods of a kind, from the goods table up to its first row without a goods id;
  // the empty text when the kind is not there.
  static std::string GetGoodsIcon(int32_t type);
  static std::string GetGoodsIcon(std::string_view type);
  static std::string GetGoodsName(int32_t type);
  static std::string GetGoodsName(std::string_view type);
  // A column of the goods' row, translated as the goods text look-up does.
  static std::string GetGoodsData(int32_t type, int32_t retType);
  static std::string GetGoodsData(std::string_view type, int32_t retType);
  // The row, as text, whose linked player slot is `iData`; empty if none.
  static std::string GetGoodsID(int32_t iData);
  // A girl's name in the current language, by girl id as text.
  static std::string GetGirlName(std::string_view girlIndex);

  // "#,##0": 1234567 -> "1,234,567". The text form gives the empty text for an empty
  // text or one that is not a 64-bit integer.
  static std::string ToPrice(int64_t value);
  static std::string ToPrice(std::string_view value);
  static std::string getguildgradestring(std::string_view grade);
  static std::string getguildjoinrule(std::string_view type);
  static std::string GetStringByType(int32_t type);
  static std::string GetBuildTarget() { return "Android"; }

  // Fills "{0}", "{1:N0}" ... of a text from the server with the arguments ("N0",
  // "N1" and "#,##0" format numbers; "{{" and "}}" are braces). A placeholder without
  // its argument, a stray brace or an unknown format stays as it stands; never throws.
  static std::string FormatText(std::string_view format, std::span<const std::string> args);

  // Whether the text holds any forbidden word, exactly and case-sensitively, also
  // inside a longer word; `banword` gets the first one found, in list order.
  static bool CheckForbidenWord(std::string_view targetStr);
  static bool CheckForbidenWordWithString(std::string_view targetStr, std::string& banword);

  // Particle effects on an object and its descendants, inactive ones included.
  static void PlayParticle(eng::Object& obj);
  // As PlayParticle, with each effect's looping switched off first, so it plays once.
  static void PlayParticleOneShot(eng::Object& obj);
  static void StopParticle(eng::Object& obj);
  static void PlayTweenerByGroup(std::span<eng::ui::Tween* const> tweeners, int group);
  static eng::ui::Tween* GetTweenerByGroup(std::span<eng::ui::Tween* const> tweeners, int group);
  static void ShaderReLink(eng::Object& /*instance*/, bool /*isActive*/) {}

  // From start to end evenly over `nMaxTime`: the end from then on, the start up to 0.
  static float GetUniformVelocityFloat(float fStartPos, float fEndPos, float nCurrentTime,
                                       float nMaxTime);
  static float GetUniformVelocityDouble(double fStartPos, double fEndPos, double nCurrentTime,
                                        double nMaxTime);
  static int32_t GetUniformVelocity(int32_t fStartPos, int32_t fEndPos, float nCurrentTime,
                                    float nMaxTime);
  static double GetUniformVelocity(double fStartPos, double fEndPos, double nCurrentTime,
                                   double nMaxTime);

 protected:
  UtilHelpers() = default;
};
