/*
 * Keeps the Japanese dialogue as two constant tables, one per pet, which GetData copies into
 * talk_emp and talk_me.
 */
#include "opening_walk/opening_japanese_lines.h"

namespace {

constexpr std::string_view abandoned_again =
    "二度とこのようなことがないようによく考えて養子縁組してください。 一度受けた傷は忘れられないから。";

const OpeningLines dog_lines = {
    {"この子は数ヶ月前に高速道路で発見されました。",
     "はい。近くのCCTVを探してみたら、夜明けに飼い主が子犬を道端に捨てて行ってしまいました。",
     "子犬の飼い主の連絡先を調べて連絡してみましたが、養育権をあきらめました。",
     "ほとんどの犬は子供の時に可愛いと飼っていて、大きくなるにつれて可愛さが消えて痛かったり事故を起こすと捨"
     "てられることが多いです。",
     abandoned_again},
    {"遺棄動物保護所に行く途中", "到着", "AM 4:00\n高速道路", "高速道路ですか？\n - click - ",
     "とても悪いです。\n - click - ", "このようにきれいな子を。。。\n - click - ",
     "無責任な人。\n - click - ", "はい。\n心配しないでください。\n最後まで責任を負います。\n -click -"},
};

const OpeningLines cat_lines = {
    {"この猫は3週間前、ある路地で救助されました。",
     "はい、ある方が救助されました。スーツケース丸ごと捨てられていたそうですよ。",
     "はい、意図的に遺棄したようです。主人を探そうとしましたが見つかりませんでした。",
     "ほとんどの猫は子供の時に可愛いと飼っていて、大きくなるにつれて可愛さが消えて痛かったり面白くないと捨て"
     "られることが多いです。",
     abandoned_again},
    {"遺棄動物保護所に行く途中", "到着", "AM 3:00\n静かな路地", "路地ですか？\n - click - ",
     "スーツケース丸ごとですか？\n - click - ", "このようにきれいな子を。。。\n - click - ",
     "無責任な人。\n - click - ", "はい。\n心配しないでください。\n最後まで責任を負います。\n -click -"},
};

}  // namespace

// The tables have static storage, so the reference stays valid.
const OpeningLines& japanese_opening_lines(bool dog) { return dog ? dog_lines : cat_lines; }
