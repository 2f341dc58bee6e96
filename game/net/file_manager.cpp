#include "game/net/file_manager.h"

#include <fstream>

#include "game/net/app_paths.h"

void FileManager::Init() {
  // A std::string is never unset: an id that was never set already reads as the empty
  // text, and a set one is kept.
}

void FileManager::LoadData(std::string_view path) {
  std::ifstream file(AppPaths::persistentDataPath + std::string(path));
  std::string line;
  if (!file || !std::getline(file, line)) return;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  id = line.substr(0, line.find(' '));
}
