// Rebuilds data/DXCC.lst and data/OLM.DTA from the country file cty.dat and
// the super-check-partial list MASTER.SCP, and prints how often the program's
// own ResolveCall agrees with the country file's rule over every call of
// MASTER.SCP.
//
//   make_reference_data CTY.DAT MASTER.SCP OUTPUT_FOLDER
//
// With OLM_SHOW_WRONG set it lists every call it gets wrong on standard error.
//
// The country file's rule: a call listed whole ("=CALL") belongs to its
// entity; otherwise the longest listed prefix of the call's location part
// decides (the part before the slash when it is the shorter one, as in
// EA8/DL1ABC; a location after it, as in DL1ABC/EA8; else the call itself).
//
// DXCC.lst resolves by the first line with a matching item, so the lines are
// ordered and their items chosen to make that first match agree with the
// longest-prefix rule on as many real calls as possible.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "refdata/dxcc.h"

namespace {

using olm::DxccTable;

constexpr std::size_t kItemLength = 4;  // what the list scan compares
constexpr std::size_t kLineLength = 255;
// The dupe table holds the database and every call logged that it lacks, 6000
// in all: the shipped database leaves room for 2000 such calls.
constexpr std::size_t kStationsLimit = 4000;

struct CtyEntity {
  std::string name, continent, primary;
  std::vector<std::string> prefixes;  // as listed, annotations removed
  std::vector<std::string> calls;     // the "=CALL" items
};

std::string StripAnnotations(const std::string& item) {
  std::string out;
  char closing = 0;
  for (char c : item) {
    if (closing != 0) {
      if (c == closing) closing = 0;
      continue;
    }
    switch (c) {
      case '(':
        closing = ')';
        break;
      case '[':
        closing = ']';
        break;
      case '<':
        closing = '>';
        break;
      case '{':
        closing = '}';
        break;
      case '~':
        closing = '~';
        break;
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<CtyEntity> ReadCountryFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  std::vector<CtyEntity> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(';', pos);
    if (end == std::string::npos) break;
    std::string record = text.substr(pos, end - pos);
    pos = end + 1;
    std::size_t headerEnd = record.find('\n', record.find_first_not_of("\r\n"));
    if (headerEnd == std::string::npos) continue;
    std::string header = record.substr(0, headerEnd);
    std::vector<std::string> fields;
    std::stringstream hs(header);
    for (std::string f; std::getline(hs, f, ':');) fields.push_back(f);
    if (fields.size() < 8) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t\r\n"));
      s.erase(s.find_last_not_of(" \t\r\n") + 1);
      return s;
    };
    CtyEntity e{trim(fields[0]), trim(fields[3]), trim(fields[7]), {}, {}};
    std::stringstream body(record.substr(headerEnd + 1));
    for (std::string item; std::getline(body, item, ',');) {
      std::string clean = StripAnnotations(item);
      if (clean.empty()) continue;
      if (clean[0] == '=') {
        e.calls.push_back(clean.substr(1));
      } else {
        e.prefixes.push_back(clean);
      }
    }
    out.push_back(e);
  }
  return out;
}

// ---------------------------------------------------------------------------
// The country file's own rule.

struct Reference {
  std::map<std::string, int> prefixes;         // prefix -> entity
  std::unordered_map<std::string, int> calls;  // whole call -> entity
  std::size_t longest = 0;

  int Longest(const std::string& text) const {
    for (std::size_t n = std::min(text.size(), longest); n > 0; --n) {
      auto it = prefixes.find(text.substr(0, n));
      if (it != prefixes.end()) return it->second;
    }
    return -1;
  }

