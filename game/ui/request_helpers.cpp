/*
 * Sends the interface's PT_Totalpacket requests and runs the timed attacks that lead up to some of
 * them. sendtotalpacket and sendtotalpacketString end in sendtotalpacket3, which may fill in
 * values, open another window or drop the request before Send passes it to the network.
 * sendtotalpacketobj3 serves buttons and goes straight to Send. The picnic routine counts down and
 * then sends its own packet, while the duel routines play the hit and hand over to a battle hook.
 * Both watch a screen object and end quietly once it is gone.
 */
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/data/text_fields.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using T = Totalpacket_type;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// A player flag text's character at `pos` (ProcessButton::FlagAt: '0', not taken yet, past
// its end); '\0' for a negative position or when there is no player.
char PlayerFlag(Str slot, int64_t pos) {
  // The '\0' differs from both '0' and '1', so a caller can tell "unknown" from "not taken" and
  // "taken".
  const playerinfo* game = Player();
  if (game == nullptr || pos < 0) return '\0';
  return ProcessButtonHelpersPart::FlagAt(game->Data_string[slot], static_cast<std::size_t>(pos));
}

// To restart a tween: play it forward, then rewind it, so that it runs from its start.
template <class Tw>
void Restart(eng::Object* tweener) {
  if (tweener == nullptr) return;
  if (auto* tween = tweener->get<Tw>()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
}

void ShowAndPlay(eng::Object* particle) {
  if (particle == nullptr) return;
  particle->set_active(true);
  Util::PlayParticle(*particle);
}

// Points at the remembered tab itself, so callers can change it as well as read it; null when the
// hook is unset.
std::string* RankingPlayTab(ProcessButton& self) {
  const auto& tab = Features().requests.rankingPlayTab;
  return tab ? tab(self) : nullptr;
}

// Points at the text that marks a running picnic attack. The routine below sets it at the start
// and empties it when the attack ends or is dropped.
std::string* PicnicAttackEffect(ProcessButton& self) {
  const auto& effect = Features().requests.picnicAttackEffect;
  return effect ? effect(self) : nullptr;
}

}  // namespace

// The request kind travels as its number in text form, ahead of the three values.
void ProcessButtonRequestPart::Send(Totalpacket_type type, std::string value, std::string value2,
                                    std::string value3) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(type)), value, value2,
                                        value3);
}

// The argument is output: what the caller passed is replaced by the cleaned text of the input
// label. The first rule that fails shows its message and gives false, so the player sees one
// reason at a time.
bool ProcessButtonRequestPart::CheckGuildName(std::string& name) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* guild = PartOf<ProcessButtonScreensPart>(self).guildobj.get();
  auto* label = guild != nullptr ? guild->find<eng::ui::Label>("join/CreateGuild/Input/Label") : nullptr;
  // The one cleaning of typed text first, so the word and length checks see what is sent.
  name = ui::CleanUserText(label != nullptr ? label->text() : std::string(), ui::UserTextKind::base);
  // The length is counted in characters, not bytes, so a name in a multi-byte script gets the same
  // limit as a Latin one.
  const std::size_t length = ui::CharacterCount(name);
  // The label shows the prompt while nothing is typed, so text equal to the prompt counts as
  // empty.
  if (name.empty() || name == TextManager::Instance().GetString("PB_TEXT_INPUTPLZ")) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_INPUTAGAIN", "main");
  } else if (Util::CheckForbidenWord(name)) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_CREATEGUILD", "PB_TEXT_UNFITWORD", "main");
  } else if (length < 2 || length > 8) {
    // Names of 2 to 8 characters pass, both ends included.
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION", "main");
  } else if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::crystal) <
             net::Int64Or(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::createGuild,
                                                            GameDataManager::systemdataTemplate_::value2))) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_CREATEGUILD", "PB_TEXT_NOTENOUGHDIA", "main");
  } else {
    return true;
  }
  return false;
}

