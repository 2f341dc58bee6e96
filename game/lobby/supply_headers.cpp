/*
 * Shows the outcome of a supply collection when its reply header arrives: Header_PT_GetStatforTime
 * reads the type from field 2 and hands types 1 to 3 to CollectOne and type 4 to CollectAll. The
 * meaning of fields 3 to 5 depends on that choice, while field 6 is the jackpot flag in both.
 * CollectOne also writes the player's value and the top bar's count-up data, which CollectAll
 * leaves alone. What is switched on here is hidden again by two named timers, StopJackpotAnimation
 * for the jackpots and StopImageOn for flashes and fly-ups.
 */
#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/loop_support.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"

namespace {

using Int = playerinfo::ST_characterdata_int;

// Indexed by block, which is the reply's type minus one: 0 money, 1 tickets, 2 ability. kJackpots
// and kGetEffects share this order, so the three must be changed together.
constexpr std::array<const char*, 3> kImageOn{"Money/ImageOn", "Ticket/ImageOn", "Ability/ImageOn"};
constexpr std::array<const char*, 3> kJackpots{"Money/Jackpot", "Ticket/Jackpot", "Ability/Jackpot"};
// Ordered differently from the block tables: entries 0 and 1 are money and tickets, and entries 2
// to 4 follow the stat kinds 0 to 2 in the order of kStatSlots.
constexpr std::array<const char*, 5> kFlyUps{"Goods/Money/GetReAction", "Goods/Ticket/GetReAction",
                                            "Power/Money/GetReAction", "Power/Ticket/GetReAction",
                                            "Power/Ganzi/GetReAction"};
constexpr std::array<Int, 3> kStatSlots{Int::stat_rich, Int::stat_manner, Int::stat_sexy};
constexpr std::array<const char*, 3> kGetEffects{"Money/MoneyGetEffect", "Ticket/TicketGetEffect",
                                                 "Ability/AbilityGetEffect"};

// The children are called Money_0, Money_1 and so on under all three blocks, tickets and ability
// included. A missing effect or child gives null, which the callers skip.
eng::ui::ParticlePlayer* Particle(eng::Object& screen, size_t block, size_t index) {
  eng::Object* effect = screen.try_find(kGetEffects[block]);
  return effect != nullptr ? effect->try_find<eng::ui::ParticlePlayer>(fmt::format("Money_{}", index)) : nullptr;
}

// Collect-all: every idle one of the block's five effects.
void PlayIdleParticles(eng::Object& screen, size_t block) {
  for (size_t i = 0; i < 5; ++i) {
    if (auto* p = Particle(screen, block, i); p != nullptr && !p->playing()) p->play();
  }
}

// One collection: the first idle of seven tries; money and tickets have five effects.
void PlayOneParticle(eng::Object& screen, size_t block) {
  for (size_t i = 0; i < 7; ++i) {
    // For blocks 0 and 1 the last two tries wrap round to effects 0 and 1, while block 2 reaches
    // indices 5 and 6. If all of them are still playing, nothing new starts.
    if (auto* p = Particle(screen, block, block == 2 ? i : i % 5); p != nullptr && !p->playing()) {
      p->play();
      return;
    }
  }
}

// The block's flash, its scale tween from the start.
void Flash(eng::Object& screen, size_t block) {
  ui::ShowAt(screen, kImageOn[block], true);
  eng::Object* image = screen.try_find(kImageOn[block]);
  if (auto* tween = image != nullptr ? image->get<eng::ui::TweenScale>() : nullptr) {
    // Without the rewind, a second collection shortly after the first would carry on from wherever
    // the tween had got to.
    tween->reset_to_beginning();
    tween->play_forward();
  }
}

eng::Object* SupplyScreen() {
  auto* screens = LivePart<ProcessButtonScreensPart>();
  return screens != nullptr ? screens->supplyobj.get() : nullptr;
}

bool IsTrue(const std::string& text) { return net::header::ParseTruth(text).value_or(false); }

void SetJackpotLabels(eng::Object& screen, const std::string& jackpot, const std::string& text) {
  ui::SetLabelAt(screen, jackpot + "/JackpotLabel", text);
  // The caption is made of the label itself and five numbered children, "JackpotLabel (1)" to
  // "JackpotLabel (5)", which must all carry the same text.
  for (int i = 1; i <= 5; ++i) {
    ui::SetLabelAt(screen, jackpot + "/JackpotLabel/JackpotLabel (" + std::to_string(i) + ")", text);
  }
}

void StopJackpots(GameManager& game) {
  // Also run by the timer itself; when called directly, the cancel keeps an older pending stop
  // from cutting short a jackpot shown right afterwards.
  AsBehaviour(game).cancel_invoke("StopJackpotAnimation");
  if (eng::Object* screen = SupplyScreen()) {
    for (const char* path : kJackpots) ui::ShowAt(screen, path, false);
  }
}

void StopJackpotsLater(GameManager& game, float delay) {
  // Cancelling first leaves one pending stop, so the delay counts from the latest jackpot.
  AsBehaviour(game).cancel_invoke("StopJackpotAnimation");
  AsBehaviour(game).invoke("StopJackpotAnimation", delay, [&game] { StopJackpots(game); });
}

// Money (0) or tickets (1) hit the jackpot: the block's jackpot shows with the count.
void ShowJackpot(GameManager& game, size_t block, int64_t count) {
  // Hides the other blocks' jackpots first, so money gives way to tickets in the two-part
  // sequence.
  StopJackpots(game);
  // Looked up anew on each call because JackpotSequence gets here after waits, during which the
  // screen may have gone.
  eng::Object* screen = SupplyScreen();
  if (screen == nullptr) return;
  ui::ShowAt(screen, kJackpots[block], true);
  const char* key = block == 0 ? "GM_MAIN_MONEY_BOUNS" : "GM_MAIN_TICKET_BOUNS";
  SetJackpotLabels(*screen, kJackpots[block], loops::Text(key) + std::to_string(count));
}

// The collect-all jackpot: one stock's jackpot, or money and 3 s later tickets.
eng::Routine JackpotSequence(GameManager& game, int32_t total, int64_t money, int64_t ticket) {
  // total counts the stocks with a positive amount; with 0 the routine ends without showing
  // anything.
  if (total == 1) {
    co_await eng::next_frame();
    if (money > 0) {
      ShowJackpot(game, 0, money);
    } else if (ticket >= 1) {
      ShowJackpot(game, 1, ticket);
    }
    StopJackpotsLater(game, 4.4f);
  } else if (total == 2) {
    co_await eng::next_frame();
    ShowJackpot(game, 0, money);
    co_await eng::seconds(3.0f);
    ShowJackpot(game, 1, ticket);
    // Set only after the second jackpot, so the whole show lasts about 7.5 seconds: 3 for money
    // and 4.5 for tickets.
    StopJackpotsLater(game, 4.5f);
  }
}

void CollectAll(GameManager& game, eng::Object& screen, const ReplyHeader& header) {
  if (IsTrue(header.field(6))) {
    // For type 4, fields 4 and 5 are the money and ticket jackpot amounts. With 500 and 0, total
    // is 1 and only the money jackpot shows.
    const int64_t money = net::Int64Or(header.field(4));
    const int64_t ticket = net::Int64Or(header.field(5));
    AsBehaviour(game).start_routine(JackpotSequence(game, (ticket > 0 ? 1 : 0) + (money > 0 ? 1 : 0), money, ticket));
  }
  SoundManager::Instance().Play(SoundType::SE_MainCashUp);
  const std::vector<std::string> flags = net::SplitCopy(header.field(3), '#');
  // Field 3 holds one flag per block: "1#0#1" flashes money and ability and leaves tickets alone.
  // A shorter list leaves the remaining blocks untouched, and extra entries are ignored.
  for (size_t i = 0; i < kImageOn.size() && i < flags.size(); ++i) {
    if (flags[i] != "1") continue;
    PlayIdleParticles(screen, i);
    Flash(screen, i);
  }
}

void CollectOne(GameManager& game, eng::Object& screen, const ReplyHeader& header, int32_t type) {
  // Needs type in 1 to 3, which the caller checks; 0 would wrap to a huge index into the tables.
  const size_t block = static_cast<size_t>(type - 1);
  SoundManager::Instance().Play(SoundType::SE_MainCashUp);
  Flash(screen, block);
  if (IsTrue(header.field(6))) {
    StopJackpots(game);
    // A jackpot replaces the particle effect, and its caption here has no count, unlike the one in
    // ShowJackpot.
    ui::ShowAt(screen, kJackpots[block], true);
    SetJackpotLabels(screen, kJackpots[block], loops::Text("GM_MAIN_BOUNS"));
    StopJackpotsLater(game, 4.5f);
  } else {
    PlayOneParticle(screen, block);
  }
  // An empty stat kind raises the first stat, as the server's kind 0 does. Any other value
  // names no stat: no slot changes (the body records already set the real ones) and no
  // reaction shows.
  const std::optional<int32_t> kind = header.field(5).empty() ? std::optional<int32_t>(0) : net::ReadInt32(header.field(5));
  // Only type 3 depends on the kind; money and tickets always count as known and leave stat at 0.
  const bool known = type != 3 || (kind && *kind >= 0 && *kind <= 2);
  const size_t stat = known && type == 3 ? static_cast<size_t>(*kind) : 0;
  const std::optional<int64_t> before = net::ReadInt64(header.field(3));
  const std::optional<int64_t> plus = net::ReadInt64(header.field(4));
  if (!known) {
    eng::log_warning("GameManager::Header_PT_GetStatforTime: field 5 \"{}\" is no stat kind; no stat is raised: {}",
                     header.field(5).substr(0, 40), header.Describe());
  } else if (before && plus) {
    const Int slot = type == 1 ? Int::money : type == 2 ? Int::cash : kStatSlots[stat];
    // The new value is built from the reply's own numbers, not added to the stored one: before 100
    // and plus 20 store 120 whatever the slot held. If either field is empty, the slot is kept
    // without a warning.
    Player(game).Data_int[slot] = *before + *plus;
  } else if (!header.field(3).empty() && !header.field(4).empty()) {
    eng::log_warning("GameManager::Header_PT_GetStatforTime: fields 3 and 4 \"{}\", \"{}\" are not numbers; the slot "
                     "is kept: {}", header.field(3).substr(0, 40), header.field(4).substr(0, 40), header.Describe());
  }
  if (known) {
    // Type 3 with kind 2 gives index 4, "Power/Ganzi/GetReAction"; type 2 gives block 1,
    // "Goods/Ticket/GetReAction".
    const char* flyUp = kFlyUps[type == 3 ? 2 + stat : block];
    ui::ShowAt(screen, flyUp, true);
    ui::SetLabelAt(screen, std::string(flyUp) + "/Label", "+" + header.field(4));
  }
  // Hands the count-up its input: which type rose, the value to start from and the amount gained.
  // Unreadable numbers become 0.
  PartOf<GameManagerTopBarPart>(game).bmainmoneyup = type;
  PartOf<GameManagerTopBarPart>(game).maingoodsbefore = before.value_or(0);
  PartOf<GameManagerTopBarPart>(game).maingoodsplus = static_cast<int32_t>(plus.value_or(0));
  // The kind of the stat just raised, so the count-up animates that stat's label; an unknown
  // kind is kept as sent (-1 when it is no number), and the count-up shows no label for it.
  const int32_t sent = kind.value_or(-1);
  // For money and tickets the kind is just kept within 0 to 2, falling back to 0. For type 3, a
  // sent 7 stays 7.
  PartOf<GameManagerTopBarPart>(game).maingoodsstattype =
      type != 3 ? (sent >= 0 && sent <= 2 ? sent : 0) : known ? static_cast<int32_t>(stat) : sent;
}

}  // namespace

