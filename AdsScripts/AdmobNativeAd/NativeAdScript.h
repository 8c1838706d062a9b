// Native ads of the first network: a placeholder. The game never requests or shows a native ad;
// the component keeps its ad unit id and answers that no ad is loaded.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AdmobNativeAd;

class NativeAdScript : public Component {
 public:
  bool isAdLoaded = false;
  bool canShow = false;
  std::string idNative;
  AdmobNativeAd* nativeAdPanel = nullptr;

  void Init(const std::string& id) { idNative = id; }
  void ShowAd() {}
  void LoadAd() {}
  void DismissAd() {}
  bool IsAdLoaded() const { return isAdLoaded; }

 private:
  void RequestNativeAd() {}
};
