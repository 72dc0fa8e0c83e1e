#include "mesh.glsl"
#include "frame.glsl"

uniform mat4 uModel;
uniform vec4 uTint;

out vec3 vColor;
// Where on the water, and how many metres from the shore.
out vec3 vPlace;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vColor = aColor.rgb * uTint.rgb;
  vPlace = vec3(world.xz, aUv.x);
}
