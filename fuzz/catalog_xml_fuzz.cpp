// Catalog documents from a buffer: any bytes, as any one of the nine documents beside eight good ones,
// load or are skipped, never crash; no price read is negative.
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
    CatalogDocuments documents = good_documents();
    documents.*all[data[0] % std::size(all)] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    File_Load::load(documents, data[0] & 0x80 ? "Korean" : "English");
    for (int32_t price : File_Load::bowl_price)
        if (price < 0) std::abort();
    for (int32_t price : File_Load::food_price)
        if (price < 0) std::abort();
    return 0;
}
