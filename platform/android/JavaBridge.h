// The Java bridge stand-in: how the game would reach Android classes and objects (class handles
// by name, static fields, method calls, constructing objects, game routines wrapped as Java
// runnables) on a build without Android.
//
// - On this desktop build isAndroid() is false. Class handles can still be made and called, so
//   that code which does not check the platform runs: every call is recorded, does nothing,
//   answers null (or 0), and one error line says that the Java class is missing.
// - For tests, SimulateAndroid(true) makes the bridge answer like a device that has every class:
//   each call is recorded and answers a fresh object described by the call that made it, static
//   ints read 0 (as Toast.LENGTH_SHORT does), int methods answer what SimulateInt set (else 0),
//   and runnables passed to a call run during the next frame, standing in for the Android UI
//   thread.
// Main thread only (the simulated UI thread is the main thread too).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Subsystem.h"

class JavaBridge;
class World;

// A parameterless routine of the game handed to Java as a runnable.
struct JavaRunnable {
  std::function<void()> run;
};

struct JavaValue;
using JavaArgs = std::vector<JavaValue>;

// A handle of a Java object; null when a call answered nothing. Cheap to copy.
class JavaObject {
 public:
  // A null handle.
  JavaObject() = default;
  // Constructs a Java object of `className` with `args` ("new" in the record); off Android a
  // null handle, with the missing class's error line.
  JavaObject(JavaBridge& bridge, const std::string& className, const JavaArgs& args);

  // Whether a call answered nothing (off Android every result is null).
  bool null() const { return bridge_ == nullptr; }
  // What the handle stands for, for records and logs ("android.content.Context").
  const std::string& description() const { return description_; }

  // Calls on a null handle are ignored: nothing is recorded or run.

  // Calls a method that returns nothing; on (simulated) Android the runnables among `args` run
  // on the UI thread, during the next frame.
  void Call(const std::string& method, const JavaArgs& args) const;
  void Call(const std::string& method) const;
  // Calls a method that returns an object; the handle is null off Android.
  JavaObject CallObject(const std::string& method, const JavaArgs& args) const;
  JavaObject CallObject(const std::string& method) const;
  // Calls a static method of the handle's class (recorded as a call on the class).
  JavaObject CallStaticObject(const std::string& method, const JavaArgs& args) const;
  // Reads a static object field of the handle's class.
  JavaObject GetStaticObject(const std::string& field) const;
  // Reads a static int field; always 0 here (Toast.LENGTH_SHORT is 0 on Android too).
  int GetStaticInt(const std::string& field) const;
  // A method that answers an int (0 off Android and on a null handle).
  int CallInt(const std::string& method, const JavaArgs& args) const;
  int CallInt(const std::string& method) const;

 protected:
  JavaObject(JavaBridge* bridge, std::string description, std::string className)
      : bridge_(bridge), description_(std::move(description)), className_(std::move(className)) {}

 private:
  friend class JavaBridge;
  JavaBridge* bridge_ = nullptr;
  std::string description_;
  std::string className_;  // the class whose lookup failed off Android; "" for results
};

// A handle of a Java class by name, for its static members (and, as the design does with its
// plug-in, for calls made on the class handle itself).
class JavaClass : public JavaObject {
 public:
  JavaClass() = default;
  // The class `className`, found or not: nothing is recorded until it is used, and off Android
  // its first use (and each one after) writes the missing class's error line.
  JavaClass(JavaBridge& bridge, const std::string& className);
};

// An argument of a Java call.
struct JavaValue {
  std::variant<int, bool, std::string, JavaObject, JavaRunnable> value;
  JavaValue(int v) : value(v) {}                       // NOLINT: implicit on purpose
  JavaValue(bool v) : value(v) {}                      // NOLINT
  JavaValue(std::string v) : value(std::move(v)) {}    // NOLINT
  JavaValue(const char* v) : value(std::string(v)) {}  // NOLINT
  JavaValue(JavaObject v) : value(std::move(v)) {}     // NOLINT
  JavaValue(JavaRunnable v) : value(std::move(v)) {}   // NOLINT
};

class JavaBridge : public Subsystem {
 public:
  // The class through which the engine's Android player exposes the current activity.
  static constexpr const char* kPlayerClass = "com.whale.engine.GamePlayer";

  explicit JavaBridge(World& world);

  // True only while SimulateAndroid is on: this build runs on no Android device.
  bool isAndroid() const { return simulated_; }
  // Makes the bridge answer as a device with every class would (for tests); from the next call.
  void SimulateAndroid(bool on) { simulated_ = on; }
  // What the simulated device answers to int calls of `method` (0 until set).
  void SimulateInt(const std::string& method, int value) { simulatedInts_[method] = value; }

  // One operation asked of the bridge, written as Java would read it:
  //   new android.widget.Toast(...)   Toast.makeText(context, "hi", 0)   activity.show()
  struct Call {
    std::string target;  // a class name, or an object's description
    std::string member;  // "new" for a constructor
    std::vector<std::string> args;
    bool field = false;  // a static field read: "Toast.LENGTH_SHORT"
    std::string ToString() const;
  };
  // Every call asked of the bridge so far, on or off Android, oldest first.
  const std::vector<Call>& calls() const { return calls_; }

  // Runs the runnables posted since the last frame (the simulated UI thread), in the order they
  // were posted; those they post wait for the next frame.
  void PreUpdate() override;

 private:
  friend class JavaObject;
  friend class JavaClass;
  // Records the call on `on` (or the read of a static field) and answers it with an object
  // described as `result`.
  JavaObject Handle(const JavaObject& on, const std::string& member, const JavaArgs& args,
                    const std::string& result, bool field = false);

  World& world_;
  bool simulated_ = false;
  std::vector<Call> calls_;
  std::vector<std::function<void()>> posted_;
  std::map<std::string, int> simulatedInts_;
};
