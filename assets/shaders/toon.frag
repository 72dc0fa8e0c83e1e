#include "frame.glsl"
#include "screen.glsl"

uniform vec4 uKey;
uniform vec4 uSurface;
in vec4 vColor;
in vec3 vLight;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef GROUND
uniform sampler2D uGroundShade;
in vec2 vGround;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;

// Cast shadows stop short of full shade, so that rooms stay bright and keep both their tones.
const float kShadowDepth = 0.72;

float sunlight() {
  float open = texture(uShadowMap, vShadow * 0.5 + vec3(0.5, 0.5, 0.4994));
  float withinMap = clamp((1.0 - max(abs(vShadow.x), abs(vShadow.y))) * 5.0, 0.0, 1.0);
  return 1.0 - (1.0 - open) * withinMap * kShadowDepth;
}
#endif

void main() {
  screen();
  vec4 color = vColor;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
#ifdef OVERLAY
  color.rgb = color.rgb * (1.0 - texel.a) + texel.rgb;
#else
  color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif

  float lit = clamp(((gl_FrontFacing ? vLight.x : -vLight.x) - uKey.w) * 16.0, 0.0, 1.0);
#ifdef SHADOWED
  lit *= sunlight();
#endif
  vec3 light = mix(uLit, uShade, (1.0 - lit) * uSurface.x) * vLight.y;
#ifdef GROUND
  light = mix(light, uShade * 0.86, textureLod(uGroundShade, vGround, 0.0).a);
#endif
  color.rgb = graded(hazed(color.rgb * mix(light, vec3(1.0), vLight.z), 1.0 / gl_FragCoord.w));
#ifdef BLENDED
  oColor = vec4(color.rgb, uSurface.w) * color.a;
#else
  oColor = vec4(color.rgb, 1.0);
#endif
}
