// What is said in a conversation: her four lines, and each student's answers to them.
#pragma once

#include <array>
#include <string_view>

namespace content::talk {

// Hi, Compliment, Follow and Bye.
using HerLines = std::array<std::string_view, 4>;
// The answers to those, and then the answer to a greeting or compliment heard before.
using Replies = std::array<std::string_view, 5>;

enum class Role { kClassmate, kSenpai, kRival };

// She is friendly with everyone, tongue-tied with her senpai and sweetly cold to a rival.
const HerLines& LinesFor(Role role);
// Everyone in the roster answers in their own way; anyone else, politely.
const Replies& RepliesOf(std::string_view name);

}  // namespace content::talk
