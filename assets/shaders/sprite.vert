#include "mesh.glsl"
#include "frame.glsl"

out vec4 vColor;
out vec2 vUv;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv;
}
