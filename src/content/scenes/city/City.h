// What the pieces of the town's scene share. Each piece is a function over it, in a file of its own.
#pragma once

#include "content/city/City.h"
#include "content/scenes/common/Walkable.h"
#include "engine/core/SceneBuild.h"

namespace engine {
class AudioSource;
}

namespace content {

struct Town : Walkable {
  // She is on her way home: the lamps are lit, and the train has just brought her.
  city::Hour hour;
  AudioSource* music = nullptr;
};

// Puts her at one end of the street and leads her to the other: the train, her front door, the guide arrow
// and the line that says where she is going.
void AddCommute(Town& town);
// The shop's counter, its panel of products, and the balances on the screen.
void AddCornerShop(Town& town);
// The keepers of the Emerald and yen balances on the managers, and the two on the screen. Any scene in which
// a balance can change needs them, so that the change is saved: the town, and the school with its kills.
void AddBalances(Walkable& walkable);
// The shopkeeper and the people out and about on the street.
void AddTownsfolk(Town& town);

// "DEMO JAPAN": the street between her home and the station, in the morning or the evening.
SceneBuild BuildCity(Scene& scene);
// Her room in the city, from which the front door leads out to the street.
SceneBuild BuildApartment(Scene& scene);

}  // namespace content
