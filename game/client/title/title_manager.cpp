/*
 * Builds the title screen and runs it from the opening fade to the loading of the game stage.
 * on_start claims the single instance, collects the scene's parts into handles, hides the windows
 * and starts the fade, whose end calls ShowLogo and opens the login button. OnClickLogin then
 * leads through the agreement and the sign-in to a request for the server list. Replies enter
 * through ReceiveSereverData, which checks the header before it applies anything. The remaining
 * methods show patch progress and load the next stage.
 */
#include "game/client/stage_instance.h"
#include "game/client/title/title_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/singleton.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/title/funnel_report.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/data/text_fields.h"

namespace {

// May be null. The helpers below then read 0 or the fallback text, and SetInt stores nothing.
eng::services::SettingsStore* Settings() { return GamePlatform::settings; }

int32_t GetInt(std::string_view key) { return Settings() != nullptr ? Settings()->get_int(key, 0) : 0; }
std::string GetText(std::string_view key, std::string_view fallback = {}) {
  return Settings() != nullptr ? Settings()->get_text(key, fallback) : std::string(fallback);
}
void SetInt(std::string_view key, int32_t value) {
  if (Settings() == nullptr) return;
  if (auto s = Settings()->set_int(key, value); !s.ok()) eng::log_warning("{} not stored: {}", key, s.error().message);
}

void SetActive(eng::Object* object, bool active) {
  if (object != nullptr) object->set_active(active);
}

std::shared_ptr<const eng::ui::UiTemplate> PackageTemplate(std::string_view path) {
  // The package hands out one asset per path, which keeps its parse.
  const AssetRef asset = BuiltinResources::Load(path);
  return asset != nullptr ? asset->parsedTemplate() : nullptr;
}

TitleManager::TemplateSource& Templates() {
  // Starts with the package lookup, so templates load before a source has been set.
  static TitleManager::TemplateSource source = PackageTemplate;
  return source;
}

}  // namespace

void TitleManager::SetTemplateSource(TemplateSource source) {
  // An empty source puts the package lookup back, so LoadTemplate can call the source without
  // testing it.
  Templates() = source ? std::move(source) : TemplateSource(PackageTemplate);
}

std::shared_ptr<const eng::ui::UiTemplate> TitleManager::LoadTemplate(std::string_view path) {
  return Templates()(path);
}

void TitleManager::InstallPackageSources() {
  // Goes through LoadTemplate at each call, so a source set later by SetTemplateSource is used
  // here as well.
  CommonFunction::SetBuiltInTemplateSource([](std::string_view path) { return LoadTemplate(path); });
  TextManager::SetBuiltInTextSource([](std::string_view path) -> std::optional<std::string> {
    AssetRef asset = BuiltinResources::Load(path);
    auto text = asset != nullptr ? asset->text() : nullptr;
    // A missing asset and an asset without text both count as no text, and TextManager then leaves
    // its table empty.
    if (text == nullptr) return std::nullopt;
    return text->text;
  });
  // Passes the pointer as it stands now, so GamePlatform::settings has to be set before this call.
  TextManager::SetSettingsStore(GamePlatform::settings);
}

void TitleManager::BuildStage(eng::World& world) {
  // The scene's behaviours are added by class name: their tables must exist first.
  eng::ui::handlers<TitleManager>();
  eng::ui::handlers<ScrollWrapper>();
  auto scene = LoadTemplate("Defalut/Prefabs/Title");
  eng::Object* root = nullptr;
  if (scene != nullptr) {
    root = &scene->instantiate(nullptr);
  } else {
    eng::log_error("the title scene Defalut/Prefabs/Title is missing");
    // The manager is added even without the scene, on a bare root that lacks the scene's parts.
    root = &world.create("UI Root");
  }
  root->add<TitleManager>();
}

