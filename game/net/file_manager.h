#pragma once

#include <string>
#include <string_view>

#include "game/client/singleton.h"

// The signed-in identity: the user id (form field "User") and the label of the chosen
// game server (the first part of its host name). `FileManager::Instance()` is the
// manager object "FileManager" under the managers' root.
class FileManager : public Singleton<FileManager> {
 public:
  static inline std::string id;
  static inline std::string ServerID;

  // Runs when the manager object is created: never clears an id that is set.
  static void Init();
  static const std::string& GetClientID() { return id; }
  // Sets `id` to the text before the first blank of the first line of the file at the
  // data folder followed by `path`; a file that cannot be read leaves `id` alone.
  static void LoadData(std::string_view path);

 protected:
  void on_create() override { Init(); }
};
