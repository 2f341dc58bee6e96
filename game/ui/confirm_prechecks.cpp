// The way into every confirmation dialog: `askpopup`, and `askpopupcheck` with the
// client-side checks of the kinds that have one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/confirm_content.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Kind = ProcessButtonConfirmPart::eAskType;
using Slot = playerinfo::ST_characterdata_int;
using SysId = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;
using Skill = GameDataManager::girlskilltemplate_;
using Item = GameDataManager::itemTemplate_;
using ItemField = playerinfo::ST_Inventory_items;

int64_t SystemValue(SysId row, SysCol cell) {
  return combat_text::ParseLong(GameDataManager::systemdataTemplate(row, cell)).value_or(0);
}

int32_t SkillUpgradeType(std::string_view skillRow) {
  const std::optional<int32_t> row = combat_text::ParseInt(skillRow);
  if (!row) return -1;
  return combat_text::IntOr(GameDataManager::girlskilltemplate(*row, Skill::upgradetype), -1);
}

void Particle(eng::ui::ObjectRef obj) {
  if (eng::Object* target = obj.get()) Util::PlayParticle(*target);
}

// The device's local weekday (Sunday 0 ... Saturday 6) and hour.
struct LocalTime {
  int32_t weekday;
  int32_t hour;
};
LocalTime DeviceLocalTime() {
  constexpr int64_t kDay = 86400;
  const int64_t now = devicetime::Now();
  int64_t days = now / kDay;
  int64_t second = now % kDay;
  if (second < 0) {
    second += kDay;
    --days;
  }
  // 1 January 1970 was a Thursday.
  const int32_t weekday = static_cast<int32_t>(((days % 7) + 7 + 4) % 7);
  return {weekday, static_cast<int32_t>(second / 3600)};
}

// One code point of UTF-8 text at `pos`, moving `pos` past it; nothing for a malformed
// sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + length > text.size()) return std::nullopt;
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next >> 6) != 0x2) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

// The characters a player name may hold: Latin letters, digits, "[]-_+", Hangul syllables
// and jamo, kana and the common kanji.
bool AllowedInName(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == '[' || c == ']' || c == '-' || c == '_' || c == '+') return true;
  return (c >= 0xAC00 && c <= 0xD7A3)     // Hangul syllables
         || (c >= 0x3131 && c <= 0x3163)  // Hangul compatibility jamo, consonants and vowels
         || (c >= 0x3041 && c <= 0x3096)  // hiragana
         || (c >= 0x30A1 && c <= 0x30FA)  // katakana
         || c == 0x30FC                   // the katakana long-vowel mark
         || (c >= 0x4E00 && c <= 0x9FFF);  // CJK unified ideographs
}

// The typed name as it is checked and sent: trimmed, without blanks and without the
// characters that separate request fields.
std::string CleanName(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    switch (c) {
      case ' ': case '\t': case '\r': case '\n': case '\v': case '\f':
      case ',': case '#': case '&': case '|': case '$': case '@': case '*':
        continue;
      default:
        out += c;
    }
  }
  return out;
}

enum class NameFault { none, length, characters, forbidden };

// Lengths count code points: what the player sees as characters, whatever the script. A
// malformed byte counts as one character and is not allowed.
NameFault CheckName(std::string_view name) {
  size_t count = 0;
  bool allowed = true;
  for (size_t pos = 0; pos < name.size(); ++count) {
    const std::optional<char32_t> c = NextCodePoint(name, pos);
    if (!c) ++pos;
    allowed = allowed && c && AllowedInName(*c);
  }
  if (count < 2 || count > 8) return NameFault::length;
  if (!allowed) return NameFault::characters;
  if (Util::CheckForbidenWord(name)) return NameFault::forbidden;
  return NameFault::none;
}

