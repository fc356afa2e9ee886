// What every self-play bench shares: its arguments checked against its usage text, and the
// duel of two computer strengths on the same deals.
//
// A duel plays each deal once per rotation of the two compared strengths over the seats, the
// same cards every time. Per deal the stronger setting's lead is the mean over the rotations
// of (its seats' mean result - the weaker seats' mean result), in the game's own unit. Over
// the deals: the count, the mean, the spread (sample deviation) and z (the mean over its
// standard error). A spread of zero or a mean that rounds to zero is "no difference": a z of
// rounding noise over a spread near zero says nothing.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// --help prints `usage` and ends the run (status 0); an argument that is neither in `flags`
// nor in `valued` (those take the next argument as their value) prints it on stderr with
// the argument and ends with status 2. Flags in `optional` take a following value when it
// does not start with "--".
inline void checkBenchArgs(int argc, char** argv, const char* usage, std::initializer_list<const char*> flags,
                           std::initializer_list<const char*> valued, std::initializer_list<const char*> optional = {}) {
  auto in = [](const std::string& a, std::initializer_list<const char*> list) {
    for (const char* k : list)
      if (a == k) return true;
    return false;
  };
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(usage, stdout);
      std::exit(0);
    }
    if (in(a, flags)) continue;
    if (in(a, optional)) {
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) i++;
      continue;
    }
    if (in(a, valued) && i + 1 < argc) {
      i++;
      continue;
    }
    std::fprintf(stderr, in(a, valued) ? "%s wants a value\n%s" : "unknown argument %s\n%s", a.c_str(), usage);
    std::exit(2);
  }
}

// The duel's usage lines, for every bench's usage text.
#define DUEL_USAGE                                                                                   \
  "  --duel [A:B]      compare strength A with B on the same deals (Profi, Normal, Anfaenger or\n" \
  "                    3, 2, 1); without A:B every pair: Profi:Normal, Normal:Anfaenger,\n"          \
  "                    Profi:Anfaenger\n"

struct TDuelPair {
  int strong = 3, weak = 2;
};

inline const char* strengthName(int k) {
  return k == 3 ? "Profi" : k == 2 ? "Normal" : "Anfaenger";
}

inline int strengthOfName(const std::string& v) {
  if (v == "3" || v == "Profi" || v == "profi") return 3;
  if (v == "2" || v == "Normal" || v == "normal") return 2;
  if (v == "1" || v == "Anfaenger" || v == "anfaenger" || v == "Anfänger" || v == "anfänger") return 1;
  return 0;
}

// "A:B" or "" (every pair); false for anything else.
inline bool parseDuelPairs(const std::string& v, std::vector<TDuelPair>& out) {
  out.clear();
  if (v.empty()) {
    out = {{3, 2}, {2, 1}, {3, 1}};
    return true;
  }
  const size_t colon = v.find(':');
  if (colon == std::string::npos) return false;
  TDuelPair p{strengthOfName(v.substr(0, colon)), strengthOfName(v.substr(colon + 1))};
  if (p.strong == 0 || p.weak == 0 || p.strong == p.weak) return false;
  out.push_back(p);
  return true;
}

// The value given after --duel in argv ("" when none, or when it starts with "--").
inline std::string duelArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i++)
    if (std::string(argv[i]) == "--duel" && std::string(argv[i + 1]).rfind("--", 0) != 0) return argv[i + 1];
  return "";
}

struct TLeadStats {
  int n = 0;
  double mean = 0, spread = 0, z = 0;
  bool difference = false;  // false: spread zero or a mean that rounds to zero
};

inline TLeadStats leadStats(const std::vector<double>& leads) {
  TLeadStats r;
  r.n = int(leads.size());
  if (leads.empty()) return r;
  const double n = double(leads.size());
  double var = 0;
  for (double v : leads) r.mean += v;
  r.mean /= n;
  for (double v : leads) var += (v - r.mean) * (v - r.mean);
  r.spread = n > 1 ? std::sqrt(var / (n - 1)) : 0;
  // Sums of equal values in another order differ in the last bits: that is no spread.
  r.difference = r.spread > 1e-9 * (1 + std::fabs(r.mean)) && std::fabs(r.mean) >= 0.0005;
  r.z = r.difference ? r.mean / (r.spread / std::sqrt(n)) : 0;
  return r;
}

// One line a script can read: "duel Profi:Normal deals N mean M spread S z Z unit U", or
// "... no difference".
inline void printDuelLine(const TDuelPair& p, const std::vector<double>& leads, const char* unit) {
  const TLeadStats s = leadStats(leads);
  std::printf("duel %s:%s deals %d ", strengthName(p.strong), strengthName(p.weak), s.n);
  if (!s.difference) std::printf("no difference (mean %.3f, spread %.3f) unit %s\n", s.mean, s.spread, unit);
  else std::printf("mean %.3f spread %.3f z %.2f unit %s\n", s.mean, s.spread, s.z, unit);
}

// Which seats play the stronger setting in a rotation: seat index i of n rotated seats is
// strong when (i + rotation) % n < n / 2, so over n rotations every seat plays each place.
inline bool duelStrongAt(int index, int rotation, int n) {
  return (index + rotation) % n < n / 2;
}

// How a bench plays its duel: `rotated` are the seats whose strengths rotate (others keep
// what `play` gives them), `rotations` how many plays of each deal, `strongAt(index,
// rotation)` which of them play the stronger setting. `play(deal, strength)` plays the deal
// with strength[seat] (1..3) on the rotated seats and gives each seat's result, or nothing
// when the deal stalled (then the deal is left out).
struct TDuelPlan {
  std::vector<int> rotated;
  int rotations = 0;
  std::function<bool(int index, int rotation)> strongAt;
  std::function<std::optional<std::vector<double>>(int deal, const std::vector<int>& strength)> play;
  bool lowerIsBetter = false;  // Hearts: fewer points win
  const char* unit = "points";
};

// Plays every pair over `deals` deals and prints a line each; the leads per pair.
inline std::vector<std::vector<double>> runDuels(const std::vector<TDuelPair>& pairs, int deals, const TDuelPlan& plan) {
  std::vector<std::vector<double>> all;
  const int n = int(plan.rotated.size());
  for (const TDuelPair& p : pairs) {
    std::vector<double> leads;
    for (int deal = 0; deal < deals; deal++) {
      double lead = 0;
      bool ok = true;
      for (int r = 0; r < plan.rotations && ok; r++) {
        std::vector<int> strength(9, 0);
        for (int i = 0; i < n; i++)
          strength[size_t(plan.rotated[size_t(i)])] = (plan.strongAt ? plan.strongAt(i, r) : duelStrongAt(i, r, n)) ? p.strong : p.weak;
        const auto result = plan.play(deal, strength);
        if (!result) {
          ok = false;
          break;
        }
        double strong = 0, weak = 0;
        int ns = 0, nw = 0;
        for (int seat : plan.rotated) {
          const double v = (*result)[size_t(seat)];
          if (strength[size_t(seat)] == p.strong) strong += v, ns++;
          else weak += v, nw++;
        }
        if (ns > 0 && nw > 0) lead += strong / ns - weak / nw;
      }
      if (ok) leads.push_back((plan.lowerIsBetter ? -lead : lead) / plan.rotations);
    }
    printDuelLine(p, leads, plan.unit);
    all.push_back(std::move(leads));
  }
  return all;
}
