// From 1, whole, to 0, gone: the share of a surface's pixels that are drawn.
uniform float uOpacity;

// Leaves out pixels in an even four-by-four pattern, so that a see-through body needs no sorting. The inner
// sides of thin, two-sided parts are left out too, or a lens amid her hair would look through a veil of it.
void screen() {
  if (uOpacity >= 1.0) return;
  if (!gl_FrontFacing) discard;
  const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                     13.0, 5.0);
  ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
  if ((kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0 > uOpacity) discard;
}