void TitleManager::bind_handlers(eng::ui::Handlers<TitleManager>& t) {
  // These names are the strings that BindReplacing and click_entry are given in this class, so a
  // name changed here has to change there too.
  t.add<&TitleManager::OnClickLogin>("OnClickLogin");
  t.add<&TitleManager::OnClickAgree>("OnClickAgree");
  t.add<&TitleManager::OnClickGoogleLogin>("OnClickGoogleLogin");
  t.add<&TitleManager::OnClickFaceBookLogin>("OnClickFaceBookLogin");
  t.add<&TitleManager::OnClickTwitterLogin>("OnClickTwitterLogin");
  t.add<&TitleManager::OnClickGuestYes>("OnClickGuestYes");
  t.add<&TitleManager::OnClickGuestNo>("OnClickGuestNo");
  t.add<&TitleManager::ShowLogo>("ShowLogo");
  t.add<&TitleManager::OnClickChangeServer>("OnClickChangeServer");
  t.add<&TitleManager::OnClickGameStart>("OnClickGameStart");
  t.add<&TitleManager::OnClickLogOut>("OnClickLogOut");
  t.add<&TitleManager::Clear>("Clear");
  t.add<&TitleManager::CloseServerListEmpty>("CloseServerListEmpty");
  t.add<&TitleManager::StartMiniGame>("StartMiniGame");
  t.add<&TitleManager::OnClickChangeLanguage>("OnClickChangeLanguage");
}

eng::Object* TitleManager::Part(std::string_view path) const { return object().find(path); }
eng::Object* TitleManager::Base() const { return Part("base"); }

eng::Object* TitleManager::Instantiate(std::string_view path) {
  auto source = LoadTemplate(path);
  eng::Object* parent = Base();
  // Needs both the template and the scene's "base" object as parent. The null result passes
  // through OpenPopup, so its callers have to test for it.
  if (source == nullptr || parent == nullptr) {
    eng::log_error("TitleManager: cannot build {}", path);
    return nullptr;
  }
  return &source->instantiate(parent);
}

eng::Object* TitleManager::OpenPopup(std::string_view path) {
  eng::Object* popup = Instantiate(path);
  if (popup != nullptr) eng::mark_popup(*popup, true);
  return popup;
}

void TitleManager::SetLoginButtonEnabled(bool enabled) {
  if (eng::Object* button = LoginButton.get()) {
    if (auto* b = button->get<eng::ui::Button>()) b->set_enabled(enabled);
  }
}

// --- stage start -----------------------------------------------------------------------

