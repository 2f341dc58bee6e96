#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/net/game_manager.h"
#include "game/net/reply_text.h"
#include "game/ui/process_button.h"

namespace {

constexpr size_t kSectionCount = 40;

// Reads one record list ('#'-records joined by ',') into `out`. False, naming the fault in
// `why`, for a short record, a field of an integer layout that is not a number, a key that
// is not a number or a key seen twice.
template <class Record, class Map>
bool ReadRecordList(std::string_view section, size_t keyField, Map& out, std::string& why) {
  using Field = typename Record::value_type;
  constexpr size_t kFields = sizeof(Record) / sizeof(Field);
  for (std::string_view entry : net::SplitView(section, ',')) {
    const std::vector<std::string_view> fields = net::SplitView(entry, '#');
    if (fields.front().empty()) continue;
    if (fields.size() < kFields) {
      why = "a record has " + std::to_string(fields.size()) + " fields of " + std::to_string(kFields);
      return false;
    }
    Record record{};
    for (size_t i = 0; i < kFields; ++i) {
      if constexpr (std::is_same_v<Field, std::string>) {
        record[i] = std::string(fields[i]);
      } else if (!codec::ParseInt32(fields[i], record[i])) {
        why = "field " + std::to_string(i) + " of a record is not a number";
        return false;
      }
    }
    int32_t key = 0;
    if (!codec::ParseInt32(fields[keyField], key)) {
      why = "a record key is not a number";
      return false;
    }
    if (!out.try_emplace(key, std::move(record)).second) {
      why = "the record key " + std::to_string(key) + " occurs twice";
      return false;
    }
  }
  return true;
}

}  // namespace

void GameManager::inituserinfo() {
  playerinfo.ClearForUserData();
}

