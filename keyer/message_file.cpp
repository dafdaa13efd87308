/*
 * Keeps the CW messages in a text file, one to a line, where a line's position and not its label
 * decides which message it is. Loading empties the set, fills it from the lines and then builds
 * the Ins message, which the file never holds as text. Writing puts fixed labels before the texts,
 * and the loader drops them again.
 */
#include "keyer/message_file.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "screen/missing_file_window.h"
#include "screen/notice_window.h"

namespace olm {

namespace {

constexpr std::string_view kFileName = "Texts.lst";
// Only this much of a line is looked at.
constexpr std::size_t kLineLength = 24;

// Each label ends its key name with a colon, which the loader needs to find the text. Index 0
// belongs to message 1.
constexpr std::array<std::string_view, kStoredMessageCount> kLabels = {
    "F1:  ", "F2:  ", "F3:  ", "F4:  ", "F5:  ", "F6:  ",  "F7:  ",
    "F8:  ", "F9:  ", "F10: ", " + : ", " - : ", " \\ : ", " ~ : "};

// The text after the first colon without its leading blanks; nothing without a colon.
std::string MessageFromLine(std::string_view line) {
  // The first colon ends the label, so a later one stays in the text: "F10: TU $" gives "TU $".
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  std::string_view text = line.substr(colon + 1);
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, kMessageLength));
}

void ShowMissingMessagesWindow(Platform& platform) {
  ShowMissingFileWindow(platform, 42, 5, 72, 8,
                        {"FILE \"Texts.lst\" IS NOT FOUND", "(needed only for  CW sending)",
                         "  OK ?  Any key to continue", "     or \"Alt+X\" to EXIT."});
}

}  // namespace

void LoadMessages(Platform& platform, MessageSet& set) {
  // Cleared first, so messages beyond the end of a short file stay empty.
  for (std::string& m : set.messages) m.clear();
  NoticeIfNotAFile(platform, kFileName, kShippedCopyRead);
  std::unique_ptr<TextReader> reader = platform.files.OpenReference(kFileName);
  if (reader == nullptr) {
    ShowMissingMessagesWindow(platform);
    return;
  }
  std::string line;
  for (int k = 1; k <= kStoredMessageCount && reader->ReadLine(line, kLineLength); ++k) {
    set.messages[static_cast<std::size_t>(k)] = MessageFromLine(line);
  }
  ComposeInsMessage(set);
}

// Must run again after message 5 or 2 changes; with both empty the result is one blank.
void ComposeInsMessage(MessageSet& set) {
  std::string ins = set.Message(MessageSlot::STATION) + " " + set.Message(MessageSlot::EXCHANGE);
  if (ins.size() > kMessageLength) ins.resize(kMessageLength);
  set.messages[kMessageCount] = ins;
}

void WriteMessages(Files& files, const MessageSet& set) {
  auto out = ReplaceOrFail(files, kFileName, LinkUse::kFollow);
  for (int k = 1; k <= kStoredMessageCount; ++k) {
    out->WriteLine(std::string(kLabels[static_cast<std::size_t>(k - 1)]) +
                   set.Message(FromNumber<MessageSlot>(k)));
  }
  // What follows is for the reader of the file: loading stops after the stored messages.
  const std::string rule(54, '_');
  out->WriteLine("Ins = F5 + F2");
  out->WriteLine(rule);
  out->WriteLine("");
  out->WriteLine("$ = Own CallSign,  @ = Other station,  # = Sent Number");
  out->WriteLine(rule);
  out->Close();
}

}  // namespace olm
