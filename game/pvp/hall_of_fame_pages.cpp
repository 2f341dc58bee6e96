// The hall of fame's king and legend pages, respect with its reward, the respect list and
// the speeches. Names and speeches come from other players and are shown with mark-up off.
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/arg.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/pvp/hall_of_fame_list.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/pvp/pvp_state.h"
#include "game/pvp/tween_replay.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;
using halloffame::Group;

// How a category's page is dressed: the number of its background texture and the text key of its
// title, where null means no title.
struct CategoryLook {
  int background;
  const char* title;
};

// Categories 1 to 22; 18 (the legends) has a page of its own.
constexpr std::array<CategoryLook, 22> kLooks{{
    {1, "PB_TEXT_HALLOFFAME_DIRTYFIGHTSERVERKING"}, {1, "PB_TEXT_HALLOFFAME_PVPSERVERKING"},
    {2, "PB_TEXT_HALLOFFAME_DIMENTIONRICHKING"},    {2, "PB_TEXT_HALLOFFAME_DIMENTIONMANNERKING"},
    {2, "PB_TEXT_HALLOFFAME_DIMENTIONSEXYKING"},    {3, "PB_TEXT_HALLOFFAME_DIRTYFIGHTGUILDKING"},
    {3, "PB_TEXT_HALLOFFAME_DIRTYFIGHTKING"},       {3, "PB_TEXT_HALLOFFAME_PVPKING"},
    {4, "PB_TEXT_HALLOFFAME_GACHAKING"},            {4, "PB_TEXT_HALLOFFAME_ADVENTUREKING"},
    {4, "PB_TEXT_HALLOFFAME_GIRLEVOLUTIONKING"},    {4, "PB_TEXT_HALLOFFAME_ITEMKING"},
    {4, "PB_TEXT_HALLOFFAME_PICNICKING"},           {4, "PB_TEXT_HALLOFFAME_GIRLSKILLKING"},
    {4, "PB_TEXT_HALLOFFAME_GIRLFRIENDSHIPKING"},   {4, "PB_TEXT_HALLOFFAME_MONEYKING"},
    {4, "PB_TEXT_HALLOFFAME_CASHKING"},             {3, nullptr},
    {1, "PB_TEXT_HALLOFFAME_ONEPUNCHSERVERKING"},   {1, "PB_TEXT_HALLOFFAME_MAINEVENTSERVERKING"},
    {3, "PB_TEXT_HALLOFFAME_HPKING"},               {3, "PB_TEXT_HALLOFFAME_MAINEVENTKING"},
}};

// The table starts at category 1, so category 9 reads kLooks[8] and gets background 4. A number
// outside the table, such as the 0 of an unreadable type, gets background 3 and no title.
CategoryLook LookOf(int32_t category) {
  if (category < 1 || category > static_cast<int32_t>(kLooks.size())) return {3, nullptr};
  return kLooks[static_cast<size_t>(category - 1)];
}

// Text that is no number becomes 0, which belongs to no group and has no row in the table, so the
// callers need no check of their own.
int32_t CategoryNumber(std::string_view type) { return net::ReadInt32(type).value_or(0); }

std::string Background(int number) { return "HallOfFameTexture/backgroundHallofFame" + std::to_string(number); }

