// The inquiry records: the list's rows (248) and the open inquiry's chat bubbles (249),
// each a run of clear ("1"), entries ("2") and done ("3").
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Str = PlayerSlotKinds::ST_characterdata_string;

constexpr size_t kTitleShown = 20;
constexpr size_t kPreviewShown = 50;
constexpr float kBubbleGap = 10;

// The first `count` characters of UTF-8 text (a character is its lead byte and what follows).
std::string FirstCharacters(std::string_view text, size_t count) {
  size_t seen = 0, at = 0;
  for (; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      if (seen == count) break;
      ++seen;
    }
  }
  return std::string(text.substr(0, at));
}

std::string Title(std::string_view title) {
  if (ui::CharacterCount(title) <= kTitleShown) return std::string(title);
  return FirstCharacters(title, kTitleShown) + "...";
}

// The last message's text as the row previews it: cut before its first written "\n" (or
// ','), then before its first line break (or ','), then past 50 characters to 50 (a text of
// exactly 50 is whole and gets no "...").
std::string Preview(std::string text) {
  // Every mark reads as ',' and the text ends before its first ',': before the first mark
  // or an earlier ','.
  const auto cutAt = [&text](std::string_view mark) {
    const size_t first = text.find(mark);
    if (first == std::string::npos) return;
    text = text.substr(0, std::min(first, text.find(','))) + "...";
  };
  cutAt("\\n");
  cutAt("\n");
  if (ui::CharacterCount(text) > kPreviewShown) text = FirstCharacters(text, kPreviewShown) + "...";
  return text;
}

struct Inquiry {
  std::string_view key, head, messages;
};

// An inquiry is its key, head and messages joined by '&'; none with fewer parts.
std::optional<Inquiry> ReadInquiry(std::string_view data) {
  const std::vector<std::string_view> parts = net::SplitView(data, '&');
  if (parts.size() < 3) return std::nullopt;
  return Inquiry{parts[0], parts[1], parts[2]};
}

// The messages that hold something, in the server's order: an empty one (a trailing '*')
// is no message.
std::vector<std::string_view> Messages(const Inquiry& q) {
  std::vector<std::string_view> messages = net::SplitView(q.messages, '*');
  std::erase_if(messages, [](std::string_view m) { return m.empty(); });
  return messages;
}

bool Finished(const Inquiry& q) { return net::FieldAt(q.head, 5, '#') == "1"; }

// The inquiry of an entry record, or none after a line naming the record: an inquiry is its
// key, head and messages joined by '&'.
std::optional<Inquiry> InquiryOf(const DataRecord& record) {
  std::optional<Inquiry> q = ReadInquiry(record.Data);
  if (!q) replies::ShortEntry(record, "the inquiry", record.Data, net::SplitView(record.Data, '&').size(), 3);
  return q;
}

// Names each message cut short of its five parts (number, text, time, read, from the admin);
// the messages are shown as they stand.
void NameShortMessages(const DataRecord& record, const std::vector<std::string_view>& messages) {
  for (const std::string_view m : messages) {
    const std::size_t parts = net::SplitView(m, '#').size();
    if (!m.empty() && parts < 5) replies::ShortEntry(record, "the inquiry message", m, parts, 5, "shown as it stands");
  }
}

}  // namespace

RecordResult GameManagerEventsPart::Record_FAQList(const DataRecord& record) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* list = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).FAQResponseObj.get() : nullptr;
  if (list == nullptr) return RecordResult::EndedEarly();
  eng::Object* grid = list->find("ResponseBoardScrollView/ResponseBoardGrid");
  if (grid == nullptr) return RecordResult::EndedEarly();
  if (record.ST == "1") {
    side_screens::ClearGrid(grid);
  } else if (record.ST == "3") {
    side_screens::Reposition(grid);
  }
  if (record.ST != "1" && record.ST != "2" && record.ST != "3") return replies::UnknownCase(record);
  if (record.ST != "2" || record.Data.empty()) return {};
  // The parts are read before the row is made, so a dropped record leaves no empty row.
  const std::optional<Inquiry> q = InquiryOf(record);
  if (!q) return {};
  const std::vector<std::string_view> messages = Messages(*q);
  NameShortMessages(record, messages);
  if (messages.empty()) eng::log_warning("GameManager: inquiry {} has no message; its row shows none", q->key);
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("FAQ/FAQResponseBoard_Item", grid, false);
  if (row == nullptr) return {};
  const std::string_view first = messages.empty() ? std::string_view() : messages.front();
  const std::string_view last = messages.empty() ? std::string_view() : messages.back();
  ui::SetLabelAt(row, "Id", ui::EscapeMarkup(Title(net::FieldAt(q->head, 4, '#'))));
  ui::SetLabelAt(row, "Id (1)", ui::EscapeMarkup(net::FieldAt(first, 2, '#')));
  bool dot = false;
  if (!Finished(*q) && !messages.empty()) {
    dot = net::FieldAt(last, 4, '#') == "1" && net::FieldAt(last, 3, '#') == "0";
  }
  ui::ShowAt(row, "Dot", dot);
  ui::SetLabelAt(row, "QnAContentsText", ui::EscapeMarkup(Preview(std::string(net::FieldAt(last, 1, '#')))));
  ui::ShowAt(row, "FinishedCover", Finished(*q));
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  const std::string key(q->key);
  for (eng::Object* target : {row, row->find("Bg"), row->find("FinishedCover/FinishedCover")}) {
    click.AddOnClickEvent(target, "OpenFAQChat", key);
  }
  return {};
}

