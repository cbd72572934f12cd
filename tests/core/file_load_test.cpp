// The catalog load's rules, on small documents written here.
#include "core/File_Load.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"

using F = File_Load;

namespace {

// Writes two records whose column tags all start with `tag`. For "toy", row 1 gets the price
// "100", the num "0.15" and the names "공 1" and "Ball 1"; row 0 gets "000" and "0.05". Only toys
// get a `new` cell, and the load accepts the other two catalogs without one.
std::string toy_rows(const char* tag, const char* korean, const char* other) {
    std::string rows;
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        auto cell = [&](const char* column, const std::string& value) {
            return "<" + std::string(tag) + "_" + column + ">" + value + "</" + tag + "_" + column + ">";
        };
        // The brackets around `" " + n` matter: they make a std::string first, whereas adding two
        // plain character pointers would not compile.
        rows += "<" + std::string(tag) + ">" + cell("name", korean + (" " + n)) +
                cell("eng", other + (" " + n)) + cell("price", n + "00") + cell("num", "0." + n + "5") +
                cell("level", "1") + (std::string(tag) == "toy" ? cell("new", "False") : "") + "</" + tag +
                ">";
    }
    return rows;
}

// Bowls are written one block per column, the toys one record per row: the
// load reads columns by tag name, whatever the nesting.
CatalogDocuments small_catalogs() {
    CatalogDocuments documents;
    documents.achievement_xml =
        "<achievements>"
        "<a><title>먹보</title><title_j>くいしんぼう</title_j><title_e>Big Eater</title_e>"
        "<goal>1/2</goal><pay>10/20</pay><pay_status>coin</pay_status></a>"
        "<a><title>산책왕</title><title_j>散歩王</title_j><title_e>Walker</title_e>"
        "<goal>3</goal><pay>1</pay><pay_status>ruby</pay_status></a>"
        "</achievements>";
    // The bowl cells vary on purpose: the price " 100 " must read as 100 in spite of its spaces,
    // and the flags come in mixed case. The English names sit under `bow_eng`, which is the tag
    // the load looks for, so it must stay spelled this way.
    documents.interior_xml =
        "<interior>"
        "<names><bowl_name>그릇 0</bowl_name><bowl_name>그릇 1</bowl_name><bowl_name>그릇 "
        "2</bowl_name></names>"
        "<others><bow_eng>Bowl 0</bow_eng><bow_eng>Bowl 1</bow_eng><bow_eng>Bowl 2</bow_eng></others>"
        "<prices><bowl_price>0</bowl_price><bowl_price> 100 "
        "</bowl_price><bowl_price>200</bowl_price></prices>"
        "<badges><bowl_new>False</bowl_new><bowl_new>true</bowl_new><bowl_new>FALSE</bowl_new></badges>" +
        toy_rows("toy", "공", "Ball") + toy_rows("bokbok", "삑삑이", "Squeaky") + "</interior>";
    documents.cat_interior_xml = "<cat>" + toy_rows("scratcher", "스크래쳐", "Scratcher") + "</cat>";
    // These documents are well-formed but have no rows. The load passes over them without a log
    // line, which lets the tests demand an empty log.
    for (std::string* empty : {&documents.house_xml, &documents.biscuit_xml, &documents.petfood_xml,
                               &documents.level_xml, &documents.clothes_xml, &documents.cat_clothes_xml}) {
        *empty = "<catalog/>";
    }
    return documents;
}

// Changes the first match only. A `from` that is not found fails the test, so a case cannot go on
// unnoticed with an undamaged document.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Wallpapers and floors with every element of the floor_new column "True".
std::string house(int floor_new_elements) {
    // Each wall and floor row is complete apart from its badge. The badges follow as one separate
    // column, so that its length can be chosen freely.
    std::string xml = "<house>";
    for (int i = 0; i < F::wall_num; ++i) {
        xml +=
            "<wall><wall_name>벽지</wall_name><wall_eng>Wall</wall_eng><wall_price>5</wall_price>"
            "<wall_star>1</wall_star></wall>";
    }
    for (int i = 0; i < F::floor_num; ++i) {
        xml +=
            "<floor><floor_name>바닥</floor_name><floor_eng>Floor</floor_eng><floor_price>5</floor_price>"
            "<floor_star>1</floor_star></floor>";
    }
    for (int i = 0; i < floor_new_elements; ++i) xml += "<floor_new>True</floor_new>";
    return xml + "</house>";
}

}  // namespace

