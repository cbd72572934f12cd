#pragma once
// The scalar values of the player profile: each is a static of logo bound to one fixed key of the
// integrity-tagged store (see ProfileValue.h for how they read and write). A missing or altered value
// reads as 0, 0.0, "" or, for the bools kept as text, by the rule of its kind.
#include <string>

#include "core/ProfileValue.h"

struct ProfileScalars {
    // The races set this alone to "AI" for a race against the computer, without touching the stored key;
    // every read or write of multi_mode puts the stored value back into it.
    static inline std::string Multi_mode;

    // Currency and tickets.
    static inline ProfileInt coin{"Money"};
    static inline ProfileInt ruby{"Ruby"};
    static inline ProfileInt skin_ticket{"Skin_ticket"};
    static inline ProfileInt ad_skip{"Ad_skip"};
    static inline ProfileInt temp_ruby{"Temp_ruby"};
    static inline ProfileInt temp_coin{"Temp_coin"};
    static inline ProfileInt game_ruby{"Game_ruby"};

    // Household level, shared by both pets.
    static inline ProfileInt level{"Level"};
    static inline ProfileInt exp{"Exp"};
    static inline ProfileInt exp_num{"Exp_num"};
    static inline ProfileText exp_time{"Dog_exp_time"};
    static inline ProfileInt temp_level{"Temp_level"};

    // Needs of the pets, 0 to 1; dirty is cleanliness, 1 meaning clean.
    static inline ProfileFloat hungry{"Hungry"};
    static inline ProfileFloat energy{"Energy"};
    static inline ProfileFloat feel{"Feel"};
    static inline ProfileFloat dirty{"Dirty"};
    static inline ProfileFloat cat_hungry{"cat_Hungry"};
    static inline ProfileFloat cat_energy{"cat_Energy"};
    static inline ProfileFloat cat_feel{"cat_Feel"};
    static inline ProfileFloat cat_dirty{"cat_Dirty"};

    // Bowl and snacks.
    static inline ProfileInt food_amount{"Food_amount"};
    static inline ProfileInt food_choice{"Food_choice"};
    static inline ProfileInt biscuit_choice{"Biscuit_choice"};

    // Pets.
    static inline ProfileText pet{"Pet"};
    static inline ProfileText opening_set{"Opening_set"};
    static inline ProfileInt dog_first{"Dog_First"};
    static inline ProfileInt cat_first{"Cat_First"};
    static inline ProfileText dog_name{"Dogname"};
    static inline ProfileText cat_name{"Catname"};
    static inline ProfileText dog_start_date{"Dog_Start_date"};
    static inline ProfileText cat_start_date{"Cat_Start_date"};
    static inline ProfileInt dog_skin{"Dog_skin"};
    static inline ProfileInt dog_grade{"Dog_grade"};
    static inline ProfileInt cat_skin{"Cat_skin"};
    static inline ProfileInt cat_grade{"Cat_grade"};
    static inline ProfileInt dog_video_skin{"Dog_video_skin"};
    static inline ProfileInt cat_video_skin{"Cat_video_skin"};

    // Settings.
    static inline ProfileBoolDefaultTrue sound{"Sound"};
    static inline ProfileBoolDefaultTrue bgm{"Bgm"};
    static inline ProfileBoolDefaultTrue effect{"Effect"};
    static inline ProfileBoolDefaultTrue ui_status{"UI_status"};
    static inline ProfileText side_menu{"Side_menu"};
    static inline ProfileInt back_sound_select{"Back_sound_select"};
    static inline ProfileBoolDefaultTrue t_camera{"takewalk_camera"};
    static inline ProfileBoolDefaultTrue camera_alram{"Camera_alram"};
    static inline ProfileText skip_status{"Skip_status"};
    static inline ProfileBoolDefaultFalse video_skip{"Video_skip"};
    static inline ProfileText ad_st{"AD_st"};
    static inline ProfileText baner_video_st{"Baner_Video_st"};

    // Run state and hand-over.
    static inline ProfileInt width{"Width"};
    static inline ProfileInt height{"Height"};
    static inline ProfileText scene{"Scene"};
    static inline ProfileText last_time{"Last_time"};
    static inline ProfileText multi_mode{"Multi_mode", &Multi_mode};
    static inline ProfileText multi_event{"Multi_event"};
    static inline ProfileText ad_type{"Ad_type"};

