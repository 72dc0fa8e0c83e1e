#include "mesh.glsl"

uniform mat4 uToMap;

void main() { gl_Position = uToMap * vec4(aPosition, 1.0); }