TEST(FileLoad, LanguageChoosesNamesAndTitles) {
    const struct {
        const char* language;
        const char* bowl;
        const char* title;
    } cases[] = {{"Korean", "그릇 1", "먹보"},
                 {"Japanese", "Bowl 1", "くいしんぼう"},
                 {"English", "Bowl 1", "Big Eater"},
                 {"Thai", "Bowl 1", "Big Eater"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The small document has bowls 0 to 2 only, so row 3 must come through the load unchanged.
        // The catalogs are static and keep their contents from one load to the next.
        F::bowl_name[3] = "untouched";
        engine::current_log().take_new_lines();
        F::load(small_catalogs(), c.language);
        EXPECT_TRUE(engine::current_log().take_new_lines().empty());
        EXPECT_EQ(F::bowl_name[1], c.bowl);
        EXPECT_EQ(F::achievement_title[0], c.title);
        EXPECT_EQ(F::bowl_name[3], "untouched");  // a row the document does not have
    }
    // These columns do not depend on the language, so checking them once, after the last load, is
    // enough.
    EXPECT_EQ(F::bowl_price[1], 100);
    EXPECT_EQ(F::bowl_new[1], true);
    EXPECT_EQ(F::bowl_new[2], false);
    EXPECT_FLOAT_EQ(F::toy_num[1], 0.15f);
    EXPECT_EQ(F::scratcher_price[1], 100);
    EXPECT_EQ(F::achievement_goal[0], "1/2");
    EXPECT_EQ(F::achievement_pay_status[1], "ruby");
}

TEST(FileLoad, WallpaperAndFloorBadgesComeFromTheEndOfTheFloorBadgeColumn) {
    CatalogDocuments documents = small_catalogs();
    documents.house_xml = house(F::wall_num);
    // Everything starts as true, so a false afterwards can only have been written by the load.
    // Wall rows 0 to 41 end as false even though the whole column says "True".
    F::wall_new.fill(true);
    F::floor_new.fill(true);
    F::load(documents, "English");
    EXPECT_FALSE(F::wall_new[0]);
    EXPECT_FALSE(F::wall_new[41]);
    EXPECT_TRUE(F::wall_new[42]);
    EXPECT_TRUE(F::wall_new[58]);
    EXPECT_FALSE(F::floor_new[25]);
    EXPECT_TRUE(F::floor_new[26]);
    EXPECT_TRUE(F::floor_new[30]);

    // A column that holds only the floors' badges leaves out every wallpaper
    // that needs one.
    documents.house_xml = house(F::floor_num);
    // Clearing the prices tells loaded rows from skipped ones: row 41 must be back at 5, while row
    // 42, which finds no badge, stays at 0.
    F::wall_price.fill(0);
    engine::current_log().take_new_lines();
    F::load(documents, "English");
    const auto lines = engine::current_log().take_new_lines();
    // One line for each wall row from 42 on and none for the floors, whose badges are still found
    // in the shorter column. The assert also guards the use of `lines[0]` below.
    ASSERT_EQ(lines.size(), static_cast<size_t>(F::wall_num - 42));
    EXPECT_NE(lines[0].find("house_xml, wall row 42: no \"floor_new\" element"), std::string::npos)
        << lines[0];
    EXPECT_EQ(F::wall_price[41], 5);
    EXPECT_EQ(F::wall_price[42], 0);
    EXPECT_EQ(F::floor_price[0], 5);
}

TEST(FileLoad, ADamagedDocumentOrRowIsSkippedAndNamedTheRestLoads) {
    // Each case swaps `from` for `to` in the document that the member pointer selects, then
    // expects one log line containing `logged`. `check` looks at what was loaded and what was
    // kept.
    const struct {
        const char* fault;
        std::string CatalogDocuments::*document;
        const char* from;
        const char* to;
        const char* logged;
        std::function<void()> check;
    } cases[] = {
        {"not well-formed", &CatalogDocuments::interior_xml, "</bowl_price><bowl_price>200",
         "<bowl_price>200", "interior_xml is not well-formed",
         [] {
             EXPECT_EQ(F::bowl_name[0], "그릇 0");  // the damaged document's catalogs keep what they held
             EXPECT_EQ(F::toy_name[0], "공 0");
             EXPECT_EQ(F::achievement_title[0], "Big Eater");  // the other documents load
             EXPECT_EQ(F::scratcher_name[0], "Scratcher 0");
         }},
        {"not a whole number", &CatalogDocuments::interior_xml, "<bowl_price>200<", "<bowl_price>2OO<",
         "interior_xml, bowl row 2: \"bowl_price\" reads \"2OO\", not a whole number",
         [] {
             // The damaged price has two letters O where the zeros were, so it starts like a
             // number but is not one.
             EXPECT_EQ(F::achievement_title[0], "Big Eater");
             EXPECT_EQ(F::bowl_name[1], "Bowl 1");
             EXPECT_EQ(F::bowl_name[2], "그릇 2");  // the skipped row is kept whole
             EXPECT_EQ(F::toy_name[0], "Ball 0");   // later catalogs load
         }},
        {"negative price", &CatalogDocuments::interior_xml, "<bowl_price> 100 <", "<bowl_price>-100<",
         "interior_xml, bowl row 1: \"bowl_price\" reads \"-100\", a negative price",
         [] {
             // The refused row keeps its old name along with its old price: nothing of it is taken
             // over, although its English name was readable.
             EXPECT_EQ(F::bowl_name[1], "그릇 1");
             EXPECT_EQ(F::bowl_price[1], 100);
             EXPECT_EQ(F::bowl_name[2], "Bowl 2");  // the rows after it load
             EXPECT_EQ(F::bowl_price[2], 200);
         }},
        {"missing element", &CatalogDocuments::interior_xml, "<bow_eng>Bowl 2</bow_eng>", "",
         "interior_xml, bowl row 2: no \"bow_eng\" element",
         [] {
             // The element removed is the last of its column, so rows 0 and 1 still find their
             // names and only row 2 goes short.
             EXPECT_EQ(F::bowl_name[1], "Bowl 1");
             EXPECT_EQ(F::bowl_name[2], "그릇 2");
         }},
        {"comma decimal", &CatalogDocuments::interior_xml, "<toy_num>0.15<", "<toy_num>0,15<",
         "interior_xml, toy row 1: \"toy_num\" reads \"0,15\", not a decimal",
         [] {
             // Toys, squeaky toys and scratchers are read side by side, row by row.
             EXPECT_EQ(F::toy_name[0], "Ball 0");
             EXPECT_EQ(F::bokbok_name[0], "Squeaky 0");
             EXPECT_EQ(F::scratcher_name[0], "Scratcher 0");
             // Only the toy in row 1 is refused. The squeaky toy read in the same step still gets
             // its English name.
             EXPECT_EQ(F::toy_name[1], "공 1");
             EXPECT_EQ(F::bokbok_name[1], "Squeaky 1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The undamaged load in Korean comes first and the damaged one is in English, so the
        // language of a name tells the two apart afterwards: Korean means the row was kept,
        // English that it was loaded.
        F::load(small_catalogs(), "Korean");
        CatalogDocuments damaged = small_catalogs();
        damaged.*c.document = replaced(damaged.*c.document, c.from, c.to);
        engine::current_log().take_new_lines();
        F::load(damaged, "English");
        const auto lines = engine::current_log().take_new_lines();
        // Exactly one line: a fault is reported once and sets off no further complaints. It has to
        // be an assert, as the next line reads the first element.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        c.check();
    }
}

TEST(FileLoad, ADeeplyNestedDocumentIsSkippedWithoutExhaustingTheStack) {
    F::load(small_catalogs(), "Korean");
    CatalogDocuments damaged = small_catalogs();
    std::string nested;
    // All the tags opened here are closed by the next loop, so the document stays well-formed and
    // its depth is the only thing wrong with it.
    for (int i = 0; i < 50000; ++i) nested += "<n>";
    for (int i = 0; i < 50000; ++i) nested += "</n>";
    damaged.interior_xml = replaced(damaged.interior_xml, "<bow_eng>Bowl 0", "<bow_eng>" + nested + "Bowl 0");
    engine::current_log().take_new_lines();
    F::load(damaged, "English");
    const auto lines = engine::current_log().take_new_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("interior_xml is nested deeper than 32 elements"), std::string::npos) << lines[0];
    // The whole interior document is refused and not just the nested cell, so the bowl keeps its
    // Korean name while the achievements load in English.
    EXPECT_EQ(F::bowl_name[0], "그릇 0");
    EXPECT_EQ(F::achievement_title[0], "Big Eater");

    // Nesting within the limit is read as the text of everything inside.
    damaged.interior_xml = replaced(small_catalogs().interior_xml, "<bow_eng>Bowl 0",
                                    "<bow_eng><b>Bo<i>w</i></b>l<![CDATA[ ]]>0<e/>");
    F::load(damaged, "English");
    EXPECT_TRUE(engine::current_log().take_new_lines().empty());
    // The pieces are joined in document order: "Bo", "w", "l", the space from the CDATA section
    // and "0", with nothing from the empty element. That gives "Bowl 0".
    EXPECT_EQ(F::bowl_name[0], "Bowl 0");
}
