// whale_durability --whale PATH [--kills N] [--seed S] [--dir DIR]
//
// Kills the game with SIGKILL at random moments while it writes coins, and checks after every
// kill that nothing it had acknowledged was lost. Each run plays an automation script that
// writes "Coins" and "Unlocked Levels" with `set pref` and then earns coins in free mode; after
// every write the script reads the stored value back with a check that cannot hold, so the
// runner prints what is stored ("expected pref Coins -2147483648, found 57"). That line is the
// acknowledgement: it is printed after SetInt has returned, which promises the value is
// committed. After each kill, with the game gone:
// - the file passes SQLite's integrity check and nothing was moved aside;
// - "Coins" (which only grows) holds at least the last acknowledged balance, "Unlocked Levels"
//   the last acknowledged value or one written after it;
// - every stored value lies within what its key allows;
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
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kCoins = "Coins";
constexpr const char* kUnlocked = "Unlocked Levels";
constexpr int kProbe = INT_MIN;  // a value the store never holds here

struct Options {
  std::string whale;
  int kills = 200;
  unsigned seed = 0;
  std::string dir;
};

// The values each stored key of the game may hold.
bool InRange(const std::string& key, long long v) {
  static const std::map<std::string, std::pair<long long, long long>> ranges = {
      {"Coins", {0, INT_MAX}},
      {"Unlocked Levels", {1, 11}},
      {"Sfx", {0, 1}},
      {"Mfx", {0, 1}},
      {"DidRate", {0, 1}},
      {"RateCount", {0, INT_MAX}},
      {"FirstTime", {1, 1}},
      {"FirstTimeGamePlayAd", {1, 1}},
      {"Ad Count", {1, 2}},
      {"CB Ad count", {0, INT_MAX}},
      {"Loading Banner", {0, 100}},
      {"Whale", {0, 2}},
      {"Whale Unlocked1", {0, 1}},
      {"Whale Unlocked2", {0, 1}},
      {"Whale Unlocked3", {0, 1}},
      {"Img Num", {1, INT_MAX}}};
  auto it = ranges.find(key);
  return it != ranges.end() && v >= it->second.first && v <= it->second.second;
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

// One run's script, and for each line that reads a key back, which key it reads.
struct Plan {
  std::string text;
  std::map<int, std::string> probes;                // line -> key
  std::map<int, std::pair<std::string, int>> sets;  // line -> key, value
};

Plan MakePlan(long long coins, std::mt19937& random) {
  Plan p;
  int line = 0;
  auto add = [&](const std::string& command) {
    p.text += command + "\n";
    return ++line;
  };
  auto probe = [&](const std::string& key) {
    p.probes[add("expect pref \"" + key + "\" " + std::to_string(kProbe))] = key;
  };
  auto set = [&](const std::string& key, long long value) {
    p.sets[add("set pref \"" + key + "\" " + std::to_string(value))] = {key, int(value)};
    probe(key);
  };
  probe(kCoins);
  probe(kUnlocked);
  std::uniform_int_distribution<int> level(1, 11);
  for (int i = 0; i < 25; ++i) {
    set(kCoins, ++coins);
    if (i % 5 == 0) set(kUnlocked, level(random));
    add("frames 1");
  }
  // Free mode credits the running count of coins picked up to the balance.
  add("set state levelNum 11");
  add("goto Level");
  add("frames 2");
  for (int i = 0; i < 10; ++i) {
    add("seek Coin 6");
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

  int losses = 0, acksChecked = 0, killsDuringPlay = 0;
  long long ackedCoins = 0;
  std::optional<int> ackedUnlocked;
  std::set<int> unlockedLater;  // written after the last acknowledged "Unlocked Levels"
  double fullRun = 0;
  auto lose = [&](const std::string& what) {
    ++losses;
    std::printf("LOSS: %s\n", what.c_str());
  };

  // The first run goes to the end: it shows the script works and times a whole run.
  for (int kill = 0; killsDuringPlay < o.kills; ++kill) {
    Stored before = ReadStore(file);
    if (!before.sound) lose("before run " + std::to_string(kill) + ": " + before.problem);
    const long long coins = before.values.count(kCoins) ? before.values[kCoins] : 0;
    Plan plan = MakePlan(coins, random);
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

    // The first reads of a run show what it started from: what the file held.
    for (const auto& [line, value] : r.acks) {
      const std::string& key = plan.probes[line];
      auto stored = before.values.find(key);
      if (line <= 2 && stored != before.values.end() && stored->second != value)
        lose("run " + std::to_string(kill) + " started with " + key + " " + std::to_string(value) +
             ", the file held " + std::to_string(stored->second));
    }
    // Acknowledged values, and the values of "Unlocked Levels" written after the last one.
    int lastUnlockedAck = 0;
    for (const auto& [line, value] : r.acks) {
      const std::string& key = plan.probes[line];
      ++acksChecked;
      if (key == kCoins) ackedCoins = value;
      if (key == kUnlocked) {
        ackedUnlocked = static_cast<int>(value);
        unlockedLater.clear();
        lastUnlockedAck = line;
      }
    }
    for (const auto& [line, write] : plan.sets)
      if (write.first == kUnlocked && line > lastUnlockedAck) unlockedLater.insert(write.second);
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
    const long long storedCoins = after.values.count(kCoins) ? after.values[kCoins] : 0;
    if (storedCoins < ackedCoins)
      lose("after kill " + std::to_string(kill) + " at " + std::to_string(at) + " s, Coins " +
           std::to_string(storedCoins) + " < acknowledged " + std::to_string(ackedCoins));
    if (ackedUnlocked) {
      int stored = after.values.count(kUnlocked) ? static_cast<int>(after.values[kUnlocked]) : 1;
      if (stored != *ackedUnlocked && !unlockedLater.count(stored))
        lose("after kill " + std::to_string(kill) + ", Unlocked Levels " + std::to_string(stored) +
             ", acknowledged " + std::to_string(*ackedUnlocked));
    }
  }
  std::printf(
      "durability: %d kills at random moments of a %.2f s run, %d acknowledged writes "
      "checked, %d lost\n",
      killsDuringPlay, fullRun, acksChecked, losses);
  if (o.dir.empty() && losses == 0) fs::remove_all(dir);
  return losses == 0 ? 0 : 1;
}
