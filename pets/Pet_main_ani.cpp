// The decision loop of Pet: whenever the pet is free it looks at its needs, picks one action or idles,
// and then leaves the pet alone for 20 to 119 seconds.
#include <array>

#include "core/logo.h"
#include "engine/Engine.h"
#include "pets/Pet.h"
#include "pets/PetNeeds.h"

using engine::Routine;

namespace {

int draw_percent() { return engine::game_random().range_int(0, 100); }

}  // namespace

Routine Pet::main_ani() {
    for (;;) {
        // A busy pet is asked again every 0.1 seconds; its needs are read only once it is free.
        if (busy_for_decision()) {
            co_await engine::seconds(0.1);
            continue;
        }
        PetNeeds needs = PetNeeds::of(kind());
        // Hunger, energy and feel, indexed by Need.
        const std::array<float, 3> values{needs.hungry, needs.energy, needs.feel};
        auto value = [&values](Need need) { return values[static_cast<size_t>(need)]; };
        // The lowest need, or any of the three when none is low.
        Need picked = Need::hunger;
        // The strict comparison leaves a tie with the earlier need: 0.3 hunger and 0.3 energy pick
        // hunger.
        for (Need need : {Need::energy, Need::feel}) {
            if (value(need) < value(picked)) picked = need;
        }
        // The upper bound is exclusive, so this draws hunger, energy or feel and never
        // cleanliness.
        if (value(picked) >= 0.4f) picked = static_cast<Need>(engine::game_random().range_int(0, 3));

        if (picked == Need::feel) {
            float f = value(Need::feel);
            // Feel up to 0.2 plays for certain, below 1 in 80 draws of 100, and at 1 not at all.
            bool play = f <= 0.2f || (f < 1 && draw_percent() >= 20);
            if (play) {
                stop_basic();
                // The other pet being at the ball forces the own toy, so the two don't share the
                // ball.
                bool own_toy = draw_percent() <= 50 || other_status() == "ball";
                move = start_routine(own_toy ? own_toy_ani() : ball_ani());
            } else {
                basic_set();
            }
        } else if (picked == Need::energy) {
            float e = value(Need::energy);
            // Energy up to 0.05 sleeps for certain, below 0.2 in 90 draws of 100, otherwise the
            // pet idles.
            bool sleep = e <= 0.05f || (e < 0.2f && draw_percent() >= 10);
            if (sleep) {
                stop_basic();
                move = start_routine(sleep_ani("start"));
            } else {
                basic_set();
            }
        } else {
            float h = value(Need::hunger);
            bool food = logo::food_amount >= 1;
            enum class Choice { idle, eat, poo } choice = Choice::idle;
            if (other_status() == "eat" || h >= 1) {
                choice = Choice::idle;
            } else if (h <= 0.2f) {
                choice = food ? Choice::eat : Choice::idle;
            } else if (h <= 0.5f) {
                int r = draw_percent();
                // Of 100 draws 65 mean eating, 14 idling and 21 the toilet; an empty bowl turns
                // eating into idling.
                choice = r >= 35 ? (food ? Choice::eat : Choice::idle) : r >= 21 ? Choice::idle : Choice::poo;
            } else {
                int r = draw_percent();
                // Of 100 draws 16 mean eating, or the toilet when the bowl is empty, 25 the toilet
                // and 59 idling.
                choice = r <= 15 ? (food ? Choice::eat : Choice::poo) : r <= 40 ? Choice::poo : Choice::idle;
            }
            int free_slot = -1;
            if (choice == Choice::poo) {
                // Takes the lowest unused slot; with all three used free_slot stays -1 and the pet
                // idles instead.
                for (int k = 0; k < 3 && free_slot < 0; ++k) {
                    if (!needs.poo[static_cast<size_t>(k)]) free_slot = k;
                }
            }
            if (choice == Choice::eat) {
                stop_basic();
                move = start_routine(eat_ani());
            } else if (choice == Choice::poo && free_slot >= 0) {
                stop_basic();
                move = start_routine(poo_ani(free_slot));
            } else {
                basic_set();
            }
        }
        // The pause runs from the start of the action, not its end; one still going is caught by
        // the busy check above.
        co_await engine::seconds(engine::game_random().range_int(20, 120));
        co_await engine::seconds(0.1);
    }
}
