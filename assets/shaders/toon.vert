#include "mesh.glsl"
#include "frame.glsl"

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uTint;
// Toward the light, and how squarely a surface must face it to be lit.
uniform vec4 uKey;
// Depth of shade, glow, one over the projection's size, and whether it covers what is behind it.
uniform vec4 uSurface;

out vec4 vColor;
// How squarely it faces the light, the brightness of its facet, and its glow.
out vec3 vLight;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef GROUND
// The corner of the shade's picture, and one over its size.
uniform vec4 uGroundArea;
out vec2 vGround;
#endif
#ifdef SHADOWED
uniform mat4 uSunView;
uniform float uShadowTexel;
out vec3 vShadow;
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
  gl_Position = uViewProjection * world;
  vColor = aColor * uTint;
  // Within one tone, floors, ceilings and the two runs of wall still differ a little, so corners can be read.
  float facet = 0.03 * normal.y + 0.035 * normal.y * normal.y + 0.045 * normal.z * normal.z - 0.06;
  vLight = vec3(dot(normal, uKey.xyz), 1.0 + facet * uSurface.x, max(aTraits.x, uSurface.y));

#if defined(PROJECTED)
  // The slant keeps a stain from being the same in front and behind, and from smearing along the sides.
  vUv = vec2(0.5, 1.0) + vec2(aRestPosition.x + 0.6 * aRestPosition.z, -aRestPosition.y) * uSurface.z;
#elif defined(TILED)
  vec3 lean = abs(normal);
  vec2 wall = vec2(lean.x > lean.z ? world.z : world.x, -world.y);
  vUv = (lean.y > 0.6 ? world.xz : wall) * uSurface.z;
#elif defined(TEXTURED)
  vUv = aUv;
#endif

#ifdef GROUND
  vGround = (world.xz - uGroundArea.xy) * uGroundArea.zw;
#endif
#ifdef SHADOWED
  // Looking the shadow up from just off the surface keeps it from shadowing itself.
  vShadow = (uSunView * vec4(world.xyz + normal * uShadowTexel * 2.0, 1.0)).xyz;
#endif
}
