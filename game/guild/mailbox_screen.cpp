// The mailbox: the list of mails, each row drawn by its reward kind, claims of one mail or
// of all, the bundle and package-box popups, and the read-only note view.
#include <algorithm>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Tab = ProcessButtonCorePart::eMenuTap;
using UI = ProcessButtonCorePart::UI_STATE;
using Mail = std::array<std::string, 10>;
using ui::Text;

// Field 0 is the mail's id, which the rows do not show.
constexpr size_t kFrom = 1, kType = 2, kValue = 3, kTitle = 4, kDesc = 5, kEnd = 7, kUseKey = 8,
                 kArgs = 9;
// A package mail's value can carry a rotation above the package number: 3,000,012 is rotation 3 of
// package 12, while a plain 12 has no rotation.
constexpr int32_t kPackageRotation = 1'000'000;

// Null while no mailbox screen exists, so callers test the result before drawing into it.
eng::Object* Mailbox(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::Fedex)].get();
}

// A mail with several rewards keeps its kinds and its values as two lists parted by '*'. The first
// entry decides how the row is drawn: "21*1" is treated as kind 21.
std::string_view FirstEntry(std::string_view list) { return net::FieldAt(list, 0, '*'); }

// Notes and scout letters share kind -1 and differ only in the value, -1 for a note and -2 for a
// letter.
bool IsNote(const Mail& m) { return FirstEntry(m[kType]) == "-1" && FirstEntry(m[kValue]) == "-1"; }
bool IsScoutLetter(const Mail& m) { return FirstEntry(m[kType]) == "-1" && FirstEntry(m[kValue]) == "-2"; }

// Scout letters first, then by id from newest to oldest: the letter mark ranks above any id,
// where an added bonus would let a mail with an id past it overtake the letters.
std::pair<bool, int32_t> SortKey(int32_t id, const Mail& m) { return {IsScoutLetter(m), id}; }

void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

void SetTexture(eng::Object& root, std::string_view path, std::string name) {
  if (auto* texture = root.find<eng::ui::Texture>(path)) texture->set_texture_name(std::move(name));
}

// Sets the atlas together with the sprite name, because "EmblemTitle" draws kinds 213, 237, 239
// and 243 from four different atlases.
void SetAtlasSprite(eng::Object& root, std::string_view path, std::string atlas, std::string name) {
  if (auto* sprite = root.find<eng::ui::Sprite>(path)) {
    sprite->set_atlas(std::move(atlas));
    sprite->set_sprite_name(std::move(name));
  }
}

std::string Cell(std::string_view cell) { return std::string(cell); }

}  // namespace

// Both overloads give a reference to the mailbox part seen as its state, so changes made through
// the first one reach the part itself.
MailboxState& MailboxStateOf(ProcessButton& ui) { return PartOf<ProcessButtonMailboxPart>(ui); }
const MailboxState& MailboxStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonMailboxPart>(ui); }

// The mailbox opens when the reply to its list arrives.
eng::Object* ProcessButtonMailboxPart::Build_Fedex(std::string /*actionvalue*/) {
  // Only plays the sounds and asks for the list. It returns null because there is no screen yet;
  // UpdatePostboxList creates it.
  SoundManager::Instance().Play(SoundType::SE_Fedex);
  SoundManager::Instance().Play(SoundType::Voice_Fedex);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getpostboxlist);
  return nullptr;
}

std::string ProcessButtonMailboxPart::MailTimeLeft(int64_t seconds) {
  // A mail past its end shows a zero clock, not the time since it ended.
  if (seconds <= 0) return timetext::Format(0, timetext::Form::clock);
  // Any time left counts its days, so under a day reads "0" days before the clock.
  const std::string clock = timetext::Format(seconds, timetext::Form::clock);
  // For 90,061 seconds WholeDays gives 1, so the text starts with "1" and the day word, and the
  // clock follows after a space.
  return std::to_string(timetext::WholeDays(seconds)) + Text("PB_TEXT_DAY") + " " + clock;
}

