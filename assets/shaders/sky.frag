#include "frame.glsl"

// A band of clouds that goes round twice: white where they are lit and black where they are not.
uniform sampler2D uClouds;
uniform vec3 uZenith;
uniform vec3 uToSun;
in vec3 vDirection;
in float vTurns;
out vec4 oColor;

const float kCloudTop = 0.75;
const float kDrift = 0.0012;

void main() {
  vec3 direction = normalize(vDirection);
  float height = max(direction.y, 0.0);
  float low = (1.0 - height) * (1.0 - height);
  vec3 color = mix(uZenith, uHorizon, low * low * low);

  float sun = dot(direction, uToSun);
  float halo = clamp(sun * 6.0 - 5.0, 0.0, 1.0);
  color = mix(color, uLit, halo * halo * halo * 0.45 + clamp((sun - 0.9988) * 6000.0, 0.0, 0.55));

  vec2 place = vec2(vTurns * 2.0 + uSeconds * kDrift, clamp(1.0 - height / kCloudTop, 0.002, 0.998));
  vec4 cloud = textureLod(uClouds, place, 0.0);
  vec3 underside = mix(uShade, uHorizon, 0.55);
  float cover = clamp(height * 14.0, 0.0, 0.94);
  color += (underside * (cloud.a - cloud.r) + mix(uLit, vec3(1.0), 0.4) * cloud.r - color * cloud.a) * cover;
  oColor = vec4(graded(color), 1.0);
}
