/*
 * Runs the frame loop and the lifecycle of objects, components and scenes. step drives one frame,
 * from input through updates, routines and modules to destruction and a due scene load. Components
 * carry rising order numbers, and components_ stays sorted by them, which the update passes and
 * the removal of a component rely on. Destruction asked for through destroy is only marked and is
 * carried out near the frame's end, so a callback can ask for its own object to go. Exceptions
 * from component callbacks become faults, and the frame goes on.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/FrameCosts.h"
#include "engine/files/DataFolder.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// The engine constructed last; each engine remembers the one before it in previous_ and puts it
// back when it goes, so nested engines must be destroyed in the reverse order of their
// construction.
Engine* current_engine_ptr = nullptr;
}

// config_ is declared first, so the members after it can read the settings already moved into it.
// The three random streams start from different seeds, so drawing from one leaves the sequences of
// the others unchanged.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      device_clock_(config_.device_start_local, config_.utc_offset_minutes),
      random_(config_.seed),
      salt_random_(config_.seed ^ 0x5a17'5eedULL),
      effect_random_(config_.seed ^ 0xeffec7ULL),
      routines_(clock_),
      screen_size_(config_.screen_size),
      previous_(current_engine_ptr) {
    if (!config_.data_dir.empty()) {
        config_.data_dir = open_data_folder(config_.data_dir);
        prefs_ = std::make_unique<PreferenceStore>(config_.data_dir / PreferenceStore::file_name,
                                                   device_clock_.now_local().date_text());
    } else {
        prefs_ = std::make_unique<PreferenceStore>();
    }
    current_engine_ptr = this;
    set_current_prefs(prefs_.get());
    set_current_log(&log_);
    set_current_randoms(&random_, &salt_random_, &effect_random_);
    routines_.set_fault_reporter([this](const std::string& what) { report_fault(what); });
    events_ = std::make_unique<EventSystem>(*this);
    active_scene_ = std::make_unique<Scene>("", -1);
    persistent_scene_ = std::make_unique<Scene>("kept across loads", -1);
    if (prefs_->recovery()) note_recovery(*prefs_->recovery());
}

Engine::~Engine() {
    // Tear the world down with its callbacks, newest scene content first.
    for (Scene* scene : {active_scene_.get(), persistent_scene_.get()}) {
        for (GameObject* root : scene->root_objects()) destroy_now(*root);
    }
    // module_order_ holds plain pointers into modules_, so it is emptied before the modules are
    // freed.
    module_order_.clear();
    modules_.clear();
    // Only now does the current engine change: the on_disable and on_destroy callbacks above still
    // reach this engine, its store and its log.
    current_engine_ptr = previous_;
    if (current_engine_ptr) {
        set_current_prefs(current_engine_ptr->prefs_.get());
        set_current_log(&current_engine_ptr->log_);
        set_current_randoms(&current_engine_ptr->random_, &current_engine_ptr->salt_random_,
                            &current_engine_ptr->effect_random_);
    } else {
        set_current_prefs(nullptr);
        set_current_log(nullptr);
        set_current_randoms(nullptr, nullptr, nullptr);
    }
}

Engine& Engine::current() {
    if (!current_engine_ptr) throw std::logic_error("no engine is running");
    return *current_engine_ptr;
}

bool Engine::exists() { return current_engine_ptr != nullptr; }

// Turns an exception from the call into a fault, so one failing callback keeps neither the other
// components nor the rest of the frame from running. The second catch covers thrown values that
// are not std::exception and carry no message.
template <class F>
void Engine::guarded(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        report_fault(std::string(what) + " failed: " + e.what());
    } catch (...) {
        report_fault(std::string(what) + " failed");
    }
}

namespace {

// A scene's going and its objects' waking, or its starts, write many stored values: as one commit of the
// profile's store a kill finds all of them or none. What they write alone (the scene the player is in,
// an alarm's state, the kind of ad shown) a later start writes again, so the commit leaves its sync to
// the store's syncing thread and the frame never waits for the disk; a purchase, reward or result made
// there, a transaction of its own, still syncs before the frame goes on. A commit the disk refuses
// comes back as its message, a fault of the frame as a refused write was.
template <class Work>
std::optional<std::string> in_one_commit(Work&& work) {
    // Only a refusal by the store becomes a message. Other exceptions are not caught here, such as
    // the std::logic_error for duplicate names when a scene opens with strict names.
    try {
        ::engine::prefs().transaction(std::forward<Work>(work), PreferenceStore::CommitSync::soon_after);
    } catch (const PreferenceStoreError& refused) {
        return refused.what();
    }
    return std::nullopt;
}

}  // namespace

template <class F>
void Engine::for_each_module(F&& call) {
    // The size is read again on each turn, so a module created by one of these calls is appended
    // and still called in the same pass.
    for (size_t i = 0; i < module_order_.size(); ++i) call(*module_order_[i]);
}

void Engine::report_fault(const std::string& what) {
    log_.write("error: " + what);
    faults_.push_back(what);
}

// Hands the list over and leaves an empty one, so a fault is returned once.
std::vector<std::string> Engine::take_faults() { return std::exchange(faults_, {}); }

void Engine::note_recovery(const DatabaseRecovery& recovery) {
    log_.write(recovery.describe());
    recoveries_.push_back(recovery);
}

std::vector<DatabaseRecovery> Engine::take_recoveries() { return std::exchange(recoveries_, {}); }

// Frame ---------------------------------------------------------------------

void Engine::step() {
    // Both clocks move before anything else, so input handlers, updates and routines of this frame
    // read the same new time.
    clock_.advance_frame();
    device_clock_.set_elapsed_us(clock_.real_us() + away_us_);
    auto input_events = input_.begin_frame();
    guarded("input", [&] { events_->process(input_events); });
    run_updates();
    routines_.resume_ready();
    for_each_module([&](EngineModule& module) { guarded("physics", [&] { module.physics_step(); }); });
    routines_.resume_end_of_frame();
    for_each_module([&](EngineModule& module) { guarded("frame end", [&] { module.frame_end(); }); });
    // Modules have finished their frame end by now and are told of each component destroyed here.
    // The scene load comes after it, when no update or routine of this frame is still to run on
    // the old scene.
    process_destruction();
    if (auto index = scenes_.take_due_load()) open_scene_now(*index);
}

void Engine::run_frames(int frames) {
    for (int i = 0; i < frames && !quit_requested_; ++i) step();
}

void Engine::run_seconds(double seconds) {
    // Whole frames until the real time has run, at whatever rate each frame's scene asks for.
    const int64_t until_us = clock_.real_us() + std::llround(seconds * 1e6);
    while (clock_.real_us() < until_us && !quit_requested_) step();
}

// Calls the candidates created before `before` that are ready now. When a
// call turns something on or off, the lists no longer hold, and the pass goes
// on over every component created after the one just called.
template <class Ready, class Call>
void Engine::run_pass(const std::vector<Component*>& candidates, uint64_t before, Ready&& ready,
                      Call&& call) {
    // Any activation, enabling or destruction raises this version, so comparing it after a call
    // tells whether the candidate list can still be trusted.
    const uint64_t version = activity_version_;
    // By index: a call may attach components, which join the ends of the lists.
    for (size_t i = 0; i < candidates.size(); ++i) {
        Component* c = candidates[i];
        // Kept before the call, so the search for the components that follow does not have to read
        // c again.
        const uint64_t order = c->order_;
        // Returning instead of skipping relies on the candidates standing in creation order: what
        // comes after is newer still.
        if (order >= before) return;
        if (!ready(*c)) continue;
        call(*c);
        if (activity_version_ == version) continue;
        // Finds the first component newer than the one just called. With orders 3, 5 and 8, a
        // change made by 5 continues at 8; if it turned 3 on, 3 waits for the next frame, and
        // nothing is called twice in the pass.
        auto later = std::upper_bound(components_.begin(), components_.end(), order,
                                      [](uint64_t o, const Attached& a) { return o < a.order; });
        for (size_t j = static_cast<size_t>(later - components_.begin()); j < components_.size(); ++j) {
            if (components_[j].order >= before) return;
            // Destroyed components leave null entries here, and readiness is asked at the moment
            // of the call, so a component turned off earlier in the pass is left out.
            if (Component* next = components_[j].component; next && ready(*next)) call(*next);
        }
        return;
    }
}

void Engine::run_updates() {
    // Components attached during this pass start next frame.
    const uint64_t before = next_order_;
    // Gaps are closed here, before the passes walk components_ by index. erase_if keeps the order
    // of the rest, so the binary searches by order still work.
    if (std::exchange(components_have_gaps_, false)) {
        std::erase_if(components_, [](const Attached& a) { return !a.component; });
    }
    auto refused = in_one_commit([&] {
        const TimedCost timed(FrameCost::starts);
        run_pass(
            candidates_.starting(), before,
            [](const Component& c) { return c.awoken_ && !c.started_ && c.is_active_and_enabled(); },
            [&](Component& c) {
                // Set before the call, so a start that throws is reported once and not tried again
                // every frame. The component then takes part in this frame's update pass if it is
                // still active and enabled.
                c.started_ = true;
                candidates_.note_started();
                guarded("start", [&] { c.start(); });
            });
    });
    if (refused) report_fault("start failed: " + *refused);
    run_pass(
        candidates_.updating(), before,
        [](const Component& c) { return c.started_ && c.is_active_and_enabled(); },
        [&](Component& c) {
            guarded("update", [&] { c.update(); });
            if (c.lacks_update_) candidates_.note_lacking_step();
        });
    run_pass(
        candidates_.late_updating(), before,
        [](const Component& c) { return c.started_ && c.is_active_and_enabled(); },
        [&](Component& c) {
            guarded("late update", [&] { c.late_update(); });
            if (c.lacks_late_update_) candidates_.note_lacking_step();
        });
    // Pruned after the last pass, because the passes walk these lists by index.
    candidates_.prune();
}

// Lifecycle ----------------------------------------------------------------

void Engine::construct(const std::function<void()>& build) {
    // Calls may nest: a prefab instantiated inside a scene's build only adds to the depth, and the
    // outermost construct wakes everything.
    ++construction_depth_;
    try {
        build();
    } catch (...) {
        --construction_depth_;
        throw;
    }
    if (--construction_depth_ > 0) return;
    // Taken out first, because an awake may construct more objects, which then fill a fresh list
    // instead of the one being walked.
    auto waking = std::exchange(waking_, {});
    for (Component* c : waking) {
        // The state is checked at each component's turn, as an earlier awake may have hidden or
        // destroyed it. One on a hidden object stays asleep until activate reaches it.
        if (!c->destroyed_ && !c->awoken_ && c->object_->active_in_hierarchy()) wake(*c);
    }
}

void Engine::wake(Component& c) {
    // Marked before the call, so an awake that switches its own object off and on again does not
    // wake the component a second time.
    c.awoken_ = true;
    guarded("awake", [&] { c.awake(); });
    // Looked at after awake, which may have disabled the component or hidden its object.
    // enable_notified_ pairs the callbacks: on_enable is sent only while it is false, and it may
    // already have been sent from within awake.
    if (c.enabled_ && !c.destroyed_ && c.object_->active_in_hierarchy() && !c.enable_notified_) {
        c.enable_notified_ = true;
        guarded("on_enable", [&] { c.on_enable(); });
    }
}

void Engine::component_attached(Component& c) {
    c.order_ = next_order_++;
    // Order numbers only rise, so appending keeps components_ sorted.
    components_.push_back({c.order_, &c});
    candidates_.sync(c);
    // Modules learn of the component before its awake can run.
    for_each_module([&](EngineModule& module) { module.component_attached(c); });
    if (construction_depth_ > 0) {
        waking_.push_back(&c);
    } else if (c.object_->active_in_hierarchy()) {
        wake(c);
    }
}

void Engine::object_activation_changed(GameObject& object, bool now_active) {
    // Raised before the callbacks, so a running update pass notices the change even if they do
    // nothing.
    activity_changed();
    if (now_active) {
        activate(object);
    } else {
        deactivate(object);
    }
}

void Engine::activate(GameObject& object) {
    object.visit_depth_first([&](const GameObject& o) {
        // A child that is itself switched off stays hidden with all below it, although its parent
        // is now shown.
        if (!o.active_self()) return false;
        for (auto& c : o.components_) {
            candidates_.sync(*c);
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                if (construction_depth_ == 0) wake(*c);
            } else if (c->enabled_ && !c->enable_notified_) {
                c->enable_notified_ = true;
                guarded("on_enable", [&] { c->on_enable(); });
            }
        }
        return true;
    });
}

void Engine::deactivate(GameObject& object) {
    object.visit_depth_first([&](const GameObject& o) {
        // The object given is let through even when it is already switched off, which is its state
        // when this follows a deactivation. Children that were off before had their on_disable
        // then.
        if (!o.active_self() && &o != &object) return false;
        for (auto& c : o.components_) {
            candidates_.sync(*c);
            routines_.stop_on_hiding(c.get());
            if (c->enable_notified_) {
                c->enable_notified_ = false;
                guarded("on_disable", [&] { c->on_disable(); });
            }
        }
        return true;
    });
}

void Engine::component_enabled_changed(Component& c) {
    activity_changed();
    candidates_.sync(c);
    // On a hidden object the switch is only recorded; activate sends on_enable when the object is
    // shown.
    if (!c.object_->active_in_hierarchy() || c.destroyed_) return;
    if (c.enabled_) {
        if (!c.awoken_) {
            if (construction_depth_ == 0) wake(c);
        } else if (!c.enable_notified_) {
            c.enable_notified_ = true;
            guarded("on_enable", [&] { c.on_enable(); });
        }
    } else if (c.enable_notified_) {
        c.enable_notified_ = false;
        guarded("on_disable", [&] { c.on_disable(); });
    }
}

// Objects -------------------------------------------------------------------

GameObject& Engine::create_object(std::string name, GameObject* parent) {
    // A child joins its parent's scene, so one made under a kept object survives scene loads as
    // well.
    Scene& scene = parent ? *parent->scene() : *active_scene_;
    return scene.create(std::move(name), parent);
}

GameObject& Engine::instantiate(const Prefab& prefab, GameObject* parent) {
    GameObject* made = nullptr;
    // The components wake before this returns, unless it runs inside another construct; then they
    // are still asleep when the caller gets the object.
    construct([&] {
        made = &create_object(prefab.name, parent);
        if (prefab.build) prefab.build(*made);
    });
    return *made;
}

void Engine::destroy(GameObject& object, double delay_seconds) {
    if (delay_seconds > 0) {
        // Due in scaled time: a delay of 1.5 s asked for at 2,000,000 us falls due at 3,500,000.
        // The weak reference lets the object go earlier by another way without leaving a dangling
        // pointer.
        delayed_destroys_.push_back({object.weak(), clock_.scaled_us() + std::llround(delay_seconds * 1e6)});
        return;
    }
    if (object.marked_for_destruction_) return;
    // The object stays alive and active until process_destruction; the mark keeps a second request
    // from listing it twice.
    object.marked_for_destruction_ = true;
    marked_.push_back(object.weak());
}

void Engine::destroy_component_later(Component& component) {
    // Asked twice in one frame, it is destroyed once.
    if (component.destroyed_ || std::ranges::find(marked_components_, &component) != marked_components_.end())
        return;
    marked_components_.push_back(&component);
}

void Engine::process_destruction() {
    // Due delays go first, so their objects join marked_ and are destroyed in this same frame.
    for (auto& d : delayed_destroys_) {
        if (auto object = d.object.lock(); object && clock_.scaled_us() >= d.due_us) destroy(*object);
    }
    std::erase_if(delayed_destroys_,
                  [&](auto& d) { return d.object.expired() || clock_.scaled_us() >= d.due_us; });

    // Working on a list taken out lets on_destroy ask for more: further components wait for the
    // next frame, while objects marked here still go in the loop below.
    for (Component* c : std::exchange(marked_components_, {})) {
        GameObject& owner = *c->object_;
        routines_.stop_owned_by(c);
        if (c->enable_notified_) guarded("on_disable", [&] { c->on_disable(); });
        c->destroyed_ = true;
        if (c->awoken_) guarded("on_destroy", [&] { c->on_destroy(); });
        for_each_module([&](EngineModule& module) { module.component_destroyed(*c); });
        forget(*c);
        activity_changed();
        // This ends the component's life, so the routines, the modules and the update lists had to
        // let go of it first.
        std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
    }
    for (auto& weak : std::exchange(marked_, {})) {
        // An object freed with its parent earlier in this list can no longer be locked and is
        // passed over.
        if (auto object = weak.lock()) destroy_now(*object);
    }
}

void Engine::destroy_now(GameObject& object) {
    // Holds the object through the callbacks and past detach_from_parent, which takes it out of
    // the tree.
    auto keep = object.shared_from_this();
    // The whole branch gets its on_disable before the first on_destroy, so a callback of the
    // second kind finds none of the branch still enabled.
    if (object.active_in_hierarchy()) deactivate(object);
    object.visit_depth_first([&](const GameObject& o) {
        for (auto& c : o.components_) {
            routines_.stop_owned_by(c.get());
            c->destroyed_ = true;
            // A component that never woke gets no on_destroy, just as it had no awake.
            if (c->awoken_) guarded("on_destroy", [&] { c->on_destroy(); });
            for_each_module([&](EngineModule& module) { module.component_destroyed(*c); });
            forget(*c);
            // An object may go while construction is held; without this, construct would later
            // wake a component that is gone.
            std::erase(waking_, c.get());
            activity_changed();
        }
        return true;
    });
    object.detach_from_parent();
}

void Engine::forget(Component& c) {
    auto at = std::lower_bound(components_.begin(), components_.end(), c.order_,
                               [](const Attached& a, uint64_t order) { return a.order < order; });
    if (at != components_.end() && at->component == &c) {
        // Blanked instead of erased, because an update pass or a pause notice may be walking
        // components_ by index; erasing would shift the entries under it.
        at->component = nullptr;
        components_have_gaps_ = true;
    }
    candidates_.sync(c);
}

std::vector<Component*> Engine::components() const {
    std::vector<Component*> living;
    living.reserve(components_.size());
    for (const Attached& a : components_) {
        if (a.component) living.push_back(a.component);
    }
    return living;
}

GameObject* Engine::find(std::string_view name) const {
    if (GameObject* o = active_scene_->find(name)) return o;
    return persistent_scene_->find(name);
}

GameObject* Engine::find_any(std::string_view name) const {
    if (GameObject* o = active_scene_->find(name, true)) return o;
    return persistent_scene_->find(name, true);
}

std::vector<GameObject*> Engine::draw_roots() const {
    auto roots = active_scene_->root_objects();
    for (GameObject* kept : persistent_scene_->root_objects()) roots.push_back(kept);
    return roots;
}

void Engine::dont_destroy_on_load(GameObject& object) {
    // Scenes hold whole trees, so a child given here takes its root and everything under that root
    // along.
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent_scene_.get()) return;
    // Keeps the tree alive between leaving the old scene and joining the kept one.
    auto self = root->shared_from_this();
    root->detach_from_parent();
    root->set_scene_recursive(persistent_scene_.get());
    persistent_scene_->roots_.push_back(self);
    tree_order_changed();
}

// Scenes --------------------------------------------------------------------

void Engine::open_scene_now(int build_index) {
    const TimedCost timed(FrameCost::scene_change);
    if (auto refused = in_one_commit([&] { replace_active_scene(build_index); }))
        report_fault("scene change failed: " + *refused);
}

void Engine::replace_active_scene(int build_index) {
    // Going may make objects of the scene (a sound played as something goes): they go too, before the
    // scene itself, so that nothing it held is left to the frame's lists. A few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        const std::vector<GameObject*> roots = active_scene_->root_objects();
        if (roots.empty()) break;
        for (GameObject* root : roots) destroy_now(*root);
    }
    // What is still made after that goes without being told, so that nothing can go on making more.
    for (GameObject* root : active_scene_->root_objects()) {
        root->visit_depth_first([&](const GameObject& o) {
            for (auto& c : o.components_) {
                routines_.stop_owned_by(c.get());
                c->destroyed_ = true;
                for_each_module([&](EngineModule& module) { module.component_destroyed(*c); });
                forget(*c);
                std::erase(waking_, c.get());
            }
            return true;
        });
    }
    // One raise covers all the components removed silently above.
    activity_changed();
    const std::string* name = scenes_.name_of(build_index);
    active_scene_ = std::make_unique<Scene>(name ? *name : "", build_index);
    tree_order_changed();
    // An index that is not registered leaves an empty, unnamed scene in place.
    if (!name) return;
    // The guard sits inside construct, so a build that throws is reported as a fault and the
    // objects it had already made still wake.
    construct([&] { guarded("scene build", [&] { scenes_.builder(build_index)(*active_scene_); }); });
    clock_.set_frames_per_second(active_scene_->frames_per_second());
    const std::vector<std::string> duplicates = active_scene_->duplicate_names();
    if (duplicates.empty()) return;
    std::string names;
    for (const auto& duplicate : duplicates) names += (names.empty() ? "'" : ", '") + duplicate + "'";
    const std::string message = "scene '" + *name + "' has more than one object named " + names;
    // The new scene is already in place and awake when this throws.
    if (config_.strict_names) throw std::logic_error(message);
    log_.write(message);
}

// App -----------------------------------------------------------------------

void Engine::add_time_away(double seconds) {
    if (seconds <= 0) return;
    away_us_ += std::llround(seconds * 1e6);
    // Applied at once, so code that runs before the next frame already reads the later wall clock.
    device_clock_.set_elapsed_us(clock_.real_us() + away_us_);
}

void Engine::set_application_paused(bool paused) {
    // A repeated notice of the same state is ignored, so components hear only of changes.
    if (paused == paused_) return;
    paused_ = paused;
    // By index, since a callback may attach components; those join the end and, if active, are
    // told in this same walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].component;
        if (c && c->is_active_and_enabled())
            guarded("on_application_pause", [&] { c->on_application_pause(paused); });
    }
}

}  // namespace engine
