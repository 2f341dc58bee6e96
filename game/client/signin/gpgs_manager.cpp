/*
 * Gives access to one Play Games component, configures and activates the kit, and sends the
 * guest's server list request.
 */
#include "game/client/signin/gpgs_manager.h"

#include "engine/core/object.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/singleton.h"
#include "game/net/file_manager.h"

GPGSManager& GPGSManager::Instance() {
  if (auto* existing = dynamic_cast<GPGSManager*>(m_Instance.get())) return *existing;
  eng::Object& object = ManagerObject("GPGSManager");
  GPGSManager* component = object.get<GPGSManager>();
  if (component == nullptr) component = &object.add<GPGSManager>();
  m_Instance = static_cast<eng::Component*>(component);
  return *component;
}

void GPGSManager::Init() {
  signin::SignInServices& services = signin::Services();
  signin::PlayGamesConfig config;
  // FirebaseAuthManager::WaitForAuthCode later builds its credential from GetServerAuthCode(), so
  // the code has to be requested here.
  config.requestServerAuthCode = true;
  config.forceRefresh = false;
  config.webClientId = services.config.playGamesWebClientId;
  services.playGames->Configure(config);
  services.playGames->Activate();
}

void GPGSManager::GuestLogin() {
  signin::SignInServices& services = signin::Services();
  // An id already set is kept. With no stored guest id it stays empty, and the request still goes
  // out.
  if (FileManager::id.empty()) FileManager::id = GuestCredential::Get();
  // "1" marks a guest.
  services.sendLoginServer(PACKETTYPE::PT_GET_SERVERLIST, "1");
}

// The id read is dropped, yet the call still moves a copy left in the settings store.
bool GPGSManager::CheckLogin(bool /*bGuest*/) {
  (void)GuestCredential::Get();
  return false;
}
