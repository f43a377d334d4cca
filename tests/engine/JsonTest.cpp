/*
 * Checks how JSON text is laid over described C++ values and written back, and how preferences
 * kept as JSON come through failures. Json::Overwrite throws when a value does not fit and leaves
 * the target untouched; Json::OverwriteWhatFits takes the rest, logs what it refuses up to a limit
 * and returns the top-level fields it took. Pet, Leash and Walker supply the kinds of value to
 * convert, and JsonText registers the names that references resolve to. The preference tests make
 * a chosen file operation fail by its running number.
 */
#include "engine/resources/Json.h"

#include "engine/resources/Preferences.h"
#include "engine/resources/Templates.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// The gap between 0 and 5 matters: 3 lies inside the range but names no enumerator, so it must be
// refused. Reading accepts the name "Angry", while writing yields the number 5.
enum class Mood { Calm, Angry = 5 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Badge : Asset {};

class Marker : public Component {
    BOOST_DESCRIBE_CLASS(Marker, (Component), (), (), ())
};

struct Pet {
    std::string name = "Rex";
    Mood mood = Mood::Calm;
    float weight = 0.1f;
    std::optional<std::uint8_t> age;
    std::vector<Pet> young;
    Ref<Component> kennel;
    std::shared_ptr<Badge> badge;

    // The written text lists its fields in this order, so reordering the list changes the expected
    // JSON below.
    BOOST_DESCRIBE_CLASS(Pet, (), (name, mood, weight, age, young, kennel, badge), (), ())
};

struct Leash {
    float length = 1;
};
BOOST_DESCRIBE_STRUCT(Leash, (), (length))

struct Walker {
    Leash leash;
};
BOOST_DESCRIBE_STRUCT(Walker, (), (leash))

class JsonText : public SceneTest {
protected:
    // The two names belong to different registries: "Kennel" is a template and "Gold" an asset,
    // which lets a test offer "Gold" as a kennel and expect a refusal.
    JsonText() {
        Templates::Register("Kennel", [](SceneObject& root) { root.AddComponent<Marker>(); });
        Resources::Register<Badge>("Gold", [] { return std::make_shared<Badge>(); });
    }
};

TEST_F(JsonText, OverwritesOnlyWhatItNamesAndWritesItBack) {
    // The text names neither the name nor the weight of the outer pet, so "Rex" and 0.1 must still
    // be there when it is written out. The new entry in young starts from the defaults and
    // therefore shows mood 0. JSON has no number for infinity, so it travels as a string.
    Pet pet;
    Json::Overwrite(R"({"mood": "Angry", "young": [{"name": "Bö\n", "age": 2, "weight": "-Infinity"}],
                        "kennel": "Kennel", "badge": "Gold", "unknown": 1})",
                    Value::Of(pet));

    const std::string written = Json::Write(Value::Of(pet));
    EXPECT_EQ(written, R"({"name":"Rex","mood":5,"weight":0.1,"age":null,"young":[{"name":"Bö\n","mood":0,)"
                       R"("weight":"-Infinity","age":2,"young":[],"kennel":"","badge":""}],)"
                       R"("kennel":"Kennel","badge":"Gold"})");
    // Reading the written text into a fresh pet and writing it again must give the same text,
    // which covers the null age and the empty references too.
    Pet again;
    Json::Overwrite(written, Value::Of(again));
    EXPECT_EQ(Json::Write(Value::Of(again)), written);
}

