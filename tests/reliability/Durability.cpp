// whale_durability --whale PATH --shim PATH [--kills N] [--seed S] [--dir DIR]
//
// Kills the game with SIGKILL while it earns and spends coins, and checks after every kill that
// nothing it had acknowledged was lost and that no reward or purchase was stored by halves. Each
// run plays an automation script that writes "Coins" and "Unlocked Levels" with `set pref`,
// goes through the menus to the whale selection, earns 100 coins with a rewarded video there,
// buys the orca for 1940, earns coins in free mode and then wins level 3, which pays 300 coins
// and unlocks level 4. After every write the script reads the stored value back with a check
// that cannot hold, so the runner prints what is stored ("expected pref Coins -2147483648, found
// 57"). That line is the acknowledgement: it is printed after the write has returned, which
// promises the value is committed.
//
// Half of the kills come at a random moment of a run. The others come inside one of the three
// moments that store a reward or a price (the video's reward, the purchase, the level's
// completion), at one of the writes to the settings file made there, chosen at random, or just
// after the last of them: the shim (KillAtWrite.cpp, loaded with LD_PRELOAD) kills the game just
// before that system call, and since a kill can only leave a different file between two
// writes, that reaches every state a kill inside the moment can leave. After each kill, with
// the game gone:
// - the file passes SQLite's integrity check and nothing was moved aside;
// - every key holds its last acknowledged value, or what the one write after it leaves (the
//   value set, the balance after the reward or the price, a larger balance in free mode);
// - a moment that stores several keys (the orca with its price, the next level with its reward)
//   left all of them or none of them: neither paid and not unlocked nor unlocked and not paid;
// - every stored value lies within what its key allows (the game's own table of keys);
// - the next run starts from what the file holds.
// Prints the kills, the acknowledgements checked, the half-stored states and the losses; exits
// 1 on any.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "automation/GameSoakRules.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kCoins = PrefKeys::Coins;
constexpr const char* kUnlocked = PrefKeys::UnlockedLevels;
const std::string kOrca = PrefKeys::WhaleUnlocked(2);  // whale 1, the orca
constexpr int kOrcaPrice = 1940;
constexpr int kVideoReward = 100;
constexpr int kLevel = 3;        // won by finding the chest
constexpr int kProbe = INT_MIN;  // a value the store never holds here

struct Options {
  std::string whale, shim;
  int kills = 200;
  unsigned seed = 0;
  std::string dir;
};

// The values each stored key of the game may hold, from the game's own table.
bool InRange(const std::string& key, long long v) {
  static const std::vector<StoredKey> keys = GameStoredKeys();
  for (const StoredKey& k : keys)
    if (k.key == key) return v >= k.min && v <= k.max;
  return false;
}

// What the killed game left in the file, read as another program would, without changing it.
struct Stored {
  bool sound = false;
  std::string problem;
  std::map<std::string, long long> values;
};

Stored ReadStore(const std::string& path) {
  Stored s;
  if (!fs::exists(path)) {
    s.sound = true;
    return s;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    s.problem = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return s;
  }
  auto query = [&](const char* sql, auto row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK)
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
  };
  std::string check;
  bool tables = false;
  if (!query("PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        check += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      }))
    s.problem = std::string("integrity check cannot run: ") + sqlite3_errmsg(db);
  else if (check != "ok")
    s.problem = "integrity check: " + check;
  else if (!query("SELECT 1 FROM sqlite_master WHERE name = 'prefs'",
                  [&](sqlite3_stmt*) { tables = true; }))
    s.problem = std::string("cannot read the schema: ") + sqlite3_errmsg(db);
  else if (tables && !query("SELECT key, value, typeof(value) FROM prefs", [&](sqlite3_stmt* st) {
             std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
             if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                             "integer") != 0)
               s.problem = "\"" + key + "\" holds no integer";
             s.values[key] = sqlite3_column_int64(st, 1);
           }))
    s.problem = std::string("cannot read the settings: ") + sqlite3_errmsg(db);
  sqlite3_close(db);
  s.sound = s.problem.empty();
  return s;
}

// A write that a run makes to one key: a value the script sets, a change by a known amount (the
// video's reward, the orca's price, the level's reward), or free mode's credits: each coin picked
// up adds the number of coins picked up in the level so far, so a run of m coins after c adds
// m c + m (m + 1) / 2.
struct Write {
  enum Kind { Set, Add, Credit } kind = Set;
  long long value = 0;  // Set: the value; Add: the amount; Credit: the line read on entering
  int moment = 0;       // the writes of one moment share its number (from 1)
};

