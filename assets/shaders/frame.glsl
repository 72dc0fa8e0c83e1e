// What holds for the whole frame.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uLit;
uniform vec3 uShade;
uniform vec3 uHorizon;
// Where the haze starts, and one over its depth.
uniform vec2 uHaze;
uniform float uSeconds;
uniform float uSaturation;

// Grading each surface gives the same picture as grading the frame, without a pass of its own.
vec3 graded(vec3 color) { return mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSaturation); }

vec3 hazed(vec3 color, float metres) {
  float clear = 1.0 - clamp((metres - uHaze.x) * uHaze.y, 0.0, 1.0);
  return mix(uHorizon, color, clear * clear);
}
