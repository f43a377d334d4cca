/*
 * Gives names from a list that starts as the built-in one and that the settings may change, since
 * the constructor copies the built-in names into the described field `options`. Both lookups read
 * the list of the shared instance, not the constant array, so they follow such changes. A random
 * pick draws a position and then goes through the lookup by id, which wraps any int into the list
 * and gives nothing when the list is empty. Order and length of the list therefore decide which
 * name an id stands for.
 */
#include "core/NicknameGenerator.h"

#include "utils/RandomUtils.h"

namespace VantorelTools {

namespace {

// Ids are bound to these by position. The names that occur twice are meant to come up more often.
// clang-format off
constexpr const char* DefaultNicknames[]{
    "Toucan", "Oak", "Zest", "Elder", "Walnut", "Catch Me Later", "Gale", "Squid", "Kiwi", "Starling",
    "Pepper", "Pebble", "Lilac", "Di", "Gecko", "Clever Turtle", "Meadow", "Muffin", "Jasper", "Fox",
    "Cosmo", "Canyon", "Maple", "Hollow", "Scamper", "Panda", "Blaze", "Ibis", "Lark", "Golden Otter",
    "Raisin", "Birch", "Cricket", "Timber", "Flicker", "Cookie", "Queen of Puddles", "Sprint100",
    "Dizzy Turtle", "Amber", "Silent Falcon", "Fudge", "Ember", "Walrus", "Ibis", "Lucky Badger", "Llama",
    "Possum", "Turtle", "Dragon", "Elk", "Piccolo", "Hop-Along", "Tango", "Smudge", "Boulder", "Peanut",
    "Rapid Falcon", "Fizz", "Clever Cricket", "Heron", "Yeti", "Robin", "Plum", "Brave Turtle",
    "Bouncy Rabbit", "Umber", "Rapid Otter", "Jo", "Thunder", "Brave Cricket", "Moss", "Buckle", "Jet",
    "Silent Minnow", "Slipper", "Roly-Poly", "Noodle", "Giggles", "Swift Badger", "Dizzy Cricket",
    "Vortex", "Lime", "Fennel", "Lotus", "Bamboo", "Dingo", "Panther", "Coyote", "Swift Minnow",
    "Pell-Mell", "Lantern", "Mighty Puffin", "Squall", "Dash", "Cobalt", "Owl", "Coral", "Soggy Otter",
    "Chilli", "Pretzel", "Dipper", "Almond", "Mustang", "Timber", "Rapid Cricket", "Lane3", "Puffin",
    "Marlin", "Lark", "Flipper", "Indigo", "Zinc", "Clever Falcon", "Ripple", "Dune", "Wren", "Orbit",
    "Ace", "Dune", "Hornet", "Yarrow", "Peanut", "Teal", "Halo", "Antler", "Swift Cricket", "Jade",
    "Hurly-Burly", "Lucky Otter", "Freckle", "Kelp", "Zu", "Ladle", "Salmon", "Hippo", "Badger", "Al",
    "Mo", "Skipper", "Blizzard", "Rapid Badger", "Olive", "Topsy-Turvy", "Golden Falcon", "Little Turtle",
    "Dizzy Rabbit", "Brave Puffin", "King of Walls", "Strudel", "Lemur", "Nova", "Frost", "Glimmer",
    "Topaz", "Pogo", "Jolly Gecko", "Twister", "Gazelle", "Nimble Puffin", "Avocado", "Copper",
    "Chestnut", "Noodle", "Mitten", "Rambler", "Beacon", "Dolphin", "Ferret", "Hazel", "Sam the Splash",
    "Clever Puffin", "Cyclone", "Fossil", "Pudding", "Biscuit", "Lynx", "Last One In", "Kernel", "Arrow",
    "Lucky Heron", "Onyx", "Pancake", "Cub", "Sprout", "Turbo", "Doodle", "Eagle", "Mango", "Brook",
    "Pip", "Penguin", "Gopher", "Otter", "Pixel", "Marmot", "Swift Otter", "Dumpling", "Domino",
    "Silent Badger", "Fable", "Orca", "Golden Turtle", "Lucky Pony", "Clever Otter", "Silent Otter",
    "Brave Otter", "Swift", "Chalk", "Tadpole", "Lime", "Dart", "Jester", "Caper", "Quail", "Flash",
    "Firefly", "Splish-Splash", "Cedar", "Lucky", "Caramel", "Cobble", "Ed", "Grape", "Griffin",
    "Sherbet", "Quartz", "Lava", "Swift Falcon", "Brave Falcon", "Mighty Heron", "Aurora", "Ace",
    "Falcon", "Ladle", "Pitter-Patter", "Hare", "Prism", "Dr. Hurdle", "Aurora", "Comet", "Compass",
    "Clover", "Bouncy Pony", "Slate", "Zig-Zag", "Barley", "Flipper", "Urchin", "Nacho", "Dolphin",
    "Soggy Minnow", "Sorrel", "Little Cricket", "Husky", "Monsoon", "Pilot", "Soggy Pony", "Mocha",
    "Dipper", "Nickel", "Sleepy Gecko", "Melon", "Lu", "Badger", "Wombat", "Mirage", "Nibbles", "Dodger",
    "Gallop", "Sherbet", "Cheddar", "Crumb", "Glider", "Ki", "Rumble", "Bramble", "Nova", "Mighty Gecko",
    "Banjo", "Sleepy Pony", "Sleet", "Lobster", "Gone in a Flash", "Raven", "Wasp", "Harbour",
    "Little Falcon", "Sprinkle", "Bo", "Nibbles", "Nimble Gecko", "Dizzy Gecko", "Marble", "Atom",
    "Dizzy Puffin", "Fern", "Ocelot", "Rabbit", "Nectar", "Zenith", "Glimmer", "Stoat", "Juniper",
    "Hopper", "Gusto", "Truffle", "Jack the Jumper", "Icicle", "Dolphin", "Soggy Badger", "Oz", "Kestrel",
    "Sparrow", "Velvet", "Drizzle", "Jolly Minnow", "Dizzy", "Breeze", "Newt", "Minnow", "Lotus",
    "Mr. Puddles", "Zigzag", "Lightning", "Chirp", "Golden Minnow", "Apricot", "Jolly Heron", "Midge",
    "Osprey", "Frosty Gecko", "Nimble Rabbit", "Vole", "Brick", "Jigsaw", "Candle", "Nimbus",
    "Sleepy Heron", "Tumble", "Blinker", "Garnet", "Chirp", "Cactus", "Dusty", "Patch", "Finch", "Zenith",
    "Fig", "Drift", "Poppy", "Kettle", "Dingo", "Cougar", "Sleepy Badger", "Golden Cricket", "Geyser",
    "Cyclone", "Daisy", "Bobbin", "Scooter", "Cy", "Paddle", "Tip-Top", "Bouncy Gecko", "Mallow",
    "Lucky Minnow", "Hollow", "Bumble", "Cheetah", "Inky", "Granite", "Camel", "Blossom", "Toffee",
    "Whistle", "Pickle", "Drummer", "Tiger", "Magnet", "Sleet", "Trout", "Silent Pony", "Rumble", "Echo",
    "Domino", "Lemon", "Rocket", "Saffron", "Nimble Pony", "Whisker", "Pixel", "Arrow", "Jolly Pony",
    "Lagoon", "Button", "Sleepy Rabbit", "Riddle", "Little Puffin", "Flint", "Ro", "Bouncy Heron",
    "Olive", "Little Rabbit", "Nugget", "Sage", "Nimbus", "Umber", "Jolly Badger", "Biscuit", "Waffle",
    "Yeti", "Pigeon", "Rapid Minnow", "Soggy Heron", "Pilot", "Aspen", "Flame", "Tornado",
    "Mighty Rabbit", "Cosmo", "Kipper", "Radish", "Tulip", "Honey", "Acorn", "Ms. Marathon", "Dazzle",
    "Yak", "Frosty Puffin", "Helter-Skelter", "Prism", "Mole", "Midge", "Reed", "Bagel", "Tempo",
    "Flip-Flop", "Kite", "Twister", "Mantis", "Q", "Thistle", "Jumble", "Koala", "Dapple",
    "Mighty Turtle", "Aster", "Crumpet", "Lickety-Split", "Zoom", "Nimble Heron", "Kettle", "Storm",
    "Ruby", "Dumpling", "Skipper", "Kipper", "Kelp", "Vi", "Duckling", "Frosty Rabbit", "Ivy", "Scout",
    "Hazel", "Berry", "Frosty Turtle", "Rook", "Hawk", "Jelly", "Turnip", "Thimble", "Saffron",
};
// clang-format on

} // namespace

// Copies the texts into strings of its own, so changes to `options` never touch the built-in list.
// A name that is repeated there is copied as often as it stands, which keeps its greater share in
// a random draw.
NicknameGenerator::NicknameGenerator() : options(std::begin(DefaultNicknames), std::end(DefaultNicknames)) {}

std::optional<std::string> NicknameGenerator::GetRandomNickname() {
    // An index within the list passes through GetNickname unchanged, as the remainder leaves it
    // alone: 2 gives "Zest" in the built-in list.
    return GetNickname(Utils::RandomInd(instance().options));
}

// An id keeps its name only while the list keeps its order and length. With five names, id 7 falls
// on position 2; with a sixth added at the end, it falls on position 1. So even an appended name
// can rename ids whose magnitude is at least the old length.
std::optional<std::string> NicknameGenerator::GetNickname(int id) {
    // Bound by reference, so the list is not copied for a lookup; the chosen name is copied into
    // the result, which stays valid if the list changes later.
    const std::vector<std::string>& names = instance().options;
    // Must come before the remainder below, as a remainder by zero is undefined behaviour.
    if (names.empty())
        return std::nullopt;
    // Widened to 64 bits before std::abs, because the lowest 32-bit int, -2147483648, has no
    // positive counterpart in its own type. std::ssize keeps the divisor signed as well. In the
    // built-in list, ids 3 and -3 both give "Elder", and 0 gives "Toucan".
    return names[std::abs(std::int64_t{id}) % std::ssize(names)];
}

} // namespace VantorelTools
