/*
 * Turns a roll into a mission kind with a count range, and a kind with its remaining count into a
 * line of text. The kind is the link between the two: a name returned by draw_for has to appear in
 * task_text's chain too, or its line comes out empty. The functions keep no state; the caller
 * rolls, draws the count within the range and stores the date that drawn_today is asked about.
 */
#include "account/MissionRules.h"

#include <array>

#include "core/in_language.h"
#include "engine/core/DateTime.h"

namespace mission_rules {

namespace {

// One text in each language: Korean, Thai, Japanese, English; the count stands between prefix and suffix.
struct Texts {
    const char* korean[2];
    const char* thai[2];
    const char* japanese[2];
    const char* english[2];
};

// Joins prefix, number and suffix with nothing between them, so a space around the number has to
// be part of the texts: food with 3 in English gives "Feeding the food 3 times." A language other
// than the first three falls back to English.
std::string pick(const Texts& texts, int count, const std::string& language) {
    const char* const* parts = language == "Korean"     ? texts.korean
                               : language == "Thai"     ? texts.thai
                               : language == "Japanese" ? texts.japanese
                                                        : texts.english;
    return parts[0] + std::to_string(count) + parts[1];
}

// For texts without a count. The array follows the order of Texts (Korean, Thai, Japanese,
// English), but for_language takes Korean, Japanese, the fallback and then Thai, hence the indices
// 0, 2, 3, 1.
std::string pick_plain(const std::array<const char*, 4>& texts, const std::string& language) {
    return std::string(for_language(language, texts[0], texts[2], texts[3], texts[1]));
}

const Texts food{{"사료 ", "번 주세요."},
                 {"กรุณาให้อาหาร ", "ครั้ง"},
                 {"飼料 ", "番ください。"},
                 {"Feeding the food ", " times."}};
// The "play" kind has a text for each pet because their toys differ; task_text chooses by its dog
// flag.
const Texts dog_play{{"장난감으로 ", "번 놀아주세요."},
                     {"กรุณาเล่นด้วยของเล่น ", "ครั้ง"},
                     {"おもちゃで ", "回遊んでください。"},
                     {"Playing with toy ", " times."}};
const Texts cat_play{{"스크래쳐나 공으로 ", "번 놀아주세요."},
                     {"กรุณาเล่นด้วยแผ่นลับเล็บแมวหรือลูกบอล", "ครั้ง"},
                     {"スクラッチャーまたはボールで", "回遊んでください。"},
                     {"Playing with scratcher & ball ", " times."}};
const Texts biscuit{{"비스킷(간식) ", "번 주세요."},
                    {"กรุณาให้บิสกิต(อาหารว่าง)", "ครั้ง"},
                    {"ビスケット(おやつ)を", "藩ください。"},
                    {"Feeding biscuit(snack) ", " times."}};
const Texts walk{{"산책가서 빛을 ", "번 찾아주세요."},
                 {"กรุณาไปเดินเล่นและหาแสง", "ครั้ง"},
                 {"散歩に行って光を", "回見つけてください。"},
                 {"Taking a walk and finding the light ", " times."}};
const Texts game{{"게임을 ", "번 해주세요."},
                 {"กรุณาเล่นเกม", "ครั้ง"},
                 {"ゲームを", "藩してください。"},
                 {"Playing game ", " times."}};
const Texts dog_shower{{"샤워 ", "번 해주세요."},
                       {"กรุณาอาบน้ำให้", "ครั้ง"},
                       {"シャワー ", "番してください。"},
                       {"Giving dog a bath ", " times."}};
// Differs from dog_shower only in English, which names the pet.
const Texts cat_shower{{"샤워 ", "번 해주세요."},
                       {"กรุณาอาบน้ำให้", "ครั้ง"},
                       {"シャワー ", "番してください。"},
                       {"Giving cat a bath ", " times."}};
const Texts poo{{"응가를 ", "번 치워주세요."},
                {"กรุณาเก็บอุจจาระ", "ครั้ง"},
                {"応価を", " 回片付けなさい。"},
                {"Removing poo ", " times."}};
const Texts training{{"훈련을 ", "번 해주세요."},
                     {"กรุณาฝึก", "ครั้ง"},
                     {"訓練を", " 藩してください。"},
                     {"Trainning ", " times."}};
const Texts fish{{"낚시 놀이를 ", "번 해주세요."},
                 {"กรุณาเล่นตกปลา", "ครั้ง"},
                 {"釣り遊びを", "藩してください。"},
                 {"Playing fishing ", " times."}};
// The two race texts belong to different kinds, "multi_run" for the dog and "multi_bak" for the
// cat, so the kind alone selects them.
const Texts dog_race{{"운동회를 ", "번 해주세요."},
                     {"กรุณาร่วมแข่งกีฬา", "ครั้ง"},
                     {"運動会を", " 藩してください。"},
                     {"Pet Sports ", " times."}};
const Texts cat_race{{"운동회를 ", "번 해주세요."},
                     {"กรุณาร่วมแข่งกีฬา", "ครั้ง"},
                     {"運動会を", " 藩してください。"},
                     {"Pet Sports", " times."}};

}  // namespace

// Rolls 1 to 7 are the same for both pets. Roll 8 is "training" with 3 to 10 for the dog but
// "fish" with 2 to 4 for the cat, and the default covers roll 9 as well as a number outside the
// range.
Draw draw_for(int roll, bool dog) {
    switch (roll) {
        case 1:
            return {"food", 2, 3};
        case 2:
            return {"play", 2, 4};
        case 3:
            return {"biscuit", 2, 4};
        case 4:
            return {"takeawalk", 1, 4};
        case 5:
            return {"game", 3, 10};
        case 6:
            return {"shower", 1, 2};
        case 7:
            return {"poo", 2, 5};
        case 8:
            return dog ? Draw{"training", 3, 10} : Draw{"fish", 2, 4};
        default:
            return dog ? Draw{"multi_run", 2, 5} : Draw{"multi_bak", 2, 5};
    }
}

// Compares dates, not elapsed time: a mission drawn at 23:59 is no longer today's two minutes
// later. Being unequal is enough, so a draw dated after `now`, as when the clock was set back, is
// not today's either.
bool drawn_today(const std::string& drawn, const std::string& now) {
    const auto then = engine::DateTime::parse(drawn);
    const auto today = engine::DateTime::parse(now);
    return then && today && then->date_text() == today->date_text();
}

std::string task_text(const std::string& kind, bool dog, int count, const std::string& language) {
    // Handled before the chain because this text has no number in it; the count is ignored here.
    if (kind == "success")
        return pick_plain({"오늘의 미션을 완료했습니다.", "สำเร็จภารกิจของวันนี้",
                           "今日のミッションを完了しました。", "You have completed today's mission."},
                          language);
    // The dog flag matters for "play" and "shower" only. The other kinds give their text whatever
    // the flag says, so "fish" asked for a dog still returns the fishing line.
    const Texts* texts = kind == "food"        ? &food
                         : kind == "play"      ? (dog ? &dog_play : &cat_play)
                         : kind == "biscuit"   ? &biscuit
                         : kind == "takeawalk" ? &walk
                         : kind == "game"      ? &game
                         : kind == "shower"    ? (dog ? &dog_shower : &cat_shower)
                         : kind == "poo"       ? &poo
                         : kind == "training"  ? &training
                         : kind == "fish"      ? &fish
                         : kind == "multi_run" ? &dog_race
                         : kind == "multi_bak" ? &cat_race
                                               : nullptr;
    return texts ? pick(*texts, count, language) : "";
}

std::string no_pet_text(bool dog, const std::string& language) {
    return dog ? pick_plain({"강아지가 없습니다.", "ไม่มีสุนัข", "子犬がありません。", "You don't have dog"},
                            language)
               : pick_plain({"고양이가 없습니다.", "ไม่มีแมว", "猫がありません。", "You don't have cat"},
                            language);
}

}  // namespace mission_rules
