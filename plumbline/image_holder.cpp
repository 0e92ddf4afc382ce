#include "plumbline/image_holder.h"

#include <new>

namespace plumbline {

void ReleaseIfOwned(CkrvImage*& image, bool& owned) {
  if (owned) delete image;
  image = nullptr;
  owned = false;
}

int LoadOwnedImage(CkrvImage*& image, bool& owned, const char16_t* path) {
  ReleaseIfOwned(image, owned);
  if (path == nullptr) return 0;
  auto* loaded = new (std::nothrow) CkrvImage();
  if (loaded == nullptr) return 0;
  if (!loaded->Load(path)) {
    delete loaded;
    return 0;
  }
  image = loaded;
  owned = true;
  return 1;
}

}  // namespace plumbline