void GameManagerLobbyHeaderPart::Header_PT_GetStatforTime(const ReplyHeader& header) {
  GameManager& game = ControllerOf(*this);
  // The body records set the new stamps; the screen shows them at once.
  PartOf<GameManagerLobbyPart>(game).UpdateTime();
  eng::Object* screen = SupplyScreen();
  // A failed reply or an unreadable type becomes 0, which matches neither branch below, so nothing
  // is collected.
  const int32_t type =
      header.success ? net::header::NumberField(header, 2, "Header_PT_GetStatforTime", "nothing is collected").value_or(0)
                     : 0;
  if (header.success && screen != nullptr) {
    if (type == 4) {
      CollectAll(game, *screen, header);
    } else if (type >= 1 && type <= 3) {
      CollectOne(game, *screen, header, type);
    }
  }
  // Restarting the timer gives the newest flash its full 0.8 seconds. It is set after failed
  // replies too, where it merely hides what is already hidden or about to be.
  AsBehaviour(game).cancel_invoke("StopImageOn");
  AsBehaviour(game).invoke("StopImageOn", 0.8f, [&game] {
    AsBehaviour(game).cancel_invoke("StopImageOn");
    eng::Object* shown = SupplyScreen();
    if (shown == nullptr) return;
    for (const char* path : kFlyUps) ui::ShowAt(shown, path, false);
    for (const char* path : kImageOn) ui::ShowAt(shown, path, false);
  });
}
