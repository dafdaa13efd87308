/*
 * Brings the stored log and the book's versions into agreement, in both directions.
 * MatchStoreToBook names stored texts and returns the versions the store still needs,
 * MergeIntoStore puts versions into the store, and TakeCorrections makes versions out of what
 * differs in the store. Entries and ids are parallel lists, so each change must keep them in step.
 * What matching asks for has to be merged before corrections are taken, because TakeCorrections
 * treats a held contact absent from the store as deleted.
 */
#include "station/station_store.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace olm {

namespace {

// The date and the hour and minute of a stored text, which sort as texts.
std::string TimeKey(std::string_view text) {
  // The text needs at least 15 characters, as substr throws on a start past the end.
  return std::string(text.substr(0, 10)) + std::string(text.substr(15, 4));
}

// The store put in the order of the keys, keeping the order of equal ones;
// true when it changed.
template <class Key>
bool SortBy(QsoStore& store, Key key) {
  // Places are sorted rather than entries, so one order can be applied to both entries and ids.
  std::vector<std::size_t> order(store.entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<decltype(key(0))> keys;
  keys.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) keys.push_back(key(i));
  if (std::is_sorted(keys.begin(), keys.end())) return false;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  QsoStore sorted;
  sorted.entries.reserve(order.size());
  sorted.ids.reserve(order.size());
  for (std::size_t i : order) {
    sorted.entries.push_back(store.entries[i]);
    sorted.ids.push_back(store.ids[i]);
  }
  store.entries = std::move(sorted.entries);
  store.ids = std::move(sorted.ids);
  return true;
}

void SortByTime(QsoStore& store) {
  SortBy(store, [&](std::size_t i) { return TimeKey(store.entries[i]); });
}

std::unordered_map<ContactId, std::size_t, ContactIdHash> PlacesOf(const QsoStore& store) {
  std::unordered_map<ContactId, std::size_t, ContactIdHash> places;
  places.reserve(store.ids.size());
  for (std::size_t i = 0; i < store.ids.size(); ++i)
    if (store.ids[i].Known()) places.emplace(store.ids[i], i);
  return places;
}

// A batch may bring a contact and a later version of it: the one that holds
// stands for both.
std::vector<ContactVersion> HoldingOnly(std::vector<ContactVersion> versions) {
  std::unordered_map<ContactId, std::size_t, ContactIdHash> place;
  std::vector<ContactVersion> holding;
  for (ContactVersion& v : versions) {
    // The place offered is the one the version gets if pushed next, so a later version of the same
    // contact finds it and replaces it there.
    auto [at, isNew] = place.try_emplace(v.id, holding.size());
    if (isNew)
      holding.push_back(std::move(v));
    else if (Supersedes(v, holding[at->second]))
      holding[at->second] = std::move(v);
  }
  return holding;
}

}  // namespace

std::vector<ContactVersion> MatchStoreToBook(const StationBook& book, QsoStore& store,
                                             const std::vector<ContactVersion>& seen) {
  std::unordered_set<ContactId, ContactIdHash> named(store.ids.begin(), store.ids.end());
  std::vector<ContactVersion> wanted;
  // Names the unnamed stored contacts from the texts; true for each named.
  auto name = [&](const std::unordered_multimap<std::string, ContactId>& texts, bool stale) {
    // Each match uses up one text, so two stored contacts with equal keys get two different ids.
    std::unordered_multimap<std::string, ContactId> left = texts;
    for (std::size_t i = 0; i < store.entries.size(); ++i) {
      if (store.ids[i].Known()) continue;
      auto [match, end] = left.equal_range(ContactKey(store.entries[i]).Str());
      while (match != end && named.contains(match->second)) ++match;
      if (match == end) continue;
      store.ids[i] = match->second;
      named.insert(match->second);
      // The stored text is that of an earlier version, so the one that holds is wanted to replace
      // it, or to erase it when it is a deletion. Each version in `seen` must already be in the
      // book, as ReplayJournal leaves it, or at() throws.
      if (stale) wanted.push_back(book.holding.at(match->second));
      left.erase(match);
    }
  };
  std::unordered_multimap<std::string, ContactId> holding;
  for (const auto& [id, v] : book.holding)
    if (!v.deleted && !named.contains(id)) holding.emplace(ContactKey(v.text).Str(), id);
  // Texts that hold go first; an earlier text may only claim a contact that none of them has
  // matched.
  name(holding, false);
  std::unordered_multimap<std::string, ContactId> earlier;
  std::unordered_set<std::string> once;
  for (const ContactVersion& v : seen) {
    if (named.contains(v.id)) continue;
    std::string key = ContactKey(v.text).Str();
    // A version can stand in the journal twice, once as made here and once as given back; it is
    // offered for matching once.
    if (once.insert(VersionId(v) + key).second) earlier.emplace(std::move(key), v.id);
  }
  name(earlier, true);
  for (const auto& [id, v] : book.holding)
    if (!v.deleted && !named.contains(id)) wanted.push_back(v);
  return wanted;
}

