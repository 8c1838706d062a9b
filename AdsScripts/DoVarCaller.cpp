/*
 * Makes one start-up call into an Android plug-in through the Java bridge.
 */
#include "AdsScripts/DoVarCaller.h"

#include "platform/android/JavaBridge.h"
#include "platform/core/World.h"

void DoVarCaller::Start() {
  JavaClass plugin(world().Get<JavaBridge>(), "com.dovar.orvoplugin.AndroidPlugin");
  plugin.Call("InitDagger");
}