// Creates the mailbox screen if there is none, then rebuilds the sorted data and redraws the rows.
// It serves both the first opening and later refreshes, so it must work with a screen that already
// has rows.
void ProcessButtonMailboxPart::UpdatePostboxList() {
  ProcessButton& self = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  GameManager* game = LiveGameManager();
  // A controller that never started has no UI to put the mailbox in.
  if (game == nullptr || !core.MainUIObj[0].alive()) return;
  // A reference into the controller's table of screens: assigning to it below is what registers
  // the new screen for Mailbox() and for the delayed refresh.
  auto& slot = core.menuTapObj[static_cast<size_t>(Tab::Fedex)];
  if (!slot.alive()) {
    slot = core.GetPrefabs("Fedex/Fedex");
    // A new screen opens on its mail list, whatever the last one was left showing.
    PartOf<ProcessButtonNotesPart>(*this).NoteFlag = false;
  }
  eng::Object* box = slot.get();
  if (box == nullptr) return;
  for (const char* part : {"SearchBar", "ServerListScrollview", "UserListScrollview"}) ui::ShowAt(box, part, false);
  click.AddOnClickEvent(box->find("Tab/Close"), "ChangeUIClick", UI::lobby);
  // The ids "-1" and "-2" stand for claiming all currencies and all items. The receipt popup tells
  // the two replies apart by the same values.
  click.AddOnClickEvent(box->find("GetAll"), "SendGetPostbox", eng::ui::ObjectRef{}, std::string("-1"), std::string());
  click.AddOnClickEvent(box->find("GetAll2"), "SendGetPostbox", eng::ui::ObjectRef{}, std::string("-2"), std::string());
  click.AddOnClickEvent(box->find("GetAll2 (1)"), "FindUserForNote");
  BackKeyManager::SetBackKeyAction(box->find("Tab/Close"));

  // The rows know their mail only by its position in this vector, so it is filled and sorted
  // before the list is resized or refreshed below.
  FedexData.clear();
  for (const auto& [id, mail] : Player(*game).postbox) FedexData.emplace_back(id, mail);
  // The larger key comes first: with plain mails 5 and 9 and a scout letter 2, the order is 2, 9,
  // 5.
  std::stable_sort(FedexData.begin(), FedexData.end(),
                   [](const auto& a, const auto& b) { return SortKey(a.first, a.second) > SortKey(b.first, b.second); });

  if (FedexData.empty()) {
    ui::ShowAt(box, "NoItemMessage", true);
    ui::ShowAt(box, "ProductScrollview", false);
  } else {
    ui::ShowAt(box, "ProductScrollview", true);
    ui::ShowAt(box, "NoItemMessage", false);
    eng::Object* listObject = box->find("ProductScrollview/MissionList");
    auto* list = listObject != nullptr ? listObject->get<ScrollWrapper>() : nullptr;
    if (list != nullptr) {
      list->ScrollView(box->find<eng::ui::ScrollView>("ProductScrollview"));
      const auto count = static_cast<int32_t>(FedexData.size());
      // The first fill installs the callback and spawns the rows. Later calls keep both, change
      // the count, and refresh every row, since the same position may now hold another mail.
      if (list->ItemSize() == 0) {
        // Looks the part up on each call instead of capturing `this`, so a refresh that comes when
        // no controller is live does nothing.
        list->SetRefreshCallback([](eng::Object& row, int32_t at) {
          if (auto* live = LivePart<ProcessButtonMailboxPart>()) live->OnRefreshFedex(row.handle(), at);
        });
        list->SpawnNewList(PartOf<ProcessButtonHelpersPart>(self).GetPrefab("Fedex/FedexItem"), count, 0);
      } else {
        list->Resize(count);
        list->RefreshAllItems();
      }
    }
  }
  eng::log_debug("mailbox: {} mails listed", FedexData.size());
  ui::ShowAt(box, "GetAll2/block", false);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::Fedex);
  // The list has just been drawn, so the mailbox dot goes out; Record_redpointPostbox lights it
  // again.
  PartOf<ProcessButtonRedPointPart>(self).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox, false);
}

