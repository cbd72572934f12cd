/*
 * Checks which links the local opener accepts and how it passes them on. The recording launcher
 * takes the place of starting a program: it notes every argument list and answers as told, so a
 * test can tell a refused link from a launch that failed.
 */
#include <gtest/gtest.h>

#include "platform/url/LocalUrlOpener.h"

using namespace platform;

namespace {

struct RecordingLauncher {
    std::vector<std::vector<std::string>> launches;
    // What the launcher reports back; it is read at each launch, not when the launcher is made.
    bool starts = true;
    ProgramLauncher launcher() {
        // Refers to the recorder itself, which therefore has to outlive the opener.
        return [this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return starts;
        };
    }
};

}  // namespace

TEST(LocalUrlOpener, HandsWebAndMailLinksToTheOpenerAsOneArgument) {
    for (const char* url :
         {"https://example.com/fenlowe?lng=en&uid=42", "http://example.com", "HTTPS://example.com",
          "mailto:help@example.com?subject=%EB%B2%84%EA%B7%B8&body=a%20b"}) {
        RecordingLauncher recorder;
        LocalUrlOpener opener(recorder.launcher());
        EXPECT_TRUE(opener.open(url)) << url;
        // The link arrives unchanged, capitals and & included, as a single argument after the
        // program name.
        EXPECT_EQ(recorder.launches, (std::vector<std::vector<std::string>>{{"xdg-open", url}})) << url;
    }
}

TEST(LocalUrlOpener, RefusesOtherSchemesAndMalformedLinks) {
    // Covers other schemes, something that looks like an option, schemes with nothing after them,
    // white space inside or in front, and a scheme that only begins like an accepted one.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "--help",
                            "https://", "mailto:", "https://example.com/a b", "https://example.com/\nrm -rf",
                            "ftp://example.com", "", " https://example.com", "httpsx://example.com"}) {
        RecordingLauncher recorder;
        LocalUrlOpener opener(recorder.launcher());
        EXPECT_FALSE(opener.open(url)) << url;
        // A false result could also come from a failed launch, so the empty list is what shows the
        // link was refused beforehand.
        EXPECT_TRUE(recorder.launches.empty()) << url;
    }
}

TEST(LocalUrlOpener, ReportsAnOpenerThatDidNotStart) {
    RecordingLauncher recorder;
    recorder.starts = false;
    LocalUrlOpener opener(recorder.launcher());
    // The link itself is acceptable, so false can only come from the launcher's answer.
    EXPECT_FALSE(opener.open("https://example.com"));
}
