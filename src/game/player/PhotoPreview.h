#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace engine {
class Control;
class Image;
class Label;
}  // namespace engine

namespace game {

// The phone's gallery: the photos in the data folder, one at a time, full size on request, and deleted on
// request. A photo that cannot be shown gives way to the placeholder.
class PhotoPreview final : public Component {
 public:
  // Photos larger than this, in pixels, are not opened: a phone would run out of memory.
  static constexpr int kMaxPhotoSide = 8192;
  static constexpr long kMaxPhotoPixels = 4096L * 4096L;

  void Start() override;
  void Update() override;

  void NextPicture();
  void PreviousPicture();
  void OpenFullPhoto(bool o);
  // Reads the folder again, for photos taken since.
  void UpdateGallery();
  void DeletePhoto();

  // Full paths, oldest first.
  std::vector<std::string> files;
  int photoToShow = 0;
  Ref<Image> Photo;
  // Its first child's image shows the photo full size.
  Ref<Object> FullPhoto;
  Sprite PlaceholderPhoto;
  Ref<Label> photoCount;
  // Buttons that act on the shown photo, such as full view and delete: faded and deaf while there is none.
  std::vector<Ref<Control>> _needsPhoto;

 private:
  void ListPhotos();
  void ShowPhoto();
  void ShowPlaceholder();
  void ShowCount();
};

}  // namespace game
