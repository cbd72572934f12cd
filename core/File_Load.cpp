/*
 * Turns nine XML texts into the static catalog arrays. Each text becomes a Document that sorts its
 * elements by tag into columns; each Catalog then pairs such columns with the arrays they fill,
 * and row i is made of the i-th element of each column. A row is converted completely before any
 * of it is written, so a bad value costs just that row. A refused document ends up with empty
 * columns, which makes its catalogs look as if they had no rows. On a scene object, awake fills
 * the language's text slots first and then runs the same load.
 */
#include "core/File_Load.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/CatalogValues.h"
#include "core/SceneTextWording.h"
#include "core/logo.h"
#include "engine/core/Log.h"
#include "engine/files/AssetPath.h"
#include "engine/ui/Text.h"

namespace {

// Deeper than any catalog is written; a document nested further is refused whole, before a reader
// could run out of stack on it.
constexpr unsigned max_depth = 32;

// Refuses one row; its text is the engine-log line that says where and why.
class RowRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text of an element and of everything inside it, as written, in document order.
std::string text_content(pugi::xml_node element) {
    // Walks the tree without recursion. An element holding "Big ", then a child element with
    // "red", then " bowl" gives "Big red bowl"; an element with no children gives an empty text.
    std::string text;
    pugi::xml_node node = element.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        } else if (node.type() == pugi::node_element && node.first_child()) {
            // Goes down into a child element before moving on to its siblings, which keeps the
            // pieces in document order.
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling() && node != element) node = node.parent();
        // The climb ends at the element itself. Without this stop the walk would go on into the
        // element's own siblings and add the text of other rows.
        if (!node || node == element) break;
        node = node.next_sibling();
    }
    return text;
}

// A parsed document and its columns: for every tag of its tag list, all
// elements of that name in document order, wherever they stand. A document
// that is not well-formed or nested too deeply is refused: it has no columns,
// and `refusal` says why.
class Document {
  public:
    Document(std::string_view name, const std::string& text, std::span<const std::string_view> tags)
        : name_(name) {
        // Every listed tag gets a column, even if the document never uses it, so column() finds an
        // entry for it whatever the parse brings.
        for (std::string_view tag : tags) columns_.try_emplace(std::string(tag));
        // The parser works on its own copy of the text, so `text` need not outlive the
        // constructor. An empty text has no root element and counts as a failed parse.
        const auto parsed =
            xml_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            refusal_ = name_ + " is not well-formed (" + parsed.description() + " at offset " +
                       std::to_string(parsed.offset) + ")";
            return;
        }
        ColumnWalker walker(columns_);
        xml_.traverse(walker);
        if (walker.too_deep()) {
            refusal_ = name_ + " is nested deeper than " + std::to_string(max_depth) + " elements";
            // Drops the cells gathered before the walk stopped, so that no part of a refused
            // document loads. The columns themselves stay, because column() still looks them up.
            for (auto& [tag, cells] : columns_) cells.clear();
        }
    }

    const std::string& name() const { return name_; }
    const std::string& refusal() const { return refusal_; }
    const std::vector<pugi::xml_node>& column(std::string_view tag) const {
        // There is no check for an unknown tag: a tag used in a Catalog must stand in the tag list
        // its document was built with. The nodes returned belong to this Document and are usable
        // only while it lives.
        return columns_.find(tag)->second;
    }

  private:
    using Columns = std::map<std::string, std::vector<pugi::xml_node>, std::less<>>;

    class ColumnWalker : public pugi::xml_tree_walker {
      public:
        explicit ColumnWalker(Columns& columns) : columns_(columns) {}
        bool for_each(pugi::xml_node& node) override {
            // The root element has depth 0, so an element at depth 31 is the 32nd level and
            // passes. The test stands before the one for the node type, so text inside an element
            // counts as a level too.
            if (depth() >= static_cast<int>(max_depth)) {
                too_deep_ = true;
                return false;
            }
            if (node.type() != pugi::node_element) return true;
            // Columns are matched by position alone. If one row in the middle lacked an element,
            // the later elements of that column would move up a row, so a document has to give
            // each row its element in every column that is read.
            if (auto found = columns_.find(std::string_view(node.name())); found != columns_.end()) {
                found->second.push_back(node);
            }
            return true;
        }
        bool too_deep() const { return too_deep_; }

      private:
        Columns& columns_;
        bool too_deep_ = false;
    };

    std::string name_;
    std::string refusal_;
    pugi::xml_document xml_;
    Columns columns_;
};

