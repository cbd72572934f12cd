// The platform fakes of a headless run:
//   online, offline
//   notifications                      (what is scheduled, one a line)
//   ads next [interstitial|rewarded|video] loaded|not-loaded|completed|skipped|failed
//   ads house                          (the house's own ads from here on, drawn as in a window)
//   share next shared|not-shared|undetermined|late, share answer shared|not-shared|undetermined
//   signin next google|apple ok|cancelled|failed
//   urls                               (the links the game opened)
//   permission grant|deny NAME, camera present|absent
#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"

namespace app {

namespace {

using platform::FakeServices;

// Guards the commands that script the fakes: body runs only when the host has them, and before
// this returns, so the lambdas below may capture the command by reference.
Reply with_fakes(CommandRunner& runner, const std::function<Reply(FakeServices&)>& body) {
    FakeServices* fakes = runner.host().platform().fakes();
    if (!fakes) return Reply::error("the platform fakes exist only in a headless run");
    return body(*fakes);
}

std::optional<platform::ShareOutcome> share_outcome(const std::string& word) {
    if (word == "shared") return platform::ShareOutcome::shared;
    if (word == "not-shared") return platform::ShareOutcome::not_shared;
    if (word == "undetermined") return platform::ShareOutcome::undetermined;
    return std::nullopt;
}

// The first two words set the slot's loaded state, the other three queue a result. One command
// does only one of these, and an unknown word changes nothing.
Reply script_ad(platform::FakeAdSlot& slot, const std::string& outcome) {
    if (outcome == "loaded") {
        slot.set_loaded(true);
    } else if (outcome == "not-loaded") {
        slot.set_loaded(false);
    } else if (outcome == "completed") {
        slot.queue_outcome(platform::AdResult::completed);
    } else if (outcome == "skipped") {
        slot.queue_outcome(platform::AdResult::skipped);
    } else if (outcome == "failed") {
        slot.queue_outcome(platform::AdResult::failed);
    } else {
        return Reply::error("ads next takes loaded, not-loaded, completed, skipped or failed");
    }
    return Reply::ok();
}

}  // namespace

void add_platform_commands(CommandRunner& runner) {
    // This and offline go straight to the platform's network object, not through with_fakes, so
    // they are not refused when there are no fakes.
    runner.add("online", [&runner](const Command&) {
        runner.host().platform().network().set_online(true);
        return Reply::ok();
    });
    runner.add("offline", [&runner](const Command&) {
        runner.host().platform().network().set_online(false);
        return Reply::ok();
    });
    runner.add("notifications", [&runner](const Command&) {
        Reply reply;
        // Read from the services, again without with_fakes. A line is the time, the title and the
        // text, with " | " between the last two.
        for (const auto& n : runner.host().platform().services().notifications->list()) {
            reply.lines.push_back(n.fire_time.to_text() + " " + n.title + " | " + n.text);
        }
        // A reply without lines would give a script nothing to compare, so an empty list answers
        // "none".
        if (reply.lines.empty()) reply.lines.push_back("none");
        return reply;
    });
    runner.add("ads", [&runner](const Command& c) {
        return with_fakes(runner, [&](FakeServices& f) {
            // Exactly two words, so "ads house next" is refused. No command here turns the house
            // ads off again.
            if (c.word(1) == "house" && c.size() == 2) {
                runner.host().platform().use_house_ads();
                return Reply::ok();
            }
            if (c.word(1) != "next")
                return Reply::error("ads takes house, or next [interstitial|rewarded|video] OUTCOME");
            // The kind may be left out: "ads next failed" has three words and means the rewarded
            // slot, with word 2 as the outcome, while "ads next video failed" has four and takes
            // word 2 as the kind and word 3 as the outcome. "ads next video" alone therefore
            // reaches script_ad with "video" as its outcome and is refused there.
            std::string kind = c.size() > 3 ? c.word(2) : "rewarded";
            const std::string& outcome = c.size() > 3 ? c.word(3) : c.word(2);
            if (kind == "rewarded") return script_ad(f.ads->rewarded, outcome);
            if (kind == "interstitial") return script_ad(f.ads->interstitial, outcome);
            if (kind == "video") return script_ad(f.video_ads->placement, outcome);
            return Reply::error("ads next takes interstitial, rewarded or video");
        });
    });
    runner.add("share", [&runner](const Command& c) {
        return with_fakes(runner, [&](FakeServices& f) {
            // Has to come before share_outcome, which does not know "late" and would have the
            // command refused.
            if (c.word(1) == "next" && c.word(2) == "late") {
                f.share->answer.answer_late();
                return Reply::ok();
            }
            auto outcome = share_outcome(c.word(2));
            if (!outcome)
                return Reply::error("share takes next shared|not-shared|undetermined|late or answer OUTCOME");
            if (c.word(1) == "next") {
                f.share->answer.answer_with(*outcome);
                return Reply::ok();
            }
            if (c.word(1) == "answer") {
                // When deliver returns false no share was waiting, and the script is told so
                // instead of getting an ok for an answer nobody took.
                return f.share->answer.deliver(*outcome) ? Reply::ok() : Reply::error("no share is waiting");
            }
            // Reached when a good outcome follows a wrong first word, as in "share later shared";
            // a bad outcome is already refused above.
            return Reply::error("share takes next or answer");
        });
    });
    runner.add("signin", [&runner](const Command& c) {
        return with_fakes(runner, [&](FakeServices& f) {
            // A provider other than these two gives null, which the check below refuses together
            // with a wrong first word, so kit is set from there on.
            platform::FakeSignInKit* kit = c.word(2) == "google"  ? f.google_sign_in
                                           : c.word(2) == "apple" ? f.apple_sign_in
                                                                  : nullptr;
            if (c.word(1) != "next" || !kit)
                return Reply::error("signin takes next google|apple ok|cancelled|failed");
            const std::string& outcome = c.word(3);
            if (outcome == "ok") {
                // "signin next google ok" makes its result from "google" and
                // "google-test-subject", so the two providers get different subjects.
                kit->answer.answer_with(
                    platform::SignInResult::signed_in(c.word(2), c.word(2) + "-test-subject"));
            } else if (outcome == "cancelled") {
                kit->answer.answer_with({platform::SignInResult::Status::cancelled, c.word(2), {}, {}});
            } else if (outcome == "failed") {
                kit->answer.answer_with(
                    {platform::SignInResult::Status::failed, c.word(2), {}, "refused by the script"});
            } else {
                return Reply::error("signin next takes ok, cancelled or failed");
            }
            return Reply::ok();
        });
    });
    runner.add("urls", [&runner](const Command&) {
        return with_fakes(runner, [&](FakeServices& f) {
            Reply reply;
            reply.lines = f.url->opened();
            if (reply.lines.empty()) reply.lines.push_back("none");
            return reply;
        });
    });
    runner.add("permission", [&runner](const Command& c) {
        return with_fakes(runner, [&](FakeServices& f) {
            if ((c.word(1) != "grant" && c.word(1) != "deny") || c.word(2).empty()) {
                return Reply::error("permission takes grant|deny NAME");
            }
            // The state is set before the waiting requests are answered, so game code run by an
            // answer can already see it. NAME is not checked against a list here.
            f.permissions->set_granted(c.word(2), c.word(1) == "grant");
            f.permissions->answer_requests(c.word(2), c.word(1) == "grant");
            return Reply::ok();
        });
    });
    runner.add("camera", [&runner](const Command& c) {
        return with_fakes(runner, [&](FakeServices& f) {
            if (c.word(1) != "present" && c.word(1) != "absent")
                return Reply::error("camera takes present|absent");
            f.camera->present = c.word(1) == "present";
            return Reply::ok();
        });
    });
}

}  // namespace app
