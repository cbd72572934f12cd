// Catalog documents from a buffer: any bytes, as any one of the nine documents beside eight others
// (the shipped ones, or empty ones for speed), load or are skipped, never crash; no price read is
// negative. The first byte picks the document (its value modulo 9), the language (bit 7) and the
// shipped neighbours (bit 6).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/File_Load.h"
#include "fuzz/FuzzSupport.h"

namespace {

const CatalogDocuments& good_documents() {
    static const CatalogDocuments documents = CatalogDocuments::from_assets();
    return documents;
}

const CatalogDocuments& empty_documents() {
    static const CatalogDocuments documents = [] {
        CatalogDocuments empty;
        for (std::string* text : {&empty.achievement_xml, &empty.interior_xml, &empty.cat_interior_xml,
                                  &empty.house_xml, &empty.biscuit_xml, &empty.petfood_xml, &empty.level_xml,
                                  &empty.clothes_xml, &empty.cat_clothes_xml})
            *text = "<catalog/>";
        return empty;
    }();
    return documents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    if (size == 0) return 0;
    using Documents = std::string CatalogDocuments::*;
    static constexpr Documents all[] = {
        &CatalogDocuments::achievement_xml,  &CatalogDocuments::interior_xml,
        &CatalogDocuments::cat_interior_xml, &CatalogDocuments::house_xml,
        &CatalogDocuments::biscuit_xml,      &CatalogDocuments::petfood_xml,
        &CatalogDocuments::level_xml,        &CatalogDocuments::clothes_xml,
        &CatalogDocuments::cat_clothes_xml,
    };
    CatalogDocuments documents = data[0] & 0x40 ? good_documents() : empty_documents();
    documents.*all[data[0] % std::size(all)] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    File_Load::load(documents, data[0] & 0x80 ? "Korean" : "English");
    for (int32_t price : File_Load::bowl_price)
        if (price < 0) std::abort();
    for (int32_t price : File_Load::food_price)
        if (price < 0) std::abort();
    return 0;
}