using Target = std::variant<std::span<std::string>, std::span<int32_t>, std::span<float>, std::span<bool>>;

// One column of a catalog and the array it fills. Rows below `first_row` are
// not read: their entries are written empty.
struct Column {
    std::string_view tag;
    // The element type of the span also decides how the text is converted: kept as it is, or read
    // as a whole number, a decimal or a flag.
    Target target;
    size_t first_row = 0;
};

template <typename T, size_t N>
Column column(std::string_view tag, std::array<T, N>& array, size_t first_row = 0) {
    // The span refers to the array without owning it, which works because the catalog arrays are
    // static. Writes through it are not bounds-checked, so the row count given to read_rows must
    // not exceed N.
    return {tag, std::span<T>(array), first_row};
}

// A catalog of a document: row i is read when its key column (the Korean
// names) has an element at i.
struct Catalog {
    std::string_view label;
    // Held by reference: the document must outlive the catalog, as the local documents in
    // load_documents do.
    const Document& document;
    std::string_view key_tag;
    std::vector<Column> columns;
};

[[noreturn]] void refuse(const Catalog& catalog, size_t row, const std::string& why) {
    // Caught in read_row, which logs the text. A wall row 3 without a price reads: catalog row
    // skipped: house_xml, wall row 3: no "wall_price" element.
    throw RowRefused("catalog row skipped: " + catalog.document.name() + ", " + std::string(catalog.label) +
                     " row " + std::to_string(row) + ": " + why);
}

// Prices are what the player pays: a negative one would pay the player.
bool is_price(std::string_view tag) { return tag.ends_with("_price"); }

template <typename T>
T converted(std::optional<T> value, const Catalog& catalog, size_t row, const Column& column,
            const std::string& text, const char* kind) {
    // The parsers report a text they can't convert as an empty optional; here that becomes a
    // refusal of the whole row, quoting the text as it was read.
    if (!value)
        refuse(catalog, row, "\"" + std::string(column.tag) + "\" reads \"" + text + "\", not " + kind);
    return *value;
}

using Value = std::variant<std::string, int32_t, float, bool>;

Value read_value(const Catalog& catalog, size_t row, const Column& column) {
    return std::visit(
        [&](auto entries) -> Value {
            using Entry = typename decltype(entries)::value_type;
            // Returns before the column is looked at, so a row below first_row needs no element
            // there and can't be refused for it.
            if (row < column.first_row) return Entry{};
            const auto& cells = catalog.document.column(column.tag);
            // The key column only proves that the row exists; any other column may be shorter, and
            // this test keeps the index below in range.
            if (cells.size() <= row) refuse(catalog, row, "no \"" + std::string(column.tag) + "\" element");
            std::string text = text_content(cells[row]);
            if constexpr (std::is_same_v<Entry, std::string>) {
                return text;
            } else if constexpr (std::is_same_v<Entry, int32_t>) {
                const int32_t whole = converted(catalog_values::parse_whole(text), catalog, row, column, text,
                                                "a whole number");
                // The sign matters only for tags ending in "_price": -5 refuses the row under
                // "bowl_price" but is accepted under "cousion_level".
                if (whole < 0 && is_price(column.tag))
                    refuse(catalog, row,
                           "\"" + std::string(column.tag) + "\" reads \"" + text + "\", a negative price");
                return whole;
            } else if constexpr (std::is_same_v<Entry, float>) {
                return converted(catalog_values::parse_decimal(text), catalog, row, column, text,
                                 "a decimal");
            } else {
                return converted(catalog_values::parse_flag(text), catalog, row, column, text,
                                 "True or False");
            }
        },
        column.target);
}

// A row is written whole or not at all: a refused row keeps its previous
// entries, and the rows after it are read as usual.
void read_row(const Catalog& catalog, size_t row) {
    // A document with fewer rows than the array is no error: the remaining rows keep what they
    // held and nothing is logged. Rows of a refused document end here too.
    if (catalog.document.column(catalog.key_tag).size() <= row) return;
    std::vector<Value> values;
    values.reserve(catalog.columns.size());
    try {
        // Nothing is written in this loop. If the fourth column is refused, the values of the
        // first three are dropped with the vector and the arrays stay untouched.
        for (const Column& column : catalog.columns) values.push_back(read_value(catalog, row, column));
    } catch (const RowRefused& refused) {
        engine::log(refused.what());
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        std::visit(
            [&](auto entries) {
                using Entry = typename decltype(entries)::value_type;
                // std::get can't fail here: read_value chose the type of the value from this same
                // target.
                entries[row] = std::get<Entry>(std::move(values[i]));
            },
            catalog.columns[i].target);
    }
}

