/*
 * Checks lookup, creation and member access by name on a small family of types, and then a sort
 * driven by pairwise rules. The types list their members through Boost.Describe, and some add
 * attributes, constructors or generic methods in a static Annotate. The Reflection fixture
 * registers them under two scopes before each of its tests, which then start from TypeOf,
 * GenericDefinitionOf or a name. The sorting tests need no fixture and use single letters as
 * items.
 */
#include "utils/ReflectionUtils.h"

#include "utils/collections/SortPartialOrder.h"

#include <gmock/gmock.h>

namespace VantorelTools {
namespace {

using namespace ReflectionUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The id tells tests which tag was found, and passedOn decides whether a derived type sees it.
struct Tag : Attribute {
    Tag(int id, bool passedOn) : id(id), passedOn(passedOn) {}
    bool inherited() const override { return passedOn; }
    int id;
    bool passedOn;
};

template <class Food>
struct IEats {
    virtual ~IEats() = default;
};

class Animal {
public:
    // Large is listed first but has the higher value; the description test expects Small first, so
    // the order there follows the values.
    enum class Size { Large = 7, Small = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Size, Large, Small)

    static inline int population = 0;
    virtual ~Animal() = default;

    // Together with SetLegs this shows up in reflection as one property "legs" that has both get
    // and set.
    int legs() const { return _legs; }
    void SetLegs(int legs) { _legs = legs; }
    static std::string kingdom() { return "Animalia"; }
    static int Double(int value) { return 2 * value; }

    template <class T>
    static int SizeOf() {
        return sizeof(T);
    }

    // Tag 1 reaches derived types, tag 2 stays with Animal, and tag 3 belongs to the member legs.
    static void Annotate(Annotations<Animal>& annotations) {
        annotations.Add(Tag(1, true));
        annotations.Add(Tag(2, false));
        annotations.Add("legs", Tag(3, true));
        // A template has no single address to register, so each instantiation that should be
        // callable by name needs its own line.
        annotations.GenericMethod<double, &SizeOf<double>>("SizeOf");
    }

protected:
    // Being protected, it lets derived classes build their Animal part while creating a bare
    // Animal has to fail.
    Animal() = default;

private:
    int _legs = 4;

    BOOST_DESCRIBE_CLASS(Animal, (), (population, legs, SetLegs, kingdom, Double), (), (_legs))
};

template <class Self>
struct Pet : Animal {
    BOOST_DESCRIBE_CLASS(Pet, (Animal), (), (), ())
};

// IEats<int> comes before Pet<Cat> and both are polymorphic, so the Animal part normally starts at
// another address than the Cat. Code that holds a Cat as Animal must convert the pointer before it
// touches Cat members.
struct Cat : IEats<int>, Pet<Cat> {
    std::string name;

    Cat() = default;
    explicit Cat(std::string name) : name(std::move(name)) {}
    char Item(int index) const { return name.at(index); }
    // Writes back through the reference: the caller's suffix ends up as "used", which shows
    // whether reflection passed the variable itself or a copy.
    void Rename(std::string& suffix) { name += std::exchange(suffix, "used"); }

    static void Annotate(Annotations<Cat>& annotations) {
        annotations.Add(Tag(4, false));
        annotations.Constructor<std::string>();
    }

