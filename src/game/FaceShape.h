#pragma once

namespace game {

// The face's blend shapes, by index. Weights run from 0 to 100.
enum FaceShape : int {
  kGentleSmile,
  kColdGlare,
  kSerious,
  kAngry,
  kGrin,
  kSad,
  kShock,
  kHappy,
  kFaceShapeCount,
};

}  // namespace game
