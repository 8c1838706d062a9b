// whale_durability --whale PATH [--kills N] [--seed S] [--dir DIR]
//
// Kills the game with SIGKILL at random moments while it earns and spends coins, and checks
// after every kill that nothing it had acknowledged was lost. Each run plays an automation
// script that writes "Coins" and "Unlocked Levels" with `set pref`, goes through the menus to
// the whale selection, earns 100 coins with a rewarded video there, buys the orca for 1940 and
// then earns coins in free mode. After every write the script reads the stored value back with a
// check that cannot hold, so the runner prints what is stored ("expected pref Coins -2147483648,
// found 57"). That line is the acknowledgement: it is printed after SetInt has returned, which
// promises the value is committed. After each kill, with the game gone:
// - the file passes SQLite's integrity check and nothing was moved aside;
// - every key holds its last acknowledged value, or what the one write after it leaves (the
//   value set, the balance after the reward or the price, a larger balance in free mode);
// - an orca bought but not yet acknowledged was paid for: the game writes the balance first;
// - every stored value lies within what its key allows (the game's own table of keys);
// - the next run starts from what the file holds.
// Prints the kills, the acknowledgements checked and the losses; exits 1 on any loss.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automation/GameSoakRules.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kCoins = "Coins";
constexpr const char* kUnlocked = "Unlocked Levels";
constexpr const char* kOrca = "Whale Unlocked2";  // whale 1, the orca
constexpr int kOrcaPrice = 1940;
constexpr int kVideoReward = 100;
constexpr int kProbe = INT_MIN;  // a value the store never holds here

struct Options {
  std::string whale;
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
// video's reward, the orca's price), or free mode's credits: each coin picked up adds the number
// of coins picked up in the level so far, so a run of m coins after c adds m c + m (m + 1) / 2.
struct Write {
  enum Kind { Set, Add, Credit } kind = Set;
  long long value = 0;  // Set: the value; Add: the amount; Credit: the line read on entering
  int purchase = 0;     // the orca's unlock and its price share a number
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

// One run's script; for each line that reads a key back, which key it reads; and for each key,
// the write that follows each of its reads (line 0 stands for the start of the run).
struct Plan {
  std::string text;
  std::map<int, std::string> probes;                           // line -> key
  std::map<std::string, std::map<int, Write>> writeAfterRead;  // key -> read line -> write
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
  };
  auto wrote = [&](const std::string& key, Write w) { p.writeAfterRead[key][lastRead[key]] = w; };
  auto set = [&](const std::string& key, long long value) {
    add("set pref \"" + key + "\" " + std::to_string(value));
    wrote(key, {Write::Set, value});
    probe(key);
  };
  for (const char* key : {kCoins, kUnlocked, kOrca}) probe(key);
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
        "tap ChallengesClicked", "until scene SelectionScene 4", "tap UnlockSharkClicked(1)",
        "tap WatchVideoClicked", "until active Advertisement 2", "wait 10.5", "tap CloseAdClicked"})
    add(step);
  wrote(kCoins, {Write::Add, kVideoReward});
  add("frames 2");
  probe(kCoins);
  add("tap UnlockSharkClicked(1)");
  add("tap UnlockShark");
  wrote(kCoins, {Write::Add, -kOrcaPrice, 1});
  wrote(kOrca, {Write::Set, 1, 1});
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
  return p;
}

struct RunResult {
  std::vector<std::pair<int, long long>> acks;  // line, value found
  std::string errors;                           // the game's stderr
  bool killed = false;
  double seconds = 0;
};

