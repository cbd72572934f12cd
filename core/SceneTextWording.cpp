#include "core/SceneTextWording.h"

#include <algorithm>
#include <array>

namespace scene_text_wording {

namespace {

struct Wording {
    int slot;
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

const Wording* find(int slot) {
    auto found = std::lower_bound(wordings.begin(), wordings.end(), slot,
                                  [](const Wording& w, int s) { return w.slot < s; });
    return found != wordings.end() && found->slot == slot ? &*found : nullptr;
}

}  // namespace

std::optional<std::string_view> korean(int slot) {
    if (const Wording* wording = find(slot)) return wording->korean;
    return std::nullopt;
}

std::optional<std::string_view> written_text(int slot, std::string_view language) {
    const Wording* wording = find(slot);
    if (!wording || language == "Korean") return std::nullopt;
    return language == "Japanese" ? wording->japanese : wording->english;
}

}  // namespace scene_text_wording
