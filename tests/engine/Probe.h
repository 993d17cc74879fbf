// A component that notes the calls it gets, and a fixture to put it in.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using Lines = std::vector<std::string>;

class Probe : public Component {
public:
    /// Notes "OBJECT CALL" in `log` for the calls that `watched` holds.
    Probe(Lines& log, const std::set<std::string>& watched) : log(log), watched(watched) {}

    /// What to do in a call, by the call's name.
    std::map<std::string, std::function<void()>> on;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& other) override { Note("enter", " " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { Note("exit", " " + other.Object().name); }
    void OnBecameVisible() override { Note("visible"); }
    void OnBecameInvisible() override { Note("invisible"); }

    void Note(const std::string& call, const std::string& detail = "") {
        if (watched.contains(call)) log.push_back(Object().name + " " + call + detail);
        if (on.contains(call)) on[call]();
    }

    Lines& log;
    const std::set<std::string>& watched;
};

/// A base of its own, so that it outlives the engine, whose end calls the probes once more.
struct ProbeLog {
    Lines log;
    std::set<std::string> watched;
};

class ProbeTest : protected ProbeLog, public EngineTest {
protected:
    Probe& AddProbe(GameObject& parent, std::string name, Vec2 at = {}) {
        return parent.AddChild(std::move(name), at).Add<Probe>(log, watched);
    }
    Probe& AddProbe(std::string name, Vec2 at = {}) { return AddProbe(Root(), std::move(name), at); }
    /// An object that is switched off, to wire things under.
    GameObject& AddOff(std::string name = "off") { return Root().Instantiate(std::move(name), {}); }

    Callback<> Noting(std::string line) {
        return Callback<>::Unowned([this, line] { log.push_back(line); });
    }
    /// What has been noted since the last call.
    Lines Heard() { return std::exchange(log, {}); }
    Lines HeardIn(int ticks) {
        Step(ticks);
        return Heard();
    }
    /// How many ticks pass until something is noted; -1 if that takes more than ten seconds.
    int TicksUntilHeard() {
        for (int ticks = 1; ticks <= 10 * Time::kTicksPerSecond; ++ticks) {
            if (!HeardIn(1).empty()) return ticks;
        }
        return -1;
    }

    template <class... Awaitables>
    Routine NoteAfter(std::string line, Awaitables... waits) {
        (co_await waits, ...);
        log.push_back(line);
    }
};

constexpr const char* kDummyRig = "fixtures/dummy";

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline testing::Matcher<Vec2> IsAt(float x, float y, float tolerance = 1e-3f) {
    return testing::FieldsAre(testing::FloatNear(x, tolerance), testing::FloatNear(y, tolerance));
}
