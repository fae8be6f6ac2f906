#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/input/PointerHandlers.h"

namespace eng {

// A vertical list that only holds the rows in view. It asks the game for the
// row of an index when that row scrolls into view, and puts rows that leave
// back into a pool for the next NewListViewItem of the same template. The count
// may be unknown: the provider ends the list by answering null.
//
// The rows hang under `content` (this object by default), whose rect is the
// visible area; each row keeps its own height and its horizontal placement.
// Row templates are the children of the content at the first InitListView
// (they are switched off there), found by name.
class RecycledList : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using ItemProvider = std::function<GameObject*(RecycledList& list, int index)>;
    using SpeedCurve = std::function<float(float secondsSinceStart)>;

    struct ShownItem {
        int index = 0;
        Ref<GameObject> object;
        float top = 0;  // distance of the row's top below the view's top
        float height = 0;
    };

    Ref<GameObject> content;
    float spacing = 0;
    bool supportDrag = true;
    // Speed of ScrollToItemIndex before its speed curve, in canvas units per second.
    float maxScrollSpeed = 1500;
    // The smooth scroll runs on real time, so it moves while the game is paused.
    bool unscaledTime = true;

    // itemCount < 0: unknown, the provider ends the list with null.
    void InitListView(int itemCount, ItemProvider provider);
    void SetListItemCount(int itemCount);
    int itemCount() const { return count_; }
    // A row made from the named template: a pooled one if there is one, else a new copy.
    GameObject* NewListViewItem(const std::string& templateName);

    // Puts the row at the top of the view at once (offset: how far it sits below the top).
    void MovePanelToItemIndex(int index, float offset = 0);
    // Scrolls until the row is at the top, at maxScrollSpeed times the curve's
    // value at the seconds since this scroll began (a new call starts again at 0).
    void ScrollToItemIndex(int index, SpeedCurve speed = {});
    void StopScroll() { scrolling_ = false; }
    bool scrolling() const { return scrolling_; }
    // Moves the view by canvas units; positive shows later rows.
    void ScrollBy(float units);
    // Asks the provider again for every row in view.
    void RefreshAllShownItem();

    const std::vector<ShownItem>& shownItems() const { return shown_; }
    GameObject* GetShownItemByIndex(int index) const;
    int firstIndex() const { return first_; }
    float firstOffset() const { return offset_; }
    // Row objects made so far (pooled ones included).
    int createdItemCount() const { return created_; }

    void OnLateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    static void Fields(FieldList<RecycledList>& f);

private:
    struct Held {
        Ref<GameObject> object;  // null once handed back to the pool
        float height = 0;
        bool end = false;  // the provider answered null: the list ends before this index
    };
    Transform& Content();
    float ViewHeight();
    // Resolves which rows are in view, asking for the new ones and pooling the rest.
    void Layout();
    Held* Acquire(int index, std::map<int, Held>& keep, std::map<int, Held>& got);
    void Release(GameObject* item);
    void Place(GameObject* item, float top, float height);
    void FindTemplates();

    ItemProvider provider_;
    int count_ = -1;
    int first_ = 0;
    float offset_ = 0;
    std::vector<ShownItem> shown_;
    std::map<std::string, Ref<GameObject>> templates_;
    std::map<std::string, std::vector<Ref<GameObject>>> pool_;
    std::map<std::uint32_t, std::string> itemTemplate_;  // object slot → its template
    int created_ = 0;
    bool laying_ = false;
    bool scrolling_ = false;
    int scrollTarget_ = 0;
    float scrollElapsed_ = 0;
    SpeedCurve speed_;
    float lastViewHeight_ = -1;
    Vec2 dragLast_{0};
};

}  // namespace eng