void TitleManager::on_start() {
  // Stands before the first packet and report, so a second title sends nothing and touches no
  // part.
  if (!ClaimStageInstance(instance, *this)) return;
  NetworkManager& network = NetworkManager::instance();
  network.SendPacketLoginServer(PACKETTYPE::PT_SET_UUIDCOUNT, funnel::DeviceId());
  funnel::Report("TitleManagerStart", "TitleManagerStart");

  Managers = FileManager::Instance().object().parent();
  // LoadLevelRoutine later loads another stage; the object above the FileManager has to outlast
  // that change.
  if (eng::Object* managers = Managers.get()) managers->set_survives_loads(true);
  // The hook is optional, and an empty one would throw when called.
  if (TitleSignIn::Get().startServices) TitleSignIn::Get().startServices();

  Fade = Part("Fade");
  if (eng::Object* fade = Fade.get()) {
    fade->set_active(true);
    if (auto* tween = fade->get<eng::ui::TweenAlpha>()) {
      // Wired before play_forward below, so the end of the fade cannot pass unheard. ShowLogo is
      // what enables the login button.
      tween->on_finished().replace(eng::ui::click_entry(*this, "ShowLogo"));
    }
  }
  Indicator = Part("Indicator");
  SetIndicator(true);
  funnel::Report("TitleManagerLoginInitAndStandby", "TitleManager LoginInitAndStandby");

  ServerListObj = Part("base/SelectServer");
  // Hidden here because the panel has nothing to show until a server list has arrived.
  SetActive(ServerPanelPart("AnotherServer"), false);
  SetActive(ServerPanelPart("CurrentServer"), false);
  SetActive(ServerListObj.get(), false);
  PatchWindow = Part("base/PatchWindow");
  SetActive(PatchWindow.get(), false);
  FullPatchWindow = Part("base/PatchWindow1");
  // The download windows show over the prologue, whose pages stay turnable under them.
  for (eng::Object* window : {PatchWindow.get(), FullPatchWindow.get()}) {
    if (window != nullptr) eng::mark_popup(*window, false);
  }
  TitleObj = Part("Title");

  // StartTitle.
  SetIndicator(false);
  if (eng::Object* fade = Fade.get()) {
    if (auto* tween = fade->get<eng::ui::TweenAlpha>()) {
      tween->play_forward();
    } else {
      ShowLogo();  // a scene without a fade shows the logo at once
    }
  }
  SoundManager::Instance().PlayResourcesLoad("Defalut/Sound/BGM_Title", false, 0.7f);
  TextManager& texts = TextManager::Instance();
  // -1 means no language is selected yet. When the title is entered again the choice stands,
  // whereas InitLangauge would put the start language back.
  if (texts.LanguageIndex() == -1) texts.InitLangauge();
  const std::string bgm = GetText("local_bgm");
  // An absent setting reads as the empty text and leaves the sound as it is; "1" passes true, and
  // any other text passes false.
  if (!bgm.empty()) SoundManager::Instance().SetSoundOnOff(bgm == "1", 0);

  GuestObj = Part("base/YesOrNoPopup");
  if (eng::Object* guest = GuestObj.get()) {
    guest->set_active(false);
    eng::mark_popup(*guest, true);
    // The guest and login popups get their handlers once, here, and are afterwards only shown and
    // hidden. The agreement popup is built anew at each showing and bound in ShowAgree.
    BindReplacing("Yes", *guest, "OnClickGuestYes", -1);
    BindReplacing("No", *guest, "OnClickGuestNo", -1);
  }
  LoginPopup = Part("base/LoginPopup");
  if (eng::Object* login = LoginPopup.get()) {
    login->set_active(false);
    eng::mark_popup(*login, true);
    BindReplacing("BtnFaceBook", *login, "OnClickFaceBookLogin", -1);
    BindReplacing("BtnGoogle", *login, "OnClickGoogleLogin", -1);
    BindReplacing("BtnTwitter", *login, "OnClickTwitterLogin", -1);
  }
  LoginButton = Part("Title/Sprite");
  if (eng::Object* touch = LoginButton.get()) {
    BindReplacing("", *touch, "OnClickLogin", -1);
    // Touches wait until the fade has ended and ShowLogo enables the button.
    SetLoginButtonEnabled(false);
  }

  ResourceLoader::loadType = ResourceLoader::LoadType::DownloadedResource;
  ResourceLoader::Create();
  PatchManager::instance().Init();
  if (eng::Object* managers = Managers.get()) {
    if (eng::Object* reporter = managers->try_find("Reporter")) eng::world().destroy(*reporter);
  }
}

void TitleManager::on_destroy() {
  ReleaseStageInstance(instance, *this);
}

void TitleManager::BindReplacing(std::string_view path, eng::Object& root, std::string_view method, int32_t argument) {
  auto* button = root.try_find<eng::ui::Button>(path);
  if (button == nullptr) {
    eng::log_error("TitleManager: no button {} under {}", path, root.name());
    return;
  }
  std::vector<eng::ui::Arg> args;
  // A negative argument stands for a handler without one: -1 gives an empty list, while 0 gives
  // the single argument 0 that the first agreement tick needs.
  if (argument >= 0) args.emplace_back(argument);
  // Replaces the click list instead of adding to it, so binding a button again does not make one
  // click run the handler twice.
  button->on_click().replace(eng::ui::click_entry(*this, std::string(method), std::move(args)));
}

