// The way into every confirmation dialog: `askpopup`, and `askpopupcheck` with the
// client-side check of the kinds whose row has one.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

// Stores the clicked object in clickedObj before the routine starts, because the routine is not
// handed it; kind and parameter travel as arguments. A tutorial effect that still exists is
// destroyed first.
void ProcessButtonConfirmPart::askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound,
                                        float time) {
  ProcessButton& ui = ControllerOf(*this);
  if (bSound) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* effect = PartOf<ProcessButtonScreensPart>(ui).tutorialeffectobj.get()) effect->destroy();
  clickedObj = obj;
  AsBehaviour(ui).start_routine(delayaskpopup(time, asktype, std::move(param)));
}

// Takes its arguments by value, since it uses them after a wait: the caller's own variables may be
// gone by the time co_await resumes.
eng::Routine ProcessButtonConfirmPart::delayaskpopupcheck(float time, eng::ui::ObjectRef obj, eAskType asktype,
                                                          std::string param) {
  co_await eng::seconds(time);
  askpopupcheck(obj, asktype, std::move(param));
}

void ProcessButtonConfirmPart::AskRefused(std::string_view titleKey, std::string_view descKey) {
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", std::string(titleKey), std::string(descKey), "main");
}

// Opens nothing by itself: what follows, a dialog or a refusal, is up to the check in the row
// found for asktype.
void ProcessButtonConfirmPart::askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param) {
  if (LiveGameManager() == nullptr) {
    eng::log_warning("askpopupcheck {}: no game stage controller", AskTypeNameOf(asktype));
    return;
  }
  // A kind without a check does nothing at all.
  const askcontent::KindRule* row = askcontent::RowOf(asktype);
  if (row == nullptr || row->check == nullptr) return;
  // A local that ends with this method, so a check has to copy out whatever it needs later.
  askcontent::AskCall call(ControllerOf(*this), asktype, std::move(param), obj);
  row->check(call);
}
