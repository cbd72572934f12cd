#include "core/recovery_notice.h"

namespace recovery_notice {

std::string_view text(engine::DatabaseRecovery::Outcome outcome, std::string_view language) {
    const bool restored = outcome == engine::DatabaseRecovery::Outcome::restored;
    if (language == "Korean") {
        return restored ? "데이터 파일이 손상되어 마지막 저장본으로 복구했습니다."
                        : "데이터 파일이 손상되어 처음부터 시작합니다. 손상된 파일은 보관했습니다.";
    }
    if (language == "Japanese") {
        return restored ? "データファイルが破損したため、最後の保存データに復元しました。"
                        : "データファイルが破損したため、最初から始めます。破損したファイルは保管しました。";
    }
    return restored
               ? "A data file was damaged, so the last saved copy was restored."
               : "A data file was damaged and no saved copy was left, so the game starts anew. The damaged "
                 "file was kept.";
}

}  // namespace recovery_notice
