#include "game/player/PhotoPreview.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Png.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPhotoExtension = ".png";
// What the count reads with no photo to count.
constexpr std::string_view kEmptyCount = "1/1";

struct Listed {
  fs::file_time_type written;
  std::string path;
  auto operator<=>(const Listed&) const = default;
};

bool FitsInMemory(const glm::ivec2& size) {
  return size.x > 0 && size.y > 0 && size.x <= PhotoPreview::kMaxPhotoSide &&
         size.y <= PhotoPreview::kMaxPhotoSide &&
         static_cast<long>(size.x) * size.y <= PhotoPreview::kMaxPhotoPixels;
}

// The photo decoded whole, or none when it is gone, damaged or too big to hold.
TexturePtr LoadPhoto(const std::string& path) {
  const std::optional<glm::ivec2> size = ReadPngSize(path);
  if (!size || !FitsInMemory(*size)) return nullptr;
  std::optional<Pixels> pixels = ReadPng(path);
  if (!pixels) return nullptr;
  auto decoded = std::make_shared<const Pixels>(std::move(*pixels));
  return Texture::FromPainter(decoded->width, decoded->height, [decoded] { return *decoded; });
}

}  // namespace

void PhotoPreview::Start() {
  ListPhotos();
  if (!files.empty()) ShowPhoto();
}

void PhotoPreview::Update() {
  if (!files.empty()) ShowCount();
  for (const Ref<Control>& control : _needsPhoto) {
    if (control) control->interactable = !files.empty();
  }
}

void PhotoPreview::NextPicture() {
  if (files.empty()) return;
  photoToShow = photoToShow + 1 < static_cast<int>(files.size()) ? photoToShow + 1 : 0;
  ShowPhoto();
}

// Before the first comes the last; an index that the list has shrunk past comes back to the last as well.
void PhotoPreview::PreviousPicture() {
  if (files.empty()) {
    ShowPlaceholder();
    photoCount->SetText(kEmptyCount);
    return;
  }
  const int last = static_cast<int>(files.size()) - 1;
  photoToShow = photoToShow - 1 < 0 || photoToShow - 1 > last ? last : photoToShow - 1;
  ShowPhoto();
}

void PhotoPreview::OpenFullPhoto(bool o) {
  FullPhoto->SetActive(o);
  if (auto* full = FullPhoto->Children().empty() ? nullptr : FullPhoto->Child(0).Get<Image>()) {
    full->sprite = Photo->sprite;
  }
}

// A place beyond the photos that are left comes back to the last of them; with none left, to the placeholder.
void PhotoPreview::UpdateGallery() {
  ListPhotos();
  if (files.empty()) {
    photoToShow = 0;
    ShowPlaceholder();
    photoCount->SetText(kEmptyCount);
    return;
  }
  photoToShow = std::clamp(photoToShow, 0, static_cast<int>(files.size()) - 1);
  ShowPhoto();
}

void PhotoPreview::DeletePhoto() {
  if (!files.empty()) {
    std::error_code error;
    fs::remove(files.at(photoToShow), error);
    if (error) LogWarning("Cannot delete " + files.at(photoToShow) + ": " + error.message());
  }
  ListPhotos();
  PreviousPicture();
}

// The PNG files of the data folder, in the order that they were taken.
void PhotoPreview::ListPhotos() {
  std::vector<Listed> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Use<Application>().DataDir(), error)) {
    std::error_code unreadable;
    if (entry.path().extension() != kPhotoExtension || !entry.is_regular_file(unreadable)) continue;
    found.push_back({entry.last_write_time(unreadable), entry.path().string()});
  }
  std::ranges::sort(found);
  files.clear();
  for (Listed& photo : found) files.push_back(std::move(photo.path));
}

void PhotoPreview::ShowPhoto() {
  TexturePtr photo = photoToShow >= 0 && photoToShow < static_cast<int>(files.size())
                         ? LoadPhoto(files[photoToShow])
                         : nullptr;
  if (!photo) return ShowPlaceholder();
  Photo->sprite = Sprite{.texture = std::move(photo)};
  ShowCount();
}

void PhotoPreview::ShowPlaceholder() { Photo->sprite = PlaceholderPhoto; }

void PhotoPreview::ShowCount() {
  photoCount->SetText(std::to_string(photoToShow + 1) + "/" + std::to_string(files.size()));
}

}  // namespace game