// A missing texture asset sets an empty name, so the widget does not go on showing the picture it
// had before.
void SetTextureAt(eng::Object* root, std::string_view path, const std::string& asset) {
  auto* texture = root != nullptr ? root->find<eng::ui::Texture>(path) : nullptr;
  if (texture == nullptr) return;
  const AssetRef loaded = ResourceLoader::Load_Texture(asset);
  const auto found = loaded != nullptr ? loaded->texture() : nullptr;
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

void SetGirlAt(eng::Object* root, std::string_view path, std::string_view girl, std::string_view costume) {
  eng::Object* target = ui::FindAt(root, path);
  if (auto* picture = target != nullptr ? target->get<SetGirlTexture>() : nullptr) {
    picture->SetTexture(net::Int32Or(girl), net::Int32Or(costume), false);
  }
}

// A holder's girl in her costume and his VIP grade, from fields 1 to 3 of his record.
void ShowHolderLook(eng::Object* page, const std::vector<std::string_view>& f) {
  // Reads up to field 3 without a check of its own; both pages call it only for records of at
  // least five fields.
  SetGirlAt(page, "Girl", f[1], f[2]);
  ui::SetSpriteAt(page, "KingInfo/Grade", "LabelVip" + std::string(f[3]));
  ui::SetSpriteAt(page, "KingInfo/GradeBack", "LabelVip" + std::string(f[3]));
}

// The first of the texts a speech field joins with '*', shown with mark-up off.
std::string FirstSpeech(std::string_view speech) { return ui::EscapeMarkup(speech.substr(0, speech.find('*'))); }

// Returns a reference, so the case without a player needs a static empty string that outlives the
// call.
const std::string& FameSlot() {
  static const std::string none;
  const playerinfo* p = Player();
  return p != nullptr ? p->Data_string[playerinfo::ST_characterdata_string::hallofFame] : none;
}

// The key the player has as a cross-server king: his server label's digits, '_', his id.
std::string CrossServerKey() {
  // A server label "S12" and the id "bob" give "12_bob", the form in which field 4 of a
  // cross-server record is compared.
  std::string key;
  for (char c : FileManager::ServerID) {
    if (std::isdigit(static_cast<unsigned char>(c))) key += c;
  }
  return key + "_" + FileManager::id;
}

}  // namespace

namespace halloffame {

// Categories 19 to 22 come after the legends' 18, so neither king group is one unbroken range. A
// new category needs its place here and a row in kLooks.
Group GroupOf(int32_t category) {
  if ((category >= 1 && category <= 5) || category == 19 || category == 20) return Group::crossServer;
  if ((category >= 6 && category <= 17) || category == 21 || category == 22) return Group::server;
  if (category == 18) return Group::legend;
  return Group::none;
}

// The result is an index into the '#' fields of the player's slot text, so 0 can serve as "no
// respect here"; the legends and unknown categories get it.
int32_t RespectSlot(int32_t category) {
  switch (GroupOf(category)) {
    case Group::crossServer: return 1;
    case Group::server: return 2;
    default: return 0;
  }
}

// "S1 Bob Lee" gives the server "S1" and the name "Bob Lee " with its trailing blank. " Bob" has
// an empty first word, so the server stays empty and the name becomes " Bob ".
CrossServerName SplitCrossServerName(std::string_view field) {
  CrossServerName out;
  const std::vector<std::string_view> words = net::SplitView(field, ' ');
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0 && !words[0].empty()) {
      out.server.assign(words[0]);
      continue;
    }
    out.name.append(words[i]);
    out.name += ' ';
  }
  return out;
}

}  // namespace halloffame

// The lobby, the page, the respect list and the speech popup replace one another, so whichever are
// open go together. The reward panel is part of the page and goes with it.
void ProcessButtonHallOfFamePart::CloseHallofFameScreens() {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  for (eng::Handle<eng::Object>* slot : {&screens.HallofFameLobby, &screens.HallofFame, &screens.HallofFameRespectPopUp,
                                         &screens.HallofFameRespectSettingPopUp}) {
    if (eng::Object* open = slot->get()) open->destroy();
  }
}

// The common start of the king and legend pages. The old screens go first, because the new page is
// stored in a slot that may still hold the previous one.
eng::Object* ProcessButtonHallOfFamePart::OpenPage() {
  CloseHallofFameScreens();
  SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  screens.HallofFame = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("HallofFame/HallofFame");
  eng::Object* page = screens.HallofFame.get();
  if (page == nullptr) return nullptr;
  // A page without its record still leads back, by its button and by the back key.
  eng::Object* close = page->find("BtnClose");
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, UI::HallofFame);
  BackKeyManager::SetBackKeyAction(close);
  return page;
}

