/*
 * Looks up a dialog type in a fixed table and returns a copy of its text in the player's language,
 * together with its closable flag. The table is built once, at the first question asked, and
 * searched from the top.
 */
#include "account/DialogTypes.h"

#include <array>

#include "core/in_language.h"
#include "platform/PlatformSettings.h"

namespace dialog_types {

namespace {

// The texts are std::string rather than literals because the "account" row is joined with the
// contact address at run time. Their order is the one question passes on to for_language.
struct Row {
    const char* type;
    std::array<std::string, 3> texts;  // Korean, Japanese, every other language
    bool closable;
};

// The address is read at each call, but the static table takes it in at the first one, so a later
// change of the setting does not reach the text. The array size must equal the number of rows:
// with fewer rows the rest would have a null type, which question must not compare.
const std::array<Row, 9>& rows() {
    const std::string contact = platform::game_settings().contact_address;
    static const std::array<Row, 9> table = {{
        {"update",
         {"업데이트된 버전이 있습니다.다운로드 받으러 가시겠습니까 ? ",
          "更新されたバージョンがあります。ダウンロードに行きますか？",
          "There is updated version.\nDo you wanna go\nto download now?"},
         false},
        {"account",
         {"계정이 정지되었습니다. 문의는 " + contact + "으로 연락주세요.",
          "アカウントが停止しました。お問い合わせは" + contact + "までご連絡ください。",
          "Your account has been suspended.  Please contact us at " + contact},
         false},
        {"network",
         {"네트워크 연결이 되어있지 않습니다.연결 후 다시 접속해주세요.",
          "ネットワーク接続になっていません。接続後に再接続してください。",
          "There is no network connection.Please again after connecting."},
         false},
        {"check",
         {"서버 점검중입니다. 잠시후 다시 접속 부탁드립니다. ",
          "サーバーはメンテナンス中です。しばらくしてから再度ログインしてください。",
          "Server is under maintenance. Please log in again after a while."},
         false},
        {"facebook",
         {"페이스북으로 로그인 하시겠습니까?", "Facebookでログインしますか？",
          "Would you like to log in with Facebook?"},
         true},
        {"exit",
         {"정말 종료 \n 하시겠습니까 ?? ", "本当に終了しますか？", "Are you sure to\nexit the game?"},
         true},
        {"load_first",
         {"저장된 데이터가 있습니다.  데이터를 불러오시겠습니까?",
          "保存されたデータがあります。データを読み込みますか？",
          "You have saved data. Would you like to load the data?"},
         true},
        {"ad_dog",
         {"광고보고 운동회를 하시겠습니까?", "広告報告運動会を行いますか？",
          "Would you like to watch an advertisement and have a sports day?"},
         true},
        {"ad_cat",
         {"광고보고 운동회를 하시겠습니까?", "広告報告運動会を行いますか？",
          "Would you like to watch an advertisement and have a sports day?"},
         true},
    }};
    return table;
}

}  // namespace

// The type must match exactly, letter case included. A language without a text of its own gets the
// third one.
std::optional<Question> question(const std::string& type, const std::string& language) {
    for (const Row& row : rows()) {
        if (type != row.type) continue;
        return Question{std::string(for_language(language, row.texts[0], row.texts[1], row.texts[2])),
                        row.closable};
    }
    return std::nullopt;
}

}  // namespace dialog_types