// The switch adjusts or vets the request by kind. A case that breaks goes on to Send with the
// values as they then stand; one that returns drops the request.
void ProcessButtonRequestPart::sendtotalpacket3(Totalpacket_type type, std::string value, std::string value2,
                                                std::string value3, bool /*sound*/) {
  ProcessButton& self = ControllerOf(*this);
  switch (type) {
    case T::enterpvp:
      if (value.empty()) value = "1";
      break;
    case T::createguild:
      // The check also overwrites value, so the packet carries the cleaned name from the input
      // field and not the caller's text.
      if (!CheckGuildName(value)) return;
      break;
    case T::dailymissionbox: {
      SoundManager::Instance().Play(SoundType::Button12);
      if (const auto& look = Features().requests.dailyMissionBox) {
        for (int32_t box = 1; box <= 5; ++box) look(self, box, "Box" + std::to_string(box));
      }
      int32_t box = 0;
      if (!codec::ParseInt32(value, box)) {
        eng::log_warning("ProcessButton::sendtotalpacket3: daily-mission box \"{}\" is not a number", value);
        return;
      }
      // A box the table gives no points for is never reached, as its window shows it.
      const int64_t need = net::Int64Or(GameDataManager::dailymissionreward(box, GameDataManager::dailymissionreward_::getpoint),
                                        INT64_MAX);
      // Boxes are numbered from 1 while the flag text starts at 0, so box 3 is character 2.
      const bool taken = PlayerFlag(Str::binary_dailymissionbox, box - 1) == '1';
      // With too few points or a box already taken, nothing is sent and the box's reward window
      // opens instead.
      if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::dailymissionpoint) < need || taken) {
        if (const auto& open = Features().requests.openDailyMissionBoxReward) open(self, box);
        return;
      }
      break;
    }
    case T::adventurebox: {
      int32_t box = 0;
      // Drops the request only for a box known to be taken. Text that is not a number is still
      // sent, unlike for the daily-mission box.
      if (codec::ParseInt32(value, box) && PlayerFlag(Str::binary_adventurebox, box - 1) == '1') return;
      break;
    }
    case T::girlstatelevelup:
      // This part is just the press effect on the skill at grid position value3. If the window,
      // the position or the effect is missing, the request is still sent.
      if (eng::Object* girlstate = PartOf<ProcessButtonScreensPart>(self).girlstateobj.get()) {
        eng::Object* grid = girlstate->find("SkillTap/Scroll/Grid");
        int32_t position = -1;
        if (grid != nullptr && codec::ParseInt32(value3, position) && position >= 0) {
          if (eng::Object* skill = grid->child(static_cast<std::size_t>(position))) {
            if (eng::Object* effect = skill->find("button/PressEffect")) Util::PlayParticle(*effect);
          }
        }
      }
      break;
    case T::dailypackage: {
      int32_t row = 0;
      codec::ParseInt32(value, row);
      const int64_t position = net::Int64Or(GameDataManager::dailypackage(row, GameDataManager::dailypackage_::todayindex));
      const int64_t price = net::Int64Or(GameDataManager::dailypackage(row, GameDataManager::dailypackage_::needdia));
      // Three outcomes: '1' drops the request; '0' with too few crystals, say 300 charged for a
      // price of 500, opens the store instead; '0' with enough crystals, or '\0' when there is no
      // player or position, sends it.
      const char flag = PlayerFlag(Str::dailycharge, position);
      if (flag == '1') return;
      if (flag == '0' && PartOf<ProcessButtonContentPart>(self).userintdata(Int::dailychargecrystal) < price) {
        // The switch to the store comes before the hook that opens its daily-package page.
        PartOf<ProcessButtonSwitchPart>(self).ChangeUI(ProcessButtonCorePart::UI_STATE::store, "");
        if (const auto& open = Features().requests.openDailyPackageStore) open(self);
        return;
      }
      break;
    }
    case T::rankingeventplayinfo:
    case T::getrankingeventrank:
    case T::rankingeventreward:
      if (std::string* tab = RankingPlayTab(self)) {
        // A remembered tab "3" is set back to "1" before it can fill an empty value2, so a
        // play-info request without a tab asks for "1".
        if (type == T::rankingeventplayinfo && *tab == "3") *tab = "1";
        // An empty value2 takes the remembered tab; a given one becomes the remembered tab for
        // later requests. With "2" remembered, an empty value2 sends "2".
        if (value2.empty()) {
          value2 = *tab;
        } else {
          *tab = value2;
        }
      }
      break;
    case T::rankingeventgetreward:
      SoundManager::Instance().Play(SoundType::Button12);
      break;
    case T::startchoicegirl:
      // The hook's choice replaces whatever value the caller passed.
      if (const auto& girl = Features().requests.choiceGirl) value = girl(self);
      break;
    default:
      break;
  }
  Send(type, std::move(value), std::move(value2), std::move(value3));
}

void ProcessButtonRequestPart::sendtotalpacket(Totalpacket_type type, std::string value, std::string value2,
                                               bool sound) {
  sendtotalpacket3(type, std::move(value), std::move(value2), "", sound);
}

void ProcessButtonRequestPart::sendtotalpacketString(Totalpacket_type type, std::string value, std::string value2,
                                                     std::string value3) {
  sendtotalpacket3(type, std::move(value), std::move(value2), std::move(value3), false);
}