// Shows one king's page for a category given as text, the same text that is the key in the king
// map. It is reached from the lobby, from the reply to a respect and from the close button of the
// respect list, and it builds the page anew each time.
void ProcessButtonHallOfFamePart::EnterHallofFame(std::string type) {
  eng::Object* page = OpenPage();
  if (page == nullptr) return;
  const auto& kings = PvpStateOf(ControllerOf(*this)).hallofFameList;
  const auto entry = kings.find(type);
  // Without a record the page keeps the prefab's content; the close button was already bound by
  // OpenPage.
  if (entry == kings.end()) return;

  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  const int32_t category = CategoryNumber(type);
  const Group group = halloffame::GroupOf(category);
  const std::vector<std::string_view> f = net::SplitView(entry->second, '#');
  const std::string& fame = FameSlot();
  // Decides whether the respect button is offered. With the slot text "x#0#1", category 3 reads
  // part 1, finds "0" and shows the button, while category 9 reads part 2, finds "1" and hides it.
  // A text with too few parts hides it too.
  const auto respectRule = [&](const std::string& key) {
    const int32_t slot = halloffame::RespectSlot(category);
    const std::vector<std::string_view> parts = net::SplitView(fame, '#');
    const bool offered = slot > 0 && static_cast<size_t>(slot) < parts.size() && parts[static_cast<size_t>(slot)] == "0";
    ui::ShowAt(page, "BtnRespect", offered);
    // The slot number is sent along as the second argument, which RespectHallofFame passes to the
    // server as the reward type.
    if (offered) click.AddOnClickEvent(page->find("BtnRespect"), "RespectHallofFame", type, std::to_string(slot), key);
  };

  // A record of a single field means that the category has no holder yet: the page shows a shadow
  // instead of a girl and hides the holder's details.
  if (f.size() <= 1) {
    ui::ShowAt(page, "KingInfo/ServerName", false);
    ui::SetLabelAt(page, "KingInfo/ID", ui::Text("GM_TEXT_HALLOFFAME_NONEUSER"));
    ui::ShowAt(page, "KingInfo/Grade", false);
    ui::ShowAt(page, "KingInfo/GradeBack", false);
    // There is no field 4 to take an id from, so the respect is sent with the word "Dummy" in its
    // place.
    respectRule("Dummy");
    ui::ShowAt(page, "BtnRespectList", false);
    ui::ShowAt(page, "BtnRespectSetting", false);
    SetTextureAt(page, "Girl", "Image/HallofFameShadow");
    ui::ShowAt(page, "BtnLeft", false);
    ui::ShowAt(page, "BtnRight", false);
  } else if (f.size() < 5) {
    // Two to four fields are too few to draw a holder from, so nothing of the record is shown; the
    // background and title below are still set.
    eng::log_warning("ProcessButton::EnterHallofFame: the record of category {} has {} fields, not 1 or 5 and more",
                     type, f.size());
  } else {
    std::string speech;
    bool king = false;
    if (group == Group::server) {
      ui::ShowAt(page, "KingInfo/ServerName", false);
      ui::SetLabelAt(page, "KingInfo/ID", ui::EscapeMarkup(f[0]));
      // A server record carries its speech in field 6, and it is read only when there are at least
      // eight fields.
      if (f.size() >= 8) speech.assign(f[6]);
      // Within one server the plain id identifies the player; the cross-server branch compares a
      // key with the server's digits in front.
      king = f[4] == FileManager::id;
    } else if (group == Group::crossServer) {
      const halloffame::CrossServerName name = halloffame::SplitCrossServerName(f[0]);
      ui::SetLabelAt(page, "KingInfo/ServerName", ui::EscapeMarkup(name.server));
      ui::SetLabelAt(page, "KingInfo/ID", ui::EscapeMarkup(name.name));
      // The cross-server speech sits one field later, in field 7. Category 20 has a shorter
      // record, so eight fields are enough there and nine are needed for the others.
      if (f.size() >= (category == 20 ? 8u : 9u)) speech.assign(f[7]);
      king = f[4] == CrossServerKey();
    }
    // Without a speech the label keeps the text it has in the prefab.
    if (!speech.empty()) ui::SetLabelAt(page, "Talkbox/Label", FirstSpeech(speech));
    ShowHolderLook(page, f);
    const std::string key(f[4]);
    // The holder cannot respect himself: on his own page he gets the respect list and the speech
    // settings instead, both bound with his category and key.
    if (king) {
      ui::ShowAt(page, "BtnRespect", false);
      ui::ShowAt(page, "BtnRespectList", true);
      click.AddOnClickEvent(page->find("BtnRespectList"), "RespectHallofFameList", type, key);
      ui::ShowAt(page, "BtnRespectSetting", true);
      click.AddOnClickEvent(page->find("BtnRespectSetting"), "HallofFameKingSpeak", type, key);
    } else {
      ui::ShowAt(page, "BtnRespectSetting", false);
      ui::ShowAt(page, "BtnRespectList", false);
      // An empty slot text says nothing about respect, so the button is then left as the prefab
      // has it.
      if (!fame.empty()) respectRule(key);
    }
  }
  // Reached by each of the three record shapes above, so even a page without a holder has its
  // background and title.
  const CategoryLook look = LookOf(category);
  SetTextureAt(page, "Texture (1)", Background(look.background));
  // Setting a text clears the label's key, so a category without a title shows none.
  ui::SetLabelAt(page, "KingInfo/Label", look.title != nullptr ? ui::Text(look.title) : std::string());
}

