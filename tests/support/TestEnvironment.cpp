// Every test process runs headless and reads the built assets, whatever the
// shell that started it has set.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
    }
} const environment;

}  // namespace
