#include "game/girls/girls_header_seams.h"

#include "engine/core/log.h"

void GameManagerGirlsHeaderPart::Header_PT_dategetpoint(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_dategetpoint({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_choicegirl_fromArea(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_choicegirl_fromArea({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_girlchoicetry(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_girlchoicetry({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_fireGirl(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_fireGirl({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_evolution(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_evolution({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_HuntingCompleteAtOnce(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_HuntingCompleteAtOnce({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_SevenEvolution(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_SevenEvolution({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_dategetpointOnce(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_PT_dategetpointOnce({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_GetAllSearchChoiceGirl(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_GetAllSearchChoiceGirl({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_girlstateitemfriendshipAll(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_girlstateitemfriendshipAll({})", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_SummonMythGirl(const ReplyHeader& header) {
  eng::log_debug("seam GameManager::Header_SummonMythGirl({})", header.Describe());
}