// Here the type is the legend's position, "1", "2" and so on, as UpdateList numbered it, and not a
// category. Legends are not offered for respect, so the page has neither that button nor the list.
void ProcessButtonHallOfFamePart::EnterHallofFameLegend(std::string type) {
  eng::Object* page = OpenPage();
  if (page == nullptr) return;
  const auto& legends = PvpStateOf(ControllerOf(*this)).hallofFameLegendList;
  const auto entry = legends.find(type);
  if (entry == legends.end()) return;
  const std::vector<std::string_view> f = net::SplitView(entry->second, '#');
  if (f.size() >= 5) {
    ui::ShowAt(page, "KingInfo/ServerName", false);
    ui::SetLabelAt(page, "KingInfo/ID", ui::EscapeMarkup(f[0]));
    ShowHolderLook(page, f);
    ui::ShowAt(page, "BtnRespect", false);
    ui::ShowAt(page, "BtnRespectList", false);
    // A legend's speech is field 6, the last one, and is shown only from a record of exactly seven
    // fields.
    if (f.size() == 7 && !f[6].empty()) ui::SetLabelAt(page, "Talkbox/Label", FirstSpeech(f[6]));
    // Legends are compared by the plain id, as the server kings are.
    const bool own = f[4] == FileManager::id;
    ui::ShowAt(page, "BtnRespectSetting", own);
    if (own) {
      PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(page->find("BtnRespectSetting"), "HallofFameLegendSpeak", type,
                                                            std::string(f[4]));
    }
  } else if (f.size() > 1) {
    // A single field is an empty place and passes silently; two to four fields are logged. Either
    // way the background and title follow.
    eng::log_warning("ProcessButton::EnterHallofFameLegend: legend {} has {} fields, not 1 or 5 and more", type,
                     f.size());
  }
  SetTextureAt(page, "Texture (1)", Background(2));
  ui::SetLabelAt(page, "KingInfo/Label", ui::Text("PB_TEXT_HALLOFFAME_LEGEND"));
}

