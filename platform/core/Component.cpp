/*
 * Passes a component's requests on to its object and that object's world, and answers calls by
 * method name. Whatever reaches the object or world needs gameObject_, which GameObject::Attach
 * sets only after construction, so a component's constructor must not use it.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

Transform& Component::transform() const {
  return gameObject_->transform();
}
World& Component::world() const {
  return gameObject_->world();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  // Stored before the world is told, so code run from that call already sees the new state.
  enabled_ = value;
  world().ComponentChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

const MethodTable& Component::Methods() const {
  static const MethodTable empty;
  return empty;
}

std::string Component::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler returns malloc'd memory, hence free as the deleter; if it fails, the mangled
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The last "::" counts: game::ui::Button gives Button.
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool Component::Call(const std::string& method, const MessageArg& arg) {
  const MethodTable::Entry* e = Methods().Find(method);
  if (!e) return false;
  e->call(*this, arg);
  // True means the method was found, whatever the call itself did.
  return true;
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  return world().StartCoroutine(*this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) {
  world().StopCoroutine(id);
}
void Component::StopAllCoroutines() {
  world().StopCoroutines(*this);
}

void Component::Invoke(const std::string& method, float seconds) {
  world().Invoke(*this, method, seconds);
}
void Component::CancelInvoke(const std::string& method) {
  world().CancelInvoke(*this, method);
}
bool Component::IsInvoking(const std::string& method) const {
  return world().IsInvoking(*this, method);
}
