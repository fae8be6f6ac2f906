#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* Root(int i) const { return roots_[static_cast<size_t>(i)].get(); }
    // False while the scene is being built: nothing in it is active yet.
    bool live() const { return live_; }

private:
    friend class Transform;
    friend class GameObject;
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool live_ = true;
};

}  // namespace eng
