#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedWorldData.h"
#include "engine/app/Application.h"
#include "support/FakeFiles.h"

#include <boost/describe.hpp>

/// A made-up game in its third data version, whose history needs every kind of migration handler.
namespace Testing::Shop {

using namespace VantorelTools;

enum class Mood { Calm, Eager };
BOOST_DESCRIBE_ENUM(Mood, Calm, Eager)

struct Price {
    double amount = 0;
};
BOOST_DESCRIBE_STRUCT(Price, (), (amount))

struct Offer {
    Price price;
    int stock = 0;
};
BOOST_DESCRIBE_STRUCT(Offer, (), (price, stock))

struct Keeper {
    Mood mood = Mood::Calm;
    Offer offer;
};
BOOST_DESCRIBE_STRUCT(Keeper, (), (mood, offer))

/// One field of each primitive.
struct Ledger {
    bool flag = false;
    std::uint8_t byte = 0;
    char16_t letter = 0;
    Decimal decimal;
    double wide = 0;
    float narrow = 0;
    std::int32_t count = 0;
    std::int64_t total = 0;

    bool operator==(const Ledger&) const = default;
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (flag, byte, letter, decimal, wide, narrow, count, total))

struct Item {
    int weight = 0;

    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (weight))

struct Receipt {
    bool paid = false;
};
BOOST_DESCRIBE_STRUCT(Receipt, (), (paid))

/// The schema of data version 1, 2 or 3.
WorldMetaData Schema(int version);

/// A world of version 1: a sulky keeper with 7 coins, a price of 5, two items and two notes.
UnversionedWorldData FirstVersionWorld();

/// Puts the game's settings among the assets and gives the application that registers its types.
ApplicationSetup Install(FakeFiles& files);

} // namespace Testing::Shop
