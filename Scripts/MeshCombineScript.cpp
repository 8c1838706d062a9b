/*
 * Collects meshes with their world matrices, merges them and keeps the result alive for the filter
 * that draws it.
 */
#include "Scripts/MeshCombineScript.h"

#include <vector>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"

// Defined here, where Mesh is a complete type: unique_ptr needs that to delete it, and the header
// only declares the class.
MeshCombineScript::MeshCombineScript() = default;
MeshCombineScript::~MeshCombineScript() = default;

void MeshCombineScript::Start() {
  auto* own = GetComponent<MeshFilter>();
  if (!own) {
    world().log.Error("MeshCombineScript on '" + gameObject().name + "' has no MeshFilter");
    return;
  }
  std::vector<CombineInstance> parts;
  for (MeshFilter* filter : MeshCombiner::ActiveFilters(gameObject())) {
    parts.push_back({filter->mesh, filter->transform().localToWorldMatrix()});
    filter->gameObject().SetActive(false);
  }
  combined_ = MeshCombiner::Combine(parts);
  combined_->name = gameObject().name + " (merged)";
  // The filter gets a plain pointer; combined_ keeps ownership.
  own->mesh = combined_.get();
  // Switching the parts off switched off this object too (its own filter is one of them).
  gameObject().SetActive(true);
}
