/*
 * Pins down how structs registered with EW_RECORD are written as JSON and read back. WriteRecord
 * puts the members out in the order the macro lists them. ReadRecord fills an object that already
 * exists: members that are missing or do not fit keep their values, and text that is not a valid
 * JSON object makes it return false with the record untouched. Many checks compare the written
 * text of whole records, so the read tests lean on the writing being right.
 */
#include "engine/platform/JsonRecord.h"

#include <gtest/gtest.h>

namespace rec_test {

// The gap before 7 shows that the number itself is stored, not the position: B is written as 1,
// and 7 reads back as C.
enum class Kind { A = 0, B = 1, C = 7 };

// The defaults are neither zero nor empty, so a member that kept its default can be told from one
// that was cleared.
struct Inner {
    int hp = 10;
    std::string name = "inner";
};
EW_RECORD(Inner, hp, name)

struct Outer {
    int gold = 5;
    float scale = 0.1f;
    double exact = 0.1;
    bool on = true;
    std::string title = "t";
    Kind kind = Kind::B;
    std::vector<int> ids = {1, 2};
    std::array<int, 3> fixed = {7, 8, 9};
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, int> counts;
    std::optional<int> maybe;
    long long big = 0;
    // A narrow type, so that 256 and -1 are valid JSON integers that do not fit the member.
    unsigned char small = 1;
};
// The macro cannot see the struct's declaration, so a new member has to be added here too, and its
// place in this list is its place in the output.
EW_RECORD(Outer, gold, scale, exact, on, title, kind, ids, fixed, inner, list, counts, maybe, big, small)

struct Wide {
    int m0 = 0;
    int m1 = 1;
    int m2 = 2;
    int m3 = 3;
    int m4 = 4;
    int m5 = 5;
    int m6 = 6;
    int m7 = 7;
    int m8 = 8;
    int m9 = 9;
    int m10 = 10;
    int m11 = 11;
    int m12 = 12;
    int m13 = 13;
    int m14 = 14;
    int m15 = 15;
    int m16 = 16;
    int m17 = 17;
    int m18 = 18;
    int m19 = 19;
    int m20 = 20;
    int m21 = 21;
    int m22 = 22;
    int m23 = 23;
    int m24 = 24;
    int m25 = 25;
    int m26 = 26;
    int m27 = 27;
    int m28 = 28;
    int m29 = 29;
    int m30 = 30;
    int m31 = 31;
    int m32 = 32;
    int m33 = 33;
    int m34 = 34;
    int m35 = 35;
    int m36 = 36;
    int m37 = 37;
    int m38 = 38;
    int m39 = 39;
    int m40 = 40;
    int m41 = 41;
    int m42 = 42;
    int m43 = 43;
    int m44 = 44;
    int m45 = 45;
    int m46 = 46;
    int m47 = 47;
    int m48 = 48;
    int m49 = 49;
    int m50 = 50;
    int m51 = 51;
    int m52 = 52;
    int m53 = 53;
    int m54 = 54;
    int m55 = 55;
    int m56 = 56;
    int m57 = 57;
    int m58 = 58;
    int m59 = 59;
    int m60 = 60;
    int m61 = 61;
    int m62 = 62;
    int m63 = 63;
    int m64 = 64;
    int m65 = 65;
    int m66 = 66;
    int m67 = 67;
    int m68 = 68;
    int m69 = 69;
    int m70 = 70;
    int m71 = 71;
    int m72 = 72;
    int m73 = 73;
    int m74 = 74;
    int m75 = 75;
    int m76 = 76;
    int m77 = 77;
    int m78 = 78;
    int m79 = 79;
    int m80 = 80;
    int m81 = 81;
    int m82 = 82;
    int m83 = 83;
    int m84 = 84;
    int m85 = 85;
    int m86 = 86;
    int m87 = 87;
    int m88 = 88;
    int m89 = 89;
    int m90 = 90;
    int m91 = 91;
    int m92 = 92;
    int m93 = 93;
    int m94 = 94;
    int m95 = 95;
    int m96 = 96;
    int m97 = 97;
    int m98 = 98;
    int m99 = 99;
    int m100 = 100;
    int m101 = 101;
    int m102 = 102;
    int m103 = 103;
    int m104 = 104;
    int m105 = 105;
    int m106 = 106;
    int m107 = 107;
    int m108 = 108;
    int m109 = 109;
    int m110 = 110;
    int m111 = 111;
    int m112 = 112;
    int m113 = 113;
    int m114 = 114;
    int m115 = 115;
    int m116 = 116;
    int m117 = 117;
    int m118 = 118;
    int m119 = 119;
    int m120 = 120;
    int m121 = 121;
    int m122 = 122;
    int m123 = 123;
    int m124 = 124;
    int m125 = 125;
    int m126 = 126;
    int m127 = 127;
    int m128 = 128;
    int m129 = 129;
};
// Each default equals the member's number, so a value that lands in the wrong member shows up.
EW_RECORD(Wide, m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
          m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40,
          m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59, m60,
          m61, m62, m63, m64, m65, m66, m67, m68, m69, m70, m71, m72, m73, m74, m75, m76, m77, m78, m79, m80,
          m81, m82, m83, m84, m85, m86, m87, m88, m89, m90, m91, m92, m93, m94, m95, m96, m97, m98, m99, m100,
          m101, m102, m103, m104, m105, m106, m107, m108, m109, m110, m111, m112, m113, m114, m115, m116,
          m117, m118, m119, m120, m121, m122, m123, m124, m125, m126, m127, m128, m129)

}  // namespace rec_test

