// The player's preferred locale as the system reports it through SDL: on Android the phone's
// language and region, on the desktop the environment (SDL_PREFERRED_LOCALES, then LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). Numbers are written its way (NumberFormat).
#pragma once

#include <string>

// The first preferred locale as "de_DE" (or "de" without a region); "" when none is known.
std::string PreferredLocale();