// Where the dirty-fight entry leads today: a day of the server's own fights (with the
// position of today in the second day list), a day of the total fight, or no fight.
struct DirtyFightEntry {
  enum class Kind { refused, serverDay, totalDay } kind = Kind::refused;
  int32_t position = 0;
};
DirtyFightEntry DirtyFightEntryOf(std::string_view schedule, std::string_view today) {
  if (schedule.empty()) return {};
  const std::vector<std::string_view> parts = combat_text::Split(schedule, '*');
  auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
  bool totalDay = false;
  for (std::string_view day : combat_text::Split(part(1), ',')) totalDay = totalDay || (!day.empty() && day == today);
  const std::vector<std::string_view> serverDays = combat_text::Split(part(2), ',');
  for (size_t i = 0; i < serverDays.size(); ++i) {
    if (serverDays[i].empty() || serverDays[i] != today) continue;
    if (!totalDay) return {DirtyFightEntry::Kind::serverDay, static_cast<int32_t>(i)};
    break;
  }
  if (totalDay) return {DirtyFightEntry::Kind::totalDay, 0};
  return {};
}

// The material that the chaos cube's item upgrade takes for the item with that unique
// index, and how many of it the player has.
struct ChaosMaterial {
  int64_t count = 0;
  std::string name;
};
ChaosMaterial ChaosMaterialOf(const playerinfo& player, int32_t unique) {
  constexpr int32_t kExArousalPiece = 197, kAwakenStone = 36;
  const auto item = player.inventory_item.find(unique);
  if (item == player.inventory_item.end()) return {};
  const int32_t id = item->second[ItemField::id];
  const std::string_view grade = GameDataManager::itemTemplate(id, Item::grade);
  const std::string_view bigtypeText = GameDataManager::itemTemplate(id, Item::bigtype);
  const int32_t bigtype = combat_text::IntOr(bigtypeText, 0);
  const bool copyItem = bigtypeText == "4" || bigtypeText == "16";
  if (grade == "7" && bigtype >= 5 && bigtypeText != "16") {
    return {player.Data_int[Slot::exArousalPiece], Util::GetGoodsName(kExArousalPiece)};
  }
  if (grade == "7" && !copyItem) return {player.Data_int[Slot::AwakenStone], Util::GetGoodsName(kAwakenStone)};
  if (!copyItem) return {};
  // Another copy of the same item that is neither locked nor worn.
  int64_t count = 0;
  for (const auto& [key, other] : player.inventory_item) {
    if (key != unique && other[ItemField::id] == id && other[ItemField::Lock] != 1 && other[ItemField::invenslot] <= 0) {
      count = 1;
      break;
    }
  }
  return {count, GameDataManager::GetItemTemplateTextData(id, Idx(Item::name))};
}

}  // namespace

void ProcessButtonConfirmPart::askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound,
                                        float time) {
  ProcessButton& ui = ControllerOf(*this);
  if (bSound) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* effect = PartOf<ProcessButtonScreensPart>(ui).tutorialeffectobj.get()) effect->destroy();
  clickedObj = obj;
  AsBehaviour(ui).start_routine(delayaskpopup(time, asktype, std::move(param)));
}

eng::Routine ProcessButtonConfirmPart::delayaskpopupcheck(float time, eng::ui::ObjectRef obj, eAskType asktype,
                                                          std::string param) {
  co_await eng::seconds(time);
  askpopupcheck(obj, asktype, std::move(param));
}

void ProcessButtonConfirmPart::AskRefused(std::string_view titleKey, std::string_view descKey) {
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", std::string(titleKey), std::string(descKey), "main");
}

