#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager.h"
#include "game/net/util_codec.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;

// What a chaos-cube recipe makes, as its `type` cell says.
enum class ChaosKind : int32_t { item = 1, girl = 2, goods = 3, emblem = 4 };

std::string Text(std::string_view key) { return TextManager::Instance().GetString(key); }

int32_t Number(std::string_view text) {
  int32_t value = 0;
  return codec::ParseInt32(text, value) ? value : 0;
}

void Show(eng::Object* popup, std::string_view path, bool flag) {
  if (eng::Object* obj = popup->find(path)) obj->set_active(flag);
}

void SetLabel(eng::Object* popup, std::string_view path, std::string text) {
  if (auto* label = popup->find<eng::ui::Label>(path)) label->set_text(std::move(text));
}

void SetSprite(eng::Object* popup, std::string_view path, std::string sprite) {
  if (eng::Object* obj = popup->find(path)) {
    obj->set_active(true);
    if (auto* widget = obj->get<eng::ui::Sprite>()) widget->set_sprite_name(std::move(sprite));
  }
}

void SetTexture(eng::Object* popup, std::string_view path, std::string texture) {
  if (auto* widget = popup->find<eng::ui::Texture>(path)) widget->set_texture_name(std::move(texture));
}

// "N0" of .NET: rounded half away from zero, with group separators.
std::string N0(double value) { return Util::ToPrice(static_cast<int64_t>(std::llround(value))); }

std::string N1(double value) {
  const int64_t tenths = std::llround(value * 10);
  const int64_t whole = tenths / 10;
  const int64_t fraction = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
  std::string sign = tenths < 0 && whole == 0 ? "-" : "";
  return sign + Util::ToPrice(whole) + "." + std::to_string(fraction);
}

}  // namespace

int32_t ProcessButtonItemsPart::FindChaosChaosCube(int32_t kind, int32_t link) const {
  if (link == 0) return 0;
  using Col = GDM::ChaosGroup_;
  const auto& table = GDM::ChaosGroupTemplate;
  const std::string wantedKind = std::to_string(kind);
  const std::string wantedLink = std::to_string(link);
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::type).empty()) break;
    if (table(row, Col::type) == wantedKind && table(row, Col::makelink) == wantedLink) return row;
  }
  return 0;
}

namespace {

// The slot, the close button and its back key, and the chaos-cube shortcut every detail
// popup shares. Null (and nothing opened) while another detail popup is open.
eng::Object* OpenDetail(ProcessButton& ui, std::string_view path) {
  eng::Object* popup = ui.GetPrefabs(path);
  if (popup == nullptr) return nullptr;
  ui.dailypackageitempopupobj = popup->handle();
  return popup;
}

void BindClose(ProcessButton& ui, eng::Object* popup, std::string_view path) {
  eng::Object* close = popup->find(path);
  if (close == nullptr) return;
  ui.AddOnClickEvent(close, "deletepopupobj", popup->handle());
  BackKeyManager::SetBackKeyAction(close);
}

void ChaosShortcut(ProcessButton& ui, eng::Object* popup, ChaosKind kind, int32_t id) {
  eng::Object* button = popup->find("Container/BtnGotoCube");
  if (button == nullptr) return;
  const int32_t recipe = ui.FindChaosChaosCube(Idx(kind), id);
  button->set_active(recipe != 0);
  if (recipe != 0) ui.AddOnClickEvent(button, "GoToChaosChaosCube", recipe, Idx(kind));
}

// The three stat lines of an item: "RICH 10    ( 5% )".
std::string ItemStats(int32_t id) {
  using C = GDM::itemTemplate_;
  auto line = [id](std::string_view key, C value, C rate) {
    return Text(key) + std::string(GDM::itemTemplate(id, value)) + "    ( " + std::string(GDM::itemTemplate(id, rate)) +
           "%" + " )";
  };
  return line("PB_TEXT_RICH", C::rich, C::richrate) + "\n" + line("PB_TEXT_MANNER", C::manner, C::mannerrate) +
         "\n" + line("PB_TEXT_SEXY", C::sexy, C::sexyrate);
}

// One coloured line per passive of the item with a skill.
std::string ItemPassives(int32_t id) {
  using C = GDM::itemTemplate_;
  using S = GDM::girlskilltemplate_;
  std::string text;
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t nameCol = Idx(C::passiveName) + 2 * k;
    const int32_t skill = Number(GDM::itemTemplate(id, static_cast<C>(nameCol + 1)));
    if (skill < 1) continue;
    const int32_t v = playerinfo::GetSkillValue(skill, 1);
    const std::string_view addtype = GDM::girlskilltemplate(skill, S::addtype);
    // A kind of value this screen does not know is shown without a value.
    const std::string value = addtype == "1" ? "+" + N0(v * 0.01) + "%" : addtype == "2" ? "+" + N0(v) : "";
    text += "[BDFF84]" + ui::EscapeMarkup(GDM::GetItemTemplateTextData(id, nameCol)) + "   " + value + "[-]\n";
  }
  return text;
}

}  // namespace

