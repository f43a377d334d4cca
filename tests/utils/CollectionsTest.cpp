/*
 * Checks the collection helpers, random draws, the object pool and the two-way lookup on small
 * inputs whose results can be worked out by hand. Most cases aim at the edges: empty lists,
 * indices out of range, null entries or predicates, ties, not-a-number keys and the largest
 * integer. Random draws run from a fixed seed, so their outcome is repeatable.
 */
#include "engine/base/Random.h"
#include "utils/RandomUtils.h"
#include "utils/collections/Lens.h"
#include "utils/collections/Pool.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using namespace VantorelTools;
using namespace VantorelTools::Utils;
using testing::ElementsAre;

namespace {

// Declared out of numeric order so that EnumValues can be seen to sort by value, with Hearts (2)
// before Clubs (7).
enum class Suit { Clubs = 7, Hearts = 2 };
BOOST_DESCRIBE_ENUM(Suit, Clubs, Hearts)

using Ints = std::vector<int>;
using Keyed = std::pair<float, char>;

bool IsEven(int n) {
    return n % 2 == 0;
}

TEST(Collections, EditingKeepsToItsRules) {
    Ints list{1, 2};
    AddRangeIfNotExists(list, Ints{2, 3, 3});
    AddRepetative(list, 1, 2);
    AddRepetative(list, 9, -1);
    // Removes just the first match: 1, 2, 3, 1, 1 becomes 2, 3, 1, 1. The swap and the removal
    // below then leave 1, 3, 1.
    EXPECT_EQ(&Without(list, 1), &list);
    Swap(list, 0, 3);
    RemoveLast(list);
    EXPECT_THAT(AddingRange(Adding(Clone(list), 5), Ints{6}), ElementsAre(1, 3, 1, 5, 6));

    std::optional<std::vector<const char*>> lazy;
    // A null must not even create the list; the first real item does.
    AddSafe(lazy, nullptr);
    EXPECT_FALSE(lazy);
    AddSafe(lazy, "a");
    AddIfNotNull(*lazy, nullptr);
    EXPECT_EQ(CountSafe(lazy), 1);
    RemoveNulls(Adding(*lazy, nullptr));
    EXPECT_EQ(CountSafe(lazy), 1);
}

TEST(Collections, BadIndicesGiveDefaultsOrTypedErrors) {
    Ints list{4, 5};
    Ints empty;
    EXPECT_EQ(GetElementSafe(list, -1) + GetElementSafe(list, 2) + GetElementSafeExpensive(list, -1), 0);
    EXPECT_EQ(GetElementSafeExpensive(list, 1), 5);
    EXPECT_EQ(GetElementBounded(list, 9), 5);
    // An empty list has no index to clamp to, so this throws where a list with items would give
    // its nearest one.
    EXPECT_THROW(ClampedInd(empty, 0), RangeError);
    EXPECT_THROW(RemoveLast(empty), RangeError);
    EXPECT_THROW(Swap(list, 0, 2), RangeError);
    EXPECT_THROW(ToList<int>(std::vector<std::any>{1, "two"}), CastError);
}

TEST(Collections, Converting) {
    const Ints list{1, 2, 3, 4};
    EXPECT_EQ(Filter(list, nullptr), list);
    EXPECT_THAT(Reversed(Filter(list, IsEven)), ElementsAre(4, 2));
    EXPECT_THAT(ConvertAllWithInd(list, std::multiplies()), ElementsAre(0, 2, 6, 12));
    EXPECT_THAT(FilterConvert(list, [](int n) { return n > 3 ? std::optional(n) : std::nullopt; }),
                ElementsAre(4));
    // The inner lists for 1 to 4 have lengths -1, 0, 1 and 2. The first two count as empty,
    // leaving 0 and then 0, 1.
    EXPECT_THAT(ToList(Unify(list, [](int n) { return GetIndsList(n - 2); })), ElementsAre(0, 0, 1));
    EXPECT_THAT(ToList(std::tuple(3, 1)), ElementsAre(3, 1));
    EXPECT_THAT(EnumValues<Suit>(), ElementsAre(Suit::Hearts, Suit::Clubs));
}

TEST(Collections, Searching) {
    const Ints list{1, 2, 3, 4};
    EXPECT_EQ(Find(list, IsEven), 2);
    EXPECT_EQ(FindLastIndex(list, IsEven), 3);
    EXPECT_EQ(IndexOf(list, 7), -1);
    // Two even numbers are as bad as none: the default comes back unless exactly one item matches.
    EXPECT_EQ(FindOnlyOne(list, IsEven), 0);
    EXPECT_EQ(FindOnlyOne(Ints{1, 2}, IsEven), 2);
    EXPECT_FALSE(Any(list, nullptr));
    EXPECT_TRUE(All(list, IsEven, 1, 1));
    EXPECT_FALSE(All(list, IsEven, 1, 2));
    // The keys are just true and false, so ties are certain and the first item with the winning
    // key is returned.
    EXPECT_EQ(MaxItem(list, IsEven), 2);
    EXPECT_EQ(MinItem(list, IsEven), 1);
    EXPECT_EQ(Max(Ints{}, std::negate(), 7), 7);
    EXPECT_EQ(Min(list, std::negate()), -4);
    EXPECT_EQ(Mean(list, std::identity()), 2.5f);

    const Ints reversed = Reversed(list);
    const Ints shorter{1, 2};
    EXPECT_TRUE(All(std::pair(&list, &reversed), std::equal_to()));
    // Lists of different length fail All even though their common items agree, while Any below
    // compares the common part.
    EXPECT_FALSE(All(std::pair(&shorter, &list), std::equal_to()));
    EXPECT_FALSE(Any(std::pair(&list, &reversed), std::equal_to()));
    EXPECT_TRUE(Any(std::pair(&list, &shorter), std::equal_to()));

    Ints pairs;
    // Pairs of positions whose items share a key: 0 with 2 (both odd) and 1 with 3 (both even),
    // written as 2 and 13.
    ForeachDuplicate(list, IsEven, [&](int i, int j, bool) { pairs.push_back(10 * i + j); });
    EXPECT_THAT(pairs, ElementsAre(2, 13));
}

TEST(Collections, CountingRunsEitherWayAndStopsAtTheLargestInteger) {
    Ints seen;
    // Both ends are included and the direction follows from the bounds. The last pair requires the
    // loop to stop without stepping past INT_MAX, which would overflow.
    for (const auto& bounds : {std::pair(3, 1), {5, 5}, {INT_MAX - 1, INT_MAX}})
        FromTo(bounds, [&](int i) { seen.push_back(i); });
    EXPECT_THAT(seen, ElementsAre(3, 2, 1, 5, INT_MAX - 1, INT_MAX));
}

TEST(Collections, SortingPutsNotANumberFirstAndNewItemsBeforeTheirEquals) {
    std::vector<Keyed> items{{3, 'c'}, {NAN, 'n'}, {1, 'a'}};
    AddSorted(SortedBy(items, &Keyed::first), {3, 'b'}, &Keyed::first);
    EXPECT_THAT(ConvertAll(items, &Keyed::second), ElementsAre('n', 'a', 'b', 'c'));
    // Descending order is not the ascending one mirrored: b and c have equal keys and keep their
    // order.
    SortBy(items, &Keyed::first, true);
    EXPECT_THAT(ConvertAll(items, &Keyed::second), ElementsAre('b', 'c', 'a', 'n'));
}

TEST(Collections, DictionariesComputeOnlyOnAMiss) {
    std::map<int, int> dict{{1, 5}};
    EXPECT_EQ(GetOrAddValue(dict, 1, [] { return 9; }), 5);
    EXPECT_EQ(GetOrAddValue(dict, 2, [] { return 5; }), 5);
    EXPECT_EQ(GetValueWithDefault(dict, 3, -1), -1);
    // The value to look for is itself an entry of the dictionary, so overwriting it must not spoil
    // the search: both 5s have to become 6.
    ReplaceValue(dict, dict[1], 6);
    EXPECT_EQ(Clone(dict), (std::map<int, int>{{1, 6}, {2, 6}}));
}

TEST(RandomDraws, CoverExactlyTheirRanges) {
    Engine::Random::Seed(1);
    std::set<int> top, weighted, even;
    std::set<Ints> orders;
    for (int i = 0; i < 200; ++i) {
        top.insert(Utils::Random(INT_MAX - 1, INT_MAX));
        // A weight of zero must never be drawn, so index 1 stays out of the set.
        weighted.insert(RandomFromProbabilities(std::vector{1.f, 0.f, 3.f}));
        even.insert(RandomIndWhere(Ints{1, 2, 3, 4}, IsEven));
        orders.insert(Shuffle(Ints{1, 2, 3}));
    }
    EXPECT_THAT(top, ElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_THAT(weighted, ElementsAre(0, 2));
    EXPECT_THAT(even, ElementsAre(1, 3));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(RandomElement(Ints{}, 8), 8);
    EXPECT_EQ(RandomFromProbabilities({}), -1);
}

TEST(Pool, ReusesTheLastReturnedItemAndCountsWhatItMade) {
    Pool<int> pool(2, [next = 0]() mutable { return ++next; });
    // The two items made in advance, 1 and 2, come out last first, and the third call has to make
    // a new one. Braced lists are evaluated from left to right, so the order of the calls is
    // certain.
    EXPECT_EQ((Ints{pool.Get(), pool.Get(), pool.Get()}), (Ints{2, 1, 3}));
    pool.Return(1);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.totalItemsCount(), 3);
}

TEST(Lens, KeepsBothDirectionsInStep) {
    Lens<int, Suit> lens({{1, Suit::Clubs}});
    EXPECT_THROW(lens.Add(Suit::Clubs, 2), ArgumentError);
    // The refused pair must not have left its other half behind.
    EXPECT_THROW(lens[2], KeyError);
    EXPECT_EQ(lens[Suit::Clubs], 1);
    lens.Remove(Suit::Clubs);
    Suit suit{};
    EXPECT_FALSE(lens.TryGetValue(1, suit));

    // With one type on both sides a pair can be looked up from either end. Removing 2 also removes
    // 1, and 3, its own partner, is listed once.
    Lens<int> partners({{1, 2}, {3, 3}});
    EXPECT_EQ(partners[2], 1);
    partners.Remove(2);
    EXPECT_THAT(ToList(partners), ElementsAre(3));
}

} // namespace