// The route for button presses: effect, click sound, then Send. It does not go through
// sendtotalpacket3, so the checks and value changes made there do not apply here.
void ProcessButtonRequestPart::sendtotalpacketobj3(eng::ui::ObjectRef obj, Totalpacket_type type, std::string value,
                                                   std::string value2, std::string value3) {
  if (eng::Object* button = obj.get()) Util::PlayParticle(*button);
  if (type == T::getrankingeventrank || type == T::rankingeventplayinfo) {
    // "Lobby" is remembered as tab "1", but the packet still carries "Lobby" because value2 itself
    // is not changed.
    if (std::string* tab = RankingPlayTab(ControllerOf(*this))) *tab = value2 == "Lobby" ? "1" : value2;
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  Send(type, std::move(value), std::move(value2), std::move(value3));
}

void ProcessButtonRequestPart::sendtotalpacketobj(eng::ui::ObjectRef obj, Totalpacket_type type, std::string value,
                                                  std::string value2) {
  sendtotalpacketobj3(obj, type, std::move(value), std::move(value2), "");
}

// Waits, shows the result of an expulsion, then asks for the tent again. The texts are taken by
// value because the routine outlives the call that started it.
eng::Routine ProcessButtonRequestPart::UpdateTentInfo(float time, std::string tentIndex, bool success,
                                                      std::string nickname) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  if (success) {
    // The nickname is text a player chose, so its markup is escaped before it goes into a message
    // that may interpret markup.
    const std::array<std::string, 1> args{ui::EscapeMarkup(nickname)};
    PartOf<ProcessButtonMessagePart>(self).MessageBox(true, "", TextManager::Instance().GetString("GM_TEXT_ITEMEXPULSION"),
                    Util::FormatText(TextManager::Instance().GetString("SVR_TEXT_TENT_SUCCESS_EXPULSION"), args), "main");
  } else {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "GM_TEXT_ITEMEXPULSION", "SVR_TEXT_TENT_FAIL_EXPULSION", "main");
  }
  // Asked for after success and failure alike, so the tent is refreshed either way.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::PicnicGetTentInfo, std::move(tentIndex), "", false);
}

// Counts 3, 2, 1, plays the effect, pauses once more and then sends. That is four waits of time,
// so with a time of 1 the packet leaves about 4 seconds after the start.
eng::Routine ProcessButtonRequestPart::_delayPicnicAttackSendTotalPacket(float time, eng::ui::ObjectRef particle,
                                                                         eng::ui::ObjectRef tweener,
                                                                         Totalpacket_type type, std::string value,
                                                                         std::string value2) {
  ProcessButton& self = ControllerOf(*this);
  std::string* const effectOn = PicnicAttackEffect(self);
  if (effectOn != nullptr) *effectOn = value2;
  // The tent stands still while the attack plays; the tent record it brings restarts them.
  if (const auto& stopClocks = Features().requests.stopTentClocks) stopClocks();
  PartOf<ProcessButtonScreensPart>(self).CountDownObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("GlobalItem/CountDown");
  // A handle of its own tracks the popup this routine opened, even if CountDownObj later points to
  // another one.
  const eng::Handle<eng::Object> countDown = PartOf<ProcessButtonScreensPart>(self).CountDownObj;
  // The count-down popup dies with a screen switch: the player has left the tent, and the
  // attack is dropped rather than sent for a screen that no longer shows it.
  const auto gone = [&] {
    if (countDown.alive()) return false;
    eng::log_debug("ProcessButton: picnic attack {} dropped, its count-down was closed", Idx(type));
    if (effectOn != nullptr) effectOn->clear();
    return true;
  };
  for (int32_t count = 3; count >= 1; --count) {
    // Checked again after each wait, because the popup can be closed while the routine is
    // suspended; the label below is reached through it.
    if (gone()) co_return;
    if (count == 1 && type == T::TentExpulsion) SoundManager::Instance().Play(SoundType::Voice_GirlOnAttack);
    if (auto* label = countDown.get()->find<eng::ui::Label>("Label")) label->set_text(std::to_string(count));
    co_await eng::seconds(time);
  }
  if (gone()) co_return;
  // These three kinds have a hit effect; other kinds go on to the last pause and are sent without
  // one.
  if (type == T::PicnicTentAttack || type == T::breakTentEgg || type == T::TentExpulsion) {
    ShowAndPlay(particle.get());
    eng::Object* tween = tweener.get();
    // Breaking an egg moves the target, while the two attacks scale and colour it instead.
    if (type == T::breakTentEgg) {
      Restart<eng::ui::TweenPosition>(tween);
    } else {
      if (type == T::TentExpulsion) SoundManager::Instance().Play(SoundType::SE_HitSound);
      Restart<eng::ui::TweenScale>(tween);
      Restart<eng::ui::TweenColor>(tween);
    }
  }
  co_await eng::seconds(time);
  if (gone()) co_return;
  if (effectOn != nullptr) effectOn->clear();
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(type)), value, value2);
  // Destroyed last, since gone() takes a closed popup as the sign to drop the attack.
  if (eng::Object* popup = countDown.get()) popup->destroy();
}

