layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aFill;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aSoftness;

uniform vec2 uScreen;

out vec2 vPoint;
out vec4 vFill;
flat out vec4 vOutline;
flat out vec4 vShape;
flat out float vSoftness;

void main() {
  vPoint = aPoint;
  vFill = aFill;
  vOutline = aOutline;
  vShape = aShape;
  vSoftness = aSoftness;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
