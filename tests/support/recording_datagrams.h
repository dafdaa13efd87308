// The listeners of the tests: what was opened and every text sent, with the
// problems a test wants the open or a send to give.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/datagram_sender.h"

namespace olm::test {

class RecordingDatagrams : public DatagramSender {
 public:
  std::vector<std::string> Open(const std::vector<std::string>& targets) override {
    opened = targets;
    return openProblems;
  }
  std::vector<std::string> Send(std::string_view text) override {
    sent.emplace_back(text);
    return std::exchange(sendProblems, {});
  }

  std::vector<std::string> opened;  // the targets of the last Open
  std::vector<std::string> sent;    // every text, in order
  // What the open gives, and what the next send gives (once).
  std::vector<std::string> openProblems, sendProblems;
};

}  // namespace olm::test