void ProcessButtonConfirmPart::askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = LiveGameManager();
  if (game == nullptr) {
    eng::log_warning("askpopupcheck {}: no game stage controller", AskTypeNameOf(asktype));
    return;
  }
  playerinfo& player = Player(*game);
  const std::vector<std::string> fields = net::SplitCopy(param, ',');
  static const std::string kNoField;
  auto field = [&fields](size_t i) -> const std::string& { return i < fields.size() ? fields[i] : kNoField; };
  auto open = [&](eAskType kind, std::string p, bool sound = true) { askpopup(obj, kind, std::move(p), sound, 0.2f); };
  auto openAtOnce = [&](eAskType kind, std::string p, bool sound = true) {
    askpopup(obj, kind, std::move(p), sound, 0.0f);
  };

  switch (asktype) {
    case Kind::search_girl_retry:
      if (PartOf<ProcessButtonGirlsPart>(ui).searchgirlAreaIndex == 1 && AskPlayerSlot(Slot::dailyhuntingcount) == 0) {
        return AskRefused("PB_TEXT_FAILED", "PB_TEXT_USEDALLHUNTINGCOUNTS");
      }
      return open(asktype, param);
    case Kind::search_getgirl:
      return openAtOnce(asktype, param);
    case Kind::tomemory:
      if (player.inventory_girl.empty()) return;
      if (PartOf<GameManagerItemsPart>(*game).filterTypegirlcount == 0 &&
          PartOf<GameManagerItemsPart>(*game).filterType != 1)
        return;
      return open(asktype, param, false);
    case Kind::evolutionitem:
    case Kind::sellitem:
    case Kind::registitem:
    case Kind::openslotindex:
    case Kind::registgirlslot:
      return open(asktype, param);
    case Kind::dategogo: {
      const eng::Micros now = AsBehaviour(ui).world().wall_clock().now_unix();
      if (now < PartOf<ProcessButtonCorePart>(ui).dategogotime) return;
      PartOf<ProcessButtonCorePart>(ui).dategogotime = now + 500'000;
      Particle(obj);
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_dategetpoint, field(0),
                                            field(1) + "," + (PartOf<ProcessButtonGirlsPart>(ui).autodate ? "True" : "False"));
      return;
    }
    case Kind::nickname:
    case Kind::changenickname:
    case Kind::changeguildname: {
      std::string typed;
      eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).changenicknameobj.get();
      auto* input = popup != nullptr ? popup->find<eng::ui::InputField>("Input") : nullptr;
      if (input != nullptr) {
        typed = input->value();
      } else {
        eng::log_warning("askpopupcheck {}: no name input is open", AskTypeNameOf(asktype));
      }
      const std::string name = CleanName(typed);
      switch (CheckName(name)) {
        case NameFault::length:
          return AskRefused("PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION");
        case NameFault::characters:
          return AskRefused("PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION1");
        case NameFault::forbidden:
          return AskRefused("PB_TEXT_NICKNAME", "PB_TEXT_UNFITWORD");
        case NameFault::none:
          return open(asktype, name);
      }
      return;
    }
    case Kind::gachaitem:
      Particle(obj);
      return askpopup({}, asktype, param, true, 0.2f);
    case Kind::gachaitem10: {
      Particle(obj);
      const bool accessory = param == "1";
      int64_t price = 0;
      bool canPay = false;
      if (accessory) {
        price = AskPlayerSlot(Slot::gachaAccessorySale) > 0 ? SystemValue(SysId::gachaDiscount, SysCol::value2)
                                                         : SystemValue(SysId::gachaitem10, SysCol::value4);
        canPay = AskPlayerSlot(Slot::crystal) >= price || AskPlayerSlot(Slot::AccessoryGacha) >= 1;
      } else {
        price = AskPlayerSlot(Slot::gachaSale) > 0 ? SystemValue(SysId::gachaDiscount, SysCol::value1)
                                                : SystemValue(SysId::gachaitem10, SysCol::value2);
        canPay = AskPlayerSlot(Slot::dailygacha) >= 1 || AskPlayerSlot(Slot::gachaitem) >= 1 ||
                 AskPlayerSlot(Slot::crystal) >= price;
      }
      if (canPay) return open(asktype, param);
      return askpopup({}, Kind::gocharge, "3", true, 0.2f);
    }
    case Kind::upgradegirl:
      if (!PartOf<ProcessButtonGirlsPart>(ui).girlUpgradeList.empty()) return open(asktype, param);
      return AskRefused("PB_TEXT_FAILED", "PB_TEXT_SELECTUPGRADEMATERIAL");
    case Kind::dailystore: {
      const int32_t row = combat_text::IntOr(field(0), -1);
      const bool normal = field(1) == "1";
      const std::string_view pricetype = normal ? GameDataManager::dailyStoreNormal(row, GameDataManager::dailyStoreNormal_::pricetype)
                                                : GameDataManager::dailyStoreEvent(row, GameDataManager::dailyStoreEvent_::pricetype);
      switch (combat_text::IntOr(pricetype, -1)) {
        case 1: case 2: case 29: case 30: case 31: case 65:
          // Paid in goods that need no question.
          PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(normal ? Totalpacket_type::dailystore : Totalpacket_type::dailyStoreEvent, param, "",
                             false);
          SoundManager::Instance().Play(SoundType::SE_ButtonClick);
          return;
        default:
          return open(asktype, param);
      }
    }
    case Kind::memoryGirlSlotAdd:
    case Kind::invenItemSlotAdd: {
      const bool memory = asktype == Kind::memoryGirlSlotAdd;
      const int64_t steps = memory ? AskPlayerSlot(Slot::memoryGirlSlotAdd) / 5 + 1
                                   : (AskPlayerSlot(Slot::invenitemslot) - 100) / 10 + 1;
      const int64_t price =
          SystemValue(memory ? SysId::memoryGirlSlotAddPrice : SysId::invenItemSlotAddPrice, SysCol::value1) * steps;
      if (AskPlayerSlot(Slot::crystal) < price) return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA");
      return open(asktype, std::to_string(price));
    }
    case Kind::girlStateLevelUp: {
      const int32_t type = SkillUpgradeType(field(0));
      if (type == 62 || type == 0) {
        return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::girlstatelevelup, field(0), field(1), field(2), false);
      }
      return open(asktype, param);
    }
    case Kind::girlStateLevelUpAll:
      if (SkillUpgradeType(field(0)) != 0) return open(asktype, param);
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::girlstatelevelupAll, field(0), field(1), field(2), false);
    case Kind::gogopvp5:
    case Kind::gogopvp10: {
      battlefieldPVP* pvp = battlefieldPVP::instance;
      if (asktype == Kind::gogopvp5) {
        if (pvp != nullptr && pvp->readyPVPContinuity) return;
        SoundManager::Instance().Play(SoundType::Button12);
        if (pvp != nullptr) pvp->readyPVPContinuity = true;
      } else if (eng::Object* popup = PartOf<ProcessButtonPvpPart>(ui).UseCountCheck.get()) {
        popup->destroy();
      }
      auto refuse = [&](const char* descKey) {
        if (pvp != nullptr) pvp->readyPVPContinuity = false;
        AskRefused("PB_TEXT_FAILED", descKey);
      };
      if (!(AskPlayerSlot(Slot::vipTotalcrystallastgrade) > 2 || AskPlayerSlot(Slot::lv) >= 50)) {
        return refuse("PB_TEXT_VIPORLEVEL4");
      }
      int64_t fights = 5 - AskPlayerSlot(Slot::pvpcount);
      if (asktype == Kind::gogopvp10) {
        const int64_t n = combat_text::ParseLong(param).value_or(0);
        fights = n >= 2 ? 10 * n - AskPlayerSlot(Slot::pvpcount) : 10 - AskPlayerSlot(Slot::pvpcount);
      }
      if (AskPlayerSlot(Slot::cash) < fights * SystemValue(SysId::pvpinfo, SysCol::value2)) return refuse("SVR_TEXT_0011");
      return open(asktype, param);
    }
    case Kind::LegendDungeonJoin:
    case Kind::LegendDungeonEnterLater: {
      const int32_t dungeon = combat_text::IntOr(param, 0);
      if (dungeon == 4) {
        if (PartOf<ProcessButtonHelpersPart>(ui).GetGirlClassCount("6") >= 1) return openAtOnce(asktype, param);
        return AskRefused("PB_TEXT_LEGENDDUNGEONENTER", "PB_TEXT_GIRLCLASSEXDUNGEONNOTENTER");
      }
      if (dungeon >= 7 && dungeon <= 9) {
        static constexpr const char* kGroups[] = {"2", "3", "1"};
        if (PartOf<ProcessButtonHelpersPart>(ui).GetGirlGroupCount(kGroups[dungeon - 7]) >= 2) return openAtOnce(asktype, param);
        return AskRefused("PB_TEXT_LEGENDDUNGEONENTER", "PB_TEXT_LEGENDTRAINDUNGEON_NEED2GIRL");
      }
      return openAtOnce(asktype, param, false);
    }
    case Kind::item7Upgrade: {
      if (PartOf<ProcessButtonItemsPart>(ui).ItemUpgradeVictimList.empty()) return AskRefused("PB_TEXT_FAILED", "PB_TEXT_SELECTMATERIALITEM");
      for (int64_t unique : PartOf<ProcessButtonItemsPart>(ui).ItemUpgradeVictimList) {
        if (unique > 100000000) continue;
        const auto item = player.inventory_item.find(static_cast<int32_t>(unique));
        if (item == player.inventory_item.end()) continue;
        const int32_t id = item->second[ItemField::id];
        if (id > 75) return open(asktype, std::to_string(id));
      }
      return PartOf<ProcessButtonItemsPart>(ui).ItemUpgradeSelect();
    }
    case Kind::returnGirlSkillMaterial: {
      const std::vector<std::string_view> counts = combat_text::Split(field(3), '#');
      if (combat_text::ParseLong(counts[0]).value_or(0) < 1) {
        return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOSKILLTORETURN");
      }
      const std::string second = counts.size() > 1 ? std::string(counts[1]) : std::string();
      // The whole return must be paid for, not one unit of it.
      const int32_t count = combat_text::IntOr(second, 1);
      if (AskPlayerSlot(Slot::crystal) < girl_growth::SkillReturnCost(combat_text::IntOr(field(0), -1), count)) {
        return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA");
      }
      return open(asktype, field(0) + "," + field(1) + "," + field(2) + "#" + second);
    }
    case Kind::chaosSeal:
      return AskRefused("PB_TEXT_CHAOSCUBE", "PB_TEXT_CANTOPENNEXTNOW");
    case Kind::chaosCheck:
      SoundManager::Instance().Play(SoundType::Button12);
      return AskRefused("PB_TEXT_CHAOSCUBE", "PB_TEXT_NOTENOUGHMATERIAL");
    case Kind::ItemEvolutionAll:
    case Kind::ItemUpgradeAll:
    case Kind::SevenItemEvolutionAll: {
      // Off while the question is pending, so a second press cannot ask twice.
      eng::Object* property = PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
      auto* button = property != nullptr ? property->find<eng::ui::Button>("ItemList/ItemWindow/Select/UpgradeAll") : nullptr;
      if (button != nullptr) button->set_enabled(false);
      return open(asktype, param);
    }
    case Kind::guildemblem:
      SoundManager::Instance().Play(SoundType::Button12);
      if (field(0) == "0") return AskRefused("PB_TEXT_FAILED", "PB_TEXT_SELECTEDWRONGEMBLEM");
      return open(asktype, param);
    case Kind::gogopvpTotal: {
      const LocalTime local = DeviceLocalTime();
      if (!PartOf<GameManagerSettingsPart>(*game).pvpTotalOpenDay.empty()) {
        static constexpr const char* kDayKeys[] = {"PB_TEXT_SUN", "PB_TEXT_MON", "PB_TEXT_THES", "PB_TEXT_WED",
                                                   "PB_TEXT_THURS", "PB_TEXT_FRI", "PB_TEXT_SAT"};
        std::vector<std::string_view> entries;
        for (std::string_view entry : combat_text::Split(PartOf<GameManagerSettingsPart>(*game).pvpTotalOpenDay, ',')) {
          if (!entry.empty()) entries.push_back(entry);
        }
        std::string display;
        bool collected = false, today = false;
        for (size_t i = 0; i < entries.size(); ++i) {
          if (const std::optional<int32_t> day = combat_text::ParseInt(entries[i])) {
            collected = true;
            today = today || *day == local.weekday;
            if (*day >= 0 && *day <= 6) display += TextManager::Instance().GetString(kDayKeys[*day]);
          }
          if (i + 1 < entries.size()) display += ' ';
        }
        if (collected && !today) {
          const std::string args[] = {display};
          return PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", TextManager::Instance().GetString("SVR_TEXT_0417"),
                               Util::FormatText(TextManager::Instance().GetString("SVR_TEXT_0538"), args), "main");
        }
      }
      if (local.hour >= 0 && local.hour <= 4) {
        return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "SVR_TEXT_0351", "SVR_TEXT_0352", "main");
      }
      if (AskPlayerSlot(Slot::pvpTotalCount) > 0 || AskPlayerSlot(Slot::PvpServerTicket) > 0) return open(asktype, param);
      return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHENTRYCOUNT");
    }
    case Kind::girlStateItemFriendshipAll: {
      const auto girl = player.inventory_memory.find(combat_text::IntOr(param, -1));
      if (girl == player.inventory_memory.end()) {
        eng::log_warning("askpopupcheck {}: no owned girl \"{}\"", AskTypeNameOf(asktype), param);
        return;
      }
      using Memory = playerinfo::ST_Inventory_memory;
      const int64_t friendship = combat_text::ParseLong(girl->second[Memory::skillfriendship]).value_or(0);
      const int64_t limit = combat_text::ParseLong(girl->second[Memory::transcendence]).value_or(0) +
                            SystemValue(SysId::skillfriendshipmax, SysCol::value1);
      if (friendship < limit) return open(asktype, param);
      return AskRefused("PB_TEXT_FAILED", "PB_TEXT_MAXCOUNT");
    }
    case Kind::guildemblemBuy: {
      const GuildManager* guild = GuildManager::instance.get();
      const bool leader = guild != nullptr && !FileManager::id.empty() &&
                          (FileManager::id == guild->guildData[Idx(GuildManager::SP_Guild::guildmasterid)] ||
                           FileManager::id == guild->guildData[Idx(GuildManager::SP_Guild::GuildSubMasterID)]);
      if (!leader) return AskRefused("PB_TEXT_FAILED", "PB_TEXT_GUILDMASTERSONLY");
      return open(asktype, param);
    }
    case Kind::dirtyFightEnter: {
      const DirtyFightEntry entry = DirtyFightEntryOf(PartOf<GameManagerSettingsPart>(*game).dirtyFightServerSchedule,
                                                      std::to_string(ProcessButtonContentPart::GetCurrentDay()));
      switch (entry.kind) {
        case DirtyFightEntry::Kind::refused:
          return AskRefused("SVR_TEXT_0375", "SVR_TEXT_0518");
        case DirtyFightEntry::Kind::serverDay:
          return open(asktype, std::to_string(entry.position));
        case DirtyFightEntry::Kind::totalDay:
          if (AskPlayerSlot(Slot::MortalFightTicket) < 1) return open(Kind::goTodirtyFightTotalTicketStore, "");
          return open(asktype, "8");
      }
      return;
    }
    case Kind::SummonMythGirl:
    case Kind::RealCheckSummonMythGirl:
    case Kind::OpenAccessoryEquip:
    case Kind::OpenAccessorySlot:
    case Kind::AccessoryCompose:
    case Kind::AccessoryUnEquip:
      return openAtOnce(asktype, param);
    case Kind::chaosCubeItemUpgrade: {
      const ChaosMaterial material = ChaosMaterialOf(player, combat_text::IntOr(param, -1));
      if (material.count < 1) {
        return PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", TextManager::Instance().GetString("PB_TEXT_UPGRADEITEM"),
                             material.name + TextManager::Instance().GetString("PB_TEXT_UPGRADEITEMNONMATERIAL"),
                             "main");
      }
      return openAtOnce(asktype, param);
    }
    case Kind::chaosCubeAccessoryUpgrade: {
      const auto accessory = player.inventory_Accessory.find(combat_text::IntOr(param, -1));
      const std::string_view id =
          accessory != player.inventory_Accessory.end() ? std::string_view(accessory->second[playerinfo::ST_Inventory_Accessory::id]) : std::string_view();
      const std::optional<int64_t> needed = combat_text::ParseLong(
          GameDataManager::AccessoryTemplate(combat_text::IntOr(id, -1), GameDataManager::AccessoryTemplate_::enchantval));
      if (needed && AskPlayerSlot(Slot::AccessoryEnchantStone) >= *needed) return openAtOnce(asktype, param);
      if (!needed) eng::log_warning("askpopupcheck {}: no accessory \"{}\" to upgrade", AskTypeNameOf(asktype), param);
      return AskRefused("PB_TEXT_ACCESSORY_ENCHANT_TITLE", "PB_TEXT_UPGRADEACCESSORYNONMATERIAL");
    }
    case Kind::gogopvpLobby:
      PartOf<ProcessButtonPvpPart>(ui).pvpgoods = AskPlayerSlot(Slot::pvpcount) < 1 ? "2" : "1";
      return open(asktype, param);
    default:
      return;
  }
}
