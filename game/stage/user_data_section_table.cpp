/*
 * Hands out the features' section readers, copied into a static vector on the first call so that
 * the returned span stays valid.
 */
#include <span>
#include <vector>

#include "game/net/user_data_sections.h"
#include "game/ui/process_button.h"

std::span<const UserDataSectionReader> UserDataSectionReaders() {
  static const std::vector<UserDataSectionReader> rows = Features().userDataSections;
  return rows;
}
