// A textured quad, or a rounded box with an outline. Colours are premultiplied.
uniform sampler2D uPicture;

in vec2 vPoint;
in vec4 vFill;
flat in vec4 vOutline;
flat in vec4 vShape;
flat in float vSoftness;

out vec4 color;

// Pixels from the box's edge, positive inside.
float Depth() {
  vec2 corner = abs(vPoint) - vShape.xy + vShape.z;
  return vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

void main() {
  if (vSoftness == 0.0) {
    color = texture(uPicture, vPoint) * vFill;
    // Something not had yet: its brightness, without its colours.
    if (vShape.x > 0.5) color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
    return;
  }
  float depth = Depth();
  float outlined = vShape.w > 0.0 ? clamp(vShape.w - depth + 0.5, 0.0, 1.0) : 0.0;
  vec4 outline = vOutline * outlined;
  color = (outline + vFill * (1.0 - outline.a)) * smoothstep(-0.5, 0.5, depth / vSoftness);
}