// Plays the reward scene on the king page that is already open, so the reply must call
// EnterHallofFame first; without a page nothing happens. The record supplies the king's name and
// girl, the reply his words and the reward.
void ProcessButtonHallOfFamePart::HallofFameReward(std::string type, std::string rewardType, std::string rewardValue,
                                                   std::string iconName, std::string kingSpeak) {
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).HallofFame.get();
  if (page == nullptr) return;
  ui::ShowAt(page, "Reward", true);
  const auto& kings = PvpStateOf(ControllerOf(*this)).hallofFameList;
  const auto entry = kings.find(type);
  // The respect may have gone to a category without a holder; the scene then runs with the "no
  // user" text and no girl is set.
  if (entry == kings.end() || entry->second.empty()) {
    ui::SetLabelAt(page, "Reward/Talkbox/ID", ui::Text("GM_TEXT_HALLOFFAME_NONEUSER"));
  } else if (const std::vector<std::string_view> f = net::SplitView(entry->second, '#'); f.size() >= 3) {
    ui::SetLabelAt(page, "Reward/Talkbox/ID", ui::EscapeMarkup(f[0]));
    SetGirlAt(page, "Reward/Girl", f[1], f[2]);
  } else {
    eng::log_warning("ProcessButton::HallofFameReward: the record of category {} has {} fields; no king is drawn", type,
                     f.size());
  }
  pvplists::ReplayTween<eng::ui::TweenPosition>(page, "Reward/Girl");
  pvplists::ReplayTween<eng::ui::TweenAlpha>(page, "Reward/Talkbox");
  pvplists::ReplayTween<eng::ui::TweenAlpha>(page, "Reward/Label");
  pvplists::ReplayTween<eng::ui::TweenColor>(page, "Reward/Label");
  if (!kingSpeak.empty()) ui::SetLabelAt(page, "Reward/Talkbox/Label", FirstSpeech(kingSpeak));
  // The strings are moved into the routine as the last step, since the type is still needed above
  // for the lookup and the log.
  AsBehaviour(ControllerOf(*this))
      .start_routine(DelayHallofFameRewardBack(std::move(rewardType), std::move(rewardValue), std::move(iconName),
                                               std::move(type)));
}

// The parameters are taken by value because they must live on in the routine's frame during the
// wait; references to the caller's strings would dangle by then.
eng::Routine ProcessButtonHallOfFamePart::DelayHallofFameRewardBack(std::string rewardType, std::string rewardValue,
                                                                    std::string iconName, std::string type) {
  // The panel's close button gets its action only after these three seconds, which leaves the
  // scene time to play.
  co_await eng::seconds(3.0f);
  // The page may have gone during the wait; then nothing is bound.
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).HallofFame.get();
  if (page == nullptr) co_return;
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(page->find("Reward/Close"), "CloseHallofFameReward", rewardType,
                                                        rewardValue, iconName, type);
}

// Hides the panel and names the reward in a message. The text depends on the group: a server
// king's reward is a goods name and its amount, as in "name 5", while a cross-server reward puts
// the amount into a fixed text. Any other group shows the message with an empty text.
void ProcessButtonHallOfFamePart::CloseHallofFameReward(std::string rewardType, std::string rewardValue,
                                                        std::string iconName, std::string type) {
  ui::ShowAt(PartOf<ProcessButtonScreensPart>(*this).HallofFame.get(), "Reward", false);
  std::string text;
  switch (halloffame::GroupOf(CategoryNumber(type))) {
    case Group::server:
      text = GameDataManager::GetGoodsTypeTextData(net::Int32Or(rewardType), Idx(GameDataManager::goodstype_::name)) +
             " " + rewardValue;
      break;
    case Group::crossServer: {
      const std::string args[] = {rewardValue};
      text = Util::FormatText(ui::Text("PB_TEXT_NDIA"), args);
      break;
    }
    default: break;
  }
  PartOf<ProcessButtonMessagePart>(*this).MessageBox(true, iconName, ui::Text("PB_TEXT_REWARD1"), text, "main");
}

// The reward type is the respect slot chosen by the page, "1" or "2". The reply comes back through
// Header_RespectHallofFame, which rebuilds the page.
void ProcessButtonHallOfFamePart::RespectHallofFame(std::string type, std::string rewardType, std::string id) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(T::RespectHallofFame, type, rewardType, id, true);
}