void ProcessButtonDetailPart::opengoodsdetailpopup(std::string rewardtype) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardtype.empty() || ui.dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::goodstype_;
  const int32_t row = GDM::getgoodstypeindex(rewardtype);
  const std::string icon(GDM::goodstype(row, C::icon));
  const std::string name = GDM::GetGoodsTypeTextData(row, Idx(C::name));
  const std::string desc = GDM::GetGoodsTypeTextData(row, Idx(C::desc));
  const std::string getdesc = GDM::GetGoodsTypeTextData(row, Idx(C::getdesc));
  Show(popup, "Container/Key", false);
  Show(popup, "Container/itemslot", false);
  if (icon == "Key") {
    SetSprite(popup, "Container/Key", "Key");
  } else {
    Show(popup, "Container/itemslot", true);
  }
  if (icon.empty()) {
    Show(popup, "Container/itemslot", false);
    std::string title, eventDesc;
    SetSprite(popup, "Container/EventIcon", ui.getrankingeventicon(rewardtype, title, eventDesc));
    SetLabel(popup, "Container/desc/Label", ui::EscapeMarkup(title));
    SetLabel(popup, "Container/desc1", eventDesc);
  } else {
    SetSprite(popup, "Container/itemslot", icon);
    Show(popup, "Container/Texture", false);
    SetLabel(popup, "Container/desc/Label", ui::EscapeMarkup(name));
    SetLabel(popup, "Container/desc1", desc);
  }
  SetLabel(popup, "Container/desc2", getdesc);
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::goods, row);
}

void ProcessButtonDetailPart::OpenItemDetailPopup(std::string itemID) {
  ProcessButton& ui = ControllerOf(*this);
  if (ui.dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::itemTemplate_;
  const int32_t id = Number(itemID);
  SetLabel(popup, "Container/Label", Text("UI_ItemInfo_Title"));
  for (const char* path : {"Container/itemslot", "Container/Texture", "Container/Label (3)", "Container/desc2"}) {
    Show(popup, path, false);
  }
  SetSprite(popup, "Container/itemslot_item", std::string(GDM::itemTemplate(id, C::profile_src)));
  Show(popup, "Container/Passive", true);
  SetLabel(popup, "Container/Passive", ItemPassives(id));
  SetLabel(popup, "Container/desc/Label", ui::EscapeMarkup(GDM::GetItemTemplateTextData(id, Idx(C::name))));
  SetLabel(popup, "Container/desc1", ItemStats(id));
  const int32_t bigtype = Number(GDM::itemTemplate(id, C::bigtype));
  if (bigtype >= 8 && bigtype <= 16) {
    SetSprite(popup, "Container/itemslot_item/BreakStar", "11star1_Star" + std::to_string(bigtype - 8));
  } else {
    Show(popup, "Container/itemslot_item/BreakStar", false);
  }
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::item, id);
}

void ProcessButtonDetailPart::openGirlDetailpopup(std::string GirlID) {
  ProcessButton& ui = ControllerOf(*this);
  if (ui.dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::somegirlTemplate_;
  const int32_t id = Number(GirlID);
  SetLabel(popup, "Container/Label", Text("PB_TEXT_GIRLFRIENDINFO"));
  auto line = [id](std::string_view key, std::string_view coloured, C stat) {
    const std::string value(GDM::somegirlTemplate(id, stat));
    return Text(Number(value) >= 1 ? coloured : key) + value;
  };
  const std::string stats = line("PB_TEXT_RICH", "PB_TEXT_RICHCOLOR", C::rich) + "\n" +
                            line("PB_TEXT_MANNER", "PB_TEXT_MANNERCOLOR", C::manner) + "\n" +
                            line("PB_TEXT_SEXY", "PB_TEXT_SEXYCOLOR", C::sexy);
  for (const char* path : {"Container/itemslot", "Container/Texture", "Container/Label (3)", "Container/desc2"}) {
    Show(popup, path, false);
  }
  Show(popup, "Container/itemslotGirl", true);
  if (GameManager* game = GameManager::instance.get()) {
    game->SetSpriteAndNameForReactionReward(std::to_string(Idx(playerinfo::goodsType::somegirl)), GirlID,
                                            popup->find("Container/itemslotGirl"), popup->find("Container/desc/Label"),
                                            nullptr, false, UI::none);
  }
  SetLabel(popup, "Container/desc1", stats);
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::girl, id);
}

