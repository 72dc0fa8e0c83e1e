// What stands in the rooms: desks and chairs, shelves, lockers, boards and the things on the walls. Each is
// drawn in the frame of a spot, with x to its right and z ahead, and given the solids that it needs.
#pragma once

#include "content/campus/Kit.h"
#include "content/campus/Signs.h"

namespace content::campus {

// A pupil's desk and the chair on the spot behind it. `variety` picks the odd bag and book on it.
void AddDesk(Object& parent, const Spot& seat, int variety);
// The teacher's, with its back to the blackboard. The spot is its middle.
void AddTeachersDesk(Object& parent, const Spot& spot);
// Flat on a wall, facing the way of the spot, which is the middle of its foot.
void AddBlackboard(Object& parent, const Spot& spot, float width);
void AddNoticeBoard(Object& parent, const Spot& spot, float width, float bottom, float top);
void AddPicture(Object& parent, const Spot& spot, Picture picture, const Vec2& size, float height);

// A bookcase against a wall, its back on the spot's line. Both faces are filled if it stands free.
void AddBookcase(Object& parent, const Spot& spot, float width, float height, bool freeStanding = false);
// Pigeon holes for outdoor shoes, open on both faces.
void AddShoeLockers(Object& parent, const Spot& spot, float width);
// The classroom's cubbies for bags, along a wall.
void AddCubbies(Object& parent, const Spot& spot, float width);
// A wardrobe with its pivot on the floor before its door: the cabinet is child 0, the door child 1.
Object& AddWardrobe(Object& parent, std::string name, const Vec3& pivot, float doorYaw);
// A rack of books that tips over: see CampusFittings::bookRacks.
Object& AddBookRack(Object& parent, const Vec3& tippingEdge, float width, int variety);

// A table for four with its chairs around it.
void AddReadingTable(Object& parent, const Spot& spot);
// A long low bench, against a wall or out in the open.
void AddWallBench(Object& parent, const Spot& spot, float width);
// Wall clock; returns its hour hand, which reads noon unrotated and stands at eight, when school begins.
Ref<Object> AddWallClock(Object& parent, const Spot& spot, float height, float radius);
// Lamps under a ceiling at `height`, in rows along x.
void AddCeilingLights(Object& parent, const Area& room, float height, int rows, int perRow);
// A long sink with taps, its back on the spot's line and its front toward the way that the spot faces.
void AddWashingTrough(Object& parent, const Spot& spot, float width);
void AddVendingMachine(Object& parent, const Spot& spot, const Color& body);
// A potted plant, on the floor.
void AddPlant(Object& parent, const Vec3& foot, float size);

}  // namespace content::campus
