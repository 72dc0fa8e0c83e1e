/*
 * Builds the whole cast as compile-time constants and hands out references and spans to them. Girl
 * fills in a complete Person, Boy starts from that result, and InGlasses and Freckled each change
 * one thing more, so an entry reads as nested calls. The accessors at the end return the same
 * constants on each call, and these live as long as the program.
 */
#include "content/characters/Roster.h"

namespace content::roster {
namespace {

using engine::Rgb;
using enum HairStyle;
using enum EyeStyle;

// Outfit meshes are cached by outfit, figure and skin, so a shared tone can mean a shared mesh:
// Kenta and Itsuki, both kWarm boys in uniform, use one.
constexpr unsigned kFair = 0xFFE9DC, kWarm = 0xFBD9BE, kTan = 0xE2AC86, kDeep = 0xB07A58;

// The entries fill this by position, so the order of the fields matters: swapping hair and iris
// would still compile, and recolour everyone.
struct Colors {
  unsigned skin;
  unsigned hair;
  unsigned iris;
  // Used when an entry gives three colours, as Haruto's does. The frames of glasses are shaded
  // from the accent, so Souta's come from this value and Arisu's from her own 0xD84C6C.
  unsigned accent = 0x6F7A92;
};

// The figure is left at its default, which Boy overrides. The hat follows from the outfit: kPolice
// brings kPoliceCap and anything else kNone, so no entry names a hat.
constexpr Person Girl(std::string_view name, HairStyle hair, EyeStyle eyes, const Colors& colors,
                      Outfit outfit = Outfit::kSchoolUniform) {
  return {name,
          {.skin = Rgb(colors.skin),
           .hair = hair,
           .hairColor = Rgb(colors.hair),
           .accent = Rgb(colors.accent),
           .face = {.eyes = eyes, .iris = Rgb(colors.iris)},
           .outfit = outfit,
           .hat = outfit == Outfit::kPolice ? Hat::kPoliceCap : Hat::kNone}};
}

// Changes the figure alone, so what Girl works out, such as the police cap, holds for boys too.
constexpr Person Boy(std::string_view name, HairStyle hair, EyeStyle eyes, const Colors& colors,
                     Outfit outfit = Outfit::kSchoolUniform) {
  Person boy = Girl(name, hair, eyes, colors, outfit);
  boy.look.figure = Figure::kBoy;
  return boy;
}

// Works on its own copy and returns it, so it can wrap Girl, Boy or Freckled.
constexpr Person InGlasses(Person person) {
  person.look.face.glasses = true;
  return person;
}

constexpr Person Freckled(Person person) {
  person.look.face.freckles = true;
  return person;
}

// The leads have the brightest hair, so that they stand out in a crowd.
constexpr Person kRoviz = Girl("Roviz", kPonytail, kRound, {kFair, 0x54407C, 0xD8406A, 0xE8435F});
constexpr Person kHaruto = Boy("Haruto", kTidy, kCalm, {kFair, 0x3C5488, 0x3FA0B8});
constexpr Person kFemaleSenpai = Girl("Haruka", kLong, kCalm, {kFair, 0x3C5488, 0x3FA0B8, 0xFDFBF7});
constexpr Person kSakura = Girl("Sakura", kTwinTails, kStarry, {kFair, 0xFF9CC0, 0x3DBE8A, 0xFDFBF7});
constexpr Person kDav = Freckled(Girl("Dav", kPixie, kSharp, {kTan, 0xF5803C, 0xE0A020, 0x3DC4B0}));
constexpr Person kArisu = InGlasses(Girl("Arisu", kBraids, kSleepy, {kFair, 0xCFD6F2, 0x8A60D8, 0xD84C6C}));
constexpr Person kCustomRival = Girl("Custom-chan", kWaves, kRound, {kFair, 0xF7D474, 0xA860D0, 0x5A8FDC});

// Rina() returns the first element, so new classmates go after her.
constexpr Person kClassmates[] = {
    Girl("Rina", kBuns, kRound, {kWarm, 0x58C4B4, 0xE88838, 0xFFE483}),
    Boy("Kenta", kSpiky, kSharp, {kWarm, 0x8A5238, 0x9A6030}),
    Girl("Mio", kBob, kCalm, {kFair, 0x403C50, 0x6878C0, 0xFFE483}),
    Girl("Hinata", kSideTail, kStarry, {kWarm, 0xB87848, 0x60A848, 0xF7A652}),
    InGlasses(Boy("Souta", kSwept, kCalm, {kFair, 0x40485C, 0x6080A0})),
    Girl("Yuna", kLong, kSleepy, {kFair, 0x7A5040, 0xB07040, 0xA5E3C6}),
    Boy("Riku", kMop, kRound, {kFair, 0xD0A868, 0x5890C8}),
    Girl("Amara", kTopKnot, kRound, {kDeep, 0x3C2C34, 0xA86838, 0xF0C04E}),
    Freckled(Girl("Koharu", kBraids, kRound, {kFair, 0xA85038, 0x58A070, 0x9CD2F5})),
    Boy("Daichi", kCrop, kSharp, {kTan, 0x38343C, 0x805838}),
    Girl("Nanami", kWaves, kCalm, {kWarm, 0x5C7098, 0x50A8C8, 0xFDFBF7}),
    InGlasses(Girl("Chiyo", kBob, kRound, {kWarm, 0x607858, 0x98783C, 0xF58873})),
    Boy("Itsuki", kTidy, kSleepy, {kWarm, 0x786860, 0x689068}),
    Girl("Emi", kTwinTails, kSharp, {kWarm, 0x684440, 0xC05850, 0x5A8FDC}),
    Boy("Mateo", kMop, kCalm, {kDeep, 0x44302C, 0x986030}),
    Girl("Suzu", kPixie, kRound, {kFair, 0x988098, 0x9868B8, 0xFFC4D8}),
    Freckled(Boy("Ren", kSpiky, kRound, {kFair, 0x9C4440, 0x509878})),
    Girl("Noa", kSideTail, kSleepy, {kTan, 0xD8BC90, 0x6888C0, 0x8A68C9}),
    Girl("Kaede", kLong, kSharp, {kWarm, 0x843C4C, 0xD09838, 0xF8EFDC}),
};

// Each entry names an outfit, as leaving it out would put a grown-up in school uniform.
constexpr Person kTownsfolk[] = {
    Girl("Mrs Mori", kTopKnot, kCalm, {kWarm, 0x6C4C3C, 0x806040, 0x63B072}, Outfit::kShopApron),
    InGlasses(Boy("Mr Sato", kSwept, kSleepy, {kWarm, 0x484450, 0x605048}, Outfit::kSuit)),
    Girl("Ms Ueda", kBob, kCalm, {kFair, 0x905C40, 0x786048}, Outfit::kCardigan),
    Boy("Mr Ono", kCrop, kCalm, {kTan, 0x3C3838, 0x685038}, Outfit::kTracksuit),
    InGlasses(Girl("Mrs Kudo", kTopKnot, kSleepy, {kFair, 0xC8C4CC, 0x687088}, Outfit::kWinterCoat)),
    Boy("Mr Hara", kMop, kCalm, {kFair, 0x785838, 0x587858}, Outfit::kHoodie),
    Girl("Ms Diaz", kWaves, kSharp, {kDeep, 0x403030, 0x885830, 0xF58873}, Outfit::kSuit),
    Boy("Mr Abe", kCrop, kSleepy, {kWarm, 0xB8B8C0, 0x606878}, Outfit::kDungarees),
};

constexpr Person kPoliceOfficers[] = {
    Boy("Officer Goto", kCrop, kSharp, {kWarm, 0x403C44, 0x605040}, Outfit::kPolice),
    Girl("Officer Imai", kBob, kSharp, {kTan, 0x54403C, 0x786040}, Outfit::kPolice),
};

}  // namespace

const Person& Roviz() { return kRoviz; }
const Person& Haruto() { return kHaruto; }
const Person& FemaleSenpai() { return kFemaleSenpai; }
const Person& Sakura() { return kSakura; }
const Person& Dav() { return kDav; }
const Person& Arisu() { return kArisu; }
// The same object as Classmates()[0], not a copy, so code that walks the classmates meets her as
// well.
const Person& Rina() { return kClassmates[0]; }
const Person& CustomRival() { return kCustomRival; }
std::span<const Person> Classmates() { return kClassmates; }
std::span<const Person> Townsfolk() { return kTownsfolk; }
std::span<const Person> PoliceOfficers() { return kPoliceOfficers; }

}  // namespace content::roster
