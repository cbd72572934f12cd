/*
 * Keeps the notices as a compile-time array in which a row's position is its number, and looks
 * them up for text(). A request passes a range check first, then its row's three wordings go to
 * for_language(), which picks one. Other code writes the numbers as plain integers, such as 10 in
 * core/network.cpp, so the order of the rows is part of the contract with the callers.
 */
#include "core/message_table.h"

#include <array>

#include "core/in_language.h"

namespace message_table {

namespace {

// One notice in its three wordings. The views point at string literals, which live as long as the
// program, so a row owns no text.
struct Wording {
    // The rows fill these fields by position, so swapping two fields would still compile and would
    // show players the wrong language.
    std::string_view korean;
    std::string_view japanese;
    std::string_view english;
};

// Rows 13 and 14 were never put into Japanese: their Japanese column repeats the Korean text.
constexpr auto rows = std::to_array<Wording>({
    // 0
    {"다른활동을 하고 있습니다.", "他の活動をしています。", "your pet's doing other thing."},
    {"잠이안와요.", "睡眠がアンワヨ。", "I'm not sleeping."},
    {"주사기를 눌러주세요!", "注射器を押してください！", "Press the syringe!"},
    {"더럽지 않아요!!", "汚いじゃない!", "your pet's enough clean!!"},
    {"피곤해합니다.", "疲れています。", "your pet looks tired."},
    {"돈이 부족합니다.", "お金が足りない。", "Money is not enough."},
    {"겹치는 인테리어가 있습니다.", "重なるインテリアがあります。", "There is overlap interior."},
    {"모든걸 무서워 합니다.. 2시간 후 집에 적응합니다.", "すべてのことを怖がります.. 2時間後、家に慣れます。",
     "your pet looks scared all of things.."},
    {"가방이 가득 찼습니다.", "バッグがいっぱいです。", "your bag is full."},
    {"루비가 부족합니다.", "ルビーが不足します。", "Ruby is not enough."},
    // 10
    {"네트워크 연결상태를 확인하세요.", "ネットワーク接続の状態を確認してください。",
     "Please check the network connection."},
    {"배불러합니다.", "おなかいっぱいです。", "your pet looks full."},
    {"사료를 밥그릇으로 드래그해주세요.", "飼料を茶碗にドラッグしてください。",
     "Drag the food into the bowl."},
    {"잘못된 쿠폰입니다.", "잘못된 쿠폰입니다.", "This is a wrong coupon."},
    {"사용된 쿠폰입니다.", "사용된 쿠폰입니다.", "This coupon was used already."},
    {"기분 좋지 않습니다.", "気分が良くありません。", "your pet does not feel good."},
    {"구매횟수를 초과했습니다.", "購入回数を超えました。", "You have exceeded the number of purchases."},
    {"서버연동실패 다시접속해주세요.", "サーバー連動失敗再度接続してください。",
     "Server connection failure Please reconnect."},
    {"중복사용이 불가능합니다.", "重複使用はできません。", "Duplicate use is not possible."},
    {"인터넷 안됨! exp아이템 사용 안됨!", "インターネット接続に失敗し！ expアイテム使用不可！",
     "No internet! Exp item not used!"},
    // 20
    {"일일 미션 완료!", "毎日のミッション完了！", "Today's mission completed!"},
    {"동시에 사용할 수 없습니다.", "同時に使用することができません。", "Can not be used at the same time."},
    {"강아지가 없습니다.", "子犬がありません。", "You don't have dog"},
    {"고양이가 없습니다.", "猫がありません。", "You don't have cat"},
    {"게임을 재실행 해주세요.", "ゲームを再実行してください。", "Please rerun the game."},
    {"배고파해요.", "お腹すいてます", "your pet are hungry."},
    {"공백 제외해주세요.", "空白を除くください。", "Please exclude spaces."},
    {"다른 사용자가 이용중인 이름입니다.", "他のユーザーが利用している名前です。",
     "Another user used the name."},
    {"레벨2 이상 가능", "レベル2以上可能", "From Level 2"},
    {"펫을 한번 클릭해주세요.", "ペットを一度クリックしてください。", "Please click the pet once."},
    // 30
    {"저장된 데이터가 없습니다.", "保存されたデータがありません。", "No saved data."},
    {"해당광고의 일일 시청 횟수를 초과하였습니다.", "この広告の毎日の視聴回数を超えました。",
     "You have exceeded the daily view count for this ad."},
    {"이미 출석체크를 했습니다.", "すでに出席チェックをしました。", "you already checked."},
    {"상대방 또는 나의 친구 수가 초과되었습니다.", "相手 / 私の友達の数が超過しました.",
     "The other's or your max friend list have been exceeded."},
    {"친구가 추가 되었습니다.", "友人が追加されました。", "Your friend has been added."},
    {"친구가 삭제 되었습니다.", "友達が削除されました。", "Your friend has been deleted."},
    {"친구에게 쪽지를 보냈습니다.", "友達にメッセージを送った。", "You sent a message to a friend."},
    {"찾을 수 없는 닉네임입니다.", "見つけることができないニックネームです。", "Can not find nickname."},
    {"친구신청을 하였습니다.", "友達申請をしました。", "You did friend request."},
    {"상대방 또는 나의 친구요청 횟수를 초과하였습니다.", "相手または私の友達リクエストの回数を超えました。",
     "You have exceeded the number of friend requests."},
    // 40
    {"상대방의 쪽지함이 가득찼습니다.", "相手のメッセージボックスがいっぱいです。",
     "The other party's message is full."},
    {"'Play 게임'을 설치해주세요(도움말 참고)", "「Playゲーム」をインストールしてください（ヘルプ参照）",
     "Please install 'Play Games'(see instructions)"},
    {"충분히 놀았어요.", "十分遊びました。", "I think I played enough."},
    {"이미 페이스북연동이 되어 있습니다.", "すでにFacebookで連動になっています。",
     "Facebook is already linked."},
    {"사료가 밥그릇에 남아있습니다.", "飼料が茶碗に残っています。", "The feed remains in the rice bowl."},
    {"이벤트가 끝나 판매가 종료된 상품입니다.", "イベントが終わって販売が終了した商品です。",
     "This product has ended after the event has ended."},
    {"연동하지않으면 삭제시 데이터가 사라집니다.", "連動しないと削除時のデータが消えます。",
     "If not linked, data will disappear when deleted."},
    {"연동해주세요.", "連動してください。", "please link"},
    {"광고를 불러오는 중입니다. 잠시후 다시 시도해주세요.",
     "現在、視聴可能な広告はありません。しばらくしてからもう一度お試しください。",
     "There are currently no ads available to watch. Please try again in a few minutes."},
    {"GM이 포함된 닉네임은 사용할 수 없습니다.", "GMを含むニックネームは使用できません。",
     "Nicknames containing GM are not permitted."},
});
// std::to_array takes its size from the rows written, so this line is what ties the table to
// `count`, the bound that text() checks. A row added or dropped without changing `count` stops the
// build. Two swapped rows still pass, and a row put in the middle moves every later number, so a
// new notice belongs at the end.
static_assert(rows.size() == count);

}  // namespace

// For example, number 10 under "Japanese" yields the Japanese wording about the network
// connection, while number 50 yields nothing under every language.
std::optional<std::string_view> text(int number, std::string_view language) {
    // The sign is tested before the cast below, because -1 turned into size_t would be a huge
    // index. With 50 rows, 49 is the last number let through.
    if (number < 0 || number >= count) return std::nullopt;
    const Wording& row = rows[static_cast<size_t>(number)];
    // The arguments go in the order Korean, Japanese, English. All are string_views, so the
    // compiler would not notice a swap.
    return for_language(language, row.korean, row.japanese, row.english);
}

}  // namespace message_table