void ProcessButtonDetailPart::openemblemdetailpopup(std::string rewardtype) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardtype.empty() || ui.dailypackageitempopupobj.alive()) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = OpenDetail(ui, "PopUP/ChargePopup");
  if (popup == nullptr) return;
  using C = GDM::ExpireEmblem_;
  const int32_t id = Number(rewardtype);
  const std::string icon(GDM::emblemexpire(id, C::icon));
  for (const char* path : {"Container/Key", "Container/itemslot", "Container/Texture", "Container/Label (3)"}) {
    Show(popup, path, false);
  }
  if (!icon.empty()) {
    SetSprite(popup, "Container/EmblemTitle", icon);
    SetLabel(popup, "Container/desc/Label", ui::EscapeMarkup(GDM::GetExpireEmblemTextData(id, Idx(C::name))));
    SetLabel(popup, "Container/desc1", GDM::GetExpireEmblemTextData(id, Idx(C::desc)));
    SetLabel(popup, "Container/desc2", "");
  }
  BindClose(ui, popup, "Container/BackClose");
  ChaosShortcut(ui, popup, ChaosKind::emblem, id);
}

void ProcessButtonDetailPart::openBackGrounddetailpopup(std::string rewardType) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardType.empty() || ui.dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "BackGround/BackGroundRewardPopUp");
  if (popup == nullptr) return;
  using C = GDM::Expirebackground_;
  const int32_t id = Number(rewardType);
  SetTexture(popup, "ObjBackground/BackgroundTexture",
             "LobbyBackground/" + std::string(GDM::Expirebackground(id, C::fullfile)));
  SetLabel(popup, "ObjBackgroundTitle/BackgroundName", ui::EscapeMarkup(GDM::GetExpireBackgroundTextData(id, Idx(C::name))));
  const std::string_view hours = GDM::Expirebackground(id, C::expireTime);
  if (hours.empty()) {
    Show(popup, "BgBuffStat", false);
  } else {
    SetLabel(popup, "BgBuffStat/Date", std::to_string(Number(hours) / 24) + Text("PB_TEXT_DAY1"));
  }
  SetLabel(popup, "Expain", GDM::GetExpireBackgroundTextData(id, Idx(C::desc)));
  BindClose(ui, popup, "close");
}

void ProcessButtonDetailPart::openCostumedetailpopup(std::string rewardType) {
  ProcessButton& ui = ControllerOf(*this);
  if (rewardType.empty() || ui.dailypackageitempopupobj.alive()) return;
  eng::Object* popup = OpenDetail(ui, "DressRoom/DressRoomRewardPopUp");
  if (popup == nullptr) return;
  BindClose(ui, popup, "close");
  using C = GDM::GirlCostume_;
  using S = GDM::girlskilltemplate_;
  const int32_t id = Number(rewardType);
  // Through the loader's path, so a girl who shares another's pictures shows hers.
  SetTexture(popup, "ObjCostume/CostumeTexture",
             ResourceLoader::CharacterPath("Girl_" + std::string(GDM::GirlCostume(id, C::girlID)) + "/" +
                                           std::string(GDM::GirlCostume(id, C::full_src))));
  SetLabel(popup, "ObjCostumeTitle/CostumeName", ui::EscapeMarkup(GDM::GetGirlCostumeTextData(id, Idx(C::name))));
  const std::string_view skillText = GDM::GirlCostume(id, C::effectSkillID);
  if (skillText.empty()) {
    Show(popup, "ObjCostume/BgBuffStat", false);
    return;
  }
  const int32_t skill = Number(skillText);
  const double s = Number(GDM::girlskilltemplate(skill, S::upgradeaddvalue)) +
                   Number(GDM::girlskilltemplate(skill, S::upgradevalue));
  const std::string desc = GDM::GetGirlSkillTemplateTextData(skill, Idx(S::desc));
  const std::string_view addtype = GDM::girlskilltemplate(skill, S::addtype);
  const std::string effect = addtype == "1" ? N1(s * 0.01) + desc
                             : addtype == "2" ? std::to_string(static_cast<int64_t>(s)) + desc
                                              : std::string();
  SetLabel(popup, "ObjCostume/BgBuffStat/BuffEffectText", skill == 35 ? desc : effect);
}

void ProcessButtonDetailPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenItemDetailPopup>("OpenItemDetailPopup");
  t.add<&ProcessButton::opengoodsdetailpopup>("opengoodsdetailpopup");
  t.add<&ProcessButton::openGirlDetailpopup>("openGirlDetailpopup");
  t.add<&ProcessButton::openemblemdetailpopup>("openemblemdetailpopup");
  t.add<&ProcessButton::openBackGrounddetailpopup>("openBackGrounddetailpopup");
  t.add<&ProcessButton::openCostumedetailpopup>("openCostumedetailpopup");
  // Seams of the girls, items and guild features that reward icons bind by name.
  t.add<&ProcessButton::ClickGirlDetail>("ClickGirlDetail");
  t.add<&ProcessButton::OpenAccessoryDetailPopup>("OpenAccessoryDetailPopup");
  t.add<&ProcessButton::GoToChaosChaosCube>("GoToChaosChaosCube");
  t.add<&ProcessButton::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
}
