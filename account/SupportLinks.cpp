/*
 * Builds link strings from the game settings and player data. Both link functions pass variable
 * text through EscapeURL, so a nickname or UID cannot break the link's query.
 */
#include "account/SupportLinks.h"

#include <cstdio>

#include "platform/PlatformSettings.h"

namespace support_links {

std::string EscapeURL(const std::string& text) {
    std::string out;
    // The bytes must be unsigned: a UTF-8 byte above 0x7F held in a signed char would print as
    // eight hex digits. The Korean syllable 강 is the bytes EA B0 95 and becomes "%EA%B0%95".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string support_mail(const std::string& language, const std::string& device_model,
                         const std::string& version, const std::string& nickname) {
    const std::string subject = EscapeURL("버그 리포트 / 기타 문의사항");
    const std::string opening =
        language == "Korean"
            ? "문의 하시기전에 도움말들을 참고해주세요!!\n산책하기가 깨지시면 휴대폰 환경설정 - 애플리케이션 "
              "정보 - 펜로우 - "
              "권한가셔서 카메라를 허용해주세요.\n\n\n\n이 곳에 내용을 "
              "작성해주세요.\n\n\n\n___________________\n\n"
              "강아지이름 : \n\n고양이이름 : \n\n____________\n\nDevice Model : "
            : "Please fill it out here. \n\n\n\n___________________\n\ndog_name : \n\ncat_name : "
              "\n\n____________\n\nDevice Model : ";
    // The body is joined first and escaped once as a whole. An '&' in a nickname becomes "%26"
    // instead of starting a new mail field, and each line break becomes "%0A".
    const std::string body = EscapeURL(opening + device_model + "\n\nVersion : " + version +
                                       "\n\nNickname : " + nickname + "\n\n___________");
    return "mailto:" + platform::game_settings().support_address + "?subject=" + subject + "&body=" + body;
}

std::string coupon_link(const std::string& language, const std::string& uid) {
    return platform::game_settings().coupon_page +
           (language == "Korean" ? "coupon.html?lng=ko" : "coupon.html?lng=en") + "&uid=" + EscapeURL(uid);
}

}  // namespace support_links
