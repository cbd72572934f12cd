/*
 * Looks up the wording of scene texts in two constant tables, one keyed by catalog slot number and
 * one by the Korean text itself. korean and written_text share find, a binary search, so the slot
 * table has to stay in rising order. label first cuts a trailing number from its key, then scans
 * the second table from the top and puts the number back on the Japanese and English texts. A key
 * the tables lack gives an empty optional, which callers must test before use.
 */
#include "core/SceneTextWording.h"

#include <algorithm>
#include <array>

#include "core/in_language.h"

namespace scene_text_wording {

namespace {

// One row of the slot table. Rows are filled by position and the three wordings share one type, so
// swapping two of them in a row still compiles and shows the wrong language. The views point at
// string literals, which last as long as the program, so a view handed out from a row never
// dangles.
struct Wording {
    // Must rise from row to row, because find searches by halving; a row added out of order can
    // make slots unfindable. Gaps such as 4, 8 and 13 are allowed and mean that the slot has no
    // wording here.
    int slot;
    // Handed out by korean() alone; written_text never returns it.
    std::string_view korean;
    std::string_view japanese;
    std::string_view english;
};

// In rising slot order: the settings buttons with the cross-promotion button
// (0-7), room edit labels (9-12), dialog buttons, cash-item names and
// descriptions (14-31), help pages (34-46), a dialog button (52) and the
// teaser-rod help (58-59).
constexpr auto wordings = std::to_array<Wording>({
    {0, "배경음", "BGM", "BGM"},
    {1, "효과음", "SOUND", "SOUND"},
    {2, "저장", "SAVE", "SAVE"},
    {3, "불러오기", "LOAD", "LOAD"},
    {5, "브롤베인\n설치", "Brolvane\ninstall", "Brolvane\ninstall"},
    {6, "종료", "EXIT", "EXIT"},
    {7, "도움말", "HELP", "HELP"},
    {9, "<초록 영역> 이동 가능한 영역", "<緑区域> 移動可能な領域", "<Green Area>Movable area"},
    {10, "초기화", "初期化", "Reset"},
    {11, "완료", "完了", "Done"},
    {12, "취소", "キャンセル", "Cancel"},
    {14, "확인", "OK", "OK"},
    {15, "확인", "OK", "OK"},
    {16, "동영상 보기", "ビデオを見る", "Watch the video"},
    {18, "펫 이름 변경권", "ペット名変更券", "Change of pet name"},
    {19, "강아지와 고양이의 이름을 바꿀 수 있어요.", "子犬と猫の名前を変更することができます。",
     "You can change the pet name."},
    {20, "에너지 드링크", "Energy drink", "Energy drink"},
    {21, "먹으면 에너지가 가득 차요.\n(구매 후 먹이 창을 확인하세요!)",
     "食べるとエネルギーがいっぱいになります。\n(購入後エサ窓を確認してください!)",
     "When your pet eat,\nenergy is fill.\n(Check the food pocket)"},
    {22, "고급 하트 물약", "luxury heart potion", "luxury heart potion"},
    {23, "먹으면 기분(하트)이 가득 차요.\n(구매 후 먹이 창을 확인하세요!)",
     "食べると気持ち(ハート)がいっぱいになります。\n(購入後エサ窓を確認してください!)",
     "When your pet eat, your\npet mood (heart) becomes fill.\n(Check the food pocket)"},
    {24, "황금 뼈다귀", "Gold bone", "Gold bone"},
    {25, "먹으면 배가 가득 불러요.\n(구매 후 먹이 창을 확인하세요!)",
     "食べると満腹感がいっぱいです。\n(購入後エサ窓を確認してください!)",
     "When your pet eat,\nfullness becomes fill.\n(Check the food pocket)"},
    {28, "바카스", "Bacas", "Bacas"},
    {29, "먹으면 모든 욕구가 채워져요.\n(구매 후 먹이 창을 확인하세요!)",
     "食べると全ての欲求が満たされます。\n(購入後エサ窓を確認してください!)",
     "When your pet eat,\nall your pet desires are fill.\n(Check the food pocket)"},
    {31, "예", "YES", "YES"},
    {34, ": 여러 가지 행동을 하거나 미니게임과 펫 운동회를 하면 레벨이 올라가요.",
     "：各種行動をしたりミニゲーム運動会をするとレベルが上がります。",
     ": The level goes up when you perform various actions or play mini games and pet sports.p"},
    {35, ": 밥 주기, 간식\n\n: 잠자기, 미니게임\n\n: 장난감 놀이, 산책\n\n: 목욕",
     "：餌付け、おやつサイクル\n\n：睡眠,ミニゲーム\n\n：遊んサイクル、散策する\n\n：洗浄サイクル",
     ": Feeding, Snack\n\n: Sleeping, minigame\n\n: Playing with Toy \n\n: Washing"},
    {36, "상점에서 동그라미가 많을수록 더 좋은 상품이에요.", "お店で丸が多いほど、より良い製品を意味します。",
     "In the shop, More circles mean better product."},
    {37,
     "사료, 간식 - '배고픔' 게이지 상승\n방석, 캣타워 - '에너지' 게이지 상승\n화장실 - '청결' 게이지가 덜 "
     "떨어짐\n장난감 - '하트' 게이지 상승",
     "飼料ビスケット - 「空腹」ゲージが上がる\nクッションキャットタワー - "
     "「エネルギー」ゲージが上がる\nトイレ - 「清潔」ゲージが徐々に下がり\nおもちゃ - "
     "「ハート」ゲージが上がる",
     "Food, Snack - 'Satiety' increase\nCushion, Cat Tower - 'Energy' increse\nToilet - 'Cleanness' less "
     "decrease\nToy - 'Heart' increase "},
    {38, "레벨 2가 되면 펫이 집에 적응해요.", "レベル2になると、ペットが適応します。",
     "At level 2 your pet will adapt."},
    {39, "침대를 누르면 강아지와 고양이를 재우거나 깨울 수 있어요.",
     "ベッドを押すと、犬や猫を寝かせたり起こしたりできます。",
     "Press the bed to sleep or wake the dog and cat."},
    {40, "사료는 밥그릇에 끌어다 놓고,\n간식은 강아지와 고양이에게\n직접 끌어다 놓아 먹일 수 있어요.",
     "飼料はボウルにドラッグアンドドロップ、\nスナックは犬と猫に直接ドラッグア\nンドドロップして餌を与えるこ"
     "とができます。",
     "You can Feed by drag and drop.\nFood to Bowl / Snack to pets (directly)."},
    {41, "강아지는 공과 삑삑이로 놀고,\n고양이는 공과 스크래쳐로 놀아요.",
     "犬はこのボールで遊んで、\n猫はボールとスクラッチャーを持っています。",
     "Dog plays with ball and Bbok Bbok\nCat plays with ball and scratcher."},
    {42,
     "청결이 낮으면\n캐릭터 주위에\n파리가 꼬여요.\n\n\n\n\n\n\n먼저 비누를 끌어서\n거품을 낸 다음\n샤워기를 "
     "끌어서\n거품을 씻어 주세요.",
     "清潔が低いキャラクターの周りにハエの群れがねじっています。."
     "\n\n\n\n\n\n\nまず石鹸をドラッグして泡立てた後、シャワーをドラッグして、\n石鹸水を洗い流してください。",
     "If Cleanness is low\nFlies will swarm\naround the character.\n\n\n\n\n\n\nFirst, Drag the Soap "
     "and\nmake bubbles\nNext, Drag the shower\nto remove the bubbles."},
    {43, "이 버튼을 누르면\n인테리어를 다시 배치할 수 있어요.",
     "このボタンを押すと、インテリア再配置が可能になります。",
     "If you push this button\nyou can relocate interior things."},
    {44, "네모를 누르고\n물건을 옮겨 보세요.", "四角をクリックして、\nインテリアを移動することができます。",
     "Tap the square and\nmove the thing."},
    {45, "겹치는 곳이 없으면\n초록 네모가\n나타나고", "重なる部分なしで移動が可能な場合は、緑の四角が",
     "If there's no overlap\nthings green square\nwill appear or"},
    {46, "겹치는 곳이 있으면\n빨간 네모가\n나타나요.",
     "重なる部分のため移動が不可能だと赤色の四角になります。",
     "If there's something\noverlap red square\nwill appear."},
    {52, "확인", "OK", "OK"},
    {58, "파란 고양이 버튼을\n좌우로 움직이면 고양이가 반응해요.\n버튼을 움직이면 게이지가 올라가요.",
     "猫が反応するように青い猫ボタンを左右に動かす。移動すると、ゲージが上昇します。",
     "Move the blue cat button\nleft and right so the cat responds.\nMove the button to increase the gauge."},
    {59, "게이지가 가득 차면 버튼을 누르세요.\n고양이가 낚시 점프를 해요.^^",
     "ゲージがいっぱいになるとボタンを押してください。\n 猫が釣りジャンプをします。",
     "When the gauge is full, press the button.\nA cat makes a fishing jump.^^"},
});

// One row of the label table, found by its Korean text instead of a number. One Korean text can
// therefore have just one translation, and of two rows with the same key the upper one wins. Row
// order has no other effect, so a new row can go under whichever group fits.
struct Label {
    // Compared byte for byte with the scene's text, line breaks and punctuation included, so a
    // change to a builder's Korean text needs the same change here. A key must not end in a space
    // and digits: label cuts such an ending before it searches, so that row could never match.
    std::string_view korean;
    std::string_view japanese;
    std::string_view english;
};

// The scene builders' labels, by their Korean text.
constexpr auto labels = std::to_array<Label>({
    {"50 루비로 새 이름을 지어요", "50ルビーで新しい名前に", "A new name for 50 rubies"},
    {"가구", "家具", "Furniture"},
    {"가방", "バッグ", "Bag"},
    {"간식", "おやつ", "Treats"},
    {"강아지", "子犬", "Dog"},
    {"강아지 보상", "子犬の報酬", "Dog reward"},
    {"강아지 운동회", "子犬の運動会", "Dog race"},
    {"강아지 입양", "子犬を迎える", "Adopt a dog"},
    {"개인정보", "プライバシー", "Privacy policy"},
    {"건너뛰기", "スキップ", "Skip"},
    {"게임", "ゲーム", "Games"},
    {"게임 종료", "終了", "Quit"},
    {"계정 초기화", "データ初期化", "Reset account"},
    {"계정을 삭제하고 처음부터 시작할까요?", "アカウントを削除して最初からやり直しますか?",
     "Delete your account and start over?"},
    {"고양이", "猫", "Cat"},
    {"고양이 보상", "猫の報酬", "Cat reward"},
    {"고양이 운동회", "猫の運動会", "Cat race"},
    {"고양이 입양", "猫を迎える", "Adopt a cat"},
    {"공유", "シェア", "Share"},
    {"광고 보기", "見る", "Watch"},
    {"광고 스킵권", "スキップ券", "Ad skips"},
    {"광고 스킵권을 사용할까요?", "広告スキップ券を使いますか?", "Use an ad-skip ticket?"},
    {"꾸미기", "デコ", "Deco"},
    {"꾸미기 점수", "デコ点数", "Decoration"},
    {"나중에", "あとで", "Later"},
    {"놀아주기", "遊ぶ", "Play"},
    {"다음", "次へ", "Read on"},
    {"닫기", "閉じる", "Close"},
    {"돌아가기", "戻る", "Back"},
    {"루비", "ルビー", "Rubies"},
    {"먹이", "エサ", "Meals"},
    {"먹이: 사료는 밥그릇에 붓고, 간식은 아이들에게 끌어다 주세요.",
     "エサ:飼料はボウルに入れて、おやつはペットにドラッグしてね。",
     "Feed: pour food into the bowl, drag treats onto your pets."},
    {"모자", "帽子", "Hat"},
    {"목걸이", "首輪", "Neck"},
    {"목록", "一覧", "List"},
    {"목욕", "お風呂", "Bath"},
    {"목욕: 비누로 거품을 내고 샤워기로 헹궈 주세요.", "お風呂:石けんで泡立てて、シャワーで洗い流してね。",
     "Bath: rub the soap for bubbles, then rinse with the shower."},
    {"바닥", "床", "Floor"},
    {"반짝이 효과", "キラキラ効果", "Sparkles"},
    {"밥그릇", "食器", "Bowl"},
    {"방 꾸미기", "部屋", "Room"},
    {"방석", "クッション", "Cushion"},
    {"배경 음악", "BGM", "Music"},
    {"배경음 끄기", "BGMオフ", "Music off"},
    {"배경음 켜기", "BGMオン", "Music on"},
    {"벽지", "壁紙", "Wall"},
    {"사료", "エサ", "Kibble"},
    {"삭제", "削除", "Delete"},
    {"산책", "散歩", "Walk"},
    {"산책 카메라", "散歩カメラ", "Walk camera"},
    {"상점", "ショップ", "Shop"},
    {"상점으로 돌아가기", "ショップに戻る", "Back to the shop"},
    {"설치", "入手", "Install"},
    {"시작", "スタート", "Start"},
    {"쓰다듬기", "なでる", "Pet"},
    {"아이들과 즐거우신가요? 게임을 평가해 주세요!", "ペットとの時間は楽しいですか?ゲームを評価してください!",
     "Enjoying your pets? Rate the game!"},
    {"아이들과 즐거운 시간 보내세요!", "ペットと楽しく過ごしてね!", "Have fun with your pets!"},
    {"옷", "服", "Clothes"},
    {"완료", "完了", "Done"},
    {"운동회", "運動会", "Race"},
    {"운동회 방법", "遊び方", "How to race"},
    {"유지", "そのまま", "Keep"},
    {"음악", "曲", "Track"},
    {"의상", "衣装", "Clothes"},
    {"입어 보기", "試着", "Try"},
    {"장난감", "おもちゃ", "Toys"},
    {"최대한 빨리 눌러서 경주에서 이겨요!", "できるだけ速くタップしてレースに勝とう!",
     "Tap as fast as you can to win the race!"},
    {"취소", "キャンセル", "Cancel"},
    {"침대를 누르면 아이를 재우거나 깨울 수 있어요.",
     "ベッドをタップするとペットを寝かせたり起こしたりできます。",
     "Tap the bed to put a pet to sleep or wake it."},
    {"카펫", "カーペット", "Carpet"},
    {"티켓", "チケット", "Ticket"},
    {"편집 버튼을 누르면 가구를 옮길 수 있어요: 초록은 놓을 수 있고, 빨강은 겹쳐요.",
     "編集ボタンで家具を動かせます:緑は置けて、赤は重なっています。",
     "Tap the edit button to move the furniture: green fits, red overlaps."},
    {"평가하기", "評価する", "Rate"},
    {"화장실", "トイレ", "Toilet"},
    {"확인", "OK", "OK"},
    {"효과음 끄기", "効果音オフ", "Sound off"},
    {"효과음 켜기", "効果音オン", "Sound on"},
    {"훈련", "しつけ", "Tricks"},
    {"화면의 구덩이를 누르면 아이가 땅을 파서 코인과 루비를 찾아요.\n구덩이는 20분마다 하나씩, 다섯 개까지 "
     "다시 생겨요.\n+ 버튼으로 루비나 광고로 다섯 개를 채울 수 있어요.",
     "穴をタップすると、ペットが地面を掘ってコインとルビーを見つけます。\n穴は20分ごとに1つ、5つまで戻ります"
     "。\n+ボタンでルビーか広告で5つ戻せます。",
     "Tap a hole and your pet digs for coins and rubies.\nA hole comes back every 20 minutes, up to "
     "five.\nThe + button refills all five for rubies or an ad."},
    {"카메라 권한이 없어 평면 화면으로 산책해요.", "カメラの許可がないので、平面の画面で散歩します。",
     "No camera permission: the walk goes on a flat view."},
    {"똥 피하기", "うんち避け", "Poo dodge"},
    {"카드 맞추기", "カード合わせ", "Card match"},
    {"두더지 잡기", "もぐらたたき", "Whack-a-mole"},
    {"3매치", "3マッチ", "Match 3"},
    {"지그재그", "ジグザグ", "Zigzag"},
    {"총알 피하기", "弾よけ", "Bullet dodge"},
    {"좌우 분류", "左右分け", "Left or right"},
    {"탑 쌓기", "タワー積み", "Tower"},
    {"자동차 추격", "カーチェイス", "Car chase"},
    {"비행기", "飛行機", "Airplane"},
    {"아이스컵", "アイスカップ", "Ice cup"},
    // The shop's ruby offers.
    {"동영상\n루비 15개", "ビデオ\n15ルビー", "Video\n15 rubies"},
    {"동영상", "ビデオ", "Video"},
    {"동영상\n에너지", "ビデオ\nエネルギー", "Video\nenergy"},
    {"동영상\n에너지 드링크", "ビデオ\nエナジードリンク", "Video\nenergy drink"},
    {"동영상\n뽑기", "ビデオ\nくじ", "Video\nlotto"},
    {"동영상\n강아지 미션", "ビデオ\n子犬のミッション", "Video\ndog's mission"},
    {"동영상\n고양이 미션", "ビデオ\n猫のミッション", "Video\ncat's mission"},
    {"황금 뼈다귀\n루비 10개", "黄金の骨\n10ルビー", "Gold bone\n10 rubies"},
    {"하트 물약\n루비 10개", "ハートポーション\n10ルビー", "Heart potion\n10 rubies"},
    {"에너지 드링크\n루비 20개", "エナジードリンク\n20ルビー", "Energy drink\n20 rubies"},
    {"바카스\n루비 30개", "バカス\n30ルビー", "Bacas\n30 rubies"},
    {"경험치 2배 1시간\n루비 50개", "経験値2倍 1時間\n50ルビー", "EXP x2 1 hour\n50 rubies"},
    {"10,000 코인\n루비 100개", "10,000コイン\n100ルビー", "10,000 coins\n100 rubies"},
    {"55,000 코인\n루비 500개", "55,000コイン\n500ルビー", "55,000 coins\n500 rubies"},
    {"120,000 코인\n루비 1000개", "120,000コイン\n1000ルビー", "120,000 coins\n1000 rubies"},
    {"할로윈 의상", "ハロウィーンの服", "Halloween looks"},
    {"강아지 할로윈의상\n루비 3500개", "犬のハロウィン服\n3500ルビー", "Dog Halloween Look\n3500 rubies"},
    {"고양이 할로윈의상\n루비 3500개", "猫のハロウィン服\n3500ルビー", "Cat Halloween Look\n3500 rubies"},
    {"동영상 보기", "ビデオを見る", "Watch a video"},
    {"물약", "ポーション", "Potions"},
    {"코인", "コイン", "Coins"},
    {"이름", "名前", "Names"},
    {"새 이름\n루비 50개", "新しい名前\n50ルビー", "New name\n50 rubies"},
    {"누르기!", "タップ!", "Tap!"},
    // The empty bag.
    {"가방이 비어 있어요.\n상점에서 먹이와 간식을 사 보세요!",
     "バッグは空っぽです。\nショップでエサとおやつを買ってみましょう!",
     "Your bag is empty.\nBuy food and treats in the shop!"},
    // The petting close-up.
    {"손가락으로 꾹 누르고 쓰다듬어 주세요", "指で長押ししてなでてあげてください",
     "Hold your finger on your pet to stroke it"},
    // The race's result.
    {"경기 결과", "レース結果", "Race result"},
    {"레벨 보너스", "レベルボーナス", "Level bonus"},
    {"지금까지 이긴 경기", "これまでの勝利", "Races won"},
    {"경험치", "経験値", "EXP"},
    // The second pet's prices.
    {"루비 777개", "777ルビー", "777 rubies"},
    {"111,111 코인", "111,111コイン", "111,111 coins"},
    // The skin window.
    {"40,000 코인", "40,000コイン", "40,000 coins"},
    {"루비 400개", "400ルビー", "400 rubies"},
    {"코인: 등급 100 또는 300, 일반 스킨.\n루비: 등급 100, 300 또는 1000, 일반 또는 희귀 스킨.",
     "コイン:グレード100か300、ノーマルスキン。\nルビー:グレード100、300か1000、ノーマルかレア。",
     "Coins: grade 100 or 300, a common skin.\nRubies: grade 100, 300 or 1000, common or rare."},
    {"다시: 루비 300개", "もう一度:300ルビー", "Again: 300 rubies"},
    {"다시: 30,000 코인", "もう一度:30,000コイン", "Again: 30,000 coins"},
    {"등급을 유지할까요?", "グレードをそのままにしますか?", "Keep your grade?"},
    {"아니요", "いいえ", "No"},
    // The dog's tricks and the room's edit bar.
    {"앉아", "おすわり", "Sit"},
    {"손", "お手", "Paw"},
    {"엎드려", "ふせ", "Lie down"},
    {"짖어", "ほえて", "Bark"},
    {"초기화", "初期化", "Reset"},
});

// The row of a slot, or null when the table has none. Callers need no range check: -1 lands on the
// row of slot 0, 4 on the row of slot 5 and 60 on the end, and each of them fails the test in the
// return. The pointer refers to the constant table, so it stays valid.
const Wording* find(int slot) {
    // Finds the first row whose slot is not below the wanted one. The lambda takes the row first
    // and the number second, the order in which lower_bound passes them.
    auto found = std::lower_bound(wordings.begin(), wordings.end(), slot,
                                  [](const Wording& w, int s) { return w.slot < s; });
    // The end test has to come first, since a slot above 59 leaves no row to read. The equality
    // test then rejects a neighbour: for slot 8 the search stops at the row of slot 9.
    return found != wordings.end() && found->slot == slot ? &*found : nullptr;
}

}  // namespace

// Takes no language: slot 10 gives "초기화" whatever the player has chosen, and slot 13, which has no
// row, gives an empty optional.
std::optional<std::string_view> korean(int slot) {
    if (const Wording* wording = find(slot)) return wording->korean;
    return std::nullopt;
}

// For slot 10 this gives "初期化" under "Japanese", "Reset" under "English" and nothing under
// "Korean"; slot 13 gives nothing under any language. An empty result means that the text stays as
// it is, not that it is blanked.
std::optional<std::string_view> written_text(int slot, std::string_view language) {
    const Wording* wording = find(slot);
    // The language name is compared exactly, so "korean" in lower case would not stop here. The
    // null test also guards the reads of the row below.
    if (!wording || language == "Korean") return std::nullopt;
    // Korean has already returned above, so no Korean wording is handed over.
    return for_language(language, {}, wording->japanese, wording->english);
}

// Splits a text such as "음악 3" into the key "음악" and the tail " 3", finds the key and builds "曲 3"
// and "Track 3". The tail stays text, so leading zeros survive: "음악 007" gives "Track 007".
// Shortening the parameter leaves the caller's text untouched, as it is a view.
std::optional<LabelWording> label(std::string_view korean) {
    std::string_view number;
    // The tail counts as a number when at least one character follows the last space and all of
    // them are ASCII digits. "루비 777개" ends in "개", so it is searched whole and matches its own
    // row. The size test matters for a text that ends in a space: all_of is true for an empty
    // range, so without it the bare space would be cut off as a number.
    if (const size_t space = korean.rfind(' ');
        space != std::string_view::npos && space + 1 < korean.size() &&
        std::all_of(korean.begin() + space + 1, korean.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Starts at the space itself, so joining it to a translation needs no separator. It has to
        // be taken before korean is shortened.
        number = korean.substr(space);
        korean = korean.substr(0, space);
    }
    // A plain scan, since the rows are not sorted by key and a binary search would miss some.
    for (const Label& l : labels) {
        // One number at most has been cut, so "음악 3 4" is compared here as "음악 3" and finds
        // nothing.
        if (l.korean == korean)
            return LabelWording{std::string(l.japanese) + std::string(number),
                                std::string(l.english) + std::string(number)};
    }
    return std::nullopt;
}

}  // namespace scene_text_wording