    // Daily counters, reset by the account code when the server date changes.
    static inline ProfileText check_date{"Check_date"};
    static inline ProfileText daily_date{"daily_check_date"};
    static inline ProfileInt daily_num{"daily_check_num"};
    static inline ProfileInt oneday_video{"Oneday_video"};
    static inline ProfileInt oneday_video_c{"Oneday_video_c"};
    static inline ProfileInt oneday_video_l{"Oneday_video_l"};
    static inline ProfileInt oneday_video_e{"Oneday_video_e"};
    static inline ProfileInt day_dog_sport{"Day_dog_sport"};
    static inline ProfileInt day_cat_sport{"Day_cat_sport"};
    static inline ProfileInt sport_num{"Sport_num"};
    static inline ProfileInt sns_share_num{"Sns_share_num"};

    // Records: best scores and race stars.
    static inline ProfileInt game_matching{"Game_matching"};
    static inline ProfileInt game_2048{"Game_2048"};
    static inline ProfileInt game_poo{"Game_poo"};
    static inline ProfileInt game_card{"Game_card"};
    static inline ProfileInt game_avoid{"Game_avoid"};
    static inline ProfileInt game_zigzag{"Game_zigzag"};
    static inline ProfileInt game_mole{"Game_mole"};
    static inline ProfileInt game_top{"Game_top"};
    static inline ProfileInt game_car{"Game_Car"};
    static inline ProfileInt game_left_right{"Game_left_right"};
    static inline ProfileInt multi_star{"Multi_star"};
    static inline ProfileInt multi_star_rank{"Multi_star_rank"};
    static inline ProfileInt sport_score_rank{"Sport_score_rank"};
    static inline ProfileInt temp_rank{"Temp_rank"};

    // Catalog index of the item in use, one per room category.
    static inline ProfileInt wall_sel{"wall_select"};
    static inline ProfileInt floor_sel{"floor_select"};
    static inline ProfileInt carpet_sel{"carpet_select"};
    static inline ProfileInt bowl_sel{"bowl_select"};
    static inline ProfileInt cousion_sel{"cousion_select"};
    static inline ProfileInt toy_sel{"toy_select"};
    static inline ProfileInt bbok_sel{"bbok_select"};
    static inline ProfileInt toilet_sel{"toilet_select"};
    static inline ProfileInt cat_cousion_sel{"cat_cousion_select"};
    static inline ProfileInt scratcher_sel{"scratcher_select"};
    static inline ProfileInt cat_toilet_sel{"cat_toilet_select"};

    // Parts of the decoration score.
    static inline ProfileInt deco_clothes{"Deco_clothes"};
    static inline ProfileInt deco_inte{"Deco_inte"};
    static inline ProfileInt deco_furn{"Deco_furn"};
    static inline ProfileInt deco_skin{"Deco_skin"};

    // Account, cloud save and rankings.
    static inline ProfileText uuid{"uuid_num"};
    static inline ProfileText uuid_old{"uuid_key"};
    static inline ProfileText login_type{"Login_type"};
    static inline ProfileBoolDefaultTrue token_login_check{"Token_login_check"};
    static inline ProfileText nickcname{"Nickname"};
    static inline ProfileText indate{"Indate"};
    static inline ProfileText notice{"Notice"};
    static inline ProfileText save1_indate{"Save1_indate_2"};
    static inline ProfileText save2_indate{"Save2_indate"};
    static inline ProfileText save3_indate{"Save3_indate"};
    static inline ProfileText ranking_indate{"Ranking_indate_2"};
    static inline ProfileText rank_indate{"Rank_indate_2"};
    static inline ProfileText sport_rank_indate{"Sport_rank_indate_"};
    static inline ProfileText video_time{"Video_time"};
    static inline ProfileText video_time1{"Video_time1"};
    static inline ProfileText video_time2{"Video_time2"};
    static inline ProfileInt big_check{"Big_check"};

    // Version flags and the cross-promotion reward.
    static inline ProfileBoolDefaultFalse update{"Update_30"};
    static inline ProfileBoolDefaultFalse update_2{"Update_25"};
    static inline ProfileBoolDefaultFalse game_down{"Game_down_01"};
};
