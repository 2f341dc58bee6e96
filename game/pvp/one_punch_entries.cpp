// The one-punch contest's states: each visit starts with no girl chosen; the reply to the
// state's request (sent by the screen switch) builds the screen.
#include <string>

#include "game/client/sound/sound_manager.h"
#include "game/pvp/process_button_dirty_fight_rank_reward_part.h"
#include "game/pvp/process_button_one_punch_ranking_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

eng::Object* ProcessButtonOnePunchRankingPart::Build_OnePunchRanking(std::string /*actionvalue*/) {
  onePunchGirlCurrentIndex = -1;
  onePunchGirlIndex = 0;
  return nullptr;
}

eng::Object* ProcessButtonOnePunchRankingPart::Build_OnePunchRankingReward(std::string /*actionvalue*/) {
  PartOf<ProcessButtonDirtyFightRankRewardPart>(*this).LoadOnePunchRanktemplate();
  return nullptr;
}

eng::Object* ProcessButtonOnePunchRankingPart::Build_OnePunchSelectGirl(std::string /*actionvalue*/) {
  SoundManager::Instance().Play(SoundType::BGM_Dimention);
  onePunchGirlCurrentIndex = -1;
  onePunchGirlIndex = 0;
  return nullptr;
}
