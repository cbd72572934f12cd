// A decoration board takes at most the highest score the game's catalog lets a player reach, whether the
// game plays on its own embedded service or on a server: each reads the catalog from its asset folder
// when it starts, and without one keeps the board's rule rather than refuse rooms it cannot judge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameHost.h"
#include "core/File_Load.h"
#include "platform/backend/Client.h"
#include "platform/backend/GameBoards.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "shop/DecoScore.h"
#include "tests/support/Answered.h"
#include "tests/support/ServedBackend.h"
#include "tests/support/TempFolder.h"

namespace {

namespace boards = backend::game_boards;

double catalog_most() {
    File_Load::load_catalogs("English");
    return deco_score::most();
}

// What the board answers a newly signed-up player's score: "taken" or the error code.
std::string answer_to(backend::Client& player, double score) {
    if (!settled(player, player.custom_sign_up("decorator", player.install_secret())).is_success() ||
        !settled(player, player.create_nickname("Decorator")).is_success())
        return "no player";
    const std::string row =
        settled(player, player.insert_row(boards::ranking_table, {{"deco", 0}})).row_in_date();
    const backend::Result answer =
        settled(player, player.update_my_leaderboard_score(boards::deco_board, boards::ranking_table, row,
                                                           {{boards::deco_column, score}}));
    return answer.is_success() ? "taken" : answer.status_code;
}

// The game as a player starts it, on its own embedded service, its room's upload going through the
// game's client.
TEST(EmbeddedDecoBoard, TakesTheCatalogsHighestScoreAndRefusesOnePastIt) {
    const double most = catalog_most();
    ASSERT_GT(most, 2000) << "the catalog's items are worth something";
    for (const auto& [score, answer] : {std::pair{most, "taken"}, std::pair{most + 1, "400"}}) {
        TempFolder data;
        app::Options options;
        options.headless = true;
        options.data_dir = data.path();
        options.first_scene = "driver_test";
        app::GameHost game(options);
        EXPECT_EQ(answer_to(game.backend().client(), score), answer) << score;
    }
}

#ifdef FENLOWE_BACKEND_TOOL
// What a served board answers, on a server started with the asset folder given.
std::string served_answer_to(double score, const std::string& asset_folder) {
    const std::string kept = std::getenv("FENLOWE_ASSET_DIR");
    setenv("FENLOWE_ASSET_DIR", asset_folder.c_str(), 1);
    ServedBackend served(FENLOWE_BACKEND_TOOL);
    setenv("FENLOWE_ASSET_DIR", kept.c_str(), 1);
    if (!served.running()) return "the server did not start";
    backend::MemoryCredentialStore device;
    backend::Client player(std::make_unique<backend::WebSocketTransport>(served.endpoint), device);
    return answer_to(player, score);
}

TEST(ServedDecoBoard, TakesTheCatalogsHighestScoreAndRefusesOnePastItUnlessItHasNoCatalog) {
    const char* assets = std::getenv("FENLOWE_ASSET_DIR");
    ASSERT_NE(assets, nullptr);
    const double most = catalog_most();
    TempFolder no_catalog;
    const struct {
        double score;
        std::string assets, answer;
    } cases[] = {
        {most, assets, "taken"},
        {most + 1, assets, "400"},
        {most + 1, no_catalog.path().string(), "taken"},
    };
    for (const auto& served : cases)
        EXPECT_EQ(served_answer_to(served.score, served.assets), served.answer)
            << served.score << " with the assets of " << served.assets;
}
#endif

}  // namespace
