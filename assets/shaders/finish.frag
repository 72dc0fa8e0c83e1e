uniform sampler2D uPicture;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

vec3 pictureAt(vec2 pixels) { return textureLod(uPicture, vUv + pixels * uPixel, 0.0).rgb; }

float brightnessAt(vec2 pixels) { return dot(pictureAt(pixels), vec3(0.35, 0.5, 0.15)); }

// Finds which way an edge runs through the pixel and averages along it, which melts its stair steps.
vec3 smoothed() {
  float rising = brightnessAt(vec2(0.5, 0.5)) - brightnessAt(vec2(-0.5, -0.5));
  float falling = brightnessAt(vec2(0.5, -0.5)) - brightnessAt(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  along *= 0.75 / max(length(along), 0.06);
  return (pictureAt(along) + pictureAt(-along)) * 0.5;
}

#ifdef FOCUS
uniform highp sampler2D uDepth;
// The near and far clip distances, the focus distance, and the far distance's blur radius in pixels.
uniform vec4 uLens;

const int kTaps = 12;
const float kGoldenAngle = 2.39996;
// Everything up to this many times the focus distance stays sharp, so both sides of a talk do.
const float kSharpDepth = 2.2;

float blurAt(vec2 pixels) {
  float depth = textureLod(uDepth, vUv + pixels * uPixel, 0.0).r;
  float metres = uLens.x * uLens.y / (uLens.y - depth * (uLens.y - uLens.x));
  return max(1.0 - kSharpDepth * uLens.z / metres, 0.0);
}

vec3 focused(vec3 sharp) {
  float blur = blurAt(vec2(0.0));
  vec4 sum = vec4(sharp, 1.0);
  for (int tap = 0; tap < kTaps; ++tap) {
    float angle = float(tap) * kGoldenAngle;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(tap) + 0.5) / float(kTaps)) * blur * uLens.w;
    // What is sharp does not bleed into the blur behind it.
    sum += vec4(pictureAt(offset), 1.0) * min(blurAt(offset) * 4.0, 1.0);
  }
  return sum.rgb / sum.a;
}
#endif

void main() {
  vec3 color = smoothed();
#ifdef FOCUS
  color = focused(color);
#endif
  oColor = vec4(color, 1.0);
}
