#include "mesh.glsl"
#include "frame.glsl"

out vec3 vDirection;
out float vTurns;

void main() {
  // As a direction it has no place, and lands on the far plane.
  vec4 clip = uViewProjection * vec4(aPosition, 0.0);
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  vDirection = aPosition;
  vTurns = aUv.x;
}
