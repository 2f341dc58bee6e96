#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAlbumPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAlbumPart> = true;

// The girl album: its two girl tabs and its item tab, the cards and their reveal, and the
// way into a girl's details with the album kept behind them.
class ProcessButtonAlbumPart {
 public:
  // The build of the album's state (the screen switch calls it).
  eng::Object* Build_facegram(std::string actionvalue);
  // Rebuilds the active tab of the open album (`GameManager::UpdateFacegram`).
  void FillAlbum();

  void ClickFacegramTab(int32_t tab);
  void facegramitemfilterclick(eng::ui::ObjectRef obj, int32_t filter);
  // Opens the girl's details with the album kept behind them.
  void facegramdetail(eng::ui::ObjectRef card, int32_t girlId);
  eng::Routine delayfacegramitemfilterclick(int32_t filter);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void FillGirls(eng::Object& album, bool highGrade);
  void FillItems(eng::Object& album);
};
