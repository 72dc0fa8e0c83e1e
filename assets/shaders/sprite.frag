#include "frame.glsl"

uniform sampler2D uTexture;
// 0 for light that only adds to what is behind it.
uniform float uCovers;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  oColor = vec4(graded(color.rgb), color.a * uCovers);
}