bool GameManager::ReceiveUserData(std::string_view GetData) {
  std::vector<std::string_view> parts = net::SplitView(GetData, '|');
  if (parts.size() < kSectionCount + 1) {
    eng::log_warning("GameManager::ReceiveUserData: {} sections of {}; the player state is kept",
                     parts.size() - 1, kSectionCount);
    return false;
  }
  const std::span<const std::string_view> s(parts.data() + 1, kSectionCount);

  // Everything is read into a fresh state first, so a malformed reply leaves the old one whole.
  ::playerinfo fresh = playerinfo;
  fresh.ClearForUserData();
  fresh.Data_studyRoom.clear();
  std::string why;
  bool ok = Util::SetDataInt(fresh.Data_int, s[0]);
  if (!ok) why = "a numeric slot is not a number";
  Util::SetDataString(fresh.Data_string, s[1]);
  ok = ok && ReadRecordList<::playerinfo::GirlRecord>(s[2], 1, fresh.inventory_girl, why) &&
       ReadRecordList<::playerinfo::ItemRecord>(s[3], 1, fresh.inventory_item, why) &&
       ReadRecordList<::playerinfo::ItemRecord>(s[4], 1, fresh.inventory_item2, why) &&
       ReadRecordList<::playerinfo::MemoryRecord>(s[5], 1, fresh.inventory_memory, why) &&
       ReadRecordList<::playerinfo::IllustrationRecord>(s[19], 1, fresh.inventory_illustration, why) &&
       ReadRecordList<::playerinfo::PrivateItemRecord>(s[22], 1, fresh.inventory_girlPrivateItem, why) &&
       ReadRecordList<::playerinfo::AccessoryRecord>(s[30], 0, fresh.inventory_Accessory, why);

  const std::string_view rankRecord = net::FieldAt(s[6], 0, '$');
  const std::string_view rankText = net::FieldAt(rankRecord, 1, ',');
  const std::string_view pointText = net::FieldAt(rankRecord, 2, ',');
  int64_t rank = 0;
  int64_t points = 0;
  if (ok && ((!rankText.empty() && !codec::ParseInt64(rankText, rank)) ||
             (!pointText.empty() && !codec::ParseInt64(pointText, points)))) {
    ok = false;
    why = "the rank record is not a number";
  }
  if (!ok) {
    eng::log_warning("GameManager::ReceiveUserData: {}; the player state is kept", why);
    return false;
  }

  fresh.userRankPoint = std::string(pointText);
  fresh.LegendEventData.clear();
  for (std::string_view part : net::SplitView(s[17], '$')) fresh.LegendEventData.emplace_back(part);
  fresh.SetStudyRoomData();
  playerinfo = std::move(fresh);

  ProcessButton* ui = ProcessButton::instance.get();
  if (ui != nullptr) {
    ui->mytotalpoint = points;
    if (eng::Object* power = ui->LobbyPower.get()) {
      if (auto* label = power->find<eng::ui::Label>("Power/Hp")) label->set_text(std::string(pointText));
    }
    if (!ui->MainUIObj.empty()) {
      if (eng::Object* lobby = ui->MainUIObj.front().get()) {
        if (auto* label = lobby->find<eng::ui::Label>("Rank/MyRankValue")) {
          label->set_text(points < 5000 ? std::string("--")
                                        : std::to_string(rank + 1) + TextManager::Instance().GetString("GM_RANKING4"));
        }
      }
    }
  }

  // A re-read must not keep rows of an earlier schedule, so every grid it refills starts empty.
  std::array<GameDataManager::ScheduleGrid*, 5> grids{
      &GameDataManager::rankingeventschedule, &GameDataManager::rankingeventschedule2,
      &GameDataManager::rankingeventschedule8, &GameDataManager::rankingeventschedule9,
      &GameDataManager::rankingeventschedule10};
  const std::vector<std::string_view> schedules = net::SplitView(s[7], '$');
  for (size_t i = 0; i < grids.size(); ++i) {
    if (i >= 2 && i >= schedules.size()) break;
    grids[i]->Reset();
    SetRankingEventSchduleData(*grids[i], i < schedules.size() ? schedules[i] : std::string_view(), ',');
  }

  if (ui != nullptr) ui->showrewardlastevent = std::string(s[8]);
  serverauthkey = std::string(s[9]);
  std::string* const texts[] = {
      &admin_lobbymenu, &admin_eventcontent, &admin_bannerpopup, &admin_realpantipackage,
      &admin_contentsOnOff, &admin_serverStartDate, &admin_contentsOpenTerms};
  for (size_t i = 0; i < std::size(texts); ++i) *texts[i] = std::string(s[10 + i]);
  periodevent_info = std::string(s[18]);
  admin_noticemessage = std::string(s[20]);
  dirtyFightServerSchedule = std::string(s[21]);
  admin_realTimeCDNVersion = std::string(s[23]);
  onePunchServerSchedule = std::string(s[24]);
  UpdateHallOfFameList(s[25]);
  admin_cubeDicount = std::string(s[26]);
  admin_cafeLinkNum = std::string(s[27]);
  admin_premiumShopInfo = std::string(s[28]);
  admin_PremiumShopRedDotReset = std::string(s[29]);
  std::string* const tail[] = {&admin_AccessoryGacha,   &admin_EventFlag,  &admin_RankingeventBuff,
                               &dirtyFightDoubleFlag,   &newTutorial,      &dailyCharge_new,
                               &admin_specialPricePackageData, &pvpTotalOpenDay,
                               &admin_packageStoreSpecialPackage};
  for (size_t i = 0; i < std::size(tail); ++i) *tail[i] = std::string(s[31 + i]);
  if (ui != nullptr) ui->NoticeMessageSee = ui->GetAdmin_NoticeMessage(0, 3);
  return true;
}

void GameManager::SetRankingEventSchduleData(GameDataManager::ScheduleGrid& grid, std::string_view text,
                                             char separator) {
  if (text.empty()) return;
  for (std::string_view row : net::SplitView(text, '#')) {
    if (row.empty()) continue;
    const std::vector<std::string_view> values = net::SplitView(row, separator);
    int32_t id = 0;
    if (!codec::ParseInt32(values.front(), id) || id < 0 || id >= grid.Rows()) {
      eng::log_warning("GameManager::SetRankingEventSchduleData: row id \"{}\" is not a row of {}",
                       values.front(), grid.Name());
      continue;
    }
    for (size_t col = 0; col < values.size() && col < static_cast<size_t>(grid.Cols()); ++col) {
      grid.Set(id, static_cast<int32_t>(col), values[col]);
    }
  }
}
