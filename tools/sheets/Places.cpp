// The sheet of places: the campus at noon from a dozen spots at eye height, as she would see it walking
// round.
#include <iostream>

#include "content/campus/Campus.h"
#include "content/campus/Plan.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "sheets/Sheet.h"

namespace sheets {
namespace {

constexpr float kEyeHeight = 1.5f;
constexpr float kFieldOfView = 60;

struct View {
  const char* name;
  Vec3 eye;
  Vec3 target;
};

// Eyes stand on the floor of each place; targets are what she looks at.
constexpr View kViews[] = {
    {"gate", {-4, 0.12f, -30}, {-4, 2.5f, -8}},
    {"front yard", {9, 0, -23}, {-8, 3, -8}},
    {"hall", {-2.2f, 0, -6.2f}, {-7, 0.9f, 3.5f}},
    {"corridor", {14.5f, 0, 6.2f}, {-20, 1.4f, 5.6f}},
    {"classroom", {-16.9f, 0, -7.1f}, {-31, 0.9f, 1}},
    {"stairs", {-14.4f, 0, 3.6f}, {-14.4f, 3.6f, -4.4f}},
    {"rooftop", {-8.5f, content::plan::kRoofLevel, -5.5f}, {14, content::plan::kRoofLevel + 0.4f, 4}},
    {"library", {4.2f, 0, 3.0f}, {13.5f, 0.6f, -6}},
    {"gym", {30.6f, 0, 16}, {10, 1.8f, 26}},
    {"courtyard", {-4, 0, 11.5f}, {-4, 1.2f, 24}},
    {"shore", {36.2f, 0, -22}, {38.5f, 1.0f, 10}},
    {"out to sea", {38.2f, 0, 6}, {80, -1, 2}},
    {"west garden", {-18, 0, 21}, {-36, 1.2f, 17}},
    {"cooking club", {19.2f, 0, -13.2f}, {28, 0.6f, -19}},
    {"bicycles", {-20, 0, -17}, {-34, 1, -24}},
    {"over the town", {10, content::plan::kRoofLevel, -5}, {-30, content::plan::kRoofLevel - 8, -60}},
};

}  // namespace

void WritePlaces(const std::string& path) {
  Sheet sheet{path, 480, 270, 4};
  sheet.Stage([](Scene& scene) {
    content::AddCampus(scene);
    Object& sun = scene.Create("Sun");
    sun.SetRotation(Euler(80.12f, -30, 0));
    auto& light = sun.Add<Light>();
    light.color = {1, 0.968f, 0.892f, 1};
    light.shadows = Light::Shadows::kSoft;
  });
  sheet.driver.Wait(0.2);
  // What each view costs, for the budget of software drawing.
  for (const View& view : kViews) {
    sheet.Snap(view.eye + kUp * kEyeHeight, view.target, kFieldOfView, true);
    const DrawStats& stats = sheet.driver.GetEngine().Use<Renderer>().Stats();
    std::cerr << view.name << ": " << stats.triangles << " triangles in " << stats.batches << " batches\n";
  }
  sheet.Save();
}

}  // namespace sheets