// Draws one row from the mail at that position: texts, time left, reward icon, sender, then the
// button's action. Rows are reused for other mails, so what an earlier mail may have left is
// hidden, blanked or cleared before the new parts are set.
void ProcessButtonMailboxPart::OnRefreshFedex(eng::ui::ObjectRef obj, int32_t index) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* row = obj.get();
  // The row may be gone, or the index may lie outside the current data, by the time the list asks;
  // both cases leave without drawing.
  if (row == nullptr || index < 0 || static_cast<size_t>(index) >= FedexData.size()) return;
  const auto& content = PartOf<ProcessButtonContentPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const int32_t id = FedexData[static_cast<size_t>(index)].first;
  const Mail& mail = FedexData[static_cast<size_t>(index)].second;
  const std::string idText = std::to_string(id);
  const int32_t t = net::Int32Or(FirstEntry(mail[kType]));
  const std::string v(FirstEntry(mail[kValue]));

  ui::SetLabelAt(*row, "GetButton/GetLabel", Text("UI_FedexItem_GetLabel_1"));
  if (mail[kUseKey] != "1") {
    // Plain mail texts may be a player's: shown as written, mark-up off.
    ui::SetLabelAt(*row, "title", ui::EscapeMarkup(mail[kTitle]));
    ui::SetLabelAt(*row, "desc", ui::EscapeMarkup(mail[kDesc]));
  } else {
    // With the key flag at "1" the title and description are text keys, not the words themselves.
    // Only the description takes arguments, from a list parted by '*'.
    ui::SetLabelAt(*row, "title", Text(mail[kTitle]));
    std::string desc = Text(mail[kDesc]);
    if (!mail[kArgs].empty()) {
      std::vector<std::string> args = net::SplitCopy(mail[kArgs], '*');
      // The arguments are escaped one by one before they are inserted, so mark-up in the
      // description's own text still works while theirs is shown literally.
      for (std::string& arg : args) arg = ui::EscapeMarkup(arg);
      desc = Util::FormatText(desc, args);
    }
    ui::SetLabelAt(*row, "desc", desc);
  }

  // Blanked first, so a mail with no end time, or one that cannot be read, does not keep the end
  // time of the mail drawn here before.
  ui::SetLabelAt(*row, "residual/residual", "");
  if (mail[kEnd].empty()) {
    ui::ShowAt(*row, "residual", false);
  } else if (const auto end = devicetime::Parse(mail[kEnd])) {
    // Written back in the one form the once-a-second refresh parses.
    const int64_t inDay = *end - timetext::StartOfDay(*end);
    // `inDay` is the number of seconds since midnight: 3,661 is written as 01:01:01 after the
    // date. This label holds the end itself, while "residual/Time" holds the time left.
    ui::SetLabelAt(*row, "residual/residual",
                   fmt::format("{} {:02}:{:02}:{:02}", devicetime::DateText(*end), inDay / 3600, inDay / 60 % 60,
                               inDay % 60));
    ui::ShowAt(*row, "residual", true);
    ui::SetLabelAt(*row, "residual/Time", MailTimeLeft(*end - devicetime::Now()));
  } else {
    eng::log_warning("mailbox: mail {} has the end time \"{}\", which is no date", id, mail[kEnd]);
    ui::ShowAt(*row, "residual", false);
  }

  // Each kind below turns on just the group it needs, so all six are turned off first; otherwise a
  // reused row could show two icons.
  for (const char* group : {"GoodsIcon", "ItemIcon", "GirlIcon", "EventIcon", "EmblemIcon", "EmblemTitle"}) {
    ui::ShowAt(*row, group, false);
  }
  ui::SetLabelAt(*row, "GoodsIcon/EA", "");
  // Fills a group's icon and the two labels under it. An empty amount is still written, which
  // wipes the count an earlier mail left there.
  const auto show = [&](const char* group, std::string sprite, std::string amount, std::string name) {
    ui::ShowAt(*row, group, true);
    ui::SetSpriteAt(*row, group, std::move(sprite));
    ui::SetLabelAt(*row, std::string(group) + "/EA", std::move(amount));
    ui::SetLabelAt(*row, std::string(group) + "/Name", std::move(name));
  };
  const int32_t value = net::Int32Or(v);
  bool master = false;
  // Chooses the icon group and how the value is read: as a template id for items, girls and
  // titles, as an amount for 50 and 51 and for the plain goods in the default case.
  switch (t) {
    // Value 27 has a picture and name of its own; other values of this kind share the random box.
    case 20:
      show("GoodsIcon", v == "27" ? "GiftGirlBox3" : content.rewardtypename("20"), "",
           Text(v == "27" ? "PB_TEXT_RANDOMSOMEGIRL" : "PB_TEXT_RANDOMBOX"));
      break;
    case 21:
      show("ItemIcon", Cell(GDM::itemTemplate(value, GDM::itemTemplate_::profile_src)), "",
           GDM::GetItemTemplateTextData(value, Idx(GDM::itemTemplate_::name)));
      break;
    case 23:
      show("GirlIcon", "Girl" + v, "", ui::EscapeMarkup(Util::GetGirlName(v)));
      // Replaces the title and description written above from the mail, so this case has to run
      // after them.
      ui::SetLabelAt(*row, "title", Text("PB_TEXT_SOMEGIRL"));
      ui::SetLabelAt(*row, "desc", Text("PB_TEXT_SOMEGIRLHERE"));
      // Gives the mail the "master" sender below, but only when its sender field is not a number.
      master = true;
      break;
    case 24:
      show("GoodsIcon", content.rewardtypename("24"), "", Text("PB_TEXT_GIRLREWARD"));
      break;
    case 50:
    case 51:
      show("EventIcon", content.rewardtypenametexture(std::to_string(t)), v, Text("GoodsInfo_Name50"));
      break;
    case 213:
      ui::ShowAt(*row, "EmblemTitle", true);
      SetAtlasSprite(*row, "EmblemTitle", "uiiconillust",
                     Cell(GDM::illustrationTemplate(value, GDM::illustrationTemplate_::profile_src)));
      ui::SetLabelAt(*row, "EmblemTitle/EA", "");
      ui::SetLabelAt(*row, "EmblemTitle/Name",
                     GDM::GetIllustrationTemplateTextData(value, Idx(GDM::illustrationTemplate_::name)));
      break;
    case 220:
      ui::ShowAt(*row, "EmblemIcon", true);
      ui::SetSpriteAt(*row, "EmblemIcon", Cell(GDM::Guildemblem(value, GDM::GuildEmblem_::image)));
      ui::ShowAt(*row, "EmblemIcon/EA", false);
      ui::SetLabelAt(*row, "EmblemIcon/Name", Text("GoodsInfo_Name220"));
      break;
    case 237:
      ui::ShowAt(*row, "EmblemTitle", true);
      // The row template's title atlas is put back too, since a reused row may carry another's.
      SetAtlasSprite(*row, "EmblemTitle", "uititle", Cell(GDM::emblemexpire(value, GDM::ExpireEmblem_::icon)));
      ui::SetLabelAt(*row, "EmblemTitle/EA", "");
      break;
    case 239:
      ui::ShowAt(*row, "EmblemTitle", true);
      SetAtlasSprite(*row, "EmblemTitle", "uibackground",
                     Cell(GDM::Expirebackground(value, GDM::Expirebackground_::icon)));
      ui::SetLabelAt(*row, "EmblemTitle/EA", "");
      ui::SetLabelAt(*row, "EmblemTitle/Name",
                     GDM::GetExpireBackgroundTextData(value, Idx(GDM::Expirebackground_::name)));
      break;
    case 243:
      ui::ShowAt(*row, "EmblemTitle", true);
      SetAtlasSprite(*row, "EmblemTitle", "uicostume", Cell(GDM::GirlCostume(value, GDM::GirlCostume_::icon)));
      ui::SetLabelAt(*row, "EmblemTitle/EA", "");
      ui::SetLabelAt(*row, "EmblemTitle/Name", GDM::GetGirlCostumeTextData(value, Idx(GDM::GirlCostume_::name)));
      break;
    case 322:
      ui::ShowAt(*row, "EmblemTitle", true);
      PartOf<GameManagerRewardPart>(*LiveGameManager())
          .SetSpriteAndNameForReactionReward("322", v, row->find("EmblemTitle"), row->find("EmblemTitle/EA"), nullptr,
                                             false, UI::Fedex);
      break;
    case 398: {
      // Only the package part matters for the icon and the name, so 3,000,012 is looked up as 12.
      // The click handler further down passes the full value on, because the popup also needs the
      // rotation.
      const int32_t package = value >= kPackageRotation ? value % kPackageRotation : value;
      show("GoodsIcon", Cell(GDM::billingTemplate(package, GDM::billingTemplate_::icon)), "",
           GDM::GetBillingTemplateTextData(package, Idx(GDM::billingTemplate_::postdesc)));
      break;
    }
    case -1:
      // Notes and letters are opened, not claimed, so the button's label changes too. Kind -1 with
      // another value falls through and is drawn like ordinary goods.
      if (v == "-1" || v == "-2") {
        show("GoodsIcon", "letter", "", Text(v == "-1" ? "PB_TEXT_MSG" : "PB_TEXT_SCOUT"));
        ui::SetLabelAt(*row, "GetButton/GetLabel", Text("PB_TEXT_LOOK"));
        break;
      }
      [[fallthrough]];
    default:
      // A count of one is left blank: "1" shows no number, "250" shows 250. Kind 12 takes a fixed
      // sprite in place of the looked-up one.
      show("GoodsIcon", t == 12 ? "KeySlot" : content.rewardtypename(std::to_string(t)),
           net::Int64Or(v, 0) == 1 ? "" : v, content.rewardtypegoods(std::to_string(t)));
      break;
  }

  // A numeric sender is a girl's id and wins over the "master" case, even for a mail of kind 23.
  if (const auto girl = net::ReadInt32(mail[kFrom])) {
    SetTexture(*row, "SpriteGirl/Texture",
               ResourceLoader::CharacterPath("Girl_" + std::to_string(*girl) + "/" +
                                             Cell(GDM::somegirlTemplate(*girl, GDM::somegirlTemplate_::profile_src))));
    ui::SetLabelAt(*row, "Label", ui::EscapeMarkup(Util::GetGirlName(std::to_string(*girl))));
  } else if (master || mail[kFrom] == "master") {
    SetTexture(*row, "SpriteGirl/Texture", ResourceLoader::CharacterPath("Girl_30/PFriendNPC_1"));
    ui::SetLabelAt(*row, "Label", Text("PB_TEXT_ODRAVELIN"));
  }

  eng::Object* button = row->find("GetButton");
  // A reused button still carries the action of its earlier mail. AddOnClickEvent adds to the
  // list, so without this one tap would act on both mails.
  if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  // The row's height in the list, written as text such as "-120.5". It goes out with the claim,
  // and ClaimedMailRow later uses the same text to find the mail.
  const std::string position = fmt::format("{}", row->position().y);
  if (IsNote(mail)) {
    click.AddOnClickEvent(button, "ShowNote", idText);
  } else if (IsScoutLetter(mail)) {
    // The tests run from the most special mail to the plainest. A bundle is tested before kind
    // 398, so a bundle whose first entry is a package opens the bundle popup.
    click.AddOnClickEvent(button, "ShowScout", idText);
  } else if (net::SplitView(mail[kType], '*').size() > 1) {
    // The switch above drew only the bundle's first reward. That picture is hidden here and one
    // pack icon stands for the whole bundle.
    for (const char* group : {"ItemIcon", "GirlIcon", "EventIcon", "EmblemIcon", "EmblemTitle"}) {
      ui::ShowAt(*row, group, false);
    }
    ui::ShowAt(*row, "GoodsIcon", true);
    ui::SetSpriteAt(*row, "GoodsIcon", "IconFedexPack");
    ui::SetLabelAt(*row, "GoodsIcon/EA", "");
    ui::SetLabelAt(*row, "GetButton/GetLabel", Text("PB_TEXT_LOOK"));
    // Hands over the full lists, not the first entries, so the popup can show each reward in the
    // bundle.
    click.AddOnClickEvent(button, "OpenPostBoxPopUp_Multi", mail[kType], mail[kValue], idText, mail[kTitle]);
  } else if (t == 398) {
    click.AddOnClickEvent(button, "OpenPackageBoxReward", eng::ui::ObjectRef{}, idText, position,
                          net::Int32Or(mail[kValue]));
  } else {
    // The empty reference means there is no popup to close after the claim.
    click.AddOnClickEvent(button, "SendGetPostbox", eng::ui::ObjectRef{}, idText, position);
  }
}