// Rows 0 to count - 1 of the catalogs together: row i of each before row i + 1
// of any.
template <typename... Catalogs>
void read_rows(int32_t count, const Catalogs&... catalogs) {
    // The fold runs the catalogs in argument order within each row: toy 0, bokbok 0, scratcher 0,
    // then toy 1. `count` must not be negative, since the cast would turn it into a huge row
    // number.
    for (size_t row = 0; row < static_cast<size_t>(count); ++row) (read_row(catalogs, row), ...);
}

void load_documents(const CatalogDocuments& documents, std::string_view language) {
    using F = File_Load;
    const bool korean = language == "Korean";
    // Picks the column tag for a name. "Japanese" gets the second tag here, like any language but
    // Korean; only the achievement titles have a third choice.
    auto name = [korean](std::string_view korean_tag, std::string_view other_tag) {
        return korean ? korean_tag : other_tag;
    };
    const std::string_view title = korean ? "title" : language == "Japanese" ? "title_j" : "title_e";

    // The names given here appear in the log lines. The documents are locals of this function
    // because the catalogs below refer to them until the last row is read.
    const Document achievement("achievement_xml", documents.achievement_xml, F::achievement_item);
    const Document interior("interior_xml", documents.interior_xml, F::interior_item);
    const Document cat_interior("cat_interior_xml", documents.cat_interior_xml, F::interior_cat_item);
    const Document house("house_xml", documents.house_xml, F::house_item);
    const Document biscuit("biscuit_xml", documents.biscuit_xml, F::biscuit_item);
    const Document petfood("petfood_xml", documents.petfood_xml, F::petfood_item);
    const Document level("level_xml", documents.level_xml, F::level_item);
    const Document clothes("clothes_xml", documents.clothes_xml, F::clothes_item);
    const Document cat_clothes("cat_clothes_xml", documents.cat_clothes_xml, F::cat_clothes_item);
    for (const Document* document : {&achievement, &interior, &cat_interior, &house, &biscuit, &petfood,
                                     &level, &clothes, &cat_clothes}) {
        // Reported once per document, before any row. Its rows cause no further lines, because
        // they are simply not found.
        if (!document->refusal().empty()) engine::log("catalog document skipped: " + document->refusal());
    }

    // Rows are counted by "title" in every language. A row that has it but lacks the title of the
    // chosen language is therefore refused and logged, not passed over in silence.
    read_rows(F::achievement_num,
              Catalog("achievement", achievement, "title",
                      {column(title, F::achievement_title), column("goal", F::achievement_goal),
                       column("pay", F::achievement_pay), column("pay_status", F::achievement_pay_status)}));

    // The cat and dog wardrobes use the same tags and labels; the document name in a log line
    // tells them apart. Currency and badge columns go into text arrays, so words such as "EVENT"
    // are kept and not refused as flags.
    read_rows(
        F::cat_clothes_num,
        Catalog("clothes", cat_clothes, "clothes_name",
                {column(name("clothes_name", "clothes_eng"), F::cat_clothes_name),
                 column("clothes_price", F::cat_clothes_price), column("clothes_ruby", F::cat_clothes_ruby),
                 column("clothes_new", F::cat_clothes_new), column("clothes_star", F::cat_clothes_star)}));
    read_rows(F::cat_neck_num,
              Catalog("neck", cat_clothes, "neck_name",
                      {column(name("neck_name", "neck_eng"), F::cat_neck_name),
                       column("neck_price", F::cat_neck_price), column("neck_ruby", F::cat_neck_ruby),
                       column("neck_new", F::cat_neck_new), column("neck_star", F::cat_neck_star)}));
    // Hats have no currency column: the tag list has no "hat_ruby", so asking for one would look
    // up a column that does not exist.
    read_rows(
        F::cat_hat_num,
        Catalog("hat", cat_clothes, "hat_name",
                {column(name("hat_name", "hat_eng"), F::cat_hat_name), column("hat_price", F::cat_hat_price),
                 column("hat_new", F::cat_hat_new), column("hat_star", F::cat_hat_star)}));

    read_rows(F::clothes_num,
              Catalog("clothes", clothes, "clothes_name",
                      {column(name("clothes_name", "clothes_eng"), F::clothes_name),
                       column("clothes_price", F::clothes_price), column("clothes_ruby", F::clothes_ruby),
                       column("clothes_new", F::clothes_new), column("clothes_star", F::clothes_star)}));
    read_rows(F::neck_num, Catalog("neck", clothes, "neck_name",
                                   {column(name("neck_name", "neck_eng"), F::neck_name),
                                    column("neck_price", F::neck_price), column("neck_ruby", F::neck_ruby),
                                    column("neck_new", F::neck_new), column("neck_star", F::neck_star)}));
    read_rows(F::hat_num,
              Catalog("hat", clothes, "hat_name",
                      {column(name("hat_name", "hat_eng"), F::hat_name), column("hat_price", F::hat_price),
                       column("hat_new", F::hat_new), column("hat_star", F::hat_star)}));

    // "exp" is both the key and the only column, so a row can be refused only for a text that is
    // not a whole number, never for a missing element.
    read_rows(F::level_num, Catalog("exp", level, "exp", {column("exp", F::exp)}));

    // Unlike the wardrobe badges, "food_new" fills a bool array: a text that does not read as a
    // flag refuses the whole food row, name and price included.
    read_rows(F::petfood_num, Catalog("food", petfood, "food_name",
                                      {column(name("food_name", "food_eng"), F::food_name),
                                       column("food_price", F::food_price), column("food_num", F::food_num),
                                       column("food_star", F::food_star), column("food_new", F::food_new)}));
    read_rows(F::biscuit_total_num,
              Catalog("biscuit", biscuit, "biscuit_name",
                      {column(name("biscuit_name", "biscuit_eng"), F::biscuit_name),
                       column("biscuit_price", F::biscuit_price), column("biscuit_num", F::biscuit_num),
                       column("biscuit_star", F::biscuit_star), column("biscuit_new", F::biscuit_new)}));

    // Wallpapers have no badge column: the floors' "floor_new" column goes on
    // past the floors, and only its last rows are ever badges.
    read_rows(F::wall_num, Catalog("wall", house, "wall_name",
                                   {column(name("wall_name", "wall_eng"), F::wall_name),
                                    column("wall_price", F::wall_price), column("wall_star", F::wall_star),
                                    column("floor_new", F::wall_new, F::wall_num - 17)}));
    read_rows(F::carpet_num,
              Catalog("carpet", house, "carpet_name",
                      {column(name("carpet_name", "carpet_eng"), F::carpet_name),
                       column("carpet_price", F::carpet_price), column("carpet_new", F::carpet_new),
                       column("carpet_star", F::carpet_star)}));
    // Rows below floor_num - 5 get false without a look at the document; with 30 floors, rows 0 to
    // 24 are false and rows 25 to 29 are read. The count must be at least 5, or the unsigned
    // first_row wraps round and no badge is read.
    read_rows(F::floor_num, Catalog("floor", house, "floor_name",
                                    {column(name("floor_name", "floor_eng"), F::floor_name),
                                     column("floor_price", F::floor_price),
                                     column("floor_new", F::floor_new, F::floor_num - 5),
                                     column("floor_star", F::floor_star)}));

    // The tag "bow_eng" is spelled as in interior_item; the two must stay the same, because
    // column() finds only exact names.
    read_rows(F::bowl_amount,
              Catalog("bowl", interior, "bowl_name",
                      {column(name("bowl_name", "bow_eng"), F::bowl_name),
                       column("bowl_price", F::bowl_price), column("bowl_new", F::bowl_new)}));
    read_rows(F::cousion_amount,
              Catalog("cousion", interior, "cousion_name",
                      {column(name("cousion_name", "cousion_eng"), F::cousion_name),
                       column("cousion_price", F::cousion_price), column("cousion_num", F::cousion_num),
                       column("cousion_level", F::cousion_level), column("cousion_new", F::cousion_new),
                       column("cousion_position", F::cousion_position)}));
    read_rows(F::toilet_amount,
              Catalog("toilet", interior, "toilet_name",
                      {column(name("toilet_name", "toilet_eng"), F::toilet_name),
                       column("toilet_price", F::toilet_price), column("toilet_num", F::toilet_num),
                       column("toilet_level", F::toilet_level), column("toilet_new", F::toilet_new)}));
    // Cat towers share the dog cushions' count but have arrays of their own, so index i is a
    // cushion in one set and a tower in the other.
    read_rows(
        F::cousion_amount,
        Catalog("cattower", cat_interior, "cattower_name",
                {column(name("cattower_name", "cattower_eng"), F::cat_cousion_name),
                 column("cattower_price", F::cat_cousion_price), column("cattower_num", F::cat_cousion_num),
                 column("cattower_level", F::cat_cousion_level), column("cattower_new", F::cat_cousion_new),
                 column("cattower_position", F::cat_cousion_position)}));
    // The toilet tags are those of the dog toilets above; only the document differs, and so do the
    // arrays filled.
    read_rows(
        F::toilet_amount,
        Catalog("toilet", cat_interior, "toilet_name",
                {column(name("toilet_name", "toilet_eng"), F::cat_toilet_name),
                 column("toilet_price", F::cat_toilet_price), column("toilet_num", F::cat_toilet_num),
                 column("toilet_level", F::cat_toilet_level), column("toilet_new", F::cat_toilet_new)}));

    // Each of the three catalogs has its own key column and is refused on its own: a bad toy row
    // leaves the bokbok and scratcher rows of the same index to load. The last two have no badge
    // column and no badge array.
    read_rows(
        F::toys_num,
        Catalog("toy", interior, "toy_name",
                {column(name("toy_name", "toy_eng"), F::toy_name), column("toy_price", F::toy_price),
                 column("toy_num", F::toy_num), column("toy_level", F::toy_level),
                 column("toy_new", F::toy_new)}),
        Catalog("bokbok", interior, "bokbok_name",
                {column(name("bokbok_name", "bokbok_eng"), F::bokbok_name),
                 column("bokbok_price", F::bokbok_price), column("bokbok_num", F::bokbok_num),
                 column("bokbok_level", F::bokbok_level)}),
        Catalog("scratcher", cat_interior, "scratcher_name",
                {column(name("scratcher_name", "scratcher_eng"), F::scratcher_name),
                 column("scratcher_price", F::scratcher_price), column("scratcher_num", F::scratcher_num),
                 column("scratcher_level", F::scratcher_level)}));
}

