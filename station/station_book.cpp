/*
 * Settles which version of each contact holds, whether it was made here or came from the stream,
 * and builds the versions that follow. An entry with sequence 0 waits in the unsent list until the
 * same version comes back with a sequence. NextVersion and NewOwnContact return a version without
 * putting it in the book, so it counts there only once it is passed to TakeEntry.
 */
#include "station/station_book.h"

#include <algorithm>

namespace olm {

namespace {

// The revision alone does not tell versions apart: two positions can each edit revision 3 and both
// make a revision 4.
bool SameVersion(const ContactVersion& a, const ContactVersion& b) {
  return a.revision == b.revision && a.by.View() == b.by.View();
}

// Versions of the position's own contacts count its numbers, so a number is
// never given twice, even when the version came back from the stream only.
void CountOwnNumber(StationBook& book, const ContactId& id) {
  if (id.position.View() == book.position.View())
    book.lastOwnNumber = std::max(book.lastOwnNumber, id.number);
}

}  // namespace

bool TakeEntry(StationBook& book, const JournalEntry& entry) {
  if (entry.hello) {
    book.keptUpTo = std::max(book.keptUpTo, entry.sequence);
    book.positions[entry.hello->position.Str()] = entry.hello->operatorCall.Str();
    if (!entry.hello->operatorCall.Empty()) book.operators.insert(entry.hello->operatorCall.Str());
    return false;
  }
  const ContactVersion& v = entry.version;
  CountOwnNumber(book, v.id);
  if (entry.sequence == 0) {
    auto same = [&](const ContactVersion& u) { return u.id == v.id && SameVersion(u, v); };
    if (std::none_of(book.unsent.begin(), book.unsent.end(), same)) book.unsent.push_back(v);
  } else {
    book.keptUpTo = std::max(book.keptUpTo, entry.sequence);
    std::erase_if(book.unsent,
                  [&](const ContactVersion& u) { return u.id == v.id && SameVersion(u, v); });
  }
  book.positions[v.by.Str()] = v.operatorCall.Str();
  if (!v.operatorCall.Empty()) book.operators.insert(v.operatorCall.Str());
  // What comes before this is done even for a version that loses here: an outdated one still
  // counts its number and clears its unsent copy.
  auto [at, isNew] = book.holding.try_emplace(v.id, v);
  if (isNew) return true;
  if (!Supersedes(v, at->second)) return false;
  at->second = v;
  return true;
}

std::string OperatorsLine(const StationBook& book) {
  std::string line;
  for (const std::string& call : book.operators) line += (line.empty() ? "" : " ") + call;
  return line;
}

ContactVersion NextVersion(const StationBook& book, const ContactVersion& holding,
                           std::string_view text, bool deleted) {
  ContactVersion v = holding;
  ++v.revision;
  v.by = book.position;
  v.operatorCall = book.operatorCall;
  v.deleted = deleted;
  v.text = ContactPart(text);
  return v;
}

ContactVersion NewOwnContact(StationBook& book, std::string_view text) {
  ContactVersion v;
  // Counted up before use, so a book whose last number is 0 gives 1 first.
  v.id = {book.position, ++book.lastOwnNumber};
  v.by = book.position;
  v.operatorCall = book.operatorCall;
  v.text = ContactPart(text);
  return v;
}

}  // namespace olm
