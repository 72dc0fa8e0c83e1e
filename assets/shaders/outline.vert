// The back of a slightly swollen copy of the mesh shows around it as a line.
#include "mesh.glsl"
#include "frame.glsl"

uniform mat4 uModel;
uniform vec4 uTint;
// The line's width in metres, and the width of a pixel one metre away.
uniform vec2 uWidth;

out vec3 vColor;

const vec3 kInk = vec3(0.36, 0.27, 0.36);

void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  float metres = distance(world, uEye);
  float pixel = uWidth.y * metres;
  // Never so thin that it breaks up, and never heavy in a close-up.
  float width = clamp(uWidth.x, min(pixel, uWidth.x * 3.0), max(pixel * 2.0, metres * 0.002)) * aTraits.y * 4.0;
  vec3 away = (world - uEye) / metres;
  world += normalize(mat3(uModel) * aNormal) * width + away * 0.004;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vColor = graded(aColor.rgb * uTint.rgb * kInk);
}
