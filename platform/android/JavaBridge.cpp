/*
 * Each call on a non-null handle ends in JavaBridge::Handle, which records it before looking at
 * the platform. Simulated, it queues the runnables and answers a new handle; otherwise it answers
 * a null one, so the rest of a call chain does nothing. PreUpdate later runs the queue.
 */
#include "platform/android/JavaBridge.h"

#include "platform/core/World.h"

namespace {

std::string Describe(const JavaValue& v) {
  struct {
    std::string operator()(int i) const { return std::to_string(i); }
    // Without this overload a bool would convert to int and be recorded as 1 or 0.
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const JavaObject& o) const {
      return o.null() ? "null" : o.description();
    }
    std::string operator()(const JavaRunnable&) const { return "runnable"; }
  } describe;
  return std::visit(describe, v.value);
}

}  // namespace

std::string JavaBridge::Call::ToString() const {
  if (field) return target + "." + member;
  std::string text = member == "new" ? "new " + target + "(" : target + "." + member + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
  return text + ")";
}

JavaBridge::JavaBridge(World& world) : world_(world) {}

JavaObject JavaBridge::Handle(const JavaObject& on, const std::string& member, const JavaArgs& args,
                              const std::string& result, bool field) {
  Call call{on.description_, member, {}, field};
  for (const JavaValue& a : args) call.args.push_back(Describe(a));
  calls_.push_back(call);
  if (!simulated_) {
    // Only class handles carry a class name, so a result object used after the simulation is
    // switched off is recorded but logs no error.
    if (!on.className_.empty())
      world_.log.Error("Java bridge: no Java class " + on.className_ +
                       " (this build is not Android); " + call.ToString() + " did nothing");
    return {};
  }
  // Empty routines are left out, since calling an empty std::function throws.
  for (const JavaValue& a : args)
    if (auto* r = std::get_if<JavaRunnable>(&a.value); r && r->run) posted_.push_back(r->run);
  return JavaObject(this, result, "");
}

void JavaBridge::PreUpdate() {
  if (posted_.empty()) return;
  // The queue is moved out first because a routine may call the bridge and append to posted_,
  // which would invalidate this loop.
  auto work = std::move(posted_);
  posted_.clear();
  for (auto& run : work) run();
}

// ---------------------------------------------------------------- handles

JavaClass::JavaClass(JavaBridge& bridge, const std::string& className)
    : JavaObject(&bridge, className, className) {}

JavaObject::JavaObject(JavaBridge& bridge, const std::string& className, const JavaArgs& args) {
  // The temporary class handle supplies the name for the record and the error line; this object
  // then becomes whatever Handle answers.
  JavaClass type(bridge, className);
  *this = bridge.Handle(type, "new", args, "a " + className);
}

void JavaObject::Call(const std::string& method, const JavaArgs& args) const {
  if (bridge_) bridge_->Handle(*this, method, args, "");
}

void JavaObject::Call(const std::string& method) const {
  Call(method, {});
}

JavaObject JavaObject::CallObject(const std::string& method, const JavaArgs& args) const {
  // Descriptions grow along a chain and omit arguments: "A.b" asked for getWindow becomes
  // "A.b.getWindow()".
  return bridge_ ? bridge_->Handle(*this, method, args, description_ + "." + method + "()")
                 : JavaObject();
}

JavaObject JavaObject::CallObject(const std::string& method) const {
  return CallObject(method, {});
}

JavaObject JavaObject::CallStaticObject(const std::string& method, const JavaArgs& args) const {
  return CallObject(method, args);
}

JavaObject JavaObject::GetStaticObject(const std::string& field) const {
  return bridge_ ? bridge_->Handle(*this, field, {}, description_ + "." + field, true)
                 : JavaObject();
}

int JavaObject::GetStaticInt(const std::string& field) const {
  if (bridge_) bridge_->Handle(*this, field, {}, "", true);
  return 0;
}

int JavaObject::CallInt(const std::string& method, const JavaArgs& args) const {
  if (!bridge_) return 0;
  bridge_->Handle(*this, method, args, "");
  if (!bridge_->simulated_) return 0;
  // Looked up by method name alone, so a value set for "getRadius" is answered by every object.
  auto it = bridge_->simulatedInts_.find(method);
  return it == bridge_->simulatedInts_.end() ? 0 : it->second;
}

int JavaObject::CallInt(const std::string& method) const {
  return CallInt(method, {});
}
