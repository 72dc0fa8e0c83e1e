#include "frame.glsl"

uniform sampler2D uRipples;
in vec3 vColor;
in vec3 vPlace;
out vec4 oColor;

const vec3 kFoam = vec3(0.97, 1.0, 1.0);

float above(float edge, float value, float softness) { return clamp((value - edge) / softness, 0.0, 1.0); }

void main() {
  // Two sheets of ripples slide across each other; the water glints where their crests meet.
  float swell = texture(uRipples, vPlace.xy * vec2(0.09, 0.035) + uSeconds * vec2(0.022, 0.004)).r;
  float chop = texture(uRipples, vPlace.xy * vec2(0.17, 0.083) + uSeconds * vec2(0.015, -0.019)).r;
  float crest = swell + chop;
  vec3 color = vColor * (0.95 + 0.07 * above(0.8, crest, 0.04));

  // The surf breathes in and out at the shore, with lines of foam rolling in behind it.
  float shore = vPlace.z + (swell - 0.5) * 0.9;
  float edge = 1.0 - above(0.55 + 0.35 * sin(uSeconds * 0.9), shore, 0.08);
  float roller = above(0.86, fract(shore * 0.3 + uSeconds * 0.143), 0.04) * (1.0 - above(1.5, shore, 6.0));
  float foam = max(max(edge, roller * 0.8), above(1.5, crest, 0.05) * 0.85);

  // The sky's colour shows in the crests.
  color = mix(mix(color, uHorizon, 0.1 + 0.12 * above(1.12, crest, 0.04)), kFoam * uLit, foam);
  oColor = vec4(graded(hazed(color, 0.55 / gl_FragCoord.w)), 1.0);
}
