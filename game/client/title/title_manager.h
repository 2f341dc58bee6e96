#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "game/client/title/title_sign_in.h"

namespace eng::ui {
class UiTemplate;
}

// The title stage's controller: reports the device, starts the sign-in services and the
// patcher, asks once for agreement to the terms, signs the player in, gets the server list,
// lets the player choose a server, hands over to the patcher and loads "SampleScene".
class TitleManager : public eng::Behaviour {
 public:
  using SignInMethod = TitleSignIn::SignInMethod;
  using ZorlLoginResult = TitleSignIn::ZorlLoginResult;
  // A built-in template of the application package by path ("Defalut/Prefabs/Agree"); null
  // when the package lacks it.
  using TemplateSource = std::function<std::shared_ptr<const eng::ui::UiTemplate>(std::string_view path)>;

  static inline eng::Handle<TitleManager> instance;
  // The ids of `GameDataManager::serverlist` in the order of the reply, which its sorted
  // map does not keep.
  static inline std::vector<std::string> serverOrder;
  static TitleManager* Instance() { return instance.get(); }
  // Defaults to the package folder of `BuiltinResources`; installed for the stand-alone
  // popups too when the stage starts.
  static void SetTemplateSource(TemplateSource source);
  static std::shared_ptr<const eng::ui::UiTemplate> LoadTemplate(std::string_view path);
  // Points the stand-alone popups and the title text table at the application package
  // (through this class's template source and `BuiltinResources`), and the text manager at
  // `GamePlatform::settings`.
  static void InstallPackageSources();
  // The stage "Title": the built-in scene "Defalut/Prefabs/Title" with this controller.
  static void BuildStage(eng::World& world);

  int32_t selectLanguageIndex = -1;
  eng::Handle<eng::Object> Fade;
  eng::Handle<eng::Object> Reporter;
  eng::Handle<eng::Object> LoginButton;
  eng::Handle<eng::Object> LoginPopup;
  eng::Handle<eng::Object> Indicator;
  eng::Handle<eng::Object> Managers;
  eng::Handle<eng::Object> TitleObj;
  eng::Handle<eng::Object> ServerListObj;
  eng::Handle<eng::Object> PatchWindow;
  eng::Handle<eng::Object> FullPatchWindow;
  std::vector<std::pair<std::string, std::vector<std::string>>> serverList;
  eng::Handle<eng::Object> AgreePopup;
  eng::Handle<eng::Object> PopupObj;
  eng::Handle<eng::Object> GuestObj;
  bool bAgree1 = false;
  bool bAgree2 = false;
  eng::Handle<eng::Object> MiniGame;
  std::string existServerUserList;

  // Title stage (called from outside).
  void ShowLogo();
  void SetIndicator(bool enable);
  void LoginFail();
  // Applies a server-list or guest-login reply. Returns why a reply cannot be read (empty,
  // no reply kind, another kind, no truth in its success field, a guest login without an
  // id); such a reply changes nothing. None for a reply applied or readably refused.
  std::optional<std::string> ReceiveSereverData(std::string_view GetData);
  void ShowPatchWindow(bool OnOff);
  void SetPatchProgress(float value);
  void StartMiniGame(int32_t index, bool bFrist);
  void LoadLevel();
  void CheckPatch();

  // Buttons.
  void OnClickLogin();
  void ShowAgree();
  void OnClickAgree(int32_t index);
  void OnClickGoogleLogin();
  void OnClickFaceBookLogin();
  void OnClickTwitterLogin();
  void OnClickGuestYes();
  void OnClickGuestNo();
  void OnFirebaseAuthLoginResult(ZorlLoginResult loginResult, const std::string& firebaseUserId);

  // Server panel.
  void ShowServerList();
  void OnRefreshServerList(eng::Object* go, int32_t Index);
  void OnClickServerListItem(eng::Object* go, int32_t Index);
  void OnClickChangeServer();
  void OnClickGameStart();
  void OnClickLogOut();
  bool ExistServerUser(int32_t index) const;
  // A message naming the remembered server the list no longer holds; none while another
  // popup is up.
  void ShowServerGone(std::string_view serverId);
  void ShowServerWarning();
  // A list that names no server (a cut reply): the choice says so; its close returns to the
  // title's touch, which asks for the list again.
  void ShowServerListEmpty();
  void CloseServerListEmpty();
  void Clear();

  // Prologue pages and language option.
  void OnClickChangeLanguage();
  void SetLanguage(std::string_view language);
  void ResetLanguage();

  static void bind_handlers(eng::ui::Handlers<TitleManager>& table);

 protected:
  void on_start() override;
  void on_destroy() override;

 private:
  eng::Object* Base() const;
  eng::Object* Part(std::string_view path) const;
  eng::Object* Instantiate(std::string_view path);
  // The same, opened as a popup over the title: its blocking background keeps what lies
  // under it from taking touches while it is shown.
  eng::Object* OpenPopup(std::string_view path);
  // The title's notice popup with its close bound to `closeHandler`; null while another
  // popup is up.
  eng::Object* NoticePopup(std::string_view closeHandler);
  void BackToTitleTouch();
  void SetLoginButtonEnabled(bool enabled);
  void ApplyServerBody(std::string_view body);
  void ApplyServerHeader(std::string_view header);
  void StartSignIn(SignInMethod method);
  void BindReplacing(std::string_view path, eng::Object& root, std::string_view method, int32_t argument);
  void BuildServerRows();
  eng::Object* ServerPanelPart(std::string_view path) const;
  void ShowCurrentServerName(std::string_view name);
  void SelectLanguageMark(eng::Object& option, int32_t index);
  eng::Routine LoadLevelRoutine();

  eng::Handle<eng::Object> m_languageOption;
};
