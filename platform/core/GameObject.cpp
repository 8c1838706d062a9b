#include "platform/core/GameObject.h"

#include "platform/core/World.h"

GameObject::GameObject(World& world, std::string name_, uint64_t id)
    : name(std::move(name_)), world_(&world), id_(id), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, so that a component's destructor still sees its object.
  children_.clear();
  components_.clear();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  world_->ActiveChanged(*this);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  activeInHierarchy_ = now;
  for (auto& child : children_) child->RefreshActiveInHierarchy(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  world_->ComponentChanged(c);
}

int GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
  int answered = 0;
  // By index: a handler may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->Call(method, arg)) ++answered;
  return answered;
}