// A moment of the script that stores a reward or a price: the probes just before it and just
// after it, and the keys it writes together.
struct Moment {
  std::string name;
  int lastBefore = 0;  // line of the last probe before it
  int firstAfter = 0;  // line of the first probe after it
  std::vector<std::string> keys;
  long printedBefore = -1;  // lines the game has printed when it begins (from the full run)
  long writes = 0;          // writes to the settings file between those probes (full run)
};

// The number of coins m >= `least` whose credits after `before` coins add `amount`, or -1.
long long CoinsFor(long long amount, long long before, long long least) {
  for (long long m = least; m <= 1000; ++m) {
    const long long added = m * before + m * (m + 1) / 2;
    if (added == amount) return m;
    if (added > amount) break;
  }
  return -1;
}

// One run's script; for each line that reads a key back, which key it reads; for each key, the
// write that follows each of its reads (line 0 stands for the start of the run); and its moments.
struct Plan {
  std::string text;
  int startProbes = 0;
  std::map<int, std::string> probes;                           // line -> key
  std::map<std::string, std::map<int, Write>> writeAfterRead;  // key -> read line -> write
  std::vector<Moment> moments;
};

Plan MakePlan(long long coins, std::mt19937& random) {
  Plan p;
  int line = 0;
  std::map<std::string, int> lastRead;
  auto add = [&](const std::string& command) {
    p.text += command + "\n";
    return ++line;
  };
  auto probe = [&](const std::string& key) {
    p.probes[add("expect pref \"" + key + "\" " + std::to_string(kProbe))] = key;
    lastRead[key] = line;
    if (!p.moments.empty() && !p.moments.back().firstAfter) p.moments.back().firstAfter = line;
  };
  auto wrote = [&](const std::string& key, Write w) { p.writeAfterRead[key][lastRead[key]] = w; };
  auto set = [&](const std::string& key, long long value) {
    add("set pref \"" + key + "\" " + std::to_string(value));
    wrote(key, {Write::Set, value});
    probe(key);
  };
  // A moment's writes are tied to the probes just before it; it ends at the next probe.
  auto moment = [&](const std::string& name, std::vector<std::pair<std::string, Write>> writes) {
    Moment m{name, line, 0, {}};
    for (auto& [key, w] : writes) {
      w.moment = static_cast<int>(p.moments.size()) + 1;
      wrote(key, w);
      m.keys.push_back(key);
    }
    p.moments.push_back(m);
  };
  for (const std::string& key : {std::string(kCoins), std::string(kUnlocked), kOrca}) probe(key);
  p.startProbes = line;
  std::uniform_int_distribution<int> level(1, 11);
  coins = std::clamp<long long>(coins, 0, 1000000);
  for (int i = 0; i < 10; ++i) {
    set(kCoins, ++coins);
    if (i % 5 == 0) set(kUnlocked, level(random));
    add("frames 1");
  }
  // Shopping: 100 coins short of the orca, a rewarded video pays them, and the orca is bought.
  set(kOrca, 0);
  set(kCoins, kOrcaPrice - kVideoReward);
  for (const char* step :
       {"until scene MainMenu 5", "wait 1.6", "tap PlayClicked", "until scene ModeSelectionScene 4",
        "tap ChallengesClicked", "until scene SelectionScene 4", "tap UnlockSharkClicked(1)"})
    add(step);
  probe(kCoins);
  moment("the video's reward", {{kCoins, {Write::Add, kVideoReward}}});
  for (const char* step :
       {"tap WatchVideoClicked", "until active Advertisement 2", "wait 10.5", "tap CloseAdClicked"})
    add(step);
  add("frames 2");
  probe(kCoins);
  moment("the orca's purchase", {{kCoins, {Write::Add, -kOrcaPrice}}, {kOrca, {Write::Set, 1}}});
  add("tap UnlockSharkClicked(1)");
  add("tap UnlockShark");
  probe(kCoins);
  probe(kOrca);
  // Free mode credits the running count of coins picked up to the balance.
  const int entry = lastRead[kCoins];
  add("set state levelNum 11");
  add("goto Level");
  add("frames 2");
  for (int i = 0; i < 10; ++i) {
    add("seek Coin 6");
    wrote(kCoins, {Write::Credit, entry});
    probe(kCoins);
  }
  // A career level won: its reward and the next level's unlock.
  set(kCoins, ++coins);
  set(kUnlocked, std::uniform_int_distribution<int>(1, kLevel)(random));
  moment("level " + std::to_string(kLevel) + "'s completion",
         {{kCoins, {Write::Add, LevelsData().GetLevelCoins(kLevel - 1)}},
          {kUnlocked, {Write::Set, kLevel + 1}}});
  for (const std::string& step :
       {std::string("set state levelNum ") + std::to_string(kLevel), std::string("goto Level"),
        std::string("frames 1"), std::string("until active OkButton 10"),
        std::string("tap OkClicked"), std::string("seek Chest 55"),
        std::string("until active LevelCompleteDialog 1"), std::string("frames 2")})
    add(step);
  probe(kCoins);
  probe(kUnlocked);
  return p;
}

