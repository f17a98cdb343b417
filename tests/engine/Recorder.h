#pragma once
// A component that writes down every hook the engine calls on it, as "name:Hook", into a
// journal shared by all recorders of a test, so that the order of calls can be checked.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::shared_ptr<Journal> journal, bool recordUpdates = true)
        : journal_(std::move(journal)), recordUpdates_(recordUpdates) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (recordUpdates_) Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (recordUpdates_) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTakenFromPool() override { Note("Taken"); }
    void OnReturnedToPool() override { Note("Returned"); }

    int updates = 0;
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal_->push_back(gameObject().name() + ":" + hook); }

    std::shared_ptr<Journal> journal_;
    bool recordUpdates_;
};

}  // namespace testing_support
