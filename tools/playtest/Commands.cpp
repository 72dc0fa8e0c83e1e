/*
 * Turns one line of text into calls on the driver, and the outcome into one line of JSON. Execute
 * splits the line into words; Answer reports on state and object itself, and hands other commands
 * to a handler from a table, which takes its words off the front in order. Checks throw as the
 * words are taken, and Execute turns a std::runtime_error into an answer with ok false and the
 * message.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "playtest/Driver.h"
#include "playtest/State.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

// Keeps numbers small enough that casting them to int, as touch and resize do, stays in range.
constexpr float kLargestNumber = 1e6f;

// The words of a command, taken from the front one at a time.
class Words {
 public:
  // Double quotes keep a phrase with its spaces as one word.
  explicit Words(const std::string& line) {
    std::istringstream in{line};
    for (std::string word; in >> std::quoted(word);) _words.push_back(word);
  }

  bool HasMore() const { return _next < _words.size(); }

  std::string Next() {
    if (!HasMore()) throw Error("the command needs more words");
    return _words[_next++];
  }

  // Spaces between unquoted words come out as one; quotes keep longer runs.
  std::string Rest() {
    std::string rest = Next();
    while (HasMore()) rest += " " + Next();
    return rest;
  }

  double Number() {
    const std::string word = Next();
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so 12px is refused. The negated comparison also turns away
    // nan, for which the plain one is false.
    if (error != std::errc{} || *end != '\0' || !(std::abs(value) <= kLargestNumber)) {
      throw Error(word + " is not a usable number");
    }
    return value;
  }

  float Float() { return static_cast<float>(Number()); }
  // Braces evaluate from left to right, so x is taken before y.
  Vec2 Pair() { return {Float(), Float()}; }
  Vec3 Point() { return {Float(), Float(), Float()}; }

  std::string OneOf(std::initializer_list<std::string_view> choices) {
    const std::string word = Next();
    if (std::ranges::find(choices, word) == choices.end()) throw Error(word + " is not understood here");
    return word;
  }

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
};

// Keys and pad buttons share this, each passing its own pair of Driver methods.
void Press(Driver& driver, Words& words, void (Driver::*set)(const std::string&, bool),
           void (Driver::*tap)(const std::string&)) {
  const std::string name = words.Next();
  const std::string how = words.OneOf({"down", "up", "tap"});
  how == "tap" ? (driver.*tap)(name) : (driver.*set)(name, how == "down");
}

void Wait(Driver& driver, Words& words) {
  const double seconds = words.Number();
  if (seconds < 0) throw Error("time does not run backwards");
  driver.Wait(seconds);
}

void Stick(Driver& driver, Words& words) {
  const bool left = words.OneOf({"left", "right"}) == "left";
  driver.Stick(left ? engine::Stick::kLeft : engine::Stick::kRight, words.Pair());
}

void Touch(Driver& driver, Words& words) {
  const int id = static_cast<int>(words.Number());
  // Taken before the call, since the order in which a call's arguments are evaluated is
  // unspecified.
  const Vec2 point = words.Pair();
  driver.Touch(id, point, words.OneOf({"down", "move", "up"}) != "up");
}

void GoTo(Driver& driver, Words& words) {
  const std::string name = words.Next();
  words.HasMore() ? driver.GoTo(name, words.Float()) : driver.GoTo(name);
}

void Place(Driver& driver, Words& words) {
  const std::string name = words.Next();
  const Vec3 position = words.Point();
  words.HasMore() ? driver.Place(name, position, words.Float()) : driver.Place(name, position);
}

const std::map<std::string, void (*)(Driver&, Words&)> kActions = {
    {"wait", Wait},
    {"key", [](Driver& driver, Words& words) { Press(driver, words, &Driver::Key, &Driver::TapKey); }},
    {"pad", [](Driver& driver, Words& words) { Press(driver, words, &Driver::Pad, &Driver::TapPad); }},
    {"stick", Stick},
    {"mouse", [](Driver& driver, Words& words) { driver.MoveMouse(words.Pair()); }},
    {"wheel", [](Driver& driver, Words& words) { driver.Wheel(words.Float()); }},
    {"touch", Touch},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Rest()); }},
    {"focus",
     [](Driver& driver, Words& words) {
       // Taken only to be checked: focus alone, or with another word, throws.
       words.OneOf({"lost"});
       driver.LoseFocus();
     }},
    {"unplug",
     [](Driver& driver, Words& words) {
       words.OneOf({"controller"});
       driver.UnplugController();
     }},
    {"resize",
     [](Driver& driver, Words& words) {
       const Vec2 size = words.Pair();
       // Fractions are cut off, so 0.5 becomes 0, which Driver refuses.
       driver.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
     }},
    {"click", [](Driver& driver, Words& words) { driver.Click(words.Rest()); }},
    {"goto", GoTo},
    {"place", Place},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(words.Rest()); }},
};

Json Answer(Driver& driver, Words& words) {
  const std::string command = words.Next();
  if (command == "state") return StateOf(driver);
  if (command == "object") return Describe(driver.Find(words.Rest()));
  const auto action = kActions.find(command);
  if (action == kActions.end()) throw Error("unknown command " + command);
  action->second(driver, words);
  // An action adds no fields, so the answer is ok alone.
  return Json::object();
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Words words{line};
    answer.update(Answer(driver, words));
  } catch (const std::runtime_error& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Bytes that aren't UTF-8 are replaced, as dump would otherwise throw here, outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