// Starts the game on `script`, kills it after `killAfter` seconds (never, when negative), and
// collects the acknowledgements it printed before it died.
RunResult Run(const Options& o, const std::string& data, const std::string& script,
              double killAfter) {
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
  // Only whole lines count: a line cut off by the kill acknowledges nothing.
  std::istringstream lines(buffer.substr(0, buffer.rfind('\n') + 1));
  for (std::string l; std::getline(lines, l);) {
    size_t colon = l.find(':'), found = l.rfind(", found ");
    if (colon == std::string::npos || found == std::string::npos ||
        l.find("expected pref") == std::string::npos)
      continue;
    r.acks.push_back({std::atoi(l.c_str() + colon + 1), std::atoll(l.c_str() + found + 8)});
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
    else if (a == "--kills")
      o.kills = std::atoi(v.c_str());
    else if (a == "--seed")
      o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
    else if (a == "--dir")
      o.dir = v;
    else
      return std::nullopt;
  }
  if (o.whale.empty() || o.kills < 1) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> parsed = ParseOptions(argc, argv);
  if (!parsed) {
    std::fprintf(stderr,
                 "usage: whale_durability --whale PATH [--kills N] [--seed S] [--dir DIR]\n");
    return 2;
  }
  Options o = *parsed;
  std::string dir = o.dir;
  if (dir.empty()) {
    std::string pattern = fs::temp_directory_path().string() + "/whale-durability-XXXXXX";
    if (!mkdtemp(pattern.data())) return 3;
    dir = pattern;
  }
  const std::string data = dir + "/data", script = dir + "/play.txt", file = data + "/prefs.db";
  fs::create_directories(data);
  std::mt19937 random(o.seed);
  std::printf("durability: seed %u, folder %s\n", o.seed, dir.c_str());

  int losses = 0, acksChecked = 0, killsDuringPlay = 0, purchasesCut = 0;
  double fullRun = 0;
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

  // The first run goes to the end: it shows the script works and times a whole run.
  for (int kill = 0; killsDuringPlay < o.kills; ++kill) {
    Stored before = ReadStore(file);
    if (!before.sound) lose("before run " + std::to_string(kill) + ": " + before.problem);
    Plan plan = MakePlan(valueIn(before, kCoins).value_or(0), random);
    std::ofstream(script) << plan.text;
    const double at = kill == 0 ? -1 : std::uniform_real_distribution<double>(0, fullRun)(random);
    RunResult r = Run(o, data, script, at);
    if (kill == 0) {
      fullRun = r.seconds;
      if (r.killed || r.acks.size() != plan.probes.size())
        lose("the whole run acknowledged " + std::to_string(r.acks.size()) + " of " +
             std::to_string(plan.probes.size()) + " reads");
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
      if (line <= 3 && stored && *stored != value)
        lose("run " + std::to_string(kill) + " started with " + key + " " + std::to_string(value) +
             ", the file held " + std::to_string(*stored));
      acked[key] = {line, value};
    }
    if (!r.killed) continue;
    ++killsDuringPlay;

    Stored after = ReadStore(file);
    if (!after.sound) lose("after kill " + std::to_string(kill) + ": " + after.problem);
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        lose("the file was moved aside: " + entry.path().string());
    for (const auto& [key, value] : after.values)
      if (!InRange(key, value))
        lose("\"" + key + "\" holds " + std::to_string(value) + ", out of its range");

    // The write after the last acknowledgement may or may not have landed; nothing else may
    // differ from what was acknowledged.
    std::map<std::string, bool> landed;
    for (const auto& [key, read] : acked) {
      const auto& [line, value] = read;
      const Value stored = valueIn(after, key);
      bool fits = stored == value;
      auto next = plan.writeAfterRead[key].find(line);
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
        lose("after kill " + std::to_string(kill) + " at " + std::to_string(at) + " s, " + key +
             " holds " + text(stored) + "; acknowledged " + text(value) + " (line " +
             std::to_string(line) + ")");
    }
    // An orca unlocked but not yet acknowledged must have been paid for.
    const Write* unlock = plan.writeAfterRead[kOrca].count(acked[kOrca].first)
                              ? &plan.writeAfterRead[kOrca][acked[kOrca].first]
                              : nullptr;
    const Write* pay = plan.writeAfterRead[kCoins].count(acked[kCoins].first)
                           ? &plan.writeAfterRead[kCoins][acked[kCoins].first]
                           : nullptr;
    if (unlock && unlock->purchase && landed[kOrca]) {
      ++purchasesCut;
      if (pay && pay->purchase == unlock->purchase && !landed[kCoins])
        lose("after kill " + std::to_string(kill) + ", the orca is unlocked but not paid for");
    }
  }
  std::printf(
      "durability: %d kills at random moments of a %.2f s run that earns and spends coins, %d "
      "acknowledged writes checked, %d purchases cut short after the unlock, %d lost\n",
      killsDuringPlay, fullRun, acksChecked, purchasesCut, losses);
  if (o.dir.empty() && losses == 0) fs::remove_all(dir);
  return losses == 0 ? 0 : 1;
}
