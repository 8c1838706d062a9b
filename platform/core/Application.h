// What a component may ask of the app around the game: where its data folder is, opening a
// URL with the operating system, quitting, and the screen settings the boot scene makes. The
// app fills in the hooks; in tests and headless runs they only record what was asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Application {
  // Folder for stored settings, settings files and screen captures (ends without '/').
  std::string dataPath = ".";
  // Folder of files shipped with the game that are read at run time.
  std::string streamingAssetsPath = "assets";

  // The player's preferred locale ("de_DE", "fr"; "" when none is known): numbers are written
  // its way (NumberFormat::Thousands). The app sets it from the system's and follows changes.
  std::string locale;

  bool isHeadless = true;
  bool neverSleep = false;
  bool autoRotate = false;

  // Asks the operating system to open `url` (never through a shell). Recorded in openedUrls.
  void OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    if (openUrlHook) openUrlHook(url);
  }
  // Asks the app to end after this frame.
  void Quit() { quitRequested = true; }

  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  std::function<void(const std::string&)> openUrlHook;
};
