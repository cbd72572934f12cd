// Races against another player through the local backend's match service: the hub's flow from the
// match-making join to the started room, the relay both ways, the "over" exchange and the match result,
// and the fallback to the computer when no match starts in time. The other player is a ScriptedOpponent
// on its own client of the same service; it polls once a frame, as a second game would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "engine/object/GameObject.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Clock.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/ScriptedOpponent.h"
#include "platform/backend/Service.h"
#include "race/RaceRules.h"
#include "race/scene/RaceScenes.h"
#include "tests/minigames/support/MiniGameTest.h"
#include "tests/support/Answered.h"
#include "tests/support/LaggyLine.h"

namespace {

// The signed-in account the race finds through the Account seam.
class SignedIn : public Account {
  public:
    explicit SignedIn(backend::Client& client) : client_(client) {}
    backend::Client* signed_in_client() override { return &client_; }
    bool backend_initialized() const override { return true; }
    void alram_win_open(const std::string&) override {}
    void SaveToCloud() override {}

  private:
    backend::Client& client_;
};

class RaceMatchTest : public MiniGameTest {
  protected:
    RaceMatchTest() {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("fenlowe-race-" + std::to_string(seed()));
        service_ = std::make_unique<backend::Service>(folder_, clock_);
        me_ = signed_up("Bori", LaggyLine::wrap(my_line_));
        rival_client_ = signed_up("Rival");
        account_ = std::make_unique<SignedIn>(*me_);
        Account::scrip = account_.get();
    }
    ~RaceMatchTest() override {
        Account::scrip = nullptr;
        rival_.reset();
        rival_client_.reset();
        me_.reset();
        stores_.clear();
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::unique_ptr<backend::Client> signed_up(const std::string& nickname,
                                               const backend::Backend::LineWrap& wrap = {}) {
        stores_.push_back(std::make_unique<backend::MemoryCredentialStore>());
        std::unique_ptr<backend::Transport> line = std::make_unique<backend::InProcessTransport>(*service_);
        if (wrap) line = wrap(std::move(line));
        auto client = std::make_unique<backend::Client>(std::move(line), *stores_.back());
        EXPECT_TRUE(settled(*client, client->custom_sign_up("guest-" + nickname, client->install_secret()))
                        .is_success());
        EXPECT_TRUE(settled(*client, client->create_nickname(nickname)).is_success());
        return client;
    }

    // Opens the pet's race as the room's race button does, online, with the rival asking for the same
    // match (or nobody).
    void open_race(bool dog, bool with_rival = true) {
        if (with_rival) {
            rival_ = std::make_unique<backend::ScriptedOpponent>(
                *rival_client_, dog ? race_settings::dog_card : race_settings::cat_card);
            rival_->start();
        }
        open_game(dog ? scene_index::dog_race : scene_index::cat_race, dog ? "multi" : "muti_cat_1",
                  dog ? build_dog_race_scene : build_cat_race_scene, [dog] {
                      logo::pet = dog ? "dog" : "cat";
                      logo::nickcname = "Bori";
                      logo::Multi_mode = "Multi";
                  });
    }

    // Frames of both games. The race's client is polled once a frame after the race too, as the room
    // the race goes back to polls it.
    void run(double duration) {
        for (int frame = 0; frame < static_cast<int>(duration * 50 + 0.5); ++frame) {
            frames(1);
            me_->poll();
            if (rival_) rival_->step();
        }
    }

    // Runs until the countdown has shown "start" and the tap area is open.
    void run_to_start() {
        for (int frame = 0; frame < 50 * 8 && is_shown("firs_win"); ++frame) run(0.02);
        ASSERT_FALSE(is_shown("firs_win"));
    }

    // Taps left and right in turn, on from the last tap.
    void dog_steps(int steps) {
        for (int k = 0; k < steps; ++k) tap(++dog_taps_ % 2 == 1 ? "left" : "right");
        if (rival_) rival_->step();
    }

    bool heard(const std::string& text) const {
        return std::find(rival_->heard().begin(), rival_->heard().end(), text) != rival_->heard().end();
    }
    int64_t my_session() { return me_->match().own_session_id(); }
    int64_t rival_session() { return rival_client_->match().own_session_id(); }

    backend::ManualClock clock_{1741608000};
    // The race's own line, which a test may silence.
    std::shared_ptr<LaggyLine::Knobs> my_line_ = std::make_shared<LaggyLine::Knobs>();
    std::filesystem::path folder_;
    std::unique_ptr<backend::Service> service_;
    std::vector<std::unique_ptr<backend::MemoryCredentialStore>> stores_;
    std::unique_ptr<backend::Client> me_, rival_client_;
    std::unique_ptr<SignedIn> account_;
    std::unique_ptr<backend::ScriptedOpponent> rival_;
    int dog_taps_ = 0;
};

TEST_F(RaceMatchTest, TheDogJoinsTheRivalsRoomRelaysItsRaceAndWinsOnTheOverExchange) {
    open_race(true);
    run(0.5);
    ASSERT_TRUE(rival_->started());
    EXPECT_EQ(rival_->opponent_session(), my_session());
    EXPECT_FALSE(is_shown("back_btn"));         // the room's session list hides it
    EXPECT_EQ(text("firs_txt"), "게임준비중");  // the room's start began the countdown
    EXPECT_EQ(logo::multi_event, "use");
    // The countdown leaves match-making and sends the look, then the nickname.
    EXPECT_EQ(rival_->heard(),
              (std::vector<std::string>{"clothes&0", "neck&0", "hat&0", "skin&0", "nickname&Bori"}));

    rival_->say("nickname&Rival");
    rival_->say("skin&3");
    rival_->say("emo&heart");
    rival_->say("score&5");
    run(0.1);
    EXPECT_EQ(text("op_nickname_txt"), "Rival");
    EXPECT_TRUE(is_shown("op_emo"));
    EXPECT_FLOAT_EQ(shown("op_goal")->local_position().y, 700 - 8 * 5);
    rival_->say("score&abc");  // dropped: the marker stays
    run(0.1);
    EXPECT_FLOAT_EQ(shown("op_goal")->local_position().y, 700 - 8 * 5);

    run_to_start();
    dog_steps(3);
    EXPECT_TRUE(heard("score&1"));
    EXPECT_TRUE(heard("score&2"));
    tap("heart");
    rival_->step();
    EXPECT_TRUE(heard("emo&heart"));

    dog_steps(98);  // the hundredth counted step finishes
    const std::string own_over = rival_->heard().back();
    ASSERT_EQ(own_over.rfind("over&", 0), 0u) << own_over;
    EXPECT_FALSE(heard("score&100"));
    // The rival finishes later: its answer decides a win, which the dog reports and the room confirms.
    rival_->say("over&99");
    run(0.2);
    ASSERT_TRUE(rival_->result().has_value());
    EXPECT_EQ(rival_->result()->winners, std::vector<int64_t>{my_session()});
    EXPECT_EQ(rival_->result()->losers, std::vector<int64_t>{rival_session()});
    EXPECT_TRUE(is_shown("over_win"));
    EXPECT_TRUE(is_shown("win_img"));
    EXPECT_EQ(text("coin_text"), "350");
    EXPECT_EQ(logo::sport_num, 1);
}

TEST_F(RaceMatchTest, AnOverFromTheRivalWhileRunningAddsTenSecondsAnswersAndLoses) {
    open_race(false);
    run(0.5);
    ASSERT_TRUE(rival_->started());
    run_to_start();
    for (int k = 0; k < 20; ++k) tap("btn");
    rival_->step();
    EXPECT_TRUE(heard("score&20"));
    rival_->say("over&1.5");
    run(0.2);
    const std::string answer = rival_->heard().back();
    ASSERT_EQ(answer.rfind("over&", 0), 0u);
    EXPECT_GT(std::stof(answer.substr(5)), 10.0f);  // own clock plus the ten-second penalty
    ASSERT_TRUE(rival_->result().has_value());
    EXPECT_EQ(rival_->result()->winners, std::vector<int64_t>{rival_session()});
    EXPECT_TRUE(is_shown("lose_img"));
    EXPECT_EQ(text("coin_text"), "150");
    EXPECT_EQ(logo::sport_num, 0);
}

// Without an "over" of its own, the race takes the match service's result for this player. The rival
// concedes (false): the room ends with the dog's win. A win the rival only claims (true) is no result
// until the dog agrees or the finish times decide, so the race goes on.
class ServiceResultTest : public RaceMatchTest, public testing::WithParamInterface<bool> {};

TEST_P(ServiceResultTest, ARaceWithoutALocalVerdictEndsOnlyWithTheServicesOwnResult) {
    const bool rival_claims = GetParam();
    open_race(true);
    run(0.5);
    ASSERT_TRUE(rival_->started());
    rival_->report(rival_claims);
    run(0.1);
    EXPECT_EQ(is_shown("over_win"), !rival_claims);
    if (!rival_claims) {
        EXPECT_TRUE(is_shown("win_img"));
        EXPECT_EQ(text("coin_text"), "350");
    }
    EXPECT_EQ(logo::sport_num, rival_claims ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(RivalConcedesOrClaims, ServiceResultTest, testing::Bool());

// The dog's "over" exchange decides a win; the rival's own report, claiming the win, reaches the room
// first, and the room ends by the finish times both relayed: the dog's win. The dog keeps its verdict,
// and leaving afterwards sends and reports nothing more.
TEST_F(RaceMatchTest, LeavingAfterTheOwnVerdictKeepsItAndReportsNothingAgain) {
    open_race(true);
    run(0.5);
    run_to_start();
    dog_steps(101);
    rival_->say("over&99");
    rival_->report(true);
    run(0.2);
    ASSERT_TRUE(rival_->result().has_value());
    EXPECT_EQ(rival_->result()->winners, std::vector<int64_t>{my_session()});
    EXPECT_TRUE(is_shown("win_img"));
    EXPECT_EQ(logo::sport_num, 1);
    const size_t heard_before = rival_->heard().size();
    const auto reported = rival_->result();
    tap("exit");
    run(1);
    EXPECT_EQ(scene(), "home");
    EXPECT_EQ(rival_->heard().size(), heard_before);  // no "over&1000000"
    EXPECT_EQ(rival_->result()->winners, reported->winners);
    EXPECT_EQ(logo::sport_num, 1);
    EXPECT_EQ(logo::day_dog_sport, 1);
}

// The match service falls silent in the middle of the race: the race learns it as its calls are given
// up, asks for a match again, and ends within fifteen seconds with its own verdict (none yet: a loss) and
// the network message; it pays once, and the room opens from it as ever.
TEST_F(RaceMatchTest, ARaceWhoseServerFallsSilentEndsWithinFifteenSecondsAndPaysOnce) {
    open_race(true);
    run(0.5);
    ASSERT_TRUE(rival_->started());
    run_to_start();
    dog_steps(10);
    const int coins_before = logo::coin;
    new_log("");
    my_line_->silent = true;
    double waited = 0;
    for (; waited < 15 && !is_shown("over_win"); waited += 0.1) run(0.1);
    ASSERT_TRUE(is_shown("over_win")) << "still racing after " << waited << " s";
    EXPECT_TRUE(is_shown("lose_img"));
    const std::vector<std::string> said = new_log("");
    auto times = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    };
    EXPECT_EQ(times(said, "message 10"), 1);
    EXPECT_EQ(times(said, "다시매칭"), 1) << "asked again first";
    EXPECT_EQ(times(said, "backend: the line to the service is lost"), 1) << "one log line for the outage";
    const int paid = logo::coin - coins_before;
    EXPECT_EQ(std::to_string(paid), text("coin_text"));
    EXPECT_EQ(logo::day_dog_sport, 1);
    run(20);
    EXPECT_EQ(logo::coin - coins_before, paid) << "paid once";
    EXPECT_EQ(logo::day_dog_sport, 1);
    EXPECT_EQ(times(new_log(""), "backend: the line to the service is lost"), 0);
    tap("exit");
    run(1);
    EXPECT_EQ(scene(), "home");
}

// Over a line that takes a tenth of a second each way and back the race matches, relays and ends on the
// same result for both sides, a few frames later than over the quick one.
TEST_F(RaceMatchTest, OverASlowLineTheRaceStillMatchesRacesAndAgreesOnItsResult) {
    my_line_->delay = 5;
    open_race(true);
    for (int frame = 0; frame < 250 && !rival_->started(); ++frame) run(0.02);
    ASSERT_TRUE(rival_->started());
    run_to_start();
    dog_steps(101);
    run(0.5);
    ASSERT_EQ(rival_->heard().back().rfind("over&", 0), 0u) << rival_->heard().back();
    rival_->say("over&99");
    run(1);
    ASSERT_TRUE(rival_->result().has_value());
    EXPECT_EQ(rival_->result()->winners, std::vector<int64_t>{my_session()});
    EXPECT_TRUE(is_shown("win_img"));
    EXPECT_EQ(logo::sport_num, 1);
}

// The back key is a way out of a running online race too: the same leave as the scene's own control.
TEST_F(RaceMatchTest, TheBackKeyLeavesARunningOnlineRaceAsALoss) {
    open_race(true);
    run(0.5);
    run_to_start();
    dog_steps(5);
    engine.input().back();
    run(0.5);
    EXPECT_EQ(scene(), "home");
    EXPECT_TRUE(heard("over&1000000"));
    ASSERT_TRUE(rival_->result().has_value());
    EXPECT_EQ(rival_->result()->winners, std::vector<int64_t>{rival_session()});
    EXPECT_EQ(logo::day_dog_sport, 1);
}

TEST_F(RaceMatchTest, NoMatchWithinTenSecondsOnTheEngineClockRacesTheComputer) {
    open_race(true, false);
    run(9.9);
    EXPECT_EQ(logo::Multi_mode, "Multi");
    EXPECT_EQ(text("firs_txt"), "Looking for Users");
    EXPECT_TRUE(new_log("over 10sec").empty());
    run(0.2);
    EXPECT_EQ(logo::Multi_mode, "AI");
    EXPECT_EQ(new_log("over 10sec").size(), 1u);
    EXPECT_EQ(text("op_name"), "AI");
    EXPECT_EQ(text("firs_txt"), "3");
    // A rival that asks now finds nobody waiting: the abandoned request was cancelled.
    rival_ = std::make_unique<backend::ScriptedOpponent>(*rival_client_, race_settings::dog_card);
    rival_->start();
    run(1);
    EXPECT_FALSE(rival_->started());
}

TEST_F(RaceMatchTest, MatchMakingRetriesWaitLongerEachTimeUpToAFewSeconds) {
    open_race(true, false);
    run(0.2);
    new_log("OnJoinMatchMakingServer");
    std::vector<double> pauses;
    for (int failure = 0; failure < 5; ++failure) {
        me_->match().events().match_making_server_joined.fire(1);
        EXPECT_EQ(text("firs_txt"), "Server failed connection Please try again.");
        const double failed_at = engine.clock().time();
        new_log("OnJoinMatchMakingServer");
        while (new_log("OnJoinMatchMakingServer : 0").empty() && engine.clock().time() - failed_at < 9)
            frames(1);
        pauses.push_back(engine.clock().time() - failed_at);
    }
    ASSERT_EQ(pauses.size(), 5u);
    for (size_t k = 1; k < pauses.size(); ++k) EXPECT_GT(pauses[k], pauses[k - 1]) << k;
    EXPECT_GE(pauses.front(), 0.2);
    EXPECT_LE(pauses.back(), 4.1);
}

}  // namespace
