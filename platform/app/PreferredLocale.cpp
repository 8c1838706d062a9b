#include "platform/app/PreferredLocale.h"

#include <SDL2/SDL.h>

std::string PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string locale;
  // Only the first: a number is written the way of the language the player reads first.
  if (locales[0].language) {
    locale = locales[0].language;
    if (locales[0].country) locale += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return locale;
}
