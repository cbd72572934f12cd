/*
 * Picks one of two start-up notices by the recovery's outcome and passes its three wordings to
 * for_language().
 */
#include "core/recovery_notice.h"

#include "core/in_language.h"

namespace recovery_notice {

std::string_view text(engine::DatabaseRecovery::Outcome outcome, std::string_view language) {
    if (outcome == engine::DatabaseRecovery::Outcome::restored)
        return for_language(language, "데이터 파일이 손상되어 마지막 저장본으로 복구했습니다.",
                            "データファイルが破損したため、最後の保存データに復元しました。",
                            "A data file was damaged, so the last saved copy was restored.");
    // Every outcome other than `restored` ends here, so a new Outcome value would also announce a
    // fresh start unless it gets its own branch.
    return for_language(language, "데이터 파일이 손상되어 처음부터 시작합니다. 손상된 파일은 보관했습니다.",
                        "データファイルが破損したため、最初から始めます。破損したファイルは保管しました。",
                        "A data file was damaged and no saved copy was left, so the game starts anew. The "
                        "damaged file was kept.");
}

}  // namespace recovery_notice