// The one place a claim is sent from, for a row, a popup or a claim-all button. It refuses
// hopeless claim-alls with a message box, and otherwise sends the id and the row position.
void ProcessButtonMailboxPart::SendGetPostbox(eng::ui::ObjectRef popup, std::string id, std::string position) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (PartOf<ProcessButtonNotesPart>(self).NoteFlag) PartOf<ProcessButtonNotesPart>(self).FindUserForNote();
  GameManager* game = LiveGameManager();
  auto& message = PartOf<ProcessButtonMessagePart>(self);
  const bool all = id == "-1" || id == "-2";
  // Without a game manager nothing is sent and no message appears, but a popup that was passed in
  // is still closed below.
  if (game == nullptr) {
  } else if (all && Player(*game).postbox.empty()) {
    message.MessageBox_TextKey(false, "", "PB_TEXT_RECEIVEALL", "PB_TEXT_NOPOST", "main");
  } else if (id == "-2" && Player(*game).IsCurrentInventoryItemFull()) {
    message.MessageBox_TextKey(false, "", "PB_TEXT_RECEIVEALL", "PB_TEXT_NOTENOUGHITEMSLOT", "main");
  } else {
    // Remembers which mail was claimed at this position, because the reward reaction gets only the
    // position back. Claim-alls and claims from the bundle popup, which send no position, leave no
    // entry.
    if (!all && !position.empty()) {
      if (const auto mail = net::ReadInt32(id)) claimedMailByPosition[position] = *mail;
    }
    // Mail 17 at height -120.5 goes out as "17,-120.5". A claim without a position keeps the
    // comma: "17,".
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_getpostbox, id + "," + position);
  }
  if (popup.alive()) PartOf<ProcessButtonPopupPart>(self).deletepopupobj(popup);
}