TEST_F(JsonText, ABadTextNamesTheFieldAndChangesNothing) {
    // Wraps an empty object in 100 nested lists of young, to go past the depth the reader allows.
    std::string bottomless = "{}";
    for (int i = 0; i < 100; ++i)
        bottomless = R"({"young":[)" + bottomless + "]}";
    // Columns count from 1 and point at where parsing stopped: the first text has 14 characters,
    // so its missing brace is reported at column 15. The text with the NUL needs its explicit
    // length of 31, since a plain literal would end there. 256 is one more than the 8-bit age can
    // hold, and 1e300 is beyond a float.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "Max")", "not valid JSON at line 1, column 15"},
        {"{\n  \"name\": \"Max\",\n}", "not valid JSON at line 3, column 1"},
        {R"({"name": "Max", "password": "secret)", "not valid JSON at line 1, column 36"},
        // The parser alone would end the text at the NUL.
        {std::string("{\"name\": \"Max\"}\n\0{\"name\": \"Bo\"}", 31), "not valid JSON at line 2, column 1"},
        {R"([])", "should be an object"},
        {R"({"name": "Max", "mood": 3})", "mood should be a value of Mood"},
        {R"({"name": "Max", "weight": 1e300})", "weight should be a number"},
        {R"({"name": "Max", "young": [{}, {"age": 256}]})", "young.1.age should be a whole number"},
        {R"({"name": "Max", "kennel": "Gold"})", "kennel should be the name of a template"},
        {bottomless, "nested less deeply"},
    };
    for (const auto& [text, message] : cases) {
        Pet pet;
        // Besides the position, the message must not repeat the content of the text, which may
        // hold a password.
        EXPECT_THAT([&] { Json::Overwrite(text, Value::Of(pet)); },
                    testing::ThrowsMessage<FormatError>(
                        testing::AllOf(HasSubstr(message), testing::Not(HasSubstr("secret")))));
        // Several texts give a good name before the bad part; it must not have been applied
        // either.
        EXPECT_EQ(pet.name, "Rex");
    }
}

TEST_F(JsonText, AValueThatDoesNotFitInAListEntryKeepsWhatThatEntryHeld) {
    // Ann's weight of 2 is there to tell a refused field from one the text leaves out.
    Pet pet{.young = {{.name = "Ann", .weight = 2, .age = 3, .young = {{.name = "Bo"}}}}};
    const std::vector<std::string> given = Json::OverwriteWhatFits(
        R"({"name": 7, "weight": 4, "young": [{"name": 1, "age": 4, "young": [{"name": 2}]},
                                             {"name": "Cy", "weight": "heavy"}, 5]})",
        Value::Of(pet), "pets");
    // The name 7 was refused, so it is missing from the result. "young" counts as taken although
    // parts of it did not fit.
    EXPECT_EQ(given, (std::vector<std::string>{"weight", "young"}));
    ASSERT_EQ(pet.young.size(), 2);
    const Pet& ann = pet.young[0];
    // Ann keeps her name because the given one does not fit, but her weight falls back to the
    // default 0.1 because her entry does not mention it. Bo is kept one level further down by the
    // same rule.
    EXPECT_EQ(std::tie(ann.name, ann.age, ann.weight, ann.young.at(0).name),
              std::tuple("Ann", std::optional<std::uint8_t>(4), 0.1f, "Bo"));
    EXPECT_EQ(std::tie(pet.young[1].name, pet.young[1].weight), std::tuple("Cy", 0.1f));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("pets: name should"), HasSubstr("young.0.name"),
                                     HasSubstr("young.0.young.0.name"), HasSubstr("young.1.weight"),
                                     HasSubstr("young.2 should be an object; the entry is left out")));
}

TEST_F(JsonText, TheLogSaysWhatBecomesOfAValueThatDoesNotFit) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"weight": "heavy"})", {"pets: weight should be a number in range; it is left as it was"}},
        {R"({"young": [{}, {"weight": "heavy"}]})",
         {"pets: young.1.weight should be a number in range; it takes its default"}},
        {R"({"young": [{"young": [{"name": 1}, {"name": 2}]}]})",
         {"pets: young.0.young.0.name should be a text; it is left as it was",
          "pets: young.0.young.1.name should be a text; it takes its default"}},
    };
    for (const auto& [text, errors] : cases) {
        SCOPED_TRACE(text);
        // Gives young.0 and young.0.young.0 something to keep. Index 1 at either level is a new
        // entry with nothing before it, so there the message speaks of the default.
        Pet pet{.weight = 3, .young = {{.weight = 2, .young = {{.name = "Bo"}}}}};
        Json::OverwriteWhatFits(text, Value::Of(pet), "pets");
        EXPECT_EQ(TakeErrors(), errors);
    }

    // A nested record, too, holds what its entry held, or in a new entry its default.
    std::vector<Walker> walkers{{.leash = {.length = 2}}};
    // The root is a list here, so the paths in the log begin with an index instead of a field
    // name.
    Json::OverwriteWhatFits(R"([{"leash": {"length": "long"}}, {"leash": {"length": "long"}}])",
                            Value::Of(walkers), "walkers");
    EXPECT_EQ(std::pair(walkers.at(0).leash.length, walkers.at(1).leash.length), std::pair(2.0f, 1.0f));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("0.leash.length should be a number in range; it is "
                                               "left as it was"),
                                     HasSubstr("1.leash.length should be a number in range; it "
                                               "takes its default")));
}

