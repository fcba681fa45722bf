// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/path_search.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvan {
namespace {

// The chain search, made polynomial without changing its result.
//
// The plain rule, f(c, p, r) for unit c, previous unit p and r = 20 - depth
// records still allowed, is
//   f = false                                      when r <= 0,
//   f = the first record linking c and target      when there is one,
//   f = the first record, in table order, whose step to a neighbour n != p
//       (from-side first, then to-side) has f(n, c, r - 1) found.
// Taken literally this walks every non-reversing walk of up to 20 steps,
// which is exponential as soon as the category has a cycle.
//
// Two facts make a memo of failures exact:
// 1. The search below a call depends only on (c, p, r): the depth enters only
//    through r and through the slot the chain is written to, and a failed
//    call writes nothing. So a call that failed once fails again whenever it
//    is repeated with the same (c, p, r).
// 2. Failure is monotone in r: if f(c, p, r) fails, f(c, p, r') fails for
//    every r' <= r. By induction on r: with r' <= 0 it fails outright;
//    otherwise f(c, p, r) failing means no direct link at c and every allowed
//    child f(n, c, r - 1) failing, hence (induction) every f(n, c, r' - 1)
//    fails, and with the same direct-link test f(c, p, r') fails too.
// 3. The previous unit excludes one neighbour only: if f(c, p, r) and
//    f(c, p', r) both fail with p != p', every neighbour n of c has
//    f(n, c, r - 1) failing (n differs from p or from p'), so f(c, q, r)
//    fails for every q. The same holds at once when p is no neighbour of c
//    (nothing was excluded).
// So we keep, per state (c, p), the largest r known to fail, and per unit
// the largest r at which two different states failed, and skip any call with
// r at or below either. A skipped call is one the plain rule would make and
// see fail without writing anything, so the loop that made it goes on to the
// same next record: the first success, and therefore the chain written, is
// the one the plain rule finds, entry for entry.
//
// Cost: every failed expansion of a unit raises one of its two highest
// failing depths (it is made only above the second one), so a unit fails at
// most 2 * MAX_PATH_DEPTH + 1 times; successes happen only along the one chain
// returned. An expansion looks at the records of its unit once, so the
// search is O(MAX_PATH_DEPTH * records) after a linear set-up that interns
// the names and lists the records per unit.

// Names to dense ids: open addressing over the names themselves, which live
// in the records for as long as the search runs.
class NameIds {
 public:
  explicit NameIds(int expected) {
    std::size_t capacity = 16;
    while (capacity < 2 * static_cast<std::size_t>(expected)) capacity *= 2;
    slots_.assign(capacity, -1);
    names_.reserve(expected);
  }
  int Intern(std::string_view name) {
    std::size_t slot = Slot(name);
    if (slots_[slot] < 0) {
      slots_[slot] = static_cast<int>(names_.size());
      names_.push_back(name);
    }
    return slots_[slot];
  }
  int Find(std::string_view name) const { return slots_[Slot(name)]; }
  int Count() const { return static_cast<int>(names_.size()); }

 private:
  std::size_t Slot(std::string_view name) const {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char ch : name) hash = (hash ^ ch) * 1099511628211ull;
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 29)) & mask;
    while (slots_[slot] >= 0 && names_[slots_[slot]] != name) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<int> slots_;  // -1 or an id; never more than half full
  std::vector<std::string_view> names_;
};

class PathSearch {
 public:
  PathSearch(const std::vector<ConversionRecord>& records, PathArray& path)
      : records_(records), path_(path) {}