// Finds the row a claimed mail has now, from the position sent with the claim. Each entry answers
// once: it is erased when read, so a second call with the same position gives null unless another
// claim was made there.
eng::Object* ProcessButtonMailboxPart::ClaimedMailRow(std::string_view position) {
  const auto claimed = claimedMailByPosition.find(std::string(position));
  if (claimed == claimedMailByPosition.end()) return nullptr;
  // Copied before the erase, which ends the life of the map entry it is read from.
  const int32_t mail = claimed->second;
  claimedMailByPosition.erase(claimed);
  eng::Object* box = Mailbox(ControllerOf(*this));
  eng::Object* listObject = box != nullptr ? box->try_find("ProductScrollview/MissionList") : nullptr;
  auto* list = listObject != nullptr ? listObject->get<ScrollWrapper>() : nullptr;
  if (list == nullptr) return nullptr;
  // The list may have been sorted or shortened since the claim, so the row is looked up by the
  // mail's id. A mail that has left the data has no row, and the result is null.
  for (size_t i = 0; i < FedexData.size(); ++i) {
    if (FedexData[i].first == mail) return list->GetItem(static_cast<int32_t>(i));
  }
  return nullptr;
}

// Shows the rewards of a bundle mail before it is claimed. The two lists are matched by position:
// kinds "1*21" with values "500*105" give 500 of kind 1 and item 105.
void ProcessButtonMailboxPart::OpenPostBoxPopUp_Multi(std::string RewardType, std::string RewardValue,
                                                    std::string PostBoxID, std::string TitleText) {
  ProcessButton& self = ControllerOf(*this);
  if (RewardType.empty()) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // Destroys the popup opened earlier before its handle is overwritten; after that nothing here
  // could reach it.
  if (eng::Object* old = screens.TempPopupObj.get()) old->destroy();
  eng::Object* popup = core.GetPrefabs("Fedex/FedexGetPopUp");
  if (popup == nullptr) return;
  screens.TempPopupObj = popup->handle();
  screens.PostBoxMultiPopup = popup->handle();
  ui::ShowAt(popup, "RewardScrollView", true);
  // The prefab's own label stays when the text table gives nothing for this key.
  if (const std::string receive = Text("PB_TEXT_RECEIVE"); !receive.empty()) ui::SetLabelAt(popup, "Button/Label", receive);
  eng::Object* grid = popup->find("RewardScrollView/Grid");
  GameManagerRewardPart& reward = PartOf<GameManagerRewardPart>(*LiveGameManager());
  const std::vector<std::string> kinds = net::SplitCopy(RewardType, '*');
  const std::vector<std::string> values = net::SplitCopy(RewardValue, '*');
  for (size_t i = 0; i < kinds.size() && grid != nullptr; ++i) {
    // An empty kind is skipped, but the index still moves on, so the later kinds keep their own
    // values.
    if (kinds[i].empty()) continue;
    eng::Object* row = core.GetPrefabsBase("FedexGetPopUp_items", grid, true);
    if (row == nullptr) break;
    // A value list shorter than the kind list gives an empty value, not a read past its end.
    const std::string value = i < values.size() ? values[i] : std::string();
    ui::ShowAt(row, "Icon", true);
    reward.SetSpriteAndNameForReactionReward(kinds[i], value, row->find("Icon"), row->find("name"), row, true, UI::Fedex);
    // Cleared for each row; the second call below writes here only for kind 1 and for kinds whose
    // goods entry has a link other than "0".
    ui::SetLabelAt(row, "needlevel", "");
    const std::string_view link =
        GDM::goodstype(GDM::getgoodstypeindex(kinds[i]), GDM::goodstype_::linkintdata);
    if ((!link.empty() && link != "0") || kinds[i] == "1") {
      reward.SetSpriteAndNameForReactionReward(kinds[i], value, row->find("Icon"), row->find("needlevel"), nullptr,
                                               false, UI::Fedex);
    }
  }
  if (!TitleText.empty()) {
    const std::string title = Text(TitleText);
    // The title may be a text key or plain words. Words with no entry in the text table are shown
    // as written, with mark-up off.
    ui::SetLabelAt(popup, "Desc", title.empty() ? ui::EscapeMarkup(TitleText) : title);
  }
  Reposition(grid);
  // With an empty reference and no position, SendGetPostbox neither closes this popup nor notes a
  // row for the reward reaction.
  click.AddOnClickEvent(popup->find("Button"), "SendGetPostbox", eng::ui::ObjectRef{}, PostBoxID, std::string());
  click.AddOnClickEvent(popup->find("close"), "deletepopupobj", eng::ui::ObjectRef(popup->handle()));
  BackKeyManager::SetBackKeyAction(popup->find("close"));
}