std::vector<ContactVersion> NameNewContacts(StationBook& book, QsoStore& store) {
  std::vector<ContactVersion> made;
  for (std::size_t i = 0; i < store.entries.size(); ++i) {
    if (store.ids[i].Known()) continue;
    // This moves the book's last number on, but the version is not in its holding until TakeEntry
    // gets it.
    made.push_back(NewOwnContact(book, store.entries[i]));
    store.ids[i] = made.back().id;
  }
  return made;
}

std::vector<ContactVersion> TakeCorrections(StationBook& book, QsoStore& store) {
  std::vector<ContactVersion> made = NameNewContacts(book, store);
  std::unordered_set<ContactId, ContactIdHash> stored;
  for (std::size_t i = 0; i < store.entries.size(); ++i) {
    const ContactId& id = store.ids[i];
    stored.insert(id);
    auto holding = book.holding.find(id);
    // Contacts named just above are not held yet and are already in `made`, so they are passed
    // over here.
    if (holding == book.holding.end()) continue;
    const ContactVersion& h = holding->second;
    // A contact held as deleted but present in the store is brought back by a new revision.
    if (h.deleted || !SameContact(h.text, store.entries[i]))
      made.push_back(NextVersion(book, h, store.entries[i], false));
  }
  for (const auto& [id, h] : book.holding)
    if (!h.deleted && !stored.contains(id)) made.push_back(NextVersion(book, h, h.text, true));
  return made;
}

StoreMerge MergeIntoStore(QsoStore& store, Memory& memory, std::vector<ContactVersion> versions) {
  versions = HoldingOnly(std::move(versions));
  const auto places = PlacesOf(store);
  StoreMerge merge;
  std::vector<ContactVersion> added;
  std::vector<bool> erased(store.entries.size(), false);
  for (ContactVersion& v : versions) {
    auto place = places.find(v.id);
    if (place == places.end()) {
      if (!v.deleted) added.push_back(std::move(v));
      continue;
    }
    merge.rescore = true;
    if (v.deleted)
      erased[place->second] = true;
    else
      store.entries[place->second] = v.text;
  }
  std::stable_sort(added.begin(), added.end(),
                   [](const ContactVersion& a, const ContactVersion& b) {
                     return TimeKey(a.text) < TimeKey(b.text);
                   });
  // Nothing stored is touched and no new contact is earlier than the last stored one, so the store
  // is left alone and the additions are handed back without taking memory. After a contact at
  // 14:32, another at 14:32 can be appended; one at 14:30 of the same day forces the rebuild
  // below.
  if (!merge.rescore && (added.empty() || store.entries.empty() ||
                         TimeKey(added.front().text) >= TimeKey(store.entries.back()))) {
    merge.appended = std::move(added);
    return merge;
  }
  merge.rescore = true;
  QsoStore kept;
  for (std::size_t i = 0; i < store.entries.size(); ++i) {
    if (erased[i]) {
      // One block is released for each entry dropped and one taken for each added, so the memory
      // count follows the entries.
      memory.Release(kCompactQsoBlock);
      continue;
    }
    kept.entries.push_back(store.entries[i]);
    kept.ids.push_back(store.ids[i]);
  }
  for (const ContactVersion& v : added) {
    memory.TakeAlways(kCompactQsoBlock);
    kept.entries.push_back(v.text);
    kept.ids.push_back(v.id);
  }
  store.entries = std::move(kept.entries);
  store.ids = std::move(kept.ids);
  // Additions stand behind the stored contacts and the sort is stable, so at an equal minute the
  // stored ones stay first.
  SortByTime(store);
  return merge;
}

void PutInStationOrder(QsoStore& store) {
  SortBy(store, [&](std::size_t i) {
    const ContactId& id = store.ids[i];
    // Position and number settle contacts of the same minute, so the order does not depend on
    // which arrived first.
    return std::tuple(TimeKey(store.entries[i]), id.position.Str(), id.number);
  });
}

}  // namespace olm