    BOOST_DESCRIBE_CLASS(Cat, (IEats<int>, Pet<Cat>), (name, Item, Rename), (), ())
};

struct Stone {
    float weight;
    BOOST_DESCRIBE_CLASS(Stone, (), (weight), (), ())
};

class Reflection : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for every test, so registering the same types repeatedly
    // in one process has to work.
    Reflection() {
        TypeScope("Zoo").Add<Cat, Animal, Animal::Size>().NestedIn<Animal>().AddGenericDefinition<Pet<Cat>>();
        // Gives Stone the same short name as the class Cat, so that lookups by name have two
        // candidates.
        TypeScope("Quarry").Add<Stone>().Named("Cat");
    }
};

TEST_F(Reflection, FindsDerivedTypesAlsoThroughGenericDefinitions) {
    const Type* cat = &TypeOf<Cat>();
    const Type& pet = GenericDefinitionOf<Pet<Cat>>();
    EXPECT_THAT(GetAllDerivedTypes<Animal>(), ElementsAre(cat, &pet));
    EXPECT_THAT(GetAllDerivedTypes(pet), ElementsAre(cat));
    // The generic definition ignores the type argument, so IEats<char> leads to Cat although Cat
    // derives from IEats<int>. The concrete IEats<char> below finds nothing.
    EXPECT_THAT(GetAllDerivedTypes(GenericDefinitionOf<IEats<char>>()), ElementsAre(cat));
    EXPECT_THAT(GetAllDerivedTypes<IEats<char>>(), testing::IsEmpty());

    EXPECT_TRUE(CanCreateInstance(*cat));
    for (const Type* type : {&pet, &TypeOf<Animal>(), &TypeOf<IEats<int>>()})
        EXPECT_FALSE(CanCreateInstance(*type)) << type->name;
}

TEST_F(Reflection, CreatesInstancesOrSaysWhyNot) {
    EXPECT_EQ(CreateInstance<Cat>(TypeOf<Cat>(), {Value::From<std::string>("Tom")})->name, "Tom");
    EXPECT_EQ(CreateInstance<Animal>(TypeOf<Cat>())->legs(), 4);
    // weight has no initializer, so reading 0 relies on the instance being value-initialized.
    EXPECT_EQ(CreateInstance<Stone>(TypeOf<Stone>())->weight, 0);
    EXPECT_THROW(CreateInstance<Stone>(TypeOf<Cat>()), CastError);
    EXPECT_THROW(CreateInstance(TypeOf<Cat>(), {Value::From(1)}), ArgumentError);
    EXPECT_THROW(CreateInstance(TypeOf<Animal>()), InvalidOperationError);
}

TEST_F(Reflection, FindsTypesAndEnumeratorsByName) {
    // The bare name yields Stone, registered as "Cat"; the class Cat is reached here by its
    // qualified name.
    EXPECT_EQ(GetTypeByName("Cat"), &TypeOf<Stone>());
    EXPECT_EQ(GetTypeByName("Zoo.Cat", true, true), &TypeOf<Cat>());
    // A nested type is looked up with '+' but written with '.' in code form.
    EXPECT_TRUE(DoesClassExistInGameAssembly("Zoo.Animal+Size"));
    EXPECT_FALSE(DoesClassExist("Zoo.Dog"));
    EXPECT_EQ(FullNameInCode(TypeOf<Animal::Size>()), "Zoo.Animal.Size");

    Value size;
    ASSERT_TRUE(TryParseEnum("Large", TypeOf<Animal::Size>(), size));
    EXPECT_EQ(size.As<Animal::Size>(), Animal::Size::Large);
    // The right operand is evaluated after the call, so it checks that a failed parse also empties
    // the Value left by the successful one.
    EXPECT_FALSE(TryParseEnum("large", TypeOf<Animal::Size>(), size) || size);
    EXPECT_TRUE(CanBeIdentifier("_ä1"));
    EXPECT_FALSE(CanBeIdentifier("1a") || CanBeIdentifier("") || CanBeIdentifier("a b"));
}

TEST_F(Reflection, AttributesAreInheritedOnlyWhenTheySaySo) {
    const auto Id = [](int id) { return testing::Field(&Tag::id, id); };
    // Cat's own tag comes first, then the inherited tag 1; tag 2 is missing because its
    // inherited() returns false.
    EXPECT_THAT(GetAllAttributeInstances<Tag>(TypeOf<Cat>()), ElementsAre(Id(4), Id(1)));
    EXPECT_THAT(GetMembersWithAttribute<Tag>(TypeOf<Cat>()),
                ElementsAre(testing::Field(&Member::name, "legs")));
    EXPECT_FALSE(HasAttribute<Tag>(TypeOf<Stone>()));
}

TEST_F(Reflection, ReachesMembersOfTheActualTypeAndItsBases) {
    Cat cat("Tom");
    // Refers to cat through its base type, yet Cat's own members must be found by way of the
    // actual type.
    const Value object = Value::Of<Animal>(cat);
    SetProperty(object, "legs", 3);
    SetField<std::string>(object, "name", "Felix");
    // population is static and nothing here resets it, so the 9 outlives this test.
    SetStaticField(TypeOf<Cat>(), "population", 9);
    std::string suffix = "!";
    CallMethod(object, "Rename", {Value::Of(suffix)});

    EXPECT_EQ(GetField<int>(object, "_legs"), 3);
    // Rename appends "!" to "Felix" and leaves "used" in suffix, hence "Felix!used".
    EXPECT_EQ(cat.name + suffix, "Felix!used");
    // The indexer is picked by its result type, char; index 1 of "Felix!" is 'e', so the name must
    // be set before.
    EXPECT_EQ(
        GetIndexerInfo(TypeOf<Cat>(), TypeOf<char>())->Call(object, std::array{Value::From(1)}).As<char>(),
        'e');
    EXPECT_EQ(GetStaticField<int>(TypeOf<Cat>(), "population"), 9);
    EXPECT_EQ(GetStaticField<std::string>(TypeOf<Cat>(), "kingdom"), "Animalia");
    EXPECT_EQ(CallStaticMethod(TypeOf<Cat>(), "Double", {Value::From(4)}).As<int>(), 8);
    EXPECT_EQ(CallMethodExplicitParamTypes(object, "Double", {{&TypeOf<int>(), Value::From(5)}}).As<int>(),
              10);
    EXPECT_EQ(CallStaticGenericMethod(TypeOf<Cat>(), "SizeOf", TypeOf<double>(), {}, {}).As<int>(), 8);

    // A double is not narrowed to int; it is refused.
    EXPECT_THROW(SetProperty(object, "legs", 1.5), ArgumentError);
    EXPECT_THROW(GetProperty(object, "wings"), NullError);
    EXPECT_FALSE(GetStaticField(TypeOf<Cat>(), "wings", false));
    EXPECT_THAT([] { CallStaticMethod(TypeOf<Cat>(), "Fly"); },
                ThrowsMessage<ArgumentError>("static method Fly not found in Cat"));
}

TEST_F(Reflection, DescribesTypesAsText) {
    // The filter ignores case and limits the types listed, while the header still counts both
    // assemblies.
    const std::string text = GetAllAssembliesDescription("zoo.ANIMAL");
    for (const char* line :
         {"All assemblies(2) description:\n", "public class Zoo.Animal : \nZoo.Animal members:\n",
          "field public static int population\n", "property  int legs { public get; public set; }\n",
          "method public   static  int Double(int arg0) \n", "enum value Small\nenum value Large\n"})
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_THAT(text, testing::Not(HasSubstr("Zoo.Cat")));
}

/// Each rule "ab" says that a must stand after b.
std::string Sorted(std::string_view items, std::vector<std::string> rules) {
    std::vector<char> list(items.begin(), items.end());
    // Gives 1 only if a rule puts a behind b, and -1 for any other pair in either direction. That
    // is no strict weak ordering, so std::sort could not take it.
    Utils::SortPartialOrder(list, [&](char a, char b) {
        return std::ranges::count(rules, std::string{a, b}) ? 1 : -1;
    });
    return {list.begin(), list.end()};
}

TEST(SortPartialOrder, MovesAnItemJustBehindWhatItMustFollow) {
    EXPECT_EQ(Sorted("", {}), "");
    EXPECT_EQ(Sorted("cab", {}), "cab");
    EXPECT_EQ(Sorted("abc", {"ac"}), "bca");
    // x must follow y and z must follow x: moving x gives "zyx", then moving z gives "yxz".
    EXPECT_EQ(Sorted("xzy", {"xy", "zx"}), "yxz");
}

TEST(SortPartialOrder, ACycleIsAnErrorThatNamesItsItems) {
    EXPECT_THAT(
        [] {
            // b, d and c form the cycle; a merely depends on b and is absent from the chain that
            // ends the message.
            Sorted("abcd", {"ab", "bd", "dc", "cb"});
        },
        ThrowsMessage<InvalidOperationError>(testing::EndsWith(": b after d after c after b")));
}

} // namespace
} // namespace VantorelTools
