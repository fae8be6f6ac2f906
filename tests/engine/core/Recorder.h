/*
 * Gives tests a component that notes its stages as "id.stage" lines in a journal the test owns,
 * and a helper that attaches it ready to record.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng::test {

// Writes each life-cycle stage it goes through into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    // Gives the first match, or -1 if the line was never written.
    int IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
    int Count(const std::string& s) const {
        int n = 0;
        for (const auto& l : lines) n += l == s;
        return n;
    }
};

struct Recorder : Behaviour {
    // Not owned: the journal must outlive the last stage recorded. While null, stages pass
    // unrecorded.
    Journal* journal = nullptr;
    std::string id;
    void Say(const char* stage) {
        if (journal) journal->Add(id + "." + stage);
    }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

inline Recorder* AddRecorder(GameObject* g, Journal& j, const std::string& id) {
    // Attach inactive-safe: set the journal before the stages can run.
    auto r = std::make_unique<Recorder>();
    r->journal = &j;
    r->id = id;
    // Taken before ownership is handed over, since r cannot be relied on after the move.
    Recorder* raw = r.get();
    g->Attach(std::move(r));
    return raw;
}

}  // namespace eng::test