std::string file_text(std::string_view relative) {
    // Binary mode keeps the bytes as they are in the file, so the offset in a parse error counts
    // real file bytes. A file that can't be opened gives an empty text, not an exception.
    std::ifstream in(engine::asset_path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CatalogDocuments CatalogDocuments::from_assets() {
    CatalogDocuments documents;
    documents.achievement_xml = file_text("catalogs/achievement.xml");
    documents.interior_xml = file_text("catalogs/interior.xml");
    documents.cat_interior_xml = file_text("catalogs/cat_interior.xml");
    documents.house_xml = file_text("catalogs/house.xml");
    documents.biscuit_xml = file_text("catalogs/biscuit.xml");
    documents.petfood_xml = file_text("catalogs/petfood.xml");
    documents.level_xml = file_text("catalogs/level.xml");
    documents.clothes_xml = file_text("catalogs/clothes.xml");
    documents.cat_clothes_xml = file_text("catalogs/cat_clothes.xml");
    return documents;
}

void File_Load::load(const CatalogDocuments& documents, std::string_view language) {
    load_documents(documents, language);
}

// The temporary documents last until load returns. That is long enough, since the arrays receive
// copies of the texts.
void File_Load::load_catalogs(std::string_view language) { load(CatalogDocuments::from_assets(), language); }

// The object is itself a CatalogDocuments, so its own fields are the source. The language is read
// at the time of the call: after a change of language, the names stay in the old one until a load
// runs again.
void File_Load::GetData() const { load(*this, logo::language); }

void File_Load::awake() {
    if (scenes == "logo") return;
    for (int slot = 0; slot < scene_text_wording::slot_count; ++slot) {
        // The slot number is both the index into txt_change and the key of the wording, so
        // slot_count must not exceed the array's 60 entries.
        engine::Text* text = txt_change[static_cast<size_t>(slot)];
        if (!text) continue;
        // A slot without a wording for this language keeps the text it already has.
        if (auto wording = scene_text_wording::written_text(slot, logo::language)) text->text = *wording;
    }
    GetData();
}
