// The face's picture is drawn in millimetres, with the centre of the head at the origin and y downward.
#include <fmt/format.h>

#include "content/Palette.h"
#include "content/characters/model/Face.h"
#include "content/characters/model/Sculpt.h"

namespace content {
namespace {

constexpr int kPixels = 320;
constexpr float kMillimetres = 1000;
// The picture is 240 mm wide and is drawn on 320 pixels, so a millimetre covers about 1.33 pixels.
constexpr float kSize = face::kPictureMetres * kMillimetres;

std::string Hex(const Color& color) {
  // The clamp keeps each channel to two hex digits. A full iris channel brightened in Gradients
  // comes to 1.25 * 0.65 + 0.35 = 1.16, which would print as 128 instead of ff. The conversion to
  // integers cuts off the fraction, so 0.5 gives 7f.
  const glm::ivec3 bytes{glm::clamp(Vec3{color}, 0.0f, 1.0f) * 255.0f};
  return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

// EyeAndCheek and Iris refer to these gradients by id, so an id changed here has to change there
// too. FaceSvg puts them once at the top of the picture.
std::string Gradients(const Color& iris) {
  return fmt::format(
      R"svg(<linearGradient id="iris" x2="0" y2="1"><stop offset=".12" stop-color="{}"/>
      <stop offset=".55" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
      <linearGradient id="white" x2="0" y2="1"><stop offset=".2" stop-color="#cfcbe6"/>
      <stop offset=".45" stop-color="#fff"/></linearGradient>
      <radialGradient id="blush"><stop stop-color="#ff7d8e" stop-opacity=".55"/>
      <stop offset="1" stop-color="#ff7d8e" stop-opacity="0"/></radialGradient>)svg",
      Hex(palette::Shaded(iris, 0.35f)), Hex(iris), Hex(Lerp(iris * 1.25f, kWhite, 0.35f)));
}

// One side of the face, around the centre of the eye.
std::string EyeAndCheek(Figure figure, const FaceLook& look) {
  std::string svg =
      R"svg(<path d="M-24 -27H25Q29 2 19 19Q2 26 -16 20Q-27 6 -24 -27Z" fill="url(#white)"/>
      <path d="M26.5 -20Q27.5 -2 23.5 9Q24.5 -4 23 -20Z" fill="#35212e"/>)svg";
  if (figure == Figure::kGirl) {
    svg += R"svg(<ellipse cx="13" cy="38" rx="21" ry="10" fill="url(#blush)"/>
      <path d="M7 35l-2.5 6M13 35l-2.5 6M19 35l-2.5 6" stroke="#f0707f" stroke-width=".9" opacity=".6"/>)svg";
  }
  if (look.freckles) {
    // Each freckle is a stroke 0.1 long. Its round caps are what make it a dot 2.2 across.
    svg += R"svg(<path d="M-12 33h.1M-4 36h.1M3 32h.1M-9 40h.1M9 38h.1M0 42h.1" stroke="#b9714f"
      stroke-width="2.2" stroke-linecap="round"/>)svg";
  }
  return svg;
}

// Within a circle of radius 100.
std::string Iris(const FaceLook& look) {
  const std::string dark = Hex(palette::Shaded(look.iris, 0.28f));
  // The backing disc reaches 112, beyond the radius of 100 that is mapped onto the eye, so that
  // blending at the rim picks up more dark colour and not the empty picture around it.
  std::string svg = fmt::format(
      R"svg(<circle r="112" fill="{0}"/><circle r="86" fill="url(#iris)"/>
      <ellipse cy="-4" rx="{1}" ry="44" fill="{0}"/>
      <path d="M-52 46Q0 28 52 46Q34 76 0 77Q-34 76 -52 46Z" fill="#fff" opacity=".33"/>)svg",
      dark, look.eyes == EyeStyle::kSharp ? 24 : 38);
  if (look.eyes == EyeStyle::kStarry) {
    return svg + R"svg(<path d="M-26 -66Q-20 -28 20 -22Q-20 -16 -26 22Q-32 -16 -72 -22Q-32 -28 -26 -66Z"
      fill="#fff"/><circle cx="42" cy="30" r="13" fill="#fff"/><circle cx="14" cy="54" r="7" fill="#fff"/>)svg";
  }
  return svg + R"svg(<ellipse cx="-36" cy="-26" rx="29" ry="22" fill="#fff"/>
      <ellipse cx="42" cy="34" rx="13" ry="10" fill="#fff"/>)svg";
}

std::string Splash() {
  return fmt::format(
      R"svg(<g fill="{}"><path d="M38 68q10 -7 20 -3q12 -2 13 6q-3 8 -12 8l-2 14q-3 4 -5 0l-1 -13q-14 -1 -13 -12Z"/>
      <circle cx="30" cy="80" r="3"/><circle cx="-52" cy="74" r="4.5"/><circle cx="-41" cy="83" r="2.5"/>
      <circle cx="-5" cy="30" r="3.5"/><circle cx="4" cy="42" r="2"/></g>)svg",
      Hex(palette::kBlood));
}

std::string FaceSvg(Figure figure, const FaceLook& look, bool bloody) {
  const Vec2 corner{-kSize / 2, -face::kPictureTopY * kMillimetres};
  // The y scale is negative because the head's y points up and the picture's points down: the eye
  // at (0.0475, -0.033) lands at (47.5, 33).
  const Vec2 eye = face::kEye * Vec2{kMillimetres, -kMillimetres};
  // This comes to (0, 176.8). With the scale of 0.384 below, the backing disc spans y from about
  // 134 to 219.8, clear of the face above and just inside the picture's lower edge at 220.
  const Vec2 iris = corner + face::kIrisUv * kSize;
  std::string svg =
      fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {2}">{3})svg", corner.x,
                  corner.y, kSize, Gradients(look.iris));
  for (const float side : kSides) {
    // SVG applies the translation first and the scale after it, so a side of -1 mirrors both the
    // shapes and their place, from 47.5 to -47.5. In the other order both eyes would land on the
    // same side.
    svg += fmt::format(R"svg(<g transform="scale({} 1) translate({} {})">{}</g>)svg", side, eye.x, eye.y,
                       EyeAndCheek(figure, look));
  }
  svg += fmt::format(R"svg(<ellipse cy="{}" rx="1.7" ry="1.3" fill="#b8665c" opacity=".6"/>)svg",
                     1 - face::kNoseY * kMillimetres);
  svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", iris.x, iris.y,
                     face::kIrisUvRadius * kSize / 100, Iris(look));
  return svg + (bloody ? Splash() : "") + "</svg>";
}

}  // namespace

TexturePtr PaintFace(Figure figure, const FaceLook& look, bool bloody) {
  // The painter captures copies, including the whole look, so it does not depend on the caller's
  // objects still existing when it runs.
  return Texture::FromPainter(kPixels, kPixels,
                              [=] { return PaintSvg(FaceSvg(figure, look, bloody), kPixels, kPixels); });
}

}  // namespace content