  int Resolve(const std::string& call) const {
    if (auto it = calls.find(call); it != calls.end()) return it->second;
    std::size_t slash = call.find('/');
    if (slash == std::string::npos) return Longest(call);
    std::string before = call.substr(0, slash), after = call.substr(slash + 1);
    std::size_t second = after.find('/');
    if (second != std::string::npos) after = after.substr(0, second);
    if (before.size() < after.size()) return Longest(before);
    static const std::set<std::string> kNoLocation = {"P", "M", "MM", "AM", "QRP", "A", "R", "J"};
    bool location = after.size() >= 2 && after.size() <= 3 && !kNoLocation.count(after);
    return Longest(location ? after : call);
  }
};

// ---------------------------------------------------------------------------
// The list being built: one line per entity, items of at most 4 characters.

struct Line {
  int entity = 0;  // index into the merged entity list
  std::string label;
  std::vector<std::string> items;  // without the label
};

// Calls grouped by the prefix the list scan sees, with how many of them the
// country file gives to each entity.
struct PrefixGroup {
  std::string prefix;
  std::map<int, int> byEntity;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

std::string Label(std::string primary) {
  primary.erase(std::remove(primary.begin(), primary.end(), '*'), primary.end());
  primary.erase(std::remove(primary.begin(), primary.end(), '/'), primary.end());
  for (char& c : primary) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return primary.substr(0, kItemLength);
}

// Which line's item a prefix meets first, with the lines in `order`.
struct Model {
  std::vector<Line>& lines;
  std::vector<PrefixGroup>& groups;

  // The entity the first matching line gives, or -1.
  int FirstMatch(const std::string& prefix, const std::vector<int>& order) const {
    for (int li : order) {
      const Line& l = lines[li];
      if (StartsWith(prefix, l.label)) return l.entity;
      for (const auto& item : l.items)
        if (StartsWith(prefix, item)) return l.entity;
    }
    return -1;
  }

  long Score(const std::vector<int>& order, const std::vector<int>& which) const {
    long total = 0;
    for (int g : which) {
      int e = FirstMatch(groups[g].prefix, order);
      auto it = groups[g].byEntity.find(e);
      if (it != groups[g].byEntity.end()) total += it->second;
    }
    return total;
  }
};

// Drops the rarest items (the last ones) that do not fit in one line.
void FitLine(Line& line, const std::vector<CtyEntity>& entities) {
  std::size_t length = 2 + line.label.size() + 1 + 1 + entities[line.entity].name.size();
  std::size_t kept = 0;
  while (kept < line.items.size() && length + line.items[kept].size() + 1 <= kLineLength)
    length += line.items[kept++].size() + 1;
  line.items.resize(kept);
}

std::string ListLine(const Line& line, const std::vector<CtyEntity>& entities,
                     const std::map<std::string, char>& continents) {
  const CtyEntity& e = entities[line.entity];
  std::string text = std::string(1, continents.at(e.continent)) + " " + line.label + ",";
  for (const auto& item : line.items) text += item + ",";
  return text + " " + e.name;
}

std::vector<std::string> ItemsOf(const Line& line) {
  std::vector<std::string> all = line.items;
  all.insert(all.begin(), line.label);
  return all;
}

// The order the list scan needs: a line comes before every line with a
// shorter item that one of its items begins with, so no item is shadowed.
// Where two lines hold the same item, the earlier one in `order` stays first.
// `before[a]` is the lines that must come before line a.
std::vector<std::set<int>> Precedence(const std::vector<Line>& lines,
                                      const std::vector<int>& order) {
  std::vector<std::set<int>> before(lines.size());
  std::vector<std::size_t> position(lines.size());
  for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = k;
  for (int a : order)
    for (int b : order) {
      if (a == b) continue;
      for (const auto& x : ItemsOf(lines[b]))
        for (const auto& y : ItemsOf(lines[a]))
          if (StartsWith(x, y) && (x.size() > y.size() || position[b] < position[a]))
            before[a].insert(b);
    }
  return before;
}

// The lines in an order that keeps `before`, choosing among the lines free to
// go next the one with the highest `rank`. Where a cycle leaves no line free,
// the line with the fewest lines still owed before it goes next.
std::vector<int> OrderedLines(const std::vector<int>& lines,
                              const std::vector<std::set<int>>& before,
                              const std::vector<double>& rank) {
  std::vector<int> out;
  std::vector<bool> placed(before.size(), false);
  while (out.size() < lines.size()) {
    int best = -1;
    std::size_t bestOwed = 0;
    for (int li : lines) {
      if (placed[li]) continue;
      std::size_t owed = 0;
      for (int b : before[li]) owed += placed[b] ? 0 : 1;
      if (best < 0 || owed < bestOwed || (owed == bestOwed && rank[li] > rank[best])) {
        best = li;
        bestOwed = owed;
      }
    }
    placed[best] = true;
    out.push_back(best);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_reference_data CTY.DAT MASTER.SCP OUTPUT_FOLDER\n";
    return 2;
  }
  std::vector<CtyEntity> entities = ReadCountryFile(argv[1]);
  if (entities.empty()) {
    std::cerr << "no entities read from " << argv[1] << "\n";
    return 1;
  }
  std::vector<std::string> calls;
  {
    std::ifstream in(argv[2]);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      calls.push_back(line);
    }
  }

