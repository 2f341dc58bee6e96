/*
 * Binds the button handlers of two lobby parts to their names. The string is the key that a click
 * is looked up by, so renaming a method must leave its string matching what the screens use.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonLobbyPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonLobbyPart::OpenSupplyRule>("OpenSupplyRule");
}

void ProcessButtonMainGirlPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonMainGirlPart::maingirlmentrefresh>("maingirlmentrefresh");
  t.add<&ProcessButtonMainGirlPart::ClickMainGirlPresent>("ClickMainGirlPresent");
  t.add<&ProcessButtonMainGirlPart::click_relation_choiemaingirl>("click_relation_choiemaingirl");
}
