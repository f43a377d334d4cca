/*
 * Turns a table of designs into the skin list that the game's configuration component holds. Each
 * design becomes one entry with an icon and three materials, for running, jumping and swimming.
 * Dress makes those materials, which share the design's name and headgear but differ in outfit and
 * colour.
 */
#include "scenes/world/Skins.h"

#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "scenes/world/art/Colors.h"
#include "scenes/world/art/RacerMeshes.h"

namespace Tarquen {

namespace {

using RacerArt::Headgear;
using RacerArt::Outfit;

struct SkinDesign {
    /// Also that of its icon.
    const char* name;
    // The runner wears it unchanged; the other two forms mix it with a second colour.
    Color color;
    Headgear headgear;
};

// Saves know a skin by its position, so new ones go at the end.
constexpr SkinDesign Designs[] = {
    {"dash", WorldColors::Player, Headgear::Sweatband},
    {"bunny", Color::Hex(0xFBEFFF), Headgear::BunnyEars},
    {"cat", Color::Hex(0xFF9A3D), Headgear::CatEars},
    {"frog", Color::Hex(0x4FD65C), Headgear::FrogEyes},
    {"robot", Color::Hex(0x3DDCE0), Headgear::Antenna},
    {"viking", Color::Hex(0xF5483C), Headgear::HornedHelmet},
    {"wizard", Color::Hex(0xA47BFF), Headgear::WizardHat},
    {"ninja", Color::Hex(0x44508F), Headgear::NinjaBand},
    {"king", WorldColors::Gold, Headgear::Crown},
};

std::shared_ptr<Material> Dress(const SkinDesign& design, Outfit outfit, Color color) {
    return std::make_shared<Material>(
        Material{.name = design.name, .color = color, .attachment = RacerArt::Gear(design.headgear, outfit)});
}

} // namespace

// The design's name is part of the icon's path, so "cat" loads "skins/cat" and a new row needs an
// icon to match. An entry starts unlocked only if the list is still empty, which holds for the
// first design alone, because each entry is added at the end of its turn.
void BuildSkins(SceneObject& world) {
    auto& config = world.CreateChild("Skins").AddComponent<TarquenMoneySkinsViewConfig>();
    for (const SkinDesign& design : Designs) {
        TarquenMoneySkinViewConfig skin;
        skin.ico = Sprite::Load(std::string("skins/") + design.name);
        skin.startUnlocked = config.skins.empty();
        // The jumper is a little warmer and the swimmer a little cooler.
        skin.runnerMaterial = Dress(design, Outfit::Trainers, design.color);
        // Mixes in 22% of the second colour: a channel of 100 with a target of 200 becomes 122.
        skin.jumperMaterial =
            Dress(design, Outfit::Springs, Math::Lerp(design.color, WorldColors::Wall, 0.22f));
        skin.swimmerMaterial =
            Dress(design, Outfit::Flippers, Math::Lerp(design.color, WorldColors::Violet, 0.22f));
        config.skins.push_back(std::move(skin));
    }
}

} // namespace Tarquen
