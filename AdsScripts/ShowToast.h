// Copies the text of an input field to the Android clipboard and confirms it with a short toast
// ("Copied to clipboard: " and the text). On Android the clipboard and the toast are handled on
// the Android UI thread, posted through the current activity; on any other platform the
// component does nothing at all.
#pragma once

#include <string>

#include "platform/android/JavaBridge.h"
#include "platform/core/Component.h"

class InputField;

class ShowToast : public Component {
 public:
  void Start() override;

  // Bound to the copy button, which passes its input field.
  void ToAndroidClipBoard(InputField* txtField);
  // Shows `toastString` as a short toast (posted to the UI thread).
  void showToastOnUiThread(const std::string& toastString);

  const MethodTable& Methods() const override;

 private:
  void toClipBoardOnUiThread();
  void showToast();
  // The component as the log names it: "Object (ShowToast)".
  std::string Description() const;
  // `f` as a Java runnable, run only while this component's object exists.
  JavaRunnable Runnable(void (ShowToast::*f)());
  JavaBridge& bridge() const;

  std::string toastString;
  std::string input;
  JavaObject currentActivity;
  JavaClass OrvoPlayer;
  JavaObject context;
};
