/*
 * Turns engine callbacks into text entries of the form label.event, and offers the loader tests a
 * component with many kinds of field to fill. The engine learns about both classes through their
 * static describe functions: the names given there are the keys a scene file uses and the
 * operation names that callOperation looks up.
 */
#pragma once
// Components for the core tests: Probe writes every callback it receives to a
// shared journal, so a test can read the order of events.
#include "engine/core/game.h"

#include <string>
#include <vector>

namespace core_test {

// Being inline, the function shares one static list among all the test sources that include it.
// Entries stay until someone clears them, so fixtures do that in SetUp.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public engine::Component {
    DH_COMPONENT(Probe, engine::Component)
public:
    std::string label = "p";
    int counter = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> buddy;
    std::vector<engine::Ref<engine::GameObject>> targets;

    // Reads the label at the moment of the call, so a label set after activation comes too late
    // for the create and enable entries.
    void note(const char* what) { journal().push_back(label + "." + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFixedStep() override { note("fixed"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void Bump() { ++counter; }
    void Add(int n) { counter += n; }

    static void describe(engine::Describe<Probe>& d) {
        // A key in a scene file must match a name listed here; the member's own name plays no
        // part.
        d.field("label", &Probe::label);
        d.field("counter", &Probe::counter);
        d.field("target", &Probe::target);
        d.field("buddy", &Probe::buddy);
        d.field("targets", &Probe::targets);
        d.op("Bump", &Probe::Bump);
        d.op("Add", &Probe::Add);
    }
};

/// Every field kind a component can declare, for the loader tests.
class Everything : public engine::Component {
    DH_COMPONENT(Everything, engine::Component)
public:
    // The gap between Happy (1) and Sleepy (5) gives the tests a number, 3, that lies between
    // valid values yet names no Mood.
    DH_ENUM(Mood, Calm, Happy, Sleepy = 5)
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string text;
    std::string drawLayer = "Default";
    std::string tagName = "Untagged";
    Mood mood = Mood::Calm;
    engine::Vec2 where2{0};
    engine::Vec3 where3{0};
    engine::Color tint;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Probe> probe;
    engine::TemplateRef prefab;
    std::vector<int> numbers;
    std::vector<engine::Color> palette;
    // std::vector<bool> packs its elements into bits and hands out proxies instead of bool
    // references, so it needs its own check in reading and copying.
    std::vector<bool> switches;
    int percent = 0;

    static void describe(engine::Describe<Everything>& d) {
        d.field("flag", &Everything::flag);
        d.field("count", &Everything::count);
        d.field("speed", &Everything::speed);
        d.field("text", &Everything::text);
        // Stored as a plain string, but the mark makes the loader look the name up among the
        // pack's draw layers; the tag mark below does the same for tags.
        d.field("drawLayer", &Everything::drawLayer).drawLayer();
        d.field("tagName", &Everything::tagName).tag();
        d.field("mood", &Everything::mood);
        d.field("where2", &Everything::where2);
        d.field("where3", &Everything::where3);
        d.field("tint", &Everything::tint);
        d.field("other", &Everything::other);
        d.field("probe", &Everything::probe);
        d.field("prefab", &Everything::prefab);
        d.field("numbers", &Everything::numbers);
        d.field("palette", &Everything::palette);
        d.field("switches", &Everything::switches);
        // Both ends belong to the range: the tests load 100 and see 101 refused.
        d.field("percent", &Everything::percent).range(0, 100);
    }
};

} // namespace core_test