RecordResult GameManagerEventsPart::Record_FAQChatList(const DataRecord& record) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* chat = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).FAQChatObj.get() : nullptr;
  if (chat == nullptr) return RecordResult::EndedEarly();
  eng::Object* grid = chat->find("ChatBoardScrollView/ChatBoardGrid");
  if (grid == nullptr) return RecordResult::EndedEarly();
  auto& faq = PartOf<ProcessButtonFaqPart>(*ui);
  if (record.ST == "1") {
    side_screens::ClearGrid(grid);
    FAQDefualtChatting_Scroll_Gap = 0;
    FAQChatDescCount = 0;
    return {};
  }
  if (record.ST == "3") {
    faq.FAQScrollUpdate(FAQDefualtChatting_Scroll_Gap);
    auto& data = PartOf<ProcessButtonFaqPart>(*ui);
    if (data.FAQUpdate) {
      data.FAQUpdate = false;
      faq.StartFAQPoll();
    }
    return {};
  }
  if (record.ST != "2") return replies::UnknownCase(record);
  if (record.Data.empty()) return {};
  const std::optional<Inquiry> q = InquiryOf(record);
  if (!q) return {};
  ui::SetLabelAt(chat, "QnaListTitle", ui::EscapeMarkup(net::FieldAt(q->head, 4, '#')));
  const std::vector<std::string_view> messages = net::SplitView(q->messages, '*');
  NameShortMessages(record, messages);
  FAQChatDescCount = static_cast<int32_t>(messages.size());
  auto& core = PartOf<ProcessButtonCorePart>(*ui);
  const std::string nickname = ui::EscapeMarkup(PartOf<ProcessButtonContentPart>(*ui).userintdata(Str::nickname));
  std::string_view lastUnread;
  for (std::string_view m : messages) {
    if (m.empty()) continue;
    eng::Object* bubble = core.GetPrefabsBase("FAQ/FAQChatBoard_Item", grid, false);
    if (bubble == nullptr) break;
    auto* text = bubble->find<eng::ui::Label>("QnAContentsText");
    auto* bg = bubble->find<eng::ui::Widget>("Bg");
    const float h0 = text != nullptr ? text->height() : 0;
    const float b0 = bg != nullptr ? bg->height() : 0;
    ui::ShowAt(bubble, "Dot", false);
    const bool admin = net::FieldAt(m, 4, '#') == "1";
    ui::ShowAt(bubble, admin ? "TopBgUser" : "TopBgMaster", false);
    ui::SetLabelAt(bubble, "Time", ui::EscapeMarkup(net::FieldAt(m, 2, '#')));
    ui::SetLabelAt(bubble, "Id", admin ? ui::Text("SVR_FAQ_Master") : nickname);
    if (text != nullptr) text->set_text(ui::EscapeMarkup(net::FieldAt(m, 1, '#')));
    if (admin && net::FieldAt(m, 3, '#') == "0") {
      ui::ShowAt(bubble, "Dot", true);
      lastUnread = net::FieldAt(m, 0, '#');
    }
    ui::ShowAt(bubble, "Time", false);
    const float d = text != nullptr ? text->height() - h0 : 0;
    if (auto* collider = bubble->get<eng::ui::BoxCollider>()) {
      eng::Vec3 size = collider->size();
      size.y += d;
      collider->set_size(size);
    }
    if (bg != nullptr) bg->set_height(b0 + d);
    bubble->set_position({0, FAQDefualtChatting_Scroll_Gap, 0});
    FAQDefualtChatting_Scroll_Gap -= d + b0 + kBubbleGap;
  }
  // One reading mark names the newest unread answer: the server marks what came before it,
  // and a second mark in the same frame would meet the transport's duplicate guard.
  if (!lastUnread.empty()) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::SetFAQChatReading, std::string(q->key),
                                                          std::string(lastUnread), true);
  }
  if (Finished(*q)) {
    auto& finished = PartOf<ProcessButtonFaqPart>(*ui).FAQFinishList;
    if (std::find(finished.begin(), finished.end(), q->key) == finished.end()) finished.emplace_back(q->key);
    FAQDefualtChatting_Scroll_Gap = 0;
  }
  return {};
}
