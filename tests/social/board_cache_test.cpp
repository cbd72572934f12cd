// The leaderboard cache: what a page answer stores, and what it refuses of rows from elsewhere.
#include <gtest/gtest.h>

#include "social/BoardCache.h"

namespace {

using Json = nlohmann::json;

// Builds a row in the form of the backend's answers: each column is an object whose key is the
// type, N for numbers and S for texts, and numbers are written as text, so rank 7 becomes {"N":
// "7"}.
Json row(int rank, const std::string& nickname, int score, const std::string& account) {
    return {{"rank", {{"N", std::to_string(rank)}}},
            {"nickname", {{"S", nickname}}},
            {"score", {{"N", std::to_string(score)}}},
            {"gamerInDate", {{"S", account}}}};
}

}  // namespace

TEST(BoardCacheTest, APageFillsItsPlacesFromTheOffsetAndNoFurtherThanTheLimit) {
    BoardCache cache(12);
    Json rows = Json::array();
    for (int i = 0; i < 8; ++i)
        rows.push_back(row(7 + i, "p" + std::to_string(i), 100 - i, "k" + std::to_string(i)));
    // Eight rows are offered from place 6 with a limit of 6, so p0 to p5 fill places 6 to 11 and
    // the last two are dropped. Places count from 0 and ranks from 1, hence rank 7 at place 6.
    cache.store(6, rows, 6);
    EXPECT_FALSE(cache.read(5));
    EXPECT_TRUE(cache.read(6));
    EXPECT_EQ(cache.at(6).rank, "7");
    EXPECT_EQ(cache.at(6).nickname, "p0");
    EXPECT_EQ(cache.at(11).account, "k5");
    EXPECT_EQ(cache.read_run(6, 6), 6);
    // From place 8 only 8, 9, 10 and 11 are left, which makes 4 although 6 were asked for.
    EXPECT_EQ(cache.read_run(8, 6), 4) << "the run stops at the cache's end";
    EXPECT_EQ(cache.read_run(0, 6), 0);
}

TEST(BoardCacheTest, MalformedAnswersEndThePageWhereTheyStart) {
    struct Case {
        const char* what;
        Json rows;
        int stored;
    };
    // A bad row ends the storing without an exception, and the good rows before it stay. In the
    // last case the cache's size of 3 ends it before the limit of 6 does.
    const Case cases[] = {
        {"not a list", Json::object(), 0},
        {"a row without a rank", Json::array({row(1, "a", 9, "k"), Json{{"nickname", {{"S", "b"}}}}}), 1},
        {"a rank of the wrong type", Json::array({Json{{"rank", {{"S", Json::array()}}}}}), 0},
        {"a row that is not an object", Json::array({row(1, "a", 9, "k"), 42}), 1},
        {"more rows than the cache holds",
         Json::array({row(1, "a", 1, "k"), row(2, "b", 1, "k"), row(3, "c", 1, "k"), row(4, "d", 1, "k")}),
         3},
    };
    for (const Case& c : cases) {
        BoardCache cache(3);
        cache.store(0, c.rows, 6);
        EXPECT_EQ(cache.read_run(0, 6), c.stored) << c.what;
    }
}

TEST(BoardCacheTest, ColumnsReadTextAndNumbersAndCutOverlongTexts) {
    const Json r{{"a", {{"S", "x"}}},
                 {"b", {{"N", "12"}}},
                 {"c", {{"N", 7}}},
                 {"d", {{"S", std::string(500, 'z')}}},
                 {"e", "plain"}};
    EXPECT_EQ(column_text(r, "a"), "x");
    EXPECT_EQ(column_text(r, "b"), "12");
    EXPECT_EQ(column_text(r, "c"), "7");
    // Texts from other players can have any length, so they are cut to 64 bytes.
    EXPECT_EQ(column_text(r, "d").size(), 64u);
    // A value without a type key, a missing column and a row that is no object all read as empty
    // text, so callers need no checks of their own.
    EXPECT_EQ(column_text(r, "e"), "");
    EXPECT_EQ(column_text(r, "missing"), "");
    EXPECT_EQ(column_text(Json::array(), "a"), "");
}