// Asks for the players who paid their respect; the reply opens EnterHallofFameList with the
// category and the list.
void ProcessButtonHallOfFamePart::RespectHallofFameList(std::string type, std::string id) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(T::RespectHallofFameList, type, id, "", true);
}

// Builds the respect list in place of the king page. Entries are separated by '*' and fields by
// '#': a server entry is "3#bob", grade and name, and a cross-server entry is "S1#3#bob" with the
// server in front.
void ProcessButtonHallOfFamePart::EnterHallofFameList(std::string type, std::string list) {
  CloseHallofFameScreens();
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  screens.HallofFameRespectPopUp = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("HallofFame/HallofFameRespectPopUp");
  eng::Object* popup = screens.HallofFameRespectPopUp.get();
  if (popup == nullptr) return;
  const bool server = halloffame::GroupOf(CategoryNumber(type)) == Group::server;
  eng::Object* grid = ui::FindAt(popup, "RespectListScrollView/Grid");
  for (std::string_view entry : net::SplitView(list, '*')) {
    if (entry.empty()) continue;
    eng::Object* row = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("HallofFame/RespectList_Item", grid, false);
    if (row == nullptr) continue;
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    // A short entry yields empty texts for its missing fields instead of reading past the end.
    const auto field = [&](size_t i) { return i < f.size() ? std::string(f[i]) : std::string(); };
    if (server) {
      ui::ShowAt(row, "ServerName", false);
      ui::SetSpriteAt(row, "Grade", "LabelVip" + field(0));
      ui::SetLabelAt(row, "Id", ui::EscapeMarkup(field(1)));
    } else {
      ui::SetLabelAt(row, "ServerName", ui::EscapeMarkup(field(0)));
      ui::SetSpriteAt(row, "Grade", "LabelVip" + field(1));
      ui::SetLabelAt(row, "Id", ui::EscapeMarkup(field(2)));
    }
  }
  // The rows are added one by one, so the grid is laid out once after the last of them.
  girl_screens::Reposition(grid);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* close = popup->find("BtnClose");
  // Closing goes back to the king page, and opening that page destroys this popup, so no destroy
  // is needed here.
  click.AddOnClickEvent(close, "EnterHallofFame", type);
  BackKeyManager::SetBackKeyAction(close);
  // The list reply does not hand on the holder's key, so it is taken from field 4 of the stored
  // record; it stays empty when there is no record or a short one.
  std::string key;
  const auto& kings = PvpStateOf(ControllerOf(*this)).hallofFameList;
  if (const auto entry = kings.find(type); entry != kings.end()) {
    const std::vector<std::string_view> f = net::SplitView(entry->second, '#');
    if (f.size() >= 5) key.assign(f[4]);
  }
  click.AddOnClickEvent(popup->find("BtnRespectSetting"), "HallofFameKingSpeak", type, key);
}

// Leaves the page or list underneath open and replaces only an earlier speech popup. The result is
// null when the prefab could not be made.
eng::Object* ProcessButtonHallOfFamePart::OpenSpeechPopup() {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.HallofFameRespectSettingPopUp.get()) old->destroy();
  screens.HallofFameRespectSettingPopUp =
      PartOf<ProcessButtonCorePart>(*this).GetPrefabs("HallofFame/HallofFameRespectSettingPopUp");
  return screens.HallofFameRespectSettingPopUp.get();
}