// Not a coroutine itself: it returns the DuelAttack routine, and false selects the plain duel's
// screen and attack kind. The variant below passes true for the total duel.
eng::Routine ProcessButtonRequestPart::_delayDirtyFightSendTotalPacketAfterAttack(
    float time, eng::ui::ObjectRef particle, eng::ui::ObjectRef myTweener, eng::ui::ObjectRef enemyTweener,
    Totalpacket_type type, std::string girlUIIndex, std::string girlIndex) {
  return DuelAttack(false, time, particle, myTweener, enemyTweener, type, std::move(girlUIIndex),
                    std::move(girlIndex));
}

eng::Routine ProcessButtonRequestPart::_delayDirtyFightTotalSendTotalPacketAfterAttack(
    float time, eng::ui::ObjectRef particle, eng::ui::ObjectRef myTweener, eng::ui::ObjectRef enemyTweener,
    Totalpacket_type type, std::string girlUIIndex, std::string girlIndex) {
  return DuelAttack(true, time, particle, myTweener, enemyTweener, type, std::move(girlUIIndex),
                    std::move(girlIndex));
}

// Runs both kinds of duel attack: optional hit animation, a wait, then the hand-over to the battle
// hook. It sends no packet itself.
eng::Routine ProcessButtonRequestPart::DuelAttack(bool total, float time, eng::ui::ObjectRef particle,
                                                  eng::ui::ObjectRef myTweener, eng::ui::ObjectRef enemyTweener,
                                                  Totalpacket_type type, std::string girlUIIndex,
                                                  std::string girlIndex) {
  ProcessButton& self = ControllerOf(*this);
  // A screen that opens with the attack is there one frame later; the routine follows it.
  if (!(total ? PartOf<ProcessButtonScreensPart>(self).DirtyFightTotalPvPObj : PartOf<ProcessButtonScreensPart>(self).DirtyFightPvPObj).alive()) co_await eng::next_frame();
  // Taken after the one-frame wait, so a screen that has just opened is the one being followed.
  // Taken earlier, the handle would be dead and the duel dropped at once.
  const eng::Handle<eng::Object> screen = total ? PartOf<ProcessButtonScreensPart>(self).DirtyFightTotalPvPObj : PartOf<ProcessButtonScreensPart>(self).DirtyFightPvPObj;
  // The duel hands over to a battle on its screen; once the screen is gone there is no
  // duel to run, so the routine ends there.
  const auto gone = [&] {
    if (screen.alive()) return false;
    eng::log_debug("ProcessButton: duel attack {} dropped, its screen was closed", Idx(type));
    return true;
  };
  if (gone()) co_return;
  // Only the attack kind that belongs to this duel plays the hit; another kind skips to the wait.
  if (type == (total ? T::attackdirtyTotalpvp : T::attackdirtypvp)) {
    Restart<eng::ui::TweenPosition>(myTweener.get());
    // Gives the attacker's move time to run before the hit lands on the enemy. With a time of 1,
    // the hand-over comes about 1.4 seconds after the attack starts.
    co_await eng::seconds(0.4f);
    if (gone()) co_return;
    SoundManager::Instance().Play(SoundType::Voice_GirlOnDamage);
    SoundManager::Instance().Play(SoundType::SE_HitSound);
    ShowAndPlay(particle.get());
    Restart<eng::ui::TweenScale>(enemyTweener.get());
    Restart<eng::ui::TweenColor>(enemyTweener.get());
  }
  co_await eng::seconds(time);
  // The screen may have closed during the wait, so it is checked once more before the battle takes
  // over.
  if (gone()) co_return;
  int32_t uiIndex = 0;
  if (!codec::ParseInt32(girlUIIndex, uiIndex)) {
    eng::log_warning("ProcessButton: duel girl UI index \"{}\" is not a number", girlUIIndex);
    co_return;
  }
  const auto& hand = Features().requests.duelAttack;
  // The interface numbers girls from 1 and the hook takes the number less one, so "3" is passed on
  // as "2". An unset hook and one that returns false end in the same warning.
  if (!hand || !hand(total, std::to_string(uiIndex - 1), std::move(girlIndex))) {
    eng::log_warning("ProcessButton: no duel battle to hand the attack to");
  }
}
