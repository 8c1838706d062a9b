/*
 * Copies text to the Android clipboard and shows short toasts through the Java bridge. Start
 * caches the activity and the application context, so it has to run before the other operations.
 * The public calls store their text in a field and post a runnable to the UI thread, which reads
 * that field when it runs. Off Android, Start and the public calls return without touching Java.
 */
#include "AdsScripts/ShowToast.h"

#include "platform/core/World.h"
#include "platform/ui/InputField.h"

JavaBridge& ShowToast::bridge() const {
  return world().Get<JavaBridge>();
}

std::string ShowToast::Description() const {
  return gameObject().name + " (" + ClassName() + ")";
}

// The activity may run this later, so the game object is checked first and `this` is used only
// while that object still exists.
JavaRunnable ShowToast::Runnable(void (ShowToast::*f)()) {
  return {[self = ObjectRef(&gameObject()), this, f] {
    if (self.get()) (this->*f)();
  }};
}

void ShowToast::Start() {
  if (!bridge().isAndroid()) return;
  OrvoPlayer = JavaClass(bridge(), JavaBridge::kPlayerClass);
  currentActivity = OrvoPlayer.GetStaticObject("currentActivity");
  context = currentActivity.CallObject("getApplicationContext");
}

void ShowToast::ToAndroidClipBoard(InputField* txtField) {
  if (!bridge().isAndroid()) return;
  // A null field is treated as empty text, which is still copied and announced.
  input = txtField ? txtField->text : "";
  currentActivity.Call("runOnUiThread", {Runnable(&ShowToast::toClipBoardOnUiThread)});
}

void ShowToast::showToastOnUiThread(const std::string& text) {
  if (!bridge().isAndroid()) return;
  toastString = text;
  currentActivity.Call("runOnUiThread", {Runnable(&ShowToast::showToast)});
}

const MethodTable& ShowToast::Methods() const {
  static const MethodTable table{Method("ToAndroidClipBoard", &ShowToast::ToAndroidClipBoard),
                                 Method("showToastOnUiThread", &ShowToast::showToastOnUiThread)};
  return table;
}

void ShowToast::toClipBoardOnUiThread() {
  world().log.Info(Description() + ": Running on UI thread");
  JavaObject service =
      JavaClass(bridge(), "android.content.Context").GetStaticObject("CLIPBOARD_SERVICE");
  JavaObject clipboard = currentActivity.CallObject("getSystemService", {service});
  // The first argument of newPlainText is the clip's label; the second is the text that gets
  // pasted.
  JavaObject clip = JavaClass(bridge(), "android.content.ClipData")
                        .CallStaticObject("newPlainText", {"kestrel", input});
  clipboard.Call("setPrimaryClip", {clip});
  showToastOnUiThread("Copied to clipboard: " + input);
}

void ShowToast::showToast() {
  world().log.Info(Description() + ": Running on UI thread");
  JavaObject text(bridge(), "java.lang.String", {toastString});
  JavaClass toast(bridge(), "android.widget.Toast");
  // makeText only builds the toast; nothing appears until show is called on the object it returns.
  toast.CallStaticObject("makeText", {context, text, toast.GetStaticInt("LENGTH_SHORT")})
      .Call("show");
}