  // WAE and CQ-only entries (marked '*') count as the DXCC entity they lie in.
  const std::map<std::string, std::string> kParent = {
      {"*4U1V", "OE"}, {"*GM/s", "GM"}, {"*IT9", "I"}, {"*JW/b", "JW"}, {"*TA1", "TA"}};
  std::map<std::string, int> byPrimary;
  for (std::size_t i = 0; i < entities.size(); ++i) byPrimary[entities[i].primary] = int(i);
  std::vector<int> merged(entities.size());
  for (std::size_t i = 0; i < entities.size(); ++i) {
    auto p = kParent.find(entities[i].primary);
    merged[i] = p == kParent.end() ? int(i) : byPrimary.at(p->second);
  }
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (merged[i] == int(i)) continue;
    auto& parent = entities[merged[i]];
    parent.prefixes.insert(parent.prefixes.end(), entities[i].prefixes.begin(),
                           entities[i].prefixes.end());
    parent.calls.insert(parent.calls.end(), entities[i].calls.begin(), entities[i].calls.end());
  }

  Reference ref;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    for (const auto& p : entities[i].prefixes) {
      ref.prefixes.emplace(p, merged[i]);
      ref.longest = std::max(ref.longest, p.size());
    }
    for (const auto& c : entities[i].calls) ref.calls.emplace(c, merged[i]);
  }

  // The entities the built-in entries decide, by their primary prefix.
  const std::map<std::string, std::uint16_t> kBuiltIn = {
      {"*IG9", 1}, {"I", 2}, {"UA9", 3}, {"UA2", 4}, {"UA", 5}};
  std::map<int, std::uint16_t> builtInOf;
  for (const auto& [primary, index] : kBuiltIn) builtInOf[byPrimary.at(primary)] = index;

  const std::map<std::string, char> continents = {{"EU", '1'}, {"AS", '2'}, {"AF", '3'},
                                                  {"NA", '4'}, {"SA", '5'}, {"OC", '6'}};

  // Every call once: its reference entity and the prefix the scan would see.
  DxccTable builtIns;
  for (const char* entry : {"3 IG9,IH9,", "1 I,", "2 R9-0,", "1 R2F,", "1 R1-6,"})
    builtIns.Add(entry);
  std::vector<int> reference(calls.size());
  std::map<std::string, PrefixGroup> groupOf;
  std::vector<bool> reachesScan(calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    reference[i] = ref.Resolve(calls[i]);
    // With no list lines, a call that still resolves was decided by a built-in rule.
    olm::Resolution r = olm::ResolveCallSign(builtIns, calls[i], olm::CallKind::WORKED_CALL);
    reachesScan[i] = r.entityIndex == 0 && calls[i].size() >= 2;
    if (!reachesScan[i]) continue;
    std::string prefix(olm::DeriveCallPrefix(calls[i], olm::CallKind::WORKED_CALL).View());
    auto& g = groupOf[prefix];
    g.prefix = prefix;
    g.byEntity[reference[i]]++;
  }
  std::vector<PrefixGroup> groups;
  for (auto& [p, g] : groupOf) groups.push_back(g);

  // A prefix item can matter only if some prefix that goes to the list scan,
  // for a worked call or for the own call, can begin with it.
  const std::string kProbe = "0125679AJNRZ";
  auto reachable = [&](const std::string& item) {
    for (char c1 : kProbe)
      for (char c2 : kProbe) {
        std::string p = (item + c1 + c2 + c2).substr(0, 4);
        if (olm::ResolveCallSign(builtIns, p + "A", olm::CallKind::WORKED_CALL).entityIndex == 0 ||
            olm::ResolveCallSign(builtIns, p, olm::CallKind::OWN_CALL).entityIndex == 0)
          return true;
      }
    return false;
  };

  // Lines: every DXCC entity the built-ins do not decide, and those they do
  // where a call can still reach them through the scan.
  std::vector<Line> lines;
  std::map<std::string, int> callsStartingWith;
  for (const auto& g : groups)
    for (std::size_t n = 1; n <= g.prefix.size(); ++n) {
      int total = 0;
      for (auto& [e, count] : g.byEntity) total += count;
      callsStartingWith[g.prefix.substr(0, n)] += total;
    }
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (merged[i] != int(i)) continue;
    bool builtIn = builtInOf.count(int(i)) > 0;
    std::set<std::string> own(entities[i].prefixes.begin(), entities[i].prefixes.end());
    // Items another item of the same entity already covers add nothing,
    // unless another entity's item lies between the two.
    std::vector<std::string> items;
    for (const auto& p : own) {
      bool covered = false;
      for (std::size_t n = p.size() - 1; n > 0 && !covered; --n) {
        std::string shorter = p.substr(0, n);
        if (!own.count(shorter)) continue;
        bool between = false;
        for (std::size_t m = n + 1; m < p.size() && !between; ++m) {
          auto it = ref.prefixes.find(p.substr(0, m));
          between = it != ref.prefixes.end() && it->second != int(i);
        }
        covered = !between;
        break;
      }
      if (covered) continue;
      std::string item = p.substr(0, kItemLength);
      if (builtIn && !reachable(item)) continue;
      if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    if (builtIn && items.empty()) continue;
    Line line;
    line.entity = int(i);
    std::string label = Label(entities[i].primary);
    auto at = std::find(items.begin(), items.end(), label);
    if (at != items.end()) items.erase(at);
    line.label = label;
    // The common prefixes first: the own-call scan reads 78 characters.
    std::stable_sort(items.begin(), items.end(), [&](const std::string& a, const std::string& b) {
      return callsStartingWith[a] > callsStartingWith[b];
    });
    line.items = items;
    FitLine(line, entities);
    lines.push_back(line);
  }

  // Order: a line whose item extends another line's item goes first, weighted
  // by the real calls each way (a greedy answer to the ordering problem).
  int n = int(lines.size());
  std::vector<std::map<int, double>> weight(n);  // weight[a][b]: a wants to be before b
  std::map<std::string, std::vector<int>> linesWithItem;
  for (int li = 0; li < n; ++li) {
    linesWithItem[lines[li].label].push_back(li);
    for (const auto& it : lines[li].items) linesWithItem[it].push_back(li);
  }
  std::map<int, int> lineOfEntity;
  for (int li = 0; li < n; ++li) lineOfEntity[lines[li].entity] = li;
  auto hitLines = [&](const std::string& prefix) {
    std::set<int> hit;
    for (std::size_t k = 1; k <= prefix.size(); ++k) {
      auto it = linesWithItem.find(prefix.substr(0, k));
      if (it != linesWithItem.end()) hit.insert(it->second.begin(), it->second.end());
    }
    return hit;
  };
  for (const auto& g : groups) {
    std::set<int> hit = hitLines(g.prefix);
    for (auto& [e, count] : g.byEntity) {
      auto own = lineOfEntity.find(e);
      if (own == lineOfEntity.end() || !hit.count(own->second)) continue;
      for (int other : hit)
        if (other != own->second) weight[own->second][other] += count;
    }
  }
  for (int a = 0; a < n; ++a) {
    std::vector<std::string> itemsA = lines[a].items;
    itemsA.push_back(lines[a].label);
    for (const auto& item : itemsA)
      for (std::size_t k = 1; k < item.size(); ++k) {
        auto it = linesWithItem.find(item.substr(0, k));
        if (it == linesWithItem.end()) continue;
        for (int b : it->second)
          if (b != a) weight[a][b] += 0.01;
      }
  }
  std::vector<std::map<int, double>> incoming(n);
  for (int a = 0; a < n; ++a)
    for (auto& [b, w] : weight[a]) incoming[b][a] = w;
  std::vector<int> front, back;
  std::vector<bool> placed(n, false);
  for (int left = n; left > 0; --left) {
    int best = -1;
    double bestScore = -1e18;
    for (int v = 0; v < n; ++v) {
      if (placed[v]) continue;
      double out = 0, in = 0;
      for (auto& [b, w] : weight[v])
        if (!placed[b]) out += w;
      for (auto& [a, w] : incoming[v])
        if (!placed[a]) in += w;
      double score = in == 0 ? 1e17 + out : out - in;
      if (best < 0 || score > bestScore ||
          (score == bestScore && lines[v].label < lines[best].label)) {
        bestScore = score;
        best = v;
      }
    }
    placed[best] = true;
    front.push_back(best);
  }
  // The greedy order where it keeps every item reachable; the rank is the
  // place in it.
  std::vector<double> greedyRank(lines.size());
  for (std::size_t k = 0; k < front.size(); ++k) greedyRank[front[k]] = -double(k);
  std::vector<int> order = OrderedLines(front, Precedence(lines, front), greedyRank);

  // Drop items that, first in line, take more calls than they give.
  std::vector<int> allGroups(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) allGroups[g] = int(g);
  Model model{lines, groups};
  for (int pass = 0; pass < 2; ++pass) {
    // Dropping an item shadows nothing, so the order stays as it must be.
    for (int li : order) {
      for (std::size_t k = 0; k < lines[li].items.size();) {
        std::string item = lines[li].items[k];
        std::vector<int> touched;
        for (std::size_t g = 0; g < groups.size(); ++g)
          if (StartsWith(groups[g].prefix, item)) touched.push_back(int(g));
        long with = model.Score(order, touched);
        lines[li].items.erase(lines[li].items.begin() + long(k));
        long without = model.Score(order, touched);
        if (without > with) continue;
        lines[li].items.insert(lines[li].items.begin() + long(k), item);
        ++k;
      }
    }
  }

  // The scan runs on every edit of the call field, so busy lines should come
  // early. Only the order of two lines whose items overlap (one begins with
  // the other) can change a first match: keep those pairs as they are and
  // otherwise put the lines with the most calls, counting the calls of the
  // lines that must follow them, first. Every first match stays the same.
  {
    auto itemsOf = [&](int li) {
      std::vector<std::string> all = lines[li].items;
      all.insert(all.begin(), lines[li].label);
      return all;
    };
    auto overlap = [&](int a, int b) {
      for (const auto& x : itemsOf(a))
        for (const auto& y : itemsOf(b))
          if (StartsWith(x, y) || StartsWith(y, x)) return true;
      return false;
    };
    std::vector<long> traffic(lines.size(), 0);
    for (const auto& g : groups) {
      int e = model.FirstMatch(g.prefix, order);
      auto it = lineOfEntity.find(e);
      if (it == lineOfEntity.end()) continue;
      for (auto& [entity, count] : g.byEntity) traffic[it->second] += count;
    }
    std::size_t count = order.size();
    std::vector<std::vector<int>> after(lines.size());  // must come after
    std::vector<int> waiting(lines.size(), 0);
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = i + 1; j < count; ++j)
        if (overlap(order[i], order[j])) {
          after[order[i]].push_back(order[j]);
          ++waiting[order[j]];
        }
    // Lines later in the old order first, so a line's followers are summed before it.
    std::vector<long> weightOf(lines.size(), 0);
    for (std::size_t k = count; k-- > 0;) {
      int li = order[k];
      std::set<int> below;
      std::vector<int> stack = after[li];
      while (!stack.empty()) {
        int x = stack.back();
        stack.pop_back();
        if (below.insert(x).second) stack.insert(stack.end(), after[x].begin(), after[x].end());
      }
      weightOf[li] = traffic[li];
      for (int x : below) weightOf[li] += traffic[x];
    }
    std::vector<int> fast;
    std::vector<bool> done(lines.size(), false);
    while (fast.size() < count) {
      int best = -1;
      for (int li : order)
        if (!done[li] && waiting[li] == 0 && (best < 0 || weightOf[li] > weightOf[best])) best = li;
      done[best] = true;
      fast.push_back(best);
      for (int x : after[best]) --waiting[x];
    }
    order = fast;
  }

  // An item an earlier line holds with the same four characters can never
  // match: it is left out (a line's label stays, as it names the entity).
  std::map<std::pair<std::string, std::string>, std::string> leftOut;  // (entity, holder) -> items
  {
    std::map<std::string, std::string> firstHolder;
    for (int li : order) {
      Line& line = lines[li];
      const std::string& name = entities[line.entity].name;
      std::erase_if(line.items, [&](const std::string& item) {
        auto it = firstHolder.find(item);
        if (it == firstHolder.end()) return false;
        std::string& items = leftOut[{name, it->second}];
        items += (items.empty() ? "" : " ") + item;
        return true;
      });
      for (const auto& item : ItemsOf(line)) firstHolder.emplace(item, name);
    }
  }

  // Write DXCC.lst.
  std::string folder = argv[3];
  std::vector<std::string> listLines;
  for (int li : order) listLines.push_back(ListLine(lines[li], entities, continents));
  {
    std::ofstream out(folder + "/DXCC.lst", std::ios::binary);
    for (const auto& l : listLines) out << l << "\r\n";
  }

  // Measure with the program's own resolver on the list just written.
  DxccTable table = builtIns;
  for (const auto& l : listLines) table.Add(l + ",");
  std::map<std::uint16_t, int> entityOfIndex = {};
  for (auto& [e, idx] : builtInOf) entityOfIndex[idx] = e;
  for (std::size_t k = 0; k < order.size(); ++k)
    entityOfIndex[std::uint16_t(6 + k)] = lines[order[k]].entity;
  long agree = 0, scanned = 0, scannedAgree = 0;
  std::map<int, int> wrongByEntity;
  std::vector<olm::Resolution> resolved(calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    resolved[i] = olm::ResolveCallSign(table, calls[i], olm::CallKind::WORKED_CALL);
    auto it = entityOfIndex.find(resolved[i].entityIndex);
    int got = it == entityOfIndex.end() ? -1 : it->second;
    bool ok = got == reference[i];
    agree += ok;
    if (reachesScan[i]) {
      ++scanned;
      scannedAgree += ok;
    }
    if (!ok) wrongByEntity[reference[i]]++;
    if (!ok && std::getenv("OLM_SHOW_WRONG") != nullptr)
      std::fprintf(stderr, "%s %s -> %d %s\n", calls[i].c_str(),
                   reference[i] < 0 ? "-" : entities[reference[i]].name.c_str(),
                   resolved[i].entityIndex,
                   std::string(olm::EntityLabel(table, resolved[i].entityIndex)).c_str());
  }
  std::printf("DXCC.lst: %zu lines\n", listLines.size());
  std::printf("agreement with the country file over %zu calls of MASTER.SCP: %ld (%.2f %%)\n",
              calls.size(), agree, 100.0 * double(agree) / double(calls.size()));
  std::printf("calls decided by the list scan: %ld, agreeing %ld (%.2f %%)\n", scanned,
              scannedAgree, 100.0 * double(scannedAgree) / double(scanned));
  std::printf("items left out, as an earlier line holds them with the same four characters:\n");
  for (const auto& [who, items] : leftOut)
    std::printf("  %s: %s (held by %s)\n", who.first.c_str(), items.c_str(), who.second.c_str());
  // Items an earlier line shadows: the same four characters on two lines, or
  // a cycle of longer items that no order can satisfy.
  std::printf("items shadowed by an item of an earlier line:\n");
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Line& line = lines[order[k]];
    for (const auto& item : ItemsOf(line)) {
      std::uint16_t got = olm::FindEntityByPrefix(table, item);
      if (got == 6 + k) continue;
      const Line& earlier = lines[order[got - 6]];
      std::string by;
      for (const auto& y : ItemsOf(earlier))
        if (StartsWith(item, y) && y.size() > by.size()) by = y;
      std::printf("  %s (%s) behind %s (%s): %s\n", item.c_str(),
                  entities[line.entity].name.c_str(), by.c_str(),
                  entities[earlier.entity].name.c_str(),
                  by == item ? "the same four characters" : "a cycle");
    }
  }
  std::vector<std::pair<int, int>> wrong;
  for (auto& [e, count] : wrongByEntity) wrong.emplace_back(count, e);
  std::sort(wrong.rbegin(), wrong.rend());
  std::printf("calls the list gets wrong, by the country file's entity:\n");
  for (auto& [count, e] : wrong)
    std::printf("  %6d  %s\n", count, e < 0 ? "(no entity)" : entities[e].name.c_str());

  // OLM.DTA: every Italian call, then a varied choice of the others.
  std::vector<std::string> italian, others;
  std::map<std::uint16_t, std::vector<std::string>> byIndex;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const std::string& c = calls[i];
    if (c.size() > 10 || c.find(' ') != std::string::npos) continue;  // the database keeps 10
    if (resolved[i].isItalian) {
      italian.push_back(c);
    } else if (resolved[i].entityIndex != 0 && c.find('/') == std::string::npos) {
      byIndex[resolved[i].entityIndex].push_back(c);
    }
  }
  std::mt19937 random(20230502);  // the data's release: the same input gives the same file
  std::vector<std::string> chosen = italian;
  std::size_t room = kStationsLimit > italian.size() ? kStationsLimit - italian.size() : 0;
  std::size_t pool = 0;
  for (auto& [idx, list] : byIndex) {
    std::shuffle(list.begin(), list.end(), random);
    pool += list.size();
  }
  // A few of every entity for variety, the rest in proportion to activity.
  std::vector<std::string> rest;
  for (auto& [idx, list] : byIndex) {
    std::size_t share =
        std::max<std::size_t>(2, list.size() * room / std::max<std::size_t>(pool, 1));
    for (std::size_t k = 0; k < list.size(); ++k) (k < share ? others : rest).push_back(list[k]);
  }
  std::shuffle(others.begin(), others.end(), random);
  if (others.size() > room) others.resize(room);
  std::shuffle(rest.begin(), rest.end(), random);
  for (std::size_t k = 0; others.size() < room && k < rest.size(); ++k) others.push_back(rest[k]);
  chosen.insert(chosen.end(), others.begin(), others.end());
  std::sort(chosen.begin(), chosen.end());
  {
    std::ofstream out(folder + "/OLM.DTA", std::ios::binary);
    for (const auto& c : chosen) out << c << "\r\n";
  }
  std::set<std::uint16_t> entitiesChosen;
  for (const auto& c : others)
    entitiesChosen.insert(olm::ResolveCallSign(table, c, olm::CallKind::WORKED_CALL).entityIndex);
  std::printf("OLM.DTA: %zu stations, %zu Italian, the others from %zu entities\n", chosen.size(),
              italian.size(), entitiesChosen.size());
  return 0;
}
