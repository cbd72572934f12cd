#pragma once
// The engine: one clock, one object world, one frame loop.
//
// A frame, in order:
//   1. input events are taken and routed to the UI;
//   2. start() of new components, then update() and late_update() of every
//      active component, in creation order;
//   3. routines whose wait has run out resume, in the order they began waiting;
//   4. physics modules step (trigger callbacks);
//   5. end-of-frame waits, delayed and deferred destruction, then a pending
//      scene load.
// Headless, frames run only when step() is called; a window calls it to
// follow real time.
//
// Exactly one Engine is current at a time (the last one constructed); game code
// reaches it through Engine::current() and the shorthands below.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/UpdateCandidates.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/DeviceClock.h"

namespace engine {

class EventSystem;

struct EngineConfig {
    uint64_t seed = 1;
    DateTime device_start_local{2026, 1, 1, 12, 0, 0};
    int utc_offset_minutes = 0;
    std::filesystem::path data_dir;           // empty: nothing persists (the store lives in memory)
    std::string system_language = "English";  // "Korean", "Japanese", "English", "Thai", ...
    std::string operating_system = "Linux";
    Vec2 screen_size{1080, 1920};  // pixels of the window or offscreen frame
    // Objects are found by name, so a scene whose build leaves two objects of one name is a fault: with
    // strict names (tests and the headless driver) opening it throws; a player's window logs it.
    bool strict_names = true;
};

// Something the engine runs beside the objects (physics, audio, ...).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void physics_step() {}
    virtual void frame_end() {}
    virtual void component_attached(Component&) {}
    virtual void component_destroyed(Component&) {}
};

// A template to instantiate: builds an object's components and children.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    const EngineConfig& config() const { return config_; }
    Clock& clock() { return clock_; }
    DeviceClock& device_clock() { return device_clock_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Random& salt_random() { return salt_random_; }
    Random& effect_random() { return effect_random_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    EventSystem& events() { return *events_; }
    PreferenceStore& prefs() { return *prefs_; }
    // The persistent data folder; empty when nothing persists.
    const std::filesystem::path& data_folder() const { return config_.data_dir; }

    template <class T>
    T& module() {
        auto it = modules_.find(typeid(T));
        if (it == modules_.end()) {
            it = modules_.emplace(typeid(T), std::make_unique<T>(*this)).first;
            module_order_.push_back(it->second.get());
        }
        return static_cast<T&>(*it->second);
    }

    // The frame loop.
    void step();
    void run_frames(int frames);
    void run_seconds(double seconds);  // whole frames of real time, rounded up

    // Scenes.
    Scene& active_scene() { return *active_scene_; }
    Scene& persistent_scene() { return *persistent_scene_; }
    // Builds a registered scene at once (used at start-up, before the first frame). With strict names, a
    // build that leaves a name twice throws std::logic_error (so does a load in step()).
    void open_scene_now(int build_index);
    // Keeps a root object across scene loads.
    void dont_destroy_on_load(GameObject& object);

    // Objects.
    GameObject& create_object(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    void destroy(GameObject& object, double delay_seconds = 0);
    // An active object by name (active scene first, then kept objects).
    GameObject* find(std::string_view name) const;
    // Any object by name, hidden ones included.
    GameObject* find_any(std::string_view name) const;
    // Root objects in draw order: the active scene's, then the kept ones.
    std::vector<GameObject*> draw_roots() const;
    // Runs build() with object wake-up held until it returns, so that every
    // object it creates exists before the first of them wakes.
    void construct(const std::function<void()>& build);

    // App state.
    void set_application_paused(bool paused);
    bool application_paused() const { return paused_; }
    // While the app is in the background no frame runs, but the device's
    // monotonic clock and wall clock go on: the app tells how long it was away.
    void add_time_away(double seconds);
    // Seconds on the device's monotonic clock since start: the real time of the
    // frames that ran plus the time spent in the background.
    double monotonic_time() const { return static_cast<double>(clock_.real_us() + away_us_) / 1e6; }
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 size) { screen_size_ = size; }
    int vsync_count = 0;

    // Faults: exceptions that game code let out of a callback or a routine.
    // The game goes on; the driver reports them.
    void report_fault(const std::string& what);
    std::vector<std::string> take_faults();

    // Damaged files recovered at start-up (the preference store's, the backend's), each logged when
    // noted and kept until the game has told the player.
    void note_recovery(const DatabaseRecovery& recovery);
    std::vector<DatabaseRecovery> take_recoveries();

    // Engine side of objects and components.
    void component_attached(Component& component);
    void object_activation_changed(GameObject& object, bool now_active);
    void component_enabled_changed(Component& component);
    void destroy_component_later(Component& component);
    // An object moved in the tree (new parent, new sibling index).
    void tree_order_changed() { ++tree_version_; }
    // Counts every change of the tree's order, so that registries kept in
    // draw order know when to sort again.
    uint64_t tree_version() const { return tree_version_; }
    // Every living component, in creation order.
    std::vector<Component*> components() const;

  private:
    void activate(GameObject& object);
    void deactivate(GameObject& object);
    void wake(Component& component);
    void run_updates();
    template <class Ready, class Call>
    void run_pass(const std::vector<Component*>& candidates, uint64_t before, Ready&& ready, Call&& call);
    void activity_changed() { ++activity_version_; }
    // Takes a destroyed component out of the creation order and the update lists.
    void forget(Component& component);
    void destroy_now(GameObject& object);
    void process_destruction();
    void replace_active_scene(int build_index);
    template <class F>
    void guarded(std::string_view what, F&& call);
    template <class F>
    void for_each_module(F&& call);

    EngineConfig config_;
    Clock clock_;
    DeviceClock device_clock_;
    Log log_;
    Random random_;
    Random salt_random_;
    Random effect_random_;
    SceneManager scenes_;
    Input input_;
    RoutineScheduler routines_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    // Creation order; walked by index because a module may be created while
    // the others are being called.
    std::vector<EngineModule*> module_order_;
    std::unique_ptr<Scene> active_scene_;
    std::unique_ptr<Scene> persistent_scene_;
    // Creation order, so that a component is found by its order; an entry's
    // component is null once destroyed, until the next frame's updates.
    struct Attached {
        uint64_t order;
        Component* component;
    };
    std::vector<Attached> components_;
    bool components_have_gaps_ = false;
    std::vector<Component*> waking_;  // attached while construction is held
    uint64_t next_order_ = 0;
    UpdateCandidates candidates_;
    uint64_t activity_version_ = 0;
    uint64_t tree_version_ = 0;
    int construction_depth_ = 0;
    struct DelayedDestroy {
        std::weak_ptr<GameObject> object;
        int64_t due_us;
    };
    std::vector<DelayedDestroy> delayed_destroys_;
    std::vector<std::weak_ptr<GameObject>> marked_;
    std::vector<Component*> marked_components_;
    std::vector<std::string> faults_;
    std::vector<DatabaseRecovery> recoveries_;
    Vec2 screen_size_;
    bool paused_ = false;
    int64_t away_us_ = 0;
    bool quit_requested_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands for the current engine.
inline Engine& current_engine() { return Engine::current(); }
inline double time() { return Engine::current().clock().time(); }
inline float delta_time() { return Engine::current().clock().delta_time(); }
inline GameObject* find(std::string_view name) { return Engine::current().find(name); }
inline void destroy(GameObject& object, double delay = 0) { Engine::current().destroy(object, delay); }

}  // namespace engine
