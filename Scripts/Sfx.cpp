#include "Scripts/Sfx.h"

#include "Scripts/PrefKeys.h"
#include "platform/prefs/Prefs.h"

bool Sfx::EffectsOn(const Prefs& prefs) {
  return prefs.GetInt(PrefKeys::Sfx, 0) == 0;
}
