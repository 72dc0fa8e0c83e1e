#include "screen.glsl"

in vec3 vColor;
out vec4 oColor;

void main() {
  screen();
  oColor = vec4(vColor, 1.0);
}