void TitleManager::ShowLogo() {
  SetLoginButtonEnabled(true);
  SetActive(Fade.get(), false);
  funnel::Report("TitleManagerShowLogo", "TitleManager ShowLogo");
}

void TitleManager::SetIndicator(bool enable) { SetActive(Indicator.get(), enable); }

void TitleManager::LoginFail() {
  // Undoes the waiting state of a sign-in, so the player can touch the screen and try again.
  SetIndicator(false);
  SetLoginButtonEnabled(true);
}

// --- touch, agreement, sign-in ---------------------------------------------------------

void TitleManager::OnClickLogin() {
  // An agreement popup still around from before is removed first, so ShowAgree below cannot stack
  // a second one on it.
  if (eng::Object* agree = AgreePopup.get()) eng::world().destroy(*agree);
  AgreePopup.reset();
  if (GetInt("Agree") == 0) {
    ShowAgree();
    return;
  }
  // The id stays set after a successful sign-in, so a further touch only asks for the server list
  // again.
  if (!FileManager::id.empty()) {
    NetworkManager::instance().SendPacketLoginServer(PACKETTYPE::PT_GET_SERVERLIST, "");
    return;
  }
  SetIndicator(true);
  GameDataManager::serverlist.clear();
  SetLoginButtonEnabled(false);
  const int32_t stored = GetInt("LoginMethod");
  // Methods 2 to 4 were stored by an earlier successful sign-in and start at once. Any other
  // value, such as the 0 of a first run, opens the popup where the player chooses.
  switch (stored) {
    case 4: OnClickTwitterLogin(); SetLoginButtonEnabled(true); break;
    case 3: OnClickFaceBookLogin(); SetLoginButtonEnabled(true); break;
    case 2: OnClickGoogleLogin(); SetLoginButtonEnabled(true); break;
    default:
      // Nothing runs in the background while the player chooses; StartSignIn shows the indicator
      // again.
      SetIndicator(false);
      SetActive(LoginPopup.get(), true);
      break;
  }
  // The range is tested before the cast, so a damaged setting is never turned into an enum value
  // without a name. A stored 7 is reported as the plain digits "7".
  const std::string name = stored >= 0 && stored <= 4
                               ? std::string(TitleSignIn::ToString(static_cast<SignInMethod>(stored)))
                               : std::to_string(stored);
  funnel::Report("TitleManagerLogin", "TitleManagerLogin " + name);
}

void TitleManager::ShowAgree() {
  eng::Object* popup = OpenPopup("Defalut/Prefabs/Agree");
  if (popup == nullptr) return;
  // Kept so that OnClickAgree can find the ticks and OnClickLogin can destroy the popup.
  AgreePopup = popup;
  // One handler serves all three buttons: 0 and 1 flip the two ticks, and 2 confirms.
  BindReplacing("Agree/Check", *popup, "OnClickAgree", 0);
  BindReplacing("Agree1/Check", *popup, "OnClickAgree", 1);
  BindReplacing("AgreeOK", *popup, "OnClickAgree", 2);
  SetActive(popup->find("AgreeOK"), false);
  funnel::Report("TitleManagerShowAgree", "TitleManager ShowAgree");
}

void TitleManager::OnClickAgree(int32_t index) {
  eng::Object* popup = AgreePopup.get();
  if (index == 0 || index == 1) {
    bool& tick = index == 0 ? bAgree1 : bAgree2;
    // A second click takes the tick back. After 0 and 1 both flags are true and AgreeOK shows;
    // another 0 clears bAgree1 and hides it again.
    tick = !tick;
    if (popup != nullptr) {
      SetActive(popup->find(index == 0 ? "Agree/On" : "Agree1/On"), tick);
      SetActive(popup->find("AgreeOK"), bAgree1 && bAgree2);
    }
    return;
  }
  // The confirm button is hidden until both ticks are set, and this test holds the same rule for a
  // call that comes another way.
  if (!(bAgree1 && bAgree2)) return;
  funnel::Report("TitleManagerAgree", "TitleManagerAgree");
  // Stored before OnClickLogin runs again, because that method reads "Agree" and would open the
  // popup once more on 0.
  SetInt("Agree", 1);
  SetActive(popup, false);
  OnClickLogin();
}