struct RunResult {
  std::vector<std::pair<int, long long>> acks;  // line, value found
  std::map<int, long> printedAt;                // line -> lines printed up to its ack
  std::string errors;                           // the game's stderr
  bool killed = false;
  double seconds = 0;
};

// Where the shim kills the game: before the `write`-th write once `printed` lines are out.
struct KillPoint {
  long printed = -1;
  long write = 0;
};

// Starts the game on `script`, kills it after `killAfter` seconds (never, when negative) or at
// `at`, and collects the acknowledgements it printed before it died; `writesLog` names the
// shim's log of writes.
RunResult Run(const Options& o, const std::string& data, const std::string& script,
              double killAfter, KillPoint at, const std::string& writesLog) {
  RunResult r;
  int out[2];
  if (pipe(out) != 0) std::exit(3);
  const std::string errPath = data + "/../stderr.txt";
  auto start = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    std::FILE* err = std::fopen(errPath.c_str(), "w");
    if (err) dup2(fileno(err), 2);
    setenv("LD_PRELOAD", o.shim.c_str(), 1);
    if (at.printed >= 0) {
      setenv("WHALE_KILL_AFTER_LINES", std::to_string(at.printed).c_str(), 1);
      setenv("WHALE_KILL_AT_WRITE", std::to_string(at.write).c_str(), 1);
    }
    if (!writesLog.empty()) setenv("WHALE_WRITES_LOG", writesLog.c_str(), 1);
    execl(o.whale.c_str(), o.whale.c_str(), "--headless", "--data", data.c_str(), "--script",
          script.c_str(), "--seed", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string buffer;
  bool open = true;
  while (open) {
    int wait = -1;
    if (killAfter >= 0 && !r.killed) {
      double left = killAfter - std::chrono::duration<double>(Clock::now() - start).count();
      if (left <= 0) {
        kill(child, SIGKILL);
        r.killed = true;
      } else {
        wait = static_cast<int>(left * 1000) + 1;
      }
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, r.killed ? -1 : wait) <= 0) continue;
    char chunk[4096];
    ssize_t n = read(out[0], chunk, sizeof chunk);
    if (n <= 0)
      open = false;
    else
      buffer.append(chunk, n);
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!r.killed && !(WIFEXITED(status) && WEXITSTATUS(status) <= 1)) {
    std::fprintf(stderr, "the game ended with status %d:\n%s\n", status, buffer.c_str());
    std::exit(3);
  }
  // Only whole lines count: a line cut off by the kill acknowledges nothing. Every line the
  // runner prints is one the shim counts.
  std::istringstream lines(buffer.substr(0, buffer.rfind('\n') + 1));
  long printed = 0;
  for (std::string l; std::getline(lines, l);) {
    ++printed;
    size_t colon = l.find(':'), found = l.rfind(", found ");
    if (colon == std::string::npos || found == std::string::npos ||
        l.find("expected pref") == std::string::npos)
      continue;
    const int line = std::atoi(l.c_str() + colon + 1);
    r.acks.push_back({line, std::atoll(l.c_str() + found + 8)});
    r.printedAt[line] = printed;
  }
  std::ifstream err(errPath);
  r.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return r;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  o.seed = static_cast<unsigned>(std::random_device{}());
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--whale")
      o.whale = v;
    else if (a == "--shim")
      o.shim = v;
    else if (a == "--kills")
      o.kills = std::atoi(v.c_str());
    else if (a == "--seed")
      o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
    else if (a == "--dir")
      o.dir = v;
    else
      return std::nullopt;
  }
  if (o.whale.empty() || o.shim.empty() || o.kills < 1) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> parsed = ParseOptions(argc, argv);
  if (!parsed) {
    std::fprintf(stderr,
                 "usage: whale_durability --whale PATH --shim PATH [--kills N] [--seed S] "
                 "[--dir DIR]\n");
    return 2;
  }
  Options o = *parsed;
  o.shim = fs::absolute(o.shim).string();
  std::string dir = o.dir;
  if (dir.empty()) {
    std::string pattern = fs::temp_directory_path().string() + "/whale-durability-XXXXXX";
    if (!mkdtemp(pattern.data())) return 3;
    dir = pattern;
  }
  const std::string data = dir + "/data", script = dir + "/play.txt", file = data + "/prefs.db",
                    writesLog = dir + "/writes.txt";
  fs::create_directories(data);
  std::mt19937 random(o.seed);
  std::printf("durability: seed %u, folder %s\n", o.seed, dir.c_str());

  int losses = 0, halves = 0, acksChecked = 0, killsDuringPlay = 0, killsInMoments = 0;
  std::map<std::string, std::pair<int, int>> momentOutcomes;  // name -> before, after
  double fullRun = 0;
  std::vector<Moment> moments;  // as the full run measured them
  auto lose = [&](const std::string& what) {
    ++losses;
    std::printf("LOSS: %s\n", what.c_str());
  };
  using Value = std::optional<long long>;  // nothing: the key is not in the file
  auto valueIn = [](const Stored& s, const std::string& key) -> Value {
    auto it = s.values.find(key);
    return it == s.values.end() ? Value() : Value(it->second);
  };
  auto text = [](Value v) { return v ? std::to_string(*v) : std::string("(absent)"); };

  // The first run goes to the end: it shows the script works, times a whole run and counts the
  // writes inside each moment. The kills after it take turns: a random moment of the run, then a
  // random write inside a moment.
  for (int kill = 0; killsDuringPlay < o.kills; ++kill) {
    Stored before = ReadStore(file);
    if (!before.sound) lose("before run " + std::to_string(kill) + ": " + before.problem);
    Plan plan = MakePlan(valueIn(before, kCoins).value_or(0), random);
    std::ofstream(script) << plan.text;
    double at = -1;
    KillPoint point;
    const Moment* aimed = nullptr;
    if (kill > 0 && kill % 2 == 1) {
      at = std::uniform_real_distribution<double>(0, fullRun)(random);
    } else if (kill > 0) {
      aimed = &moments[std::uniform_int_distribution<size_t>(0, moments.size() - 1)(random)];
      // The write after the last one stands for the instant just after the moment.
      point = {aimed->printedBefore,
               std::uniform_int_distribution<long>(1, aimed->writes + 1)(random)};
    }
    if (kill == 0) fs::remove(writesLog);
    RunResult r = Run(o, data, script, at, point, kill == 0 ? writesLog : "");
    if (kill == 0) {
      fullRun = r.seconds;
      if (r.killed || r.acks.size() != plan.probes.size())
        lose("the whole run acknowledged " + std::to_string(r.acks.size()) + " of " +
             std::to_string(plan.probes.size()) + " reads");
      std::ifstream log(writesLog);
      std::vector<long> writes{std::istream_iterator<long>(log), std::istream_iterator<long>()};
      moments = plan.moments;
      for (Moment& m : moments) {
        m.printedBefore = r.printedAt.count(m.lastBefore) ? r.printedAt[m.lastBefore] : -1;
        m.writes = std::count(writes.begin(), writes.end(), m.printedBefore);
        if (m.printedBefore < 0 || m.writes == 0)
          lose("the whole run stored nothing during " + m.name);
      }
      if (losses) break;
    }
    if (r.errors.find("Stored settings") != std::string::npos)
      lose("the store complained: " + r.errors.substr(r.errors.find("Stored settings")));

    // The first reads of a run show what it started from: what the file held. Each key's last
    // acknowledged value, and where in the script it was read.
    std::map<std::string, std::pair<int, Value>> acked;
    for (const auto& [key, write] : plan.writeAfterRead) acked[key] = {0, valueIn(before, key)};
    for (const auto& [line, value] : r.acks) {
      const std::string& key = plan.probes[line];
      ++acksChecked;
      Value stored = valueIn(before, key);
      if (line <= plan.startProbes && stored && *stored != value)
        lose("run " + std::to_string(kill) + " started with " + key + " " + std::to_string(value) +
             ", the file held " + std::to_string(*stored));
      acked[key] = {line, value};
    }
    if (!r.killed) continue;
    ++killsDuringPlay;
    killsInMoments += aimed != nullptr;
    const std::string when =
        "after kill " + std::to_string(kill) +
        (aimed ? " at write " + std::to_string(point.write) + " of " + aimed->name
               : " at " + std::to_string(at) + " s");

    Stored after = ReadStore(file);
    if (!after.sound) lose(when + ": " + after.problem);
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        lose("the file was moved aside: " + entry.path().string());
    for (const auto& [key, value] : after.values)
      if (!InRange(key, value))
        lose("\"" + key + "\" holds " + std::to_string(value) + ", out of its range");

    // The write after the last acknowledgement may or may not have landed; nothing else may
    // differ from what was acknowledged.
    std::map<std::string, bool> landed;
    std::map<int, std::vector<std::string>> open;  // moment -> keys its write may yet change
    for (const auto& [key, read] : acked) {
      const auto& [line, value] = read;
      const Value stored = valueIn(after, key);
      bool fits = stored == value;
      auto next = plan.writeAfterRead[key].find(line);
      if (next != plan.writeAfterRead[key].end() && next->second.moment)
        open[next->second.moment].push_back(key);
      if (!fits && next != plan.writeAfterRead[key].end()) {
        const Write& w = next->second;
        if (w.kind == Write::Set) landed[key] = stored == w.value;
        if (w.kind == Write::Add) landed[key] = value && stored == *value + w.value;
        if (w.kind == Write::Credit && value && stored) {
          // The coins picked up since entering the level, from the balances read since.
          long long picked = 0, balance = *value;
          for (const auto& [l, v] : r.acks) {
            if (plan.probes[l] != kCoins || l < w.value) continue;
            if (l > w.value) picked += std::max(0LL, CoinsFor(v - balance, picked, 0));
            balance = v;
          }
          landed[key] = CoinsFor(*stored - *value, picked, 1) > 0;
        }
        fits = landed[key];
      }
      if (!fits)
        lose(when + ", " + key + " holds " + text(stored) + "; acknowledged " + text(value) +
             " (line " + std::to_string(line) + ")");
    }
    // A moment that stores several keys leaves all of them or none: once a key of it has been
    // read back after it, the others must have landed too.
    for (const auto& [id, keys] : open) {
      const Moment& m = plan.moments[id - 1];
      bool done = false;
      for (const std::string& key : m.keys) done |= acked[key].first >= m.firstAfter;
      int landedKeys = 0;
      for (const std::string& key : keys) landedKeys += landed[key];
      // Killed before a key of it was even read: it has not begun.
      const bool begun = keys.size() == m.keys.size();
      const bool whole = done    ? landedKeys == static_cast<int>(keys.size())
                         : begun ? landedKeys == 0 || landedKeys == static_cast<int>(keys.size())
                                 : landedKeys == 0;
      if (!whole) {
        ++halves;
        std::string what;
        for (const std::string& key : m.keys)
          what += " " + key + (landed[key] ? " stored," : " not stored,");
        lose(when + ": " + m.name + " was half stored:" + what.substr(0, what.size() - 1));
      }
    }
    if (aimed) {
      const int id = static_cast<int>(aimed - moments.data()) + 1;
      bool stored = false;
      for (const std::string& key : aimed->keys) stored |= acked[key].first >= aimed->firstAfter;
      for (const std::string& key : open[id]) stored |= landed[key];
      auto& [none, all] = momentOutcomes[aimed->name];
      (stored ? all : none)++;
    }
  }
  std::printf(
      "durability: %d kills of a %.2f s run that earns and spends coins, %d of them at a write "
      "inside a moment that stores a reward or a price; %d acknowledged writes checked, %d "
      "half-stored states, %d lost\n",
      killsDuringPlay, fullRun, killsInMoments, acksChecked, halves, losses);
  for (const Moment& m : moments) {
    const auto [none, all] = momentOutcomes[m.name];
    std::printf("durability: %s (%ld writes): killed %d times before it was stored, %d after\n",
                m.name.c_str(), m.writes, none, all);
  }
  if (o.dir.empty() && losses == 0) fs::remove_all(dir);
  return losses == 0 ? 0 : 1;
}
