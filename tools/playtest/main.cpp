// Plays the game from a script on standard input; README.md in this folder lists the commands.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) {
  app::LaunchOptions launch;
  int fps = 60;
  CLI::App parser{"Plays Vantrel from a script, on a simulated clock.", "vantrel-playtest"};
  app::AddLaunchOptions(parser, launch);
  // Looking up an option that isn't registered throws, so this has to follow AddLaunchOptions.
  parser.get_option("--data-dir")->required();
  parser.add_option("--fps", fps, "Frames in a simulated second")->check(CLI::Range(10, 1000));
  parser.add_flag("--authoring", launch.authoring, "Honour the development switches");

  // Captured by reference, so that the driver is built from the parsed values and not the defaults
  // above.
  return app::RunProgram(parser, argc, argv, [&] {
    playtest::Driver driver{
        {.dataDir = launch.dataDir,
         .scene = launch.scene,
         .chapter = launch.chapter,
         .locale = launch.locale,
         .seed = launch.seed,
         .fps = fps,
         .width = launch.width,
         .height = launch.height,
         .hands = launch.mobile ? playtest::Hands::kTouch : playtest::Hands::kKeyboardAndMouse,
         .authoring = launch.authoring}};
    // One driver serves every line, so each command acts on the game as the last one left it,
    // until input ends.
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines, a lone carriage return included, get no answer. Each answer is flushed at
      // once, so a program at the other end of a pipe can read it before sending more.
      if (line.find_first_not_of(" \t\r") != line.npos)
        std::cout << playtest::Execute(driver, line) << std::endl;
    }
  });
}