  bool Run(std::string_view current, std::string_view target, std::string_view previous,
           int depth) {
    if (depth < 0 || depth >= MAX_PATH_DEPTH) return false;
    const int n = static_cast<int>(records_.size());
    NameIds ids(2 * n + 1);
    std::vector<int> fromId(n), toId(n);
    for (int i = 0; i < n; ++i) {
      fromId[i] = ids.Intern(NameOf(records_[i].from));
      toId[i] = ids.Intern(NameOf(records_[i].to));
    }
    // A chain starts with a record naming the current unit and ends with one
    // naming the target.
    const int currentId = ids.Find(current);
    const int targetId = ids.Find(target);
    if (currentId < 0 || targetId < 0) return false;
    const int previousId = ids.Intern(previous);
    const int units = ids.Count();

    // First record linking each unit with the target.
    direct_.assign(units, -1);
    for (int i = n - 1; i >= 0; --i) {
      if (fromId[i] == targetId) direct_[toId[i]] = i;
      if (toId[i] == targetId) direct_[fromId[i]] = i;
    }

    // Steps out of each unit in the order the rule tries them: records in
    // table order, the from-side before the to-side of the same record.
    // Record i gives the step from its from-unit (fromStep[i]) and the step
    // from its to-unit (toStep[i]); each is the other's way back.
    start_.assign(units + 1, 0);
    for (int i = 0; i < n; ++i) {
      ++start_[fromId[i] + 1];
      ++start_[toId[i] + 1];
    }
    for (int u = 0; u < units; ++u) start_[u + 1] += start_[u];
    steps_.resize(2 * n);
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    std::vector<int> fromStep(n), toStep(n);
    for (int i = 0; i < n; ++i) {
      fromStep[i] = fill[fromId[i]]++;
      steps_[fromStep[i]] = Step{i, toId[i], 0};
      toStep[i] = fill[toId[i]]++;
      steps_[toStep[i]] = Step{i, fromId[i], 0};
    }
    // A state (unit u, previous p) is named by the first step of u towards p;
    // the root state may have a previous unit that is no neighbour at all.
    std::vector<int> firstStep(2 * n);
    std::vector<int> seenBy(units, -1), firstTo(units);
    for (int u = 0; u < units; ++u) {
      for (int s = start_[u]; s < start_[u + 1]; ++s) {
        const int next = steps_[s].next;
        if (seenBy[next] != u) {
          seenBy[next] = u;
          firstTo[next] = s;
        }
        firstStep[s] = firstTo[next];
      }
    }
    for (int i = 0; i < n; ++i) {
      steps_[fromStep[i]].state = firstStep[toStep[i]];  // at the to-unit, coming from
      steps_[toStep[i]].state = firstStep[fromStep[i]];
    }
    int root = 2 * n;
    for (int s = start_[currentId]; s < start_[currentId + 1]; ++s) {
      if (steps_[s].next == previousId) {
        root = firstStep[s];
        break;
      }
    }
    failed_.assign(2 * n + 1, 0);
    outOfReach_.assign(units, Failures{});
    noNeighbourState_ = 2 * n;
    return Search(currentId, previousId, root, depth);
  }

 private:
  struct Step {
    int record;
    int next;
    int state;  // (next, this unit)
  };

  bool Search(int unit, int previous, int state, int depth) {
    const int left = MAX_PATH_DEPTH - depth;
    if (left <= 0 || failed_[state] >= left || outOfReach_[unit].any >= left) return false;
    if (direct_[unit] >= 0) {
      path_[depth] = static_cast<std::int16_t>(direct_[unit] + 1);
      return true;
    }
    for (int s = start_[unit]; s < start_[unit + 1]; ++s) {
      const Step& step = steps_[s];
      if (step.next != previous && Search(step.next, unit, step.state, depth + 1)) {
        path_[depth] = static_cast<std::int16_t>(step.record + 1);
        return true;
      }
    }
    failed_[state] = static_cast<std::int8_t>(left);
    NoteFailure(unit, state, left);
    return false;
  }

  // Per unit: the two highest failing depths among different previous
  // units, and what follows for every previous unit.
  struct Failures {
    int firstState = -1, secondState = -1;
    std::int8_t first = 0, second = 0;
    std::int8_t any = 0;  // fails at this depth whatever the previous unit
  };

  void NoteFailure(int unit, int state, int left) {
    Failures& f = outOfReach_[unit];
    const auto r = static_cast<std::int8_t>(left);
    if (state == noNeighbourState_) {
      // Nothing was excluded, so no step from here reaches the target.
      if (r > f.any) f.any = r;
      return;
    }
    if (state == f.firstState) {
      f.first = r;
    } else if (state == f.secondState || r > f.second) {
      f.secondState = state;
      f.second = r;
      if (f.second > f.first) {
        std::swap(f.firstState, f.secondState);
        std::swap(f.first, f.second);
      }
    }
    if (f.secondState >= 0 && f.second > f.any) f.any = f.second;
  }

  const std::vector<ConversionRecord>& records_;
  PathArray& path_;
  std::vector<int> direct_;
  std::vector<int> start_;
  std::vector<Step> steps_;
  std::vector<std::int8_t> failed_;   // per state: largest remaining depth known to fail
  std::vector<Failures> outOfReach_;  // per unit
  int noNeighbourState_ = 0;
};

}  // namespace

bool FindPath(const ConversionData& data, Category category, std::string_view current,
              std::string_view target, std::string_view previous, int depth, PathArray& path) {
  if (category < 0 || category >= CATEGORY_COUNT) return false;
  return PathSearch(data[category].conversions, path).Run(current, target, previous, depth);
}

bool PathExists(const ConversionData& data, Category category, std::string_view from,
                std::string_view to) {
  PathArray path{};
  return FindPath(data, category, from, to, "", 0, path);
}

}  // namespace tolvan