void TitleManager::StartSignIn(SignInMethod method) {
  SetActive(LoginPopup.get(), false);
  SetIndicator(true);
  // Paused for the length of the sign-in; OnFirebaseAuthLoginResult resumes it.
  SoundManager::Instance().pauseResourcesLoad("Defalut/Sound/BGM_Title");
  // The result can come after this title is destroyed. The callback holds a handle and not `this`,
  // so a late result finds null and is dropped.
  eng::Handle<TitleManager> self = this;
  TitleSignIn::Get().signIn(method, [self](ZorlLoginResult result, std::string userId) {
    if (TitleManager* title = self.get()) title->OnFirebaseAuthLoginResult(result, userId);
  });
}

void TitleManager::OnClickGoogleLogin() { StartSignIn(SignInMethod::GooglePlayService); }
void TitleManager::OnClickFaceBookLogin() { StartSignIn(SignInMethod::Facebook); }
void TitleManager::OnClickTwitterLogin() { StartSignIn(SignInMethod::Twitter); }

void TitleManager::OnClickGuestYes() {
  SetActive(GuestObj.get(), false);
  // The sign-in does not start here: the reply brings a guest id, and ApplyServerHeader goes on
  // from there.
  NetworkManager::instance().SendPacketLoginServer(PACKETTYPE::PT_GuestLogin, "");
}

void TitleManager::OnClickGuestNo() { SetActive(GuestObj.get(), false); }

void TitleManager::OnFirebaseAuthLoginResult(ZorlLoginResult loginResult, const std::string& firebaseUserId) {
  // Stands before the branch, so the music resumes after a failed sign-in as well.
  SoundManager::Instance().unpauseResourcesLoad("Defalut/Sound/BGM_Title");
  if (loginResult == ZorlLoginResult::Success) {
    SetIndicator(false);
    // Set on success only. From now on OnClickLogin skips the sign-in and goes straight to the
    // server list.
    FileManager::id = firebaseUserId;
    NetworkManager::instance().SendPacketLoginServer(PACKETTYPE::PT_GET_SERVERLIST, "");
    // Only a method that worked is remembered, so a failed first try does not start by itself at
    // the next touch.
    SetInt("LoginMethod", static_cast<int32_t>(TitleSignIn::Get().currentSignMethod()));
  } else {
    LoginFail();
  }
  funnel::Report("TitleManagerLoginResult",
                 "TitleManagerLoginResult " + std::string(TitleSignIn::ToString(loginResult)));
}

// --- login-server replies --------------------------------------------------------------

namespace {

// The start of a reply for a log line: printable ASCII as it is, every other byte as \xNN.
std::string Shown(std::string_view text) {
  std::string out = "\"";
  // Only the first 40 bytes are shown, and three dots after the closing quote mark a longer text.
  for (const char c : text.substr(0, 40)) {
    // Where char is signed, a byte such as 0xE3 would be negative; the cast keeps it at 227, and
    // it is shown as \xe3.
    const auto byte = static_cast<unsigned char>(c);
    // Quotes and backslashes are escaped too, so a \x in the log always stands for a byte and a
    // quote for an end of the text.
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      out += fmt::format("\\x{:02x}", byte);
    }
  }
  return out + (text.size() > 40 ? "\"..." : "\"");
}

