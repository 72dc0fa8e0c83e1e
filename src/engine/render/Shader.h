#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/ShaderSource.h"

namespace engine {

// A GL program from assets/shaders/<name>.vert and .frag, which begin with no version or precision lines and
// may `#include "other.glsl"`. It lasts as long as the GL context; a source that does not compile stops the
// game.
class Shader {
 public:
  // `defines` is put before both sources, as in "#define TEXTURED\n".
  explicit Shader(std::string_view name, std::string_view defines = {});
  Shader(std::string_view vertexName, std::string_view fragmentName, std::string_view defines);

  // Every program built so far in this run of the app.
  static std::set<ShaderVariant> Built();

  void Use() const;
  // For the program in use. Names are string literals; one that the program lacks is passed over.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, const Vec2& value);
  void Set(std::string_view uniform, const Vec3& value);
  void Set(std::string_view uniform, const Vec4& value);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  int Location(std::string_view uniform);

  unsigned _program = 0;
  std::map<std::string, int, std::less<>> _locations;
};

}  // namespace engine