// Lists what a package mail contains before it is claimed: the fixed rewards of the package, then
// those of its rotation if the number carries one. The number is split the way the row does it,
// but here both halves are used.
void ProcessButtonMailboxPart::OpenPackageBoxReward(eng::ui::ObjectRef /*popup*/, std::string id, std::string position,
                                                  int32_t packageIndex) {
  ProcessButton& self = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* popup = core.GetPrefabs("PopUP/withdrawPopUp");
  if (popup == nullptr) return;
  ui::ShowAt(popup, "Warning1", false);
  ui::ShowAt(popup, "Warning2", false);
  int32_t n = packageIndex;
  int32_t rotation = 0;
  if (n > kPackageRotation - 1) {
    // The rotation must be taken before the remainder overwrites `n`: 3,000,012 gives rotation 3
    // and then package 12.
    rotation = n / kPackageRotation;
    n %= kPackageRotation;
  }
  using B = GDM::billingTemplate_;
  ui::SetLabelAt(popup, "PackageName", GDM::GetBillingTemplateTextData(n, Idx(B::postdesc)));
  eng::Object* grid = popup->find("WithdrawScrollView/Grid");
  GameManagerRewardPart& reward = PartOf<GameManagerRewardPart>(*LiveGameManager());
  // Adds one reward row. The two flags matter mostly for items: they choose which widget takes the
  // grade colour and whether a count is shown.
  const auto add = [&](const std::string& kind, const std::string& value, bool rotationRow, bool first) {
    eng::Object* row = core.GetPrefabsBase("Withdraw_Item", grid, true);
    if (row == nullptr) return;
    for (const char* icon : {"ItemIcon", "ItemGoods", "EventIcon"}) ui::ShowAt(row, icon, false);
    const int32_t k = net::Int32Or(kind);
    // Kind 21 uses the item icon, 50 and 51 the event icon, and other kinds the goods icon. All
    // three were hidden above, so only the chosen one is visible.
    const char* iconPath = k == 21 ? "ItemIcon" : (k == 50 || k == 51) ? "EventIcon" : "ItemGoods";
    if (k == 21) {
      const auto color = Util::Getitemcolorbygrade(
          net::Int32Or(GDM::itemTemplate(net::Int32Or(value), GDM::itemTemplate_::grade)));
      // A fixed item takes its grade colour on the border. An item of the rotation takes it on the
      // icon's own sprite, and the rotation's first slot colours a second sprite as well.
      if (!rotationRow) {
        ui::ShowAt(row, "BorderGrade", true);
        if (auto* border = row->find<eng::ui::Widget>("BorderGrade")) border->set_color(color);
      } else {
        if (auto* sprite = row->find<eng::ui::Widget>("ItemIcon/Sprite (1)")) sprite->set_color(color);
        if (first) {
          if (auto* sprite = row->find<eng::ui::Widget>("ItemIcon/Sprite")) sprite->set_color(color);
        }
      }
    }
    // An item from the rotation is the one case whose count label is not turned on here; other
    // rotation rewards write their value into it directly.
    if (!rotationRow || k != 21) {
      ui::ShowAt(row, "count", true);
      if (rotationRow) ui::SetLabelAt(row, "count", value);
    }
    ui::ShowAt(row, iconPath, true);
    reward.GetTypeReward(kind, value, row->find(iconPath), nullptr, row->find(iconPath), row->find("count"), UI::Fedex, "",
                         nullptr, false, false);
  };
  for (int32_t slot = 0; slot < 8 && grid != nullptr; ++slot) {
    // A slot's columns lie three apart, so slot 2 reads its kind at rewardtype1 + 6 and its value
    // at rewardvalue1 + 6. Inserting a column between the slots would break this arithmetic.
    const std::string kind = Cell(GDM::billingTemplate(n, static_cast<B>(Idx(B::rewardtype1) + 3 * slot)));
    // An empty slot is skipped and does not end the loop, so a reward behind a gap is still
    // listed.
    if (kind.empty()) continue;
    add(kind, Cell(GDM::billingTemplate(n, static_cast<B>(Idx(B::rewardvalue1) + 3 * slot))), false, false);
  }
  if (rotation != 0) {
    using R = GDM::rotationPackage_;
    // The rotation's table is laid out with the same step of three, for three slots. Slot 0 is
    // marked as the first one for its extra colouring.
    for (int32_t slot = 0; slot < 3 && grid != nullptr; ++slot) {
      const std::string kind = Cell(GDM::rotationPackage(rotation, static_cast<R>(Idx(R::rewardtype1) + 3 * slot)));
      if (kind.empty()) continue;
      add(kind, Cell(GDM::rotationPackage(rotation, static_cast<R>(Idx(R::rewardvalue1) + 3 * slot))), true, slot == 0);
    }
  }
  Reposition(grid);
  const eng::ui::ObjectRef self_ref(popup->handle());
  // Two actions sit on this button, the claim added first and the removal second. Unlike the
  // bundle popup, this one passes its own reference and the row's position, so the claim can close
  // it and be traced to its row.
  click.AddOnClickEvent(popup->find("Button"), "SendGetPostbox", self_ref, id, position);
  click.AddOnClickEvent(popup->find("Button"), "DestroyGameObject", self_ref, false);
  click.AddOnClickEvent(popup->find("close"), "DestroyGameObject", self_ref, false);
  // The area behind the popup closes it just as the close button does, without claiming.
  click.AddOnClickEvent(popup->find("fullback"), "DestroyGameObject", self_ref, false);
  BackKeyManager::SetBackKeyAction(popup->find("close"));
}

