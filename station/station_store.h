// The station's contacts in the contact store: which stored contact is which
// contact of the station, what changed here that the station must be told,
// and the versions that came from elsewhere put in their places. The store
// keeps the contacts in the order of their times, those of one minute in the
// order they came.
#pragma once

#include <vector>

#include "base/qso_store.h"
#include "platform/memory.h"
#include "station/station_book.h"

namespace olm {

// A log read back at the start, made one with the journal: each stored
// contact is named by the contact of the book that holds with the same text,
// else by one of which an earlier version (`seen`) has its text (the log was
// not yet written again after it changed). Returns what the store must take
// from the book: the contacts it lacks, and the version that holds of each
// contact it holds an earlier text of. A stored contact that no version has
// stays unnamed: it was logged here, and the journal never had it.
std::vector<ContactVersion> MatchStoreToBook(const StationBook& book, QsoStore& store,
                                             const std::vector<ContactVersion>& seen);

// The contacts logged here since the last call, each named with this
// position's next number: their first versions.
std::vector<ContactVersion> NameNewContacts(StationBook& book, QsoStore& store);
// What the corrections of the log changed: a new version of each contact
// whose text differs from the one that holds, of each deleted one, and of
// each brought back.
std::vector<ContactVersion> TakeCorrections(StationBook& book, QsoStore& store);

// The versions that came to hold, put in the store. When every one is a new
// contact not earlier than the last one stored, the store is left alone and
// they are handed back in order, to be scored and appended; otherwise the
// store is changed and wants every contact scored again.
struct StoreMerge {
  bool rescore = false;
  std::vector<ContactVersion> appended;
};
StoreMerge MergeIntoStore(QsoStore& store, Memory& memory, std::vector<ContactVersion> versions);

// The order every position of the station puts the log in for the
// submission: by time, those of one minute by position and number.
void PutInStationOrder(QsoStore& store);

}  // namespace olm
