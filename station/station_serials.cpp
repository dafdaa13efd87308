/*
 * Chooses the serial of the next contact, the held number before the blocks, and rebuilds that
 * state from the file of events. Replay passes each USED line to SerialUsed, so the lines must
 * stand in the order things happened: a USED line ahead of its BLOCK line would take nothing from
 * the block.
 */
#include "station/station_serials.h"

#include <charconv>
#include <memory>

#include "console/ascii.h"

namespace olm {

namespace {

int BlockNext(const SerialBlock& block) {
  return block.first;
}

std::optional<int> ReadSerialNumber(std::string_view word) {
  // Four digits at most, so the range is 1 to 9999 and the conversion cannot overflow.
  if (word.empty() || word.size() > 4) return std::nullopt;
  for (char c : word)
    if (!IsAsciiDigit(c)) return std::nullopt;
  int value = 0;
  std::from_chars(word.data(), word.data() + word.size(), value);
  if (value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> NextSerial(const StationSerials& serials) {
  if (serials.held) return serials.held;
  if (!serials.blocks.empty()) return BlockNext(serials.blocks.front());
  return std::nullopt;
}

bool FromABlock(const StationSerials& serials, int number) {
  // False while a number is held, even for the block's next number, because the held one goes
  // first.
  return !serials.held && !serials.blocks.empty() && BlockNext(serials.blocks.front()) == number;
}

void SerialUsed(StationSerials& serials, int number) {
  if (serials.held == number) {
    serials.held.reset();
    return;
  }
  // Numbers of a block go out in order; one used ends what came before it.
  for (std::size_t i = 0; i < serials.blocks.size(); ++i) {
    SerialBlock& block = serials.blocks[i];
    if (number < block.first || number > block.last) continue;
    // With the block 9900 to 9999, using 9902 moves its start to 9903, and 9900 and 9901 are given
    // up. Using 9999 moves it to 10000, past the end, and the block is erased; NextSerial relies
    // on no used-up block staying in front.
    block.first = number + 1;
    if (block.first > block.last) serials.blocks.erase(serials.blocks.begin() + i);
    return;
  }
}

int NumbersLeftInBlocks(const StationSerials& serials) {
  int left = 0;
  for (const SerialBlock& block : serials.blocks) left += block.last - block.first + 1;
  return left;
}

bool WantsNumber(const StationSerials& serials) {
  return !serials.held && !serials.asking;
}

bool WantsBlock(const StationSerials& serials) {
  // The held number is not counted. With 100 left nothing is asked for; with 99 left a block is,
  // which brings the stock to 199.
  return !serials.reserving && NumbersLeftInBlocks(serials) < kSerialBlockSize;
}

std::string SerialLine(std::string_view event, int first, int last) {
  std::string line(event);
  line += " " + std::to_string(first);
  if (last > 0) line += " " + std::to_string(last);
  return line;
}

void ReplaySerials(Files& files, std::string_view name, StationSerials& serials) {
  std::unique_ptr<TextReader> in = files.OpenRead(name);
  if (!in) return;
  std::string line;
  while (in->ReadLine(line, 32)) {
    // A cut "USED 17" could read as "USED 1", so an unended line is not used at all.
    if (!in->LineEnded()) break;  // cut by a crash
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string_view event = std::string_view(line).substr(0, blank);
    std::string_view rest = std::string_view(line).substr(blank + 1);
    const std::size_t second = rest.find(' ');
    // Without a second blank, the whole rest is taken as the number.
    const std::optional<int> first = ReadSerialNumber(rest.substr(0, second));
    if (!first) continue;
    if (event == "TAKEN") {
      serials.held = *first;
    } else if (event == "USED") {
      SerialUsed(serials, *first);
    } else if (event == "BLOCK" && second != std::string_view::npos) {
      const std::optional<int> last = ReadSerialNumber(rest.substr(second + 1));
      if (last && *last >= *first) serials.blocks.push_back({*first, *last});
    }
  }
}

void AppendSerialLine(Files& files, std::string_view name, const std::string& line) {
  std::unique_ptr<TextWriter> out = AppendOrCreateOrFail(files, name);
  out->WriteLine(line);
  out->Close();
}

}  // namespace olm