// A king has two speeches, one for each tab, and one input field for both; the chosen tab decides
// at sending time which one is changed.
void ProcessButtonHallOfFamePart::HallofFameKingSpeak(std::string type, std::string id) {
  eng::Object* popup = OpenSpeechPopup();
  if (popup == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(popup->find("Input/BtnClose"), "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  click.AddOnClickEvent(popup->find("Input/Back"), "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(popup->find("Input/BtnClose"));
  // Starts on the first tab, so that a choice left from an earlier popup does not carry over. The
  // call finds the popup through its slot, so it has to come after OpenSpeechPopup.
  SetHallofFameKingSpeakType(1);
  click.AddOnClickEvent(popup->find("TabLobby"), "SetHallofFameKingSpeakType", int32_t{1});
  click.AddOnClickEvent(popup->find("TabRespect"), "SetHallofFameKingSpeakType", int32_t{2});
  click.AddOnClickEvent(popup->find("Input/BtnSend"), "SetHallofFameKingSpeak", type, id);
}

// Type 1 hides the off picture of TabLobby and shows that of TabRespect; type 2 does the reverse.
// Any other number is ignored, so the stored type keeps its value.
void ProcessButtonHallOfFamePart::SetHallofFameKingSpeakType(int32_t type) {
  if (type != 1 && type != 2) return;
  currentKingSpeakType = type;
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).HallofFameRespectSettingPopUp.get();
  ui::ShowAt(popup, "TabLobby/TabLobbyoff", type != 1);
  ui::ShowAt(popup, "TabRespect/TabRespectoff", type == 1);
}

namespace {

// The typed speech, cleaned; none (after the message) when it holds a forbidden word.
std::optional<std::string> TypedSpeech(ProcessButtonHallOfFamePart& part, eng::Object* popup) {
  // An input field is preferred and a plain label is read in its place; with neither the text
  // stays empty and still passes through the check.
  std::string typed;
  if (eng::Object* field = ui::FindAt(popup, "Input/InPutText")) {
    if (auto* input = field->get<eng::ui::InputField>()) {
      typed = input->value();
    } else if (auto* label = field->get<eng::ui::Label>()) {
      typed = label->text();
    }
  }
  std::string cleaned;
  if (!ui::CleanAndCheckUserText(typed, ui::UserTextKind::base, cleaned)) {
    PartOf<ProcessButtonMessagePart>(part).MessageBox(false, "", ui::Text("PB_TEXT_CHATTING"),
                                                      ui::Text("PB_TEXT_UNFITWORD"), "main");
    return std::nullopt;
  }
  return cleaned;
}

}  // namespace

// Sends the speech for the tab chosen last, with the category and key that the popup's button was
// bound with.
void ProcessButtonHallOfFamePart::SetHallofFameKingSpeak(std::string type, std::string id) {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).HallofFameRespectSettingPopUp.get();
  if (popup == nullptr) return;
  const std::optional<std::string> speech = TypedSpeech(*this, popup);
  // A refused text leaves the popup open, so the player can change it and send again.
  if (!speech) return;
  // Type 1 sends the lobby speech; otherwise the speech of the respect tab is sent.
  const T kind = currentKingSpeakType == 1 ? T::HallofFameKingSpeakLobby : T::HallofFameKingSpeak;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(kind, type, id, *speech, true);
  // The popup goes last, after its text has been read and sent.
  popup->destroy();
}

// Uses the same popup as the kings. A legend has a single speech, so both tabs are hidden and the
// stored king speech type plays no part.
void ProcessButtonHallOfFamePart::HallofFameLegendSpeak(std::string /*type*/, std::string /*id*/) {
  eng::Object* popup = OpenSpeechPopup();
  if (popup == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* close = popup->find("BtnClose");
  click.AddOnClickEvent(close, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(close);
  ui::ShowAt(popup, "TabLobby", false);
  ui::ShowAt(popup, "TabRespect", false);
  click.AddOnClickEvent(popup->find("Input/BtnSend"), "SetHallofFameLegendSpeak");
}

// The request carries the speech alone in its first field, without a category or id, unlike the
// kings' request, where the speech comes third.
void ProcessButtonHallOfFamePart::SetHallofFameLegendSpeak() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).HallofFameRespectSettingPopUp.get();
  if (popup == nullptr) return;
  const std::optional<std::string> speech = TypedSpeech(*this, popup);
  if (!speech) return;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(T::HallofFameLegendSpeak, *speech, "", "", true);
  popup->destroy();
}
