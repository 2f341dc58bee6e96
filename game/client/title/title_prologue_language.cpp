/*
 * Runs the title's prologue pages and its language popup. Turning a page builds a fresh prologue
 * instance, whose arrow buttons call StartMiniGame again with the neighbouring page number. In the
 * popup a click on a language only moves the mark and records the pick in selectLanguageIndex; the
 * confirm button hands that pick to the text manager and then has ResetLanguage rewrite the texts
 * below the title object. SetLanguage takes the same route from a language name and also redraws
 * the current server's name.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/title/title_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"

namespace {

constexpr int32_t kPrologPages = 13;

void SetActive(eng::Object* object, bool active) {
  if (object != nullptr) object->set_active(active);
}

constexpr const char* kMarks[] = {"Language/Korean/OnOff", "Language/Japanese/OnOff", "Language/Chinese/OnOff"};

}  // namespace

void TitleManager::StartMiniGame(int32_t index, bool /*bFrist*/) {
  if (eng::Object* old = MiniGame.get()) eng::world().destroy(*old);
  MiniGame.reset();
  // Pages run from 1 to 13; a number outside that range, such as 0 or 14, starts at page 1.
  if (index < 1 || index > kPrologPages) index = 1;
  eng::Object* prolog = Instantiate("Defalut/Prefabs/GameProlog");
  if (prolog == nullptr) return;
  MiniGame = prolog;
  // The prologue plays while the content downloads: it lies under the download windows, so
  // their progress stays in sight over its pictures.
  for (eng::Object* window : {PatchWindow.get(), FullPatchWindow.get()}) {
    // Sibling indexes compare only under one parent. With windows at 4 and 5 and the new page at
    // 6, the first pass moves the page to 4, and the second then finds it already below the other
    // window.
    if (window != nullptr && window->parent() == prolog->parent() && window->sibling_index() < prolog->sibling_index())
      prolog->set_sibling_index(window->sibling_index());
  }
  SetActive(ServerListObj.get(), false);
  SetActive(LoginButton.get(), false);
  if (auto* girl = prolog->find<eng::ui::Texture>("Girl")) {
    girl->set_texture_name("Defalut/Texture/PrologGirl" + std::to_string(index));
  }
  if (auto* text = prolog->find<eng::ui::Texture>("PrologImgText")) {
    text->set_texture_name("Defalut/Texture/PrologText" + std::to_string(index));
  }
  // The pages form a ring: right from 13 leads to 1, and left from 1 leads to 13.
  const int32_t next = index == kPrologPages ? 1 : index + 1;
  const int32_t previous = index == 1 ? kPrologPages : index - 1;
  if (auto* right = prolog->find<eng::ui::Button>("BtnRight")) {
    right->on_click().replace(eng::ui::click_entry(*this, "StartMiniGame", {eng::ui::Arg(next), eng::ui::Arg(false)}));
  }
  if (auto* left = prolog->find<eng::ui::Button>("BtnLeft")) {
    left->on_click().replace(eng::ui::click_entry(*this, "StartMiniGame", {eng::ui::Arg(previous), eng::ui::Arg(false)}));
  }
}

void TitleManager::SelectLanguageMark(eng::Object& option, int32_t index) {
  for (const char* mark : kMarks) SetActive(option.find(mark), false);
  // Index 0 marks Korean and 3 Chinese; 2 and every other value fall to Japanese, so one mark is
  // always chosen.
  const char* shown = index == 0 ? kMarks[0] : index == 3 ? kMarks[2] : kMarks[1];
  SetActive(option.find(shown), true);
}

void TitleManager::OnClickChangeLanguage() {
  eng::Object* option = OpenPopup("Defalut/Prefabs/LanguageOption");
  if (option == nullptr) return;
  m_languageOption = option;
  TextManager& texts = TextManager::Instance();
  int32_t current = texts.LanguageIndex();
  // Only 0, 2 and 3 have a row in the popup. For another index the text manager is initialised
  // again and asked once more.
  if (current != 0 && current != 2 && current != 3) {
    texts.InitLangauge();
    current = texts.LanguageIndex();
  }
  SelectLanguageMark(*option, current);
  selectLanguageIndex = current;

  eng::Handle<TitleManager> self = this;
  eng::Handle<eng::Object> popup = option;
  // The click callbacks outlive this call, so they hold handles and look both objects up again on
  // each click; either may be gone by then.
  auto pick = [self, popup](int32_t index) {
    return [self, popup, index] {
      TitleManager* title = self.get();
      eng::Object* open = popup.get();
      if (title == nullptr || open == nullptr) return;
      title->SelectLanguageMark(*open, index);
      title->selectLanguageIndex = index;
    };
  };
  auto add = [&](const char* path, std::function<void()> action) {
    if (auto* button = option->find<eng::ui::Button>(path)) {
      button->on_click().append(eng::ui::callback_entry(this, std::move(action)));
    }
  };
  add("Language/Korean/Box", pick(0));
  add("Language/Japanese/Box", pick(2));
  add("Language/Chinese/Box", pick(3));
  // Closing leaves the language as it was. The pick stays in selectLanguageIndex until the next
  // opening overwrites it with the current language.
  add("Close", [popup] {
    if (eng::Object* open = popup.get()) eng::world().destroy(*open);
  });
  add("BtnOkay", [self, popup] {
    if (eng::Object* open = popup.get()) eng::world().destroy(*open);
    TitleManager* title = self.get();
    if (title == nullptr) return;
    TextManager& texts = TextManager::Instance();
    texts.SelectLanguage(texts.GetLanguage(title->selectLanguageIndex));
    title->ResetLanguage();
  });
}

void TitleManager::SetLanguage(std::string_view language) {
  TextManager::Instance().SelectLanguage(language);
  ResetLanguage();
  eng::Object* panel = ServerListObj.get();
  auto* label = panel != nullptr ? panel->find<eng::ui::Label>("CurrentServer/ServerName") : nullptr;
  auto chosen = GameDataManager::serverlist.find(FileManager::ServerID);
  // The name is composed text that ResetLanguage cannot rebuild from a key, so it is set again
  // here, but only while its label is active and the chosen server is in the list.
  if (label != nullptr && label->object().active_self() && chosen != GameDataManager::serverlist.end()) {
    ShowCurrentServerName(chosen->second.size() > 1 ? chosen->second[1] : std::string());
  }
}

void TitleManager::ResetLanguage() {
  std::vector<eng::ui::Label*> labels;
  object().get_all_in_children(labels);
  for (eng::ui::Label* label : labels) {
    // A label without a key holds text that was set directly; it has nothing to look up and keeps
    // its words.
    if (!label->key().empty()) label->relocalize();
  }
  std::vector<TextKeyLabel*> keyed;
  object().get_all_in_children(keyed);
  for (TextKeyLabel* label : keyed) {
    if (!label->textKey().empty()) label->set_ChangedTextbyKey(false);
  }
}