// Records of the game live in the global namespace.
struct GlobalRow {
    float speed = 1.5f;
    std::vector<rec_test::Inner> parts;
};
EW_RECORD(GlobalRow, speed, parts)

namespace eng {
namespace {
using rec_test::Inner;
using rec_test::Kind;
using rec_test::Outer;

TEST(JsonRecord, WritesEveryMemberInOrderCompactWithShortFloats) {
    Outer o;
    o.list = {Inner{}, Inner{3, "x"}};
    // Inserted as b, a but written as a, b, because std::map keeps its keys sorted.
    o.counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(
        WriteRecord(o),
        R"({"gold":5,"scale":0.1,"exact":0.1,"on":true,"title":"t","kind":1,"ids":[1,2],"fixed":[7,8,9],)"
        R"("inner":{"hp":10,"name":"inner"},"list":[{"hp":10,"name":"inner"},{"hp":3,"name":"x"}],)"
        R"("counts":{"a":1,"b":2},"maybe":null,"big":0,"small":1})");
    struct F {
        float f;
        const char* text;
    };
    // Floats get the shortest text that gives the same float back: 0.3f is "0.3", not the longer
    // digits it has as a double. Whole values keep ".0", so they stay floating-point numbers in
    // the JSON.
    for (F c : {F{1.0f, "1.0"}, F{0.3f, "0.3"}, F{1e-7f, "1e-07"}, F{16777216.0f, "16777216.0"},
                F{3.4028235e38f, "3.4028235e+38"}, F{-2.5f, "-2.5"}}) {
        GlobalRow g;
        g.speed = c.f;
        EXPECT_EQ(WriteRecord(g), std::string(R"({"speed":)") + c.text + R"(,"parts":[]})");
    }
}

TEST(JsonRecord, InvalidUtf8IsReplacedNotThrown) {
    Inner i;
    // Neither byte can occur in UTF-8, and each becomes its own U+FFFD, the bytes EF BF BD.
    i.name = "ok\xff\xfe";
    EXPECT_EQ(WriteRecord(i), "{\"hp\":10,\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    i.name = "火力";
    EXPECT_EQ(WriteRecord(i), "{\"hp\":10,\"name\":\"火力\"}");  // not escaped
}

TEST(JsonRecord, ReadSetsPresentMembersAndIgnoresUnknownOnes) {
    Outer o;
    ASSERT_TRUE(
        ReadRecord(R"({"gold":99,"unknown":[1,2,3],"inner":{"name":"deep","extra":1},"kind":7,)"
                   R"("list":[{"hp":1},{}],"counts":{"z":3},"maybe":4,"fixed":[1],"big":9007199254740993})",
                   o));
    EXPECT_EQ(o.gold, 99);
    EXPECT_FLOAT_EQ(o.scale, 0.1f);
    EXPECT_EQ(o.kind, Kind::C);
    EXPECT_EQ(o.inner.hp, 10);  // missing inside a nested record keeps its default
    EXPECT_EQ(o.inner.name, "deep");
    ASSERT_EQ(o.list.size(), 2u);
    EXPECT_EQ(o.list[0].hp, 1);
    EXPECT_EQ(o.list[0].name, "inner");
    // The elements of a list are built from the defaults of Inner, so the empty object {} gives hp
    // 10.
    EXPECT_EQ(o.list[1].hp, 10);
    EXPECT_EQ(o.counts, (std::map<std::string, int>{{"z", 3}}));
    EXPECT_EQ(o.maybe, 4);
    // A shorter array overwrites only the leading elements: [1] over {7, 8, 9} leaves {1, 8, 9}.
    EXPECT_EQ(o.fixed, (std::array<int, 3>{1, 8, 9}));
    // This is 2^53 + 1, which a double cannot hold, so the value must not pass through floating
    // point on the way.
    EXPECT_EQ(o.big, 9007199254740993ll);
}

TEST(JsonRecord, MistypedMembersKeepTheirDefaults) {
    // A member is taken whole or not at all: [1,"2",3] must not leave a half-filled list, nor
    // [1,"x"] a changed first element. The numbers sit just outside their types: 4294967296 is
    // 2^32, too large for int, and 9223372036854775808.0 is 2^63, one past the largest long long.
    const char* cases[] = {
        R"({"gold":"12"})",
        R"({"gold":1.5})",
        R"({"gold":true})",
        R"({"gold":4294967296})",
        R"({"gold":null})",
        R"({"scale":"0.5"})",
        R"({"on":1})",
        R"({"on":"true"})",
        R"({"title":3})",
        R"({"title":null})",
        R"({"ids":{"0":1}})",
        R"({"ids":[1,"2",3]})",
        R"({"ids":3})",
        R"({"inner":[1]})",
        R"({"list":[{"hp":1},5]})",
        R"({"counts":{"a":"x"}})",
        R"({"kind":1.5})",
        R"({"small":256})",
        R"({"small":-1})",
        R"({"fixed":[1,"x"]})",
        R"({"maybe":"4"})",
        R"({"scale":1e300})",
        R"({"big":9223372036854775808.0})",
        R"({"big":1e19})",
        R"({"small":255.5})",
    };
    const std::string before = WriteRecord(Outer{});
    for (const char* text : cases) {
        Outer o;
        // A value of the wrong type is not a failure of the read; only the member concerned is
        // skipped.
        EXPECT_TRUE(ReadRecord(text, o)) << text;
        EXPECT_EQ(WriteRecord(o), before) << text;
    }
    Outer o;
    ASSERT_TRUE(ReadRecord(R"({"gold":2.0,"scale":3,"exact":1})", o));
    EXPECT_EQ(o.gold, 2);  // a whole number written as a float is still a number
    EXPECT_FLOAT_EQ(o.scale, 3.0f);
    // The range is not symmetric: -2^63 is exactly the smallest long long and is accepted, while
    // +2^63 was refused above.
    ASSERT_TRUE(ReadRecord(R"({"big":-9223372036854775808.0})", o));
    EXPECT_EQ(o.big, std::numeric_limits<long long>::min());
}

TEST(JsonRecord, BadJsonFailsAndLeavesTheRecordAlone) {
    // Covers empty and cut-off text, roots that are not objects, characters after the closing
    // brace, and a string that is not valid UTF-8.
    for (const char* text : {"", "{", "[1,2]", "12", "\"text\"", "null", "{\"gold\":5", "{\"gold\":5}x",
                             "{\"gold\":\"\xff\"}"}) {
        Outer o;
        // Neither the default 5 nor the 5 in the broken texts, so both a reset and a partial write
        // would be noticed.
        o.gold = 77;
        EXPECT_FALSE(ReadRecord(text, o)) << text;
        EXPECT_EQ(o.gold, 77) << text;
    }
}

TEST(JsonRecord, RoundTripsAndWorksThroughBothJsonTypes) {
    Outer o;
    o.gold = -3;
    o.scale = 123.456f;
    o.exact = 1.0 / 3.0;
    o.on = false;
    o.title = "a\"b\\c\n";
    o.kind = Kind::A;
    // Empty over a default of {1, 2}: reading must replace the old elements, not add to them or
    // keep them.
    o.ids = {};
    o.inner = Inner{4, "y"};
    o.list = {Inner{5, "z"}};
    o.counts = {{"k", 8}};
    // An optional holding 0 must stay distinct from an empty one, which is written as null.
    o.maybe = 0;
    o.big = -(1ll << 40);
    Outer back;
    ASSERT_TRUE(ReadRecord(WriteRecord(o), back));
    EXPECT_EQ(WriteRecord(back), WriteRecord(o));
    // Exact equality on purpose: the short decimal text must lead back to the very same float and
    // double.
    EXPECT_EQ(back.scale, o.scale);
    EXPECT_EQ(back.exact, o.exact);

    Json plain = o;  // unordered json sorts its keys, but reads back the same
    EXPECT_EQ(WriteRecord(plain.get<Outer>()), WriteRecord(o));
    OrderedJson ordered = GlobalRow{};
    EXPECT_EQ(ordered.dump(), R"({"speed":1.5,"parts":[]})");
    GlobalRow row;
    // Reads from an already parsed tree instead of text, under the same rules for missing members.
    ASSERT_TRUE(ReadRecordJson(OrderedJson::parse(R"({"speed":2,"parts":[{"hp":1}]})"), row));
    EXPECT_EQ(row.speed, 2.0f);
    ASSERT_EQ(row.parts.size(), 1u);
    EXPECT_EQ(row.parts[0].name, "inner");
}

TEST(JsonRecord, HoldsRecordsWithWellOverAHundredMembers) {
    rec_test::Wide w;
    w.m129 = -1;
    const std::string text = WriteRecord(w);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({"m0":0,"m1":1,)", 0), 0u);
    EXPECT_NE(text.find(R"("m128":128,"m129":-1})"), std::string::npos);
    rec_test::Wide back;
    ASSERT_TRUE(ReadRecord(R"({"m129":5,"m64":0})", back));
    EXPECT_EQ(back.m129, 5);
    EXPECT_EQ(back.m64, 0);
    // The neighbour of a member that was read keeps its default, so values are not shifted along
    // the list.
    EXPECT_EQ(back.m65, 65);
}

}  // namespace
}  // namespace eng
