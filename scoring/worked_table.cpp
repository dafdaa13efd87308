/*
 * Scores a contact and takes it into the station's tables. ScoreAndAdd has WorthOf judge it before
 * AddToWorked marks its call; the other way round, each contact would find itself and count as a
 * dupe. The texts come last because the Contact only views the text of `q`, which WriteScoreTexts
 * may change.
 */
#include "scoring/worked_table.h"

#include <string>

#include "base/enum_number.h"
#include "base/text.h"

namespace olm {

void CountContact(ScoreCounters& score, Band band, int mode) {
  // The mode number is the column itself. AddToWorked keeps points, new entities and new provinces
  // in columns 4, 5 and 6 of the same rows, so a mode must stay below 4.
  ++score.perBand[static_cast<std::size_t>(Number(band))][static_cast<std::size_t>(mode)];
  ++score.totals[static_cast<std::size_t>(mode)];
}

bool UpdateDupeTable(DupeTable& calls, Memory& memory, std::string_view call, int slot,
                     std::optional<std::string_view> province) {
  auto [entry, added] = calls.FindOrAdd(call);
  if (added) {
    memory.TakeAlways(kDupeEntryBlock);
  } else if (entry.Worked(slot)) {
    // Leaves before SetProvince, so a dupe never changes the province stored for the call.
    return true;
  }
  entry.MarkWorked(slot);
  if (province) entry.SetProvince(*province);
  return false;
}

void AddToWorked(WorkedTable worked, Memory& memory, const Contact& contact,
                 const ContactWorth& worth) {
  auto& score = worked.score;
  CountContact(score, contact.band, Number(contact.mode));
  UpdateDupeTable(worked.calls, memory, contact.call, DupeSlot(contact.band, Number(contact.mode)),
                  worth.entity.isItalian ? std::optional(worth.province.View()) : std::nullopt);
  // Tests for presence, not for zero: a contact worth 0 points goes on and can still add its
  // multipliers.
  if (!worth.points) return;
  const auto b = static_cast<std::size_t>(Number(contact.band));
  if (worth.newDxcc) {
    score.dxccWorked[worth.entity.entityIndex][b] = true;
    ++score.perBand[b][5];
    ++score.totals[5];
  }
  if (worth.newProvince) {
    score.provinceWorked[worth.provinceIndex][b] = true;
    ++score.perBand[b][6];
    ++score.totals[6];
  }
  score.perBand[b][4] += *worth.points;
  score.totals[4] += *worth.points;
}

void WriteScoreTexts(const ContactWorth& worth, const DxccTable& dxcc, DupePoints dupe,
                     QsoFields& q) {
  // A call of no known entity gets " -" even under kMarked; " D" is for dupes alone.
  q.points = worth.points                                ? RightAligned(*worth.points, 2)
             : worth.dupe && dupe == DupePoints::kMarked ? " D"
                                                         : " -";
  q.dxccMult = PadRight(
      worth.newDxcc ? EntityLabel(dxcc, worth.entity.entityIndex).substr(0, 4) : std::string_view(),
      4);
  q.provinceMult = worth.newProvince ? worth.province.View() : std::string_view("  ");
  if (worth.unknownProvince) {
    // Padding makes sure a fourth character exists to be replaced: "12" becomes "12 ?".
    std::string marked = PadRight(q.received, 4);
    marked[3] = '?';
    q.received = marked;
  }
}

ContactWorth ScoreAndAdd(const StationLog& station, QsoFields& q, DupePoints dupe) {
  const Contact contact = ContactOf(q);
  const WorkedTable& worked = station.worked;
  const ContactWorth worth = WorthOf(station.rules, worked.calls, worked.score, contact);
  AddToWorked(worked, station.memory, contact, worth);
  WriteScoreTexts(worth, station.rules.dxcc, dupe, q);
  return worth;
}

}  // namespace olm