// Only asks for the note by its mail id; nothing on the screen changes here. ShowNoteInfo does the
// drawing from the text it is given.
void ProcessButtonLettersPart::ShowNote(std::string id) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getNote, id);
}

// Requests the letter by its mail id, in the same way as ShowNote but with its own packet type.
void ProcessButtonLettersPart::ShowScout(std::string id) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getScout, id);
}

// Shows a received note in the mailbox's input form, turned read-only. It needs an open mailbox
// and leaves without one; fields absent from the text are shown as empty.
void ProcessButtonLettersPart::ShowNoteInfo(std::string ST) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* box = Mailbox(self);
  if (box == nullptr) return;
  // The record names its sender by name, not by the mail's `fromid`: it is shown as sent.
  const std::vector<std::string_view> fields = net::SplitView(ST, '#');
  const std::string_view name = fields.empty() ? std::string_view() : fields[0];
  const std::string_view text = fields.size() > 1 ? fields[1] : std::string_view();
  // The list and the empty message both give way to the form, since either may be showing;
  // UpdatePostboxList turns the right one back on.
  ui::ShowAt(box, "ProductScrollview", false);
  ui::ShowAt(box, "NoItemMessage", false);
  ui::ShowAt(box, "Input", true);
  // With four or more fields the third is put before the name: "Mira#Hello#7#x" is shown as from
  // "7_Mira". With fewer fields it is just "Mira".
  const std::string from = fields.size() >= 4 ? std::string(fields[2]) + "_" + std::string(name) : std::string(name);
  ui::SetLabelAt(box, "Input/ToID", ui::EscapeMarkup(from));
  ui::SetLabelAt(box, "Input/InPutText", ui::EscapeMarkup(text));
  // Both the field and its collider are turned off, so the note's text neither takes input nor
  // reacts to a tap.
  if (auto* input = box->find<eng::ui::InputField>("Input/InPutText")) input->set_enabled(false);
  if (auto* collider = box->find<eng::ui::BoxCollider>("Input/InPutText")) collider->set_enabled(false);
  ui::ShowAt(box, "Input/BtnSend", false);
  ui::ShowAt(box, "Input/BtnClose", true);
  ui::SetLabelAt(box, "Input/InPutTitle/Label", Text("PB_TEXT_MSG1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(box->find("Input/BtnClose"), "hideNoteInput");
  // While the note is open, the back key leads to its own close button instead of the mailbox's.
  BackKeyManager::SetBackKeyAction(box->find("Input/BtnClose"));
}