// Why a login-server reply cannot be read; none when its header is one the title reads.
std::optional<std::string> UnreadableLoginReply(std::string_view header) {
  const std::vector<std::string> fields = net::SplitCopy(header, ',');
  // fields[0] relies on SplitCopy giving at least one field, also for an empty header, as in a
  // reply that begins with '|'.
  const std::optional<int32_t> kind = net::ReadBareInt32(fields[0]);
  if (!kind) return "its header does not start with a reply kind: " + Shown(header);
  if (*kind != static_cast<int32_t>(PACKETTYPE::PT_GET_SERVERLIST) &&
      *kind != static_cast<int32_t>(PACKETTYPE::PT_GuestLogin)) {
    return fmt::format("its kind {} is neither a server list nor a guest login", *kind);
  }
  const std::string flag = fields.size() > 1 ? fields[1] : std::string();
  const std::optional<bool> success = net::header::ParseTruth(flag);
  if (!success) return "its success field " + Shown(flag) + " is neither True nor False";
  // Only a successful guest login needs its third field; a refused one is readable without an id.
  if (*success && *kind == static_cast<int32_t>(PACKETTYPE::PT_GuestLogin) && (fields.size() < 3 || fields[2].empty()))
    return "the guest login carries no guest id";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TitleManager::ReceiveSereverData(std::string_view GetData) {
  if (GetData.empty()) return "the reply is empty";
  const size_t bar = GetData.find('|');
  // Without a bar, find gives npos and substr takes the whole reply, which is then a header with
  // an empty body.
  const std::string_view header = GetData.substr(0, bar);
  // Checked before anything is applied, so an unreadable reply changes neither the server list nor
  // the login.
  if (std::optional<std::string> why = UnreadableLoginReply(header)) return why;
  std::string_view body;
  if (bar != std::string_view::npos) {
    body = GetData.substr(bar + 1);
    // Text after a second bar is ignored: "47,True,5|124,x,1#A|z" gives the header "47,True,5" and
    // the body "124,x,1#A".
    body = body.substr(0, body.find('|'));
  }
  // The body goes first, because the header may call ShowServerList, and the list has to be filled
  // by then.
  ApplyServerBody(body);
  ApplyServerHeader(header);
  return std::nullopt;
}

void TitleManager::ApplyServerBody(std::string_view body) {
  // A reply without a body keeps the servers already known; the clearing below happens only when
  // there is a new list to read.
  if (body.empty()) return;
  GameDataManager::serverlist.clear();
  serverOrder.clear();
  int32_t index = 0;
  int32_t damaged = 0;
  std::string first;
  for (const std::string& record : net::SplitCopy(body, '$')) {
    // Counts records of other kinds as well, so the number in the log is the zero-based place in
    // the whole body.
    const int32_t at = index++;
    const std::vector<std::string> fields = net::SplitCopy(record, ',');
    // Only records that begin with 124 are servers. From "124,x,1#A$9,y,2#B$124,z,1#C" just server
    // 1 with the name A remains: the second record is of another kind, and the third repeats an
    // id.
    if (fields[0] != "124") continue;
    std::vector<std::string> server = net::SplitCopy(fields.size() < 3 ? std::string() : fields[2], '#');
    // A server record is "id#name": one without both (a cut reply) names no server to enter.
    if (fields.size() < 3 || server.size() < 2 || server[0].empty()) {
      // Only the first damaged record is quoted, and the others are counted, so a badly cut list
      // gives one log line. With three damaged records it ends in "nor are 2 more".
      if (damaged++ == 0) first = fmt::format("record {} {}", at, Shown(record));
      continue;
    }
    // A repeated server id keeps its first place and record.
    if (GameDataManager::serverlist.contains(server[0])) continue;
    // Keeps the ids in the order of the reply. The id is copied here before the next line moves
    // `server` away.
    serverOrder.push_back(server[0]);
    GameDataManager::serverlist.emplace(server[0], std::move(server));
  }
  if (damaged > 0) {
    eng::log_warning("TitleManager: the server list's {} is no server record (id#name){}; skipped", first,
                     damaged > 1 ? fmt::format(", nor are {} more", damaged - 1) : std::string());
  }
}

void TitleManager::ApplyServerHeader(std::string_view header) {
  const std::vector<std::string> fields = net::SplitCopy(header, ',');
  // A field the header lacks reads as the empty text, so short headers need no tests of their own
  // below.
  auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  std::string flag = field(1);
  // Lowered so that "True" and "true" both match. The cast matters because tolower is undefined
  // for negative values.
  for (char& c : flag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A reply that reports no success stops here, though a body it carried has already been applied.
  if (flag != "true") return;
  if (field(0) == "47") {
    // Taken over before the list is shown, so ShowServerList runs with the value of this reply.
    existServerUserList = field(2);
    ShowServerList();
  } else if (field(0) == "68") {
    SetActive(Part("Title/ios_interface"), false);
    // The guest id is put in place before guestLogin starts the sign-in.
    GuestCredential::Set(field(2));
    TitleSignIn::Get().guestLogin();
  }
}

// --- patch window and stage load -------------------------------------------------------

void TitleManager::CheckPatch() {
  if (eng::Object* agree = AgreePopup.get()) eng::world().destroy(*agree);
  // The popup may be gone already, and the handle is emptied in either case.
  AgreePopup.reset();
  PatchManager& patcher = PatchManager::instance();
  patcher.CheckPatchVersion(false);
  patcher.CheckPatchRealTime();
}

void TitleManager::ShowPatchWindow(bool OnOff) {
  // An absent setting counts as "0", which chooses the full patch window. SetPatchProgress makes
  // the same choice, and the two have to agree or the progress would go to a hidden window.
  if (GetText("download_first", "0") == "0") {
    SetActive(FullPatchWindow.get(), OnOff);
  } else {
    // Hidden whatever OnOff says, so the full window does not stay open when the setting changed
    // while it was showing.
    SetActive(FullPatchWindow.get(), false);
    SetActive(PatchWindow.get(), OnOff);
  }
}

void TitleManager::SetPatchProgress(float value) {
  eng::Object* window = GetText("download_first", "0") == "0" ? FullPatchWindow.get() : PatchWindow.get();
  if (window == nullptr) return;
  // Cut and not rounded, so 0.999 shows as 99% and 100% appears only when the value reaches 1.
  const int32_t percent = static_cast<int32_t>(std::trunc(value * 100));
  if (auto* label = window->find<eng::ui::Label>("ProgressLabel")) {
    // The prefix comes from the current language; when its key is unknown, the label shows the
    // bare percentage.
    label->set_text(TextManager::Instance().GetString("TITLE_PATCH_DOWNLOAD") + std::to_string(percent) + "%");
  }
  if (auto* bar = window->find<eng::ui::ProgressBar>("Progress")) bar->set_value(value);
}

// Returns at once; the load goes on over the following frames as a routine of this component.
void TitleManager::LoadLevel() { start_routine(LoadLevelRoutine()); }

eng::Routine TitleManager::LoadLevelRoutine() {
  co_await eng::seconds(0.2f);
  SetActive(ServerListObj.get(), false);
  // A frame passes between hiding the server list and starting the load, so the list can vanish
  // from the screen first.
  co_await eng::next_frame();
  std::shared_ptr<eng::StageLoad> load = eng::world().stages().load_async("SampleScene");
  // Holds the new stage back until the loop below allows it.
  load->allow_activation(false);
  while (!load->done() && !load->failed()) {
    // At a progress of 0.85 the loop only waits; from 0.9 on it lets the stage take over, and
    // repeating the call each frame changes nothing. A failed load ends the loop as well, and the
    // title stays with its server list hidden.
    if (load->progress() >= 0.9f) load->allow_activation(true);
    co_await eng::next_frame();
  }
}
