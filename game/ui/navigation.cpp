#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/ui/process_button.h"

void ProcessButtonNavigationPart::ChangeUIClick(UI_STATE state) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(state == UI_STATE::lobby ? SoundType::SE_ButtonClick : SoundType::Button12);
  self.sendingItemDissolve = false;
  self.ChangeUI(state, "");
}

void ProcessButtonNavigationPart::ChangeUIWithSound(UI_STATE state, SoundType sound) {
  SoundManager::Instance().Play(sound);
  ControllerOf(*this).ChangeUI(state, "");
}

void ProcessButtonNavigationPart::OnClickDestroyObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                                    bool onButtonClick) {
  if (onButtonClick) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* first = obj.get()) first->destroy();
  if (eng::Object* second = obj2.get()) second->destroy();
}
