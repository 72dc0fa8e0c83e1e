/*
 * Holds everything said in the small talk between her and the students, and finds it by two
 * separate keys. What she says depends only on the role of the one she speaks to, and what they
 * answer depends only on their name. Both lookups fall back on a general set, so a caller gets
 * lines for any role or name. The lines are constants at namespace scope, so the references handed
 * out stay valid for the whole run.
 */
#include "content/scenes/school/Talk.h"

namespace content::talk {
namespace {

// Filled by position: a greeting, a compliment, an invitation to come along and a parting. The
// three sets must keep this order, because two swapped strings would still compile and she would
// say the wrong thing.
constexpr HerLines kToClassmate{"Hi! How's your day going?", "You look really nice today, you know?",
                                "Could you come with me for a moment?", "Oh, never mind. See you around!"};
// Serves both senpais, whose own replies differ by name; the invitation is one that each of them
// declines in the table below.
constexpr HerLines kToSenpai{"S-senpai! H-hello... I mean, good day!",
                             "Senpai, you look... really, really cool today.",
                             "Senpai, would you walk with me?", "S-sorry! I have to go! Bye, senpai!"};
// Chosen by role alone, so all the rivals hear these same words, however different their answers
// are.
constexpr HerLines kToRival{"Oh. It's you. Hi.", "What a lovely smile. Really. So lovely.",
                            "Come with me. I want to show you something.", "Never mind. Run along now."};

// Ties one student's name to the answers given under it.
struct Speaker {
  std::string_view name;
  // Also filled by position. The first four answer her greeting, compliment, invitation and
  // parting in the order of HerLines; the fifth is for being greeted again and has no line of hers
  // to match.
  Replies replies;
};

// The names are keys and have to be spelled exactly as the caller passes them, capitals included.
// Order matters only for a repeated name, where the first entry wins. The third reply should agree
// with what the student then does: Haruto and Haruka turn the invitation down, and everyone else
// here accepts it. A new student without an entry still talks, with the polite set.
constexpr Speaker kSpeakers[] = {
    {"Haruto",
     {"Oh, hey. You're in the year below, right?", "Ha, thanks. I didn't even comb my hair this morning.",
      "Sorry, I'm waiting for someone.", "Sure. See you around.", "Uh... hi again?"}},
    {"Haruka",
     {"Hello there. You're always around here, aren't you?", "How sweet. You've made my whole morning.",
      "Oh, I can't right now, sorry.", "Take care of yourself, okay?", "We've said hello already, silly."}},
    {"Sakura",
     {"Hiii! Have you seen Haruto-senpai anywhere? Asking for a friend!",
      "Aww, you're a sweetheart! I tied the ribbons myself.", "Ooh, an adventure? Lead the way!",
      "Bye-bye! Don't get lost!", "Hi, hi, hi! We're practically best friends now."}},
    {"Dav",
     {"Yo. Can't stop long, I've got laps to run.", "Thanks! Training at six, every single day.",
      "Sure, but keep the pace up, yeah?", "Later! Stretch before you run!",
      "You again? Try to keep up next time."}},
    {"Arisu",
     {"...Oh. Hello. I was just at a good part.", "Th-thank you. No one ever notices the glasses.",
      "Is it somewhere quiet? Then I'll come.", "Goodbye. Mind the shelves, they wobble.",
      "Shh... yes, hello. Again."}},
    {"Custom-chan",
     {"Hey there. Do I know you from somewhere?", "Hm. Flattery will get you everywhere, you know.",
      "I suppose I've got a minute.", "See you, then.", "Didn't we just do this?"}},
    {"Rina",
     {"Hi! Oh my gosh, did you hear what happened in class? No? Okay, so...",
      "Eee, really? I'm writing that in my diary tonight!",
      "Yes! Where are we going? Is it a secret? I love secrets!",
      "Bye! Text me! Wait, do you even have my number?",
      "Hi again! You're kind of my favourite person today."}},
    {"Kenta",
     {"Hey! Wanna arm-wrestle? No? Your loss.", "Obviously. I'm the coolest guy in class.",
      "Where to? Somewhere with snacks, I hope.", "Catch you later!",
      "Yeah, yeah, hi. I heard you the first time."}},
    {"Mio",
     {"Hello.", "...Thanks. I suppose.", "Fine. Don't make it weird.", "Bye.", "You said that already."}},
    {"Hinata",
     {"Good morning, sunshine! Isn't the sea sparkly today?", "Really? You just made my day twice as bright!",
      "Yay, a walk! Let's find the cherry trees!", "Bye! Smile more, okay?",
      "Hi again! Two hellos means good luck, you know."}},
    {"Souta",
     {"Oh, hello. Did you finish the maths homework?", "I... thank you. That's very kind of you.",
      "As long as I'm back before the bell.", "Goodbye. Study hard!",
      "Hello again. Statistically, this is unusual."}},
    {"Yuna",
     {"Mm... hi. Sorry, I was almost asleep.", "That's nice... I'd smile, but I'm so tired.",
      "Okay... but walk slowly.", "Bye... wake me if anything happens.", "Huh? Oh... hi. Again."}},
    {"Riku",
     {"Hi! Did you see the cat by the gate this morning?", "Oh, wow. Nobody ever says that to me.",
      "Sure! Are there cats where we're going?", "Bye! Say hi to the cat for me!",
      "Hi again! You're as friendly as the cat."}},
    {"Amara",
     {"Hi! Don't forget, the club forms are due on Friday.", "Thank you! I ironed my ribbon for assembly.",
      "Alright, but I'm keeping an eye on the time.", "Goodbye! Be good!",
      "We've greeted. Let's be efficient about it."}},
    {"Koharu",
     {"Hello! I've just watered the flower beds on the roof.", "Really? I think I caught it from the tulips.",
      "Sure! I'll bring my watering can.", "Bye! Mind the seedlings!",
      "Hello again! You're like a sunflower, always turning up."}},
    {"Daichi",
     {"Yo. You're the quiet one, right?", "Heh. You're alright, you know that?",
      "Fine. But I'm not carrying anything.", "See ya.", "Again? You're funny."}},
    {"Nanami",
     {"Oh, hi. The light is so pretty by the windows today.", "That's lovely. May I sketch you sometime?",
      "Alright. I'll bring my sketchbook.", "Goodbye. Stay colourful!",
      "Hello again. You have a very drawable face."}},
    {"Chiyo",
     {"Ah! Oh, it's you. You scared me a little.", "R-really? I'm going to be red all day now.",
      "O-okay. Just don't leave me alone anywhere.", "Bye! Sorry! I mean, bye!", "Eep! Oh, hello again."}},
    {"Itsuki",
     {"Hey. Did you catch the stream last night?", "Huh. Thanks. That's a critical hit.",
      "Sure, I'll follow. Like an escort quest.", "Later. Save your progress.",
      "Hey. Achievement unlocked: saying hi twice."}},
    {"Emi",
     {"Oh. It's you. What do you want?", "I know. But it's nice that you noticed.",
      "Fine. This had better be good gossip.", "Whatever. Bye.", "Saying hi again? Bold of you."}},
    {"Mateo",
     {"Hey! Everyone here is so polite. I love it.", "Thanks! My grandma would be proud.",
      "Sure, I'm still learning my way around anyway.", "Bye! See you in class!",
      "Hi again! Is this a local custom? I like it."}},
    {"Suzu",
     {"Hi hi! I'm humming the school song backwards. Listen!", "Aww, that's music to my ears!",
      "Okay! I'll hum us a marching tune.", "Bye! Keep the rhythm!", "Hi again! Encore!"}},
    {"Ren",
     {"Hey! Check your locker later. No reason.", "Ha! Flattery won't stop the prank, you know.",
      "Ooh, are we up to something? I'm in.", "Bye! Watch your step!", "Hi again! Sneaky. I like it."}},
    {"Noa",
     {"Hi... do you ever wonder what the clouds are thinking?", "That's sweet. You're sweet. Like a cloud.",
      "Sure. Let's drift somewhere.", "Bye... float safely.", "Oh, hello again, cloud friend."}},
    {"Kaede",
     {"Good day. Your tie is a little crooked, by the way.", "Thank you. Discipline is its own reward.",
      "Very well. No running in the corridor, mind.", "Dismissed. I mean, goodbye.",
      "We have already exchanged greetings."}},
};

// For names that are not in the table. Its third reply accepts the invitation, so someone who must
// refuse needs an entry of their own.
constexpr Replies kPolite{"Oh, hi! Nice to see you.", "Thanks! That's sweet of you.",
                          "Sure, I'll come along.", "See you later!", "Hi again!"};

}  // namespace

const HerLines& LinesFor(Role role) {
  // There is no default case, which lets a compiler warn when a new role is added and not handled
  // here.
  switch (role) {
    case Role::kSenpai:
      return kToSenpai;
    case Role::kRival:
      return kToRival;
    case Role::kClassmate:
      // Leaves the switch for the return below it, which also catches a value outside the named
      // roles, so the function cannot end without a result.
      break;
  }
  return kToClassmate;
}

const Replies& RepliesOf(std::string_view name) {
  // Taken by reference for a reason: the function returns a reference to the replies inside the
  // entry, and with a copy in the loop it would dangle as soon as the function returned.
  for (const Speaker& speaker : kSpeakers) {
    // Compares whole names, one entry after another: "Dav" fails against Haruto, Haruka and Sakura
    // and matches the fourth, while "dav" would match none.
    if (speaker.name == name) return speaker.replies;
  }
  // Reached after the whole table has been tried, by an unknown name and by an empty one alike.
  return kPolite;
}

}  // namespace content::talk