TEST_F(JsonText, ATextFarOffLogsTenLinesAndCountsTheRest) {
    std::string keys;
    for (int key = 0; key < 1'000; ++key)
        keys += fmt::format(R"("k{0}": 1, )", key);
    std::string young;
    for (int entry = 0; entry < 1'000; ++entry)
        young += R"({"weight": "heavy"}, )";
    Pet pet;
    // The pieces in keys and young end in a comma, so "young" and the empty object have to follow
    // them to keep the JSON valid. That empty object is also the 1001st entry.
    Json::OverwriteWhatFits(fmt::format(R"({{{0}"young": [{1}{{}}], "weight": 2}})", keys, young),
                            Value::Of(pet), "pets");
    // The weight comes last in the text, so finding it set shows that reading goes on after the
    // log has reached its limit.
    EXPECT_EQ(pet.weight, 2);
    EXPECT_EQ(pet.young.size(), 1'001);
    // The first ten lines, then one for the rest, of the errors and the warnings alike.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(messages, testing::SizeIs(11));
    ASSERT_THAT(errors, testing::SizeIs(11));
    // 1000 unknown keys and 1000 bad weights make 2000 parts; ten have a line of their own, which
    // leaves 1990.
    EXPECT_EQ(errors.back(),
              "pets: 1990 more parts that do not fit or match no field are passed over without a "
              "line each");
}

using StoredPreferences = SceneTest;

TEST_F(StoredPreferences, SurviveAKillAndAFailedWrite) {
    Preferences::SetInt("lives", 3);
    Preferences::SetString("name", "Bö");
    Step();

    // Operations are numbered from 0, so the current count is the number of the next one, and that
    // one will fail. The step before has already brought the first values into the file.
    platform.files.failingOperation = platform.files.operations;
    Preferences::SetInt("lives", 4);
    Step(5);
    // One failed write gives one message, even though five steps have passed.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("could not be written")));
    Kill();
    Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Bö");
    // The value under "name" is a text, so asking for a float returns the fallback.
    EXPECT_EQ(Preferences::GetFloat("name", 1.5f), 1.5f);
}

TEST_F(StoredPreferences, AFileThatCanBeNeitherReadNorKeptIsNotWrittenOver) {
    const std::string path = "/data/Preferences.json";
    // The read itself fails, or the copy of what it read.
    for (const int failing : {0, 1}) {
        SCOPED_TRACE(failing);
        // The content is broken JSON, so it would have to be copied aside before anything new
        // could be stored in its place.
        platform.files.contents = {{path, "[{"}};
        Restart();
        platform.files.failingOperation = platform.files.operations + failing;
        EXPECT_EQ(Preferences::GetInt("lives", 9), 9);
        Preferences::SetInt("lives", 4);
        Step();
        Preferences::Save();
        // Comparing the whole map shows both that the broken file is unchanged and that no other
        // file has appeared beside it.
        EXPECT_EQ(platform.files.contents, (std::map<std::string, std::string>{{path, "[{"}}));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                      testing::StartsWith(path + " could not be read ("),
                                      HasSubstr("nor kept aside"), HasSubstr("no preference is stored"))));
    }
}

TEST_F(StoredPreferences, AnEntryThatDoesNotFitCostsOnlyItself) {
    platform.files.contents["/data/Preferences.json"] = R"([{"key":"lives","integer":3},{"key":7},[]])";
    EXPECT_EQ(Preferences::GetInt("lives", 9), 3);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("/data/Preferences.json: 1.key should be a text; it takes "
                                     "its default",
                                     "/data/Preferences.json: 2 should be an object; the entry is "
                                     "left out"));
}

} // namespace
} // namespace Testing
