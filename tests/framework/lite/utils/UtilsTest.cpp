/*
 * The tests cover the small helpers for values, object members, paths, lists, numbers, texts,
 * addresses and containers. Many of them work on Player, whose member table lets properties be
 * read and written by name, and on clips built from markup. Most tests are tables of input and
 * expected result, where the odd rows hold the edge cases.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/ArrayUtil.h"
#include "framework/lite/utils/ContainerUtil.h"
#include "framework/lite/utils/DictionaryUtil.h"
#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/StringUtil.h"
#include "framework/lite/utils/URLUtil.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "framework/lite/utils/reflection/EvalPath.h"

#include <cmath>
#include <set>

namespace brelvan {
namespace {

using UtilsTest = FrameworkTest;

// A sample object with each kind of member: plain fields, a getter without a setter, which makes
// greeting read-only, and a getter and setter pair for seat.
struct Player : Object {
    std::string greeting() const { return "Hi " + name.value_or("?"); }
    int seat() const { return seatIndex; }
    void setSeat(int seat) { seatIndex = seat; }

    const MemberTable& members() const override {
        // Static, so the table is built once and shared by all players; it holds member pointers,
        // not the values of one instance.
        static const MemberTable table({{"name", &Player::name},
                                        {"chips", &Player::chips},
                                        {"isOnline", &Player::isOnline},
                                        {"greeting", &Player::greeting},
                                        {"seat", &Player::seat, &Player::setSeat}});
        return table;
    }

    std::optional<std::string> name = "Ann";
    double chips = 5;
    bool isOnline = true;
    int seatIndex = 0;
};

TEST_F(UtilsTest, ValuesPrintAndCountAsEmpty) {
    // Each row holds a value, its printed text and whether it counts as empty. The number 0 is
    // empty but the text "0" is not, and a list is not empty even without items. Inner lists are
    // printed without brackets, so {1, null, {"a", true}} becomes "1,,a,true".
    const std::tuple<Value, std::string, bool> cases[] = {
        {Value(), "undefined", true},
        {nullptr, "null", true},
        {std::shared_ptr<Player>(), "null", true},
        {false, "false", true},
        {0, "0", true},
        {NAN, "NaN", true},
        {"", "", true},
        {"0", "0", false},
        {1e16, "10000000000000000", false},
        {Value::List{}, "", false},
        {Value::List{1, nullptr, Value::List{"a", true}}, "1,,a,true", false},
        {Value::copyOf(Player()), "[object Player]", false},
    };
    for (const auto& [value, text, isEmpty] : cases) {
        EXPECT_EQ(value.toString(), text);
        EXPECT_EQ(value.isEmpty(), isEmpty) << text;
    }
    // The name is that of the actual object, not of the pointer's declared type.
    EXPECT_EQ(getClassName(std::shared_ptr<DisplayObject>(t.makeClip("<clip/>"))), "MovieClip");
}

TEST_F(UtilsTest, PathsLeadThroughClipsAndObjects) {
    const auto root = t.makeClip("<clip><group name='a'><group name='b'/><rect name='box'/></group></clip>");
    const auto a = root->childByName("a");
    // "this" may stand at any step and stays where it is. An empty path means the root itself, but
    // an empty step within a path, as in "a..b", finds nothing. Going on past a missing child, or
    // past a shape that has no children, gives null and no error.
    const std::pair<std::string, std::shared_ptr<DisplayObject>> cases[] = {
        {"", root},      {"this", root},   {"this.a", a},       {"a.this.b.parent", a}, {"a..b", nullptr},
        {"a.", nullptr}, {"x.a", nullptr}, {"parent", nullptr}, {"a.box.b", nullptr},
    };
    for (const auto& [path, found] : cases)
        EXPECT_EQ(evalPath(root, path), found) << path;
    // The box exists, but it is not a MovieClip, so the typed lookup returns null.
    EXPECT_FALSE(evalPath<MovieClip>(root, "a.box"));
    EXPECT_FALSE(evalPath(std::shared_ptr<MovieClip>(), "a"));

    const Value table = Value::record({{"dealer", Value::copyOf(Player())}});
    EXPECT_EQ(evalPath(table, "dealer.greeting"), Value("Hi Ann"));
    // The player has no age, and the next step on an absent value is absent too.
    EXPECT_EQ(evalPath(table, "dealer.age.years"), Value());
}

TEST_F(UtilsTest, AListOfTheWrongLengthIsLoggedAndStillApplied) {
    Player player;
    // Three names meet two values. The mismatch is logged, "250" and "3" are converted to numbers,
    // and the name without a value is set to null.
    ObjectUtil::applyArrayByPropertyNames(player, {"chips", "seat", "name"}, {"250", "3"});
    EXPECT_THAT(takeTraces(), hasLineWith("valueList.length! 3 != 2 names:chips,seat,name values:250,3"));
    // Labels are the first three letters of the names.
    EXPECT_EQ(ObjectUtil::formatToString("Player", player, {"chips", "seat", "name"}),
              "[Player chi:250 sea:3 nam:null]");

    // The value without a name is ignored, and an unknown name reads as an absent value.
    ObjectUtil::applyArrayByPropertyNames(player, {"name"}, {"Bo", "surplus"});
    EXPECT_EQ(ObjectUtil::toArrayByPropertyNames(player, {"name", "age"}), (Value::List{"Bo", Value()}));
}

TEST_F(UtilsTest, PropertiesAreAppliedResetAndCopied) {
    const Value source = Value::record({{"chips", 9}, {"greeting", "read-only"}, {"isOnline", 1}, {"unknown", 1}});
    Player player;
    // The read-only greeting and the unknown name are passed over without stopping the rest.
    ObjectUtil::applyPropertiesOnObject(player, *source.object());
    EXPECT_EQ(player.chips, 9);
    // Only the names of the source matter here. Chips and isOnline fall to 0 and false, while the
    // name, which the source does not list, stays.
    ObjectUtil::resetPropertiesForObject(player, *source.object());
    EXPECT_EQ(Value(ObjectUtil::toArrayByPropertyNames(player, {"chips", "isOnline", "name"})).toString(),
              "0,false,Ann");

    const Value plain = Value::record({{"chips", 1}});
    // The record has only chips, so the other properties of the source are not added to it.
    ObjectUtil::applyPropertiesOnObject(*plain.object(), *source.object());
    EXPECT_EQ(ObjectUtil::toString(plain), "{chips:9}");
    const Value copy = ObjectUtil::copy(plain);
    // Given false and a list of names, the call also adds a property that the record lacked. Age
    // is left out because the player has none.
    ObjectUtil::applyPropertiesOnObject(*plain.object(), player, false, ObjectUtil::NameList{"name", "age"});
    EXPECT_EQ(ObjectUtil::toString(plain), "{chips:9 name:Ann}");
    // The copy was taken before the name was added, and it is not affected by later changes to the
    // record.
    EXPECT_EQ(ObjectUtil::toString(copy), "{chips:9}");

    const Value seats = Value::record({{"p1", "a"}, {"p2", "b"}, {"p4", "d"}});
    // Counting stops at the first gap: p3 is missing, so p4 is not reached.
    EXPECT_EQ(ObjectUtil::getEnumeratedProperties(seats, "p"), (Value::List{"a", "b"}));
    EXPECT_EQ(ObjectUtil::getEnumeratedProperties(seats, "p", 1, 1).size(), 1U);
}

TEST_F(UtilsTest, Numbers) {
    // Both bounds can be drawn. With three equally likely results, a hundred draws leave
    // practically no chance of missing one.
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(MathUtil::getRandom(-1, 1));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));

    // NaN becomes the lower bound. With reversed bounds the lower one is applied first: 5 is below
    // 10 and gives 10, while 15 is not and is then cut to 0.
    EXPECT_EQ(MathUtil::clamp(NAN, 2, 3), 2);
    EXPECT_EQ(MathUtil::clamp(5.0, 10, 0), 10);
    EXPECT_EQ(MathUtil::clamp(15, 10, 0), 0);
    // The sign of the digit count is ignored, and halves go up: 22.5 becomes 23 and -22.5 becomes
    // -22.
    EXPECT_EQ(MathUtil::round(2.25, -1), 2.3);
    EXPECT_EQ(MathUtil::round(-2.25, 1), -2.2);
}

TEST_F(UtilsTest, ListsAndMaps) {
    // Eight items have 40,320 orders, so an even shuffle hardly ever returns the one it was given.
    const std::vector<int> ordered = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> shuffled = ArrayUtil::shuffled(ordered);
    EXPECT_NE(shuffled, ordered);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    // The number 0 is kept here, although Value counts it as empty; null, false, NaN and the empty
    // text go.
    EXPECT_EQ(ArrayUtil::removedEmpty(Value::List{"", "0", 0, nullptr, "a", false, NAN}), (Value::List{"0", 0, "a"}));
    EXPECT_EQ(ArrayUtil::flattenArray({1, Value::List{2, Value::List{3, 4}}, 5}), (Value::List{1, 2, 3, 4, 5}));

    std::map<std::string, std::map<std::string, int>> map;
    DictionaryUtil::setToComplexDictionary(map, "a", "b", 1);
    DictionaryUtil::setToComplexDictionary(map, "a", "c", 2);
    // A missing outer key gives 0 and is not added to the map, as the printed text below shows.
    EXPECT_EQ(DictionaryUtil::getFromComplexDictionary(map, "x", "b"), 0);
    EXPECT_EQ(DictionaryUtil::toString(map), "[!a:[!b:1, c:2!]!]");
}

TEST_F(UtilsTest, TextsAndAddresses) {
    // Greedy takes the last closing mark, otherwise the first one counts. If only one mark is
    // there, the text runs from its start or to its end. If both are missing there is no result,
    // which differs from the empty text found in "}x{".
    const std::tuple<std::string, bool, std::optional<std::string>> between[] = {
        {"a{b}c{d}e", true, "b}c{d"}, {"a{b}c{d}e", false, "b"}, {"x}y", true, "x"},
        {"x{y", false, "y"},          {"}x{", true, ""},         {"plain", true, std::nullopt},
    };
    for (const auto& [text, isGreedy, inner] : between)
        EXPECT_EQ(StringUtil::getStringBetween(text, "{", "}", isGreedy), inner) << text;

    // Pieces are counted in characters, so the suit sign, three bytes long, is not cut apart. A
    // length of 0 leaves the text whole.
    EXPECT_EQ(StringUtil::breakString("A♠Kd2", 2), (Events{"A♠", "Kd", "2"}));
    EXPECT_EQ(StringUtil::breakString("AsKd", 0), Events{"AsKd"});
    EXPECT_EQ(StringUtil::breakString("", 0), Events{});

    // Null adds the bare key without an equals sign, a question mark already there is not
    // repeated, and an empty address stays empty.
    const std::tuple<std::string, Value, std::string> parameters[] = {
        {"u", "v", "u?k=v"}, {"u?", 0, "u?k=0"}, {"u?a=1", nullptr, "u?a=1&k"}, {"", "v", ""}};
    for (const auto& [url, value, result] : parameters)
        EXPECT_EQ(URLUtil::appendParam(url, "k", value), result);
    EXPECT_EQ(URLUtil::getFileName("http://a/b/game.app"), "game.app");
}

TEST_F(UtilsTest, AReplacementTakesTheNameAndPlace) {
    const auto root = t.makeClip("<clip><rect name='a'/><rect name='b'/><rect name='c'/></clip>");
    const auto old = root->childByName("b");
    EXPECT_TRUE(ContainerUtil::replace(old, std::make_shared<Sprite>()));
    // The old child has no parent after the first replacement, so there is no place left to fill.
    EXPECT_FALSE(ContainerUtil::replace(old, std::make_shared<Sprite>()));
    EXPECT_EQ(ContainerUtil::childrenToString(root.get(), true, true), "0:a, 1:b, 2:c");
    EXPECT_TRUE(evalPath<Sprite>(root, "b"));
}

} // namespace
} // namespace brelvan
