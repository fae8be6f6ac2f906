/*
 * Keeps a vertical list's position as two values, the index of the top row (first_) and how far
 * the view's top lies below that row's top (offset_), and derives the rows on show from them.
 * Jumps, drags and smooth scrolls change these and run Layout, which gets rows through Acquire,
 * hands those out of view to Release and places the rest. Release fills the pool that
 * NewListViewItem draws on when the provider calls it. InitListView comes first, since it collects
 * the templates and sets the provider.
 */
#include "engine/ui/RecycledList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/RectLayout.h"

namespace eng {

Transform& RecycledList::Content() {
    return content ? content->transform() : transform();
}

float RecycledList::ViewHeight() {
    RectLayout::LayoutChain(Content());
    return RectLayout::Size(Content()).y;
}

// Runs at each InitListView. The first child with a given name becomes the template; a later one
// of the same name is only switched off.
void RecycledList::FindTemplates() {
    Transform& c = Content();
    for (int i = 0; i < c.childCount(); ++i) {
        GameObject* g = c.GetChild(i)->gameObject();
        if (itemTemplate_.count(g->slot())) continue;  // a row, not a template
        if (!templates_.count(g->name)) templates_[g->name] = g;
        g->SetActive(false);
    }
}

void RecycledList::InitListView(int itemCount, ItemProvider provider) {
    FindTemplates();
    provider_ = std::move(provider);
    count_ = itemCount;
    for (auto& s : shown_) Release(s.object.get());
    shown_.clear();
    first_ = 0;
    offset_ = 0;
    scrolling_ = false;
    Layout();
}

void RecycledList::SetListItemCount(int itemCount) {
    count_ = itemCount;
    Layout();
}

GameObject* RecycledList::NewListViewItem(const std::string& name) {
    auto& free = pool_[name];
    while (!free.empty()) {
        GameObject* g = free.back().get();
        free.pop_back();
        if (!g) continue;
        g->SetActive(true);
        return g;
    }
    auto t = templates_.find(name);
    if (t == templates_.end() || !t->second) {
        Log::Error("RecycledList: no row template named '" + name + "'");
        return nullptr;
    }
    GameObject* copy = Instantiate(t->second.get(), Content().gameObject());
    if (!copy) return nullptr;
    copy->name = name;
    copy->SetActive(true);
    itemTemplate_[copy->slot()] = name;
    ++created_;
    return copy;
}

void RecycledList::Release(GameObject* item) {
    if (!item || item->destroyPending()) return;
    item->SetActive(false);
    auto it = itemTemplate_.find(item->slot());
    if (it == itemTemplate_.end()) return;  // not ours: the game keeps it
    auto& free = pool_[it->second];
    // An object that sat in the pool twice would be handed out for two rows.
    for (const auto& r : free)
        if (r.get() == item) return;
    free.push_back(item);
}

// Looks for the row in got (rows resolved during this Layout), then in keep (rows on show before
// it), then asks the provider. A row found in keep moves to got with its stored height, so it is
// not measured again while it stays on show. Null means that the list has no row at this index.
RecycledList::Held* RecycledList::Acquire(int index, std::map<int, Held>& keep, std::map<int, Held>& got) {
    if (index < 0 || (count_ >= 0 && index >= count_)) return nullptr;
    if (auto it = got.find(index); it != got.end()) {
        if (it->second.end) return nullptr;
        if (it->second.object) return &it->second;
        got.erase(it);  // skipped earlier in this pass and now in view after all: ask again
    }
    if (auto it = keep.find(index); it != keep.end() && it->second.object) {
        Held h = it->second;
        keep.erase(it);
        return &(got[index] = h);
    }
    GameObject* obj = provider_ ? provider_(*this, index) : nullptr;
    if (!obj) {
        // Remembered, so that one Layout asks the provider about this index just once.
        got[index] = Held{nullptr, 0, true};
        return nullptr;
    }
    if (obj->transform().parent() != &Content()) obj->transform().SetParent(&Content(), false);
    obj->SetActive(true);
    RectLayout::Sync(obj->transform());
    return &(got[index] = Held{obj, RectLayout::Size(obj->transform()).y, false});
}

// Anchors the row to the content's top edge, so its anchored y is the pivot's distance from there,
// negated: top 20, height 50 and pivot 0.5 give -20 - 25 = -45. The x stays as it is.
void RecycledList::Place(GameObject* item, float top, float height) {
    Transform& t = item->transform();
    RectData& r = t.EnsureRect();
    r.anchorMin.y = r.anchorMax.y = 1;
    RectLayout::SetAnchoredPosition(t, Vec2(r.anchoredPosition.x, -top - height * (1 - r.pivot.y)));
}

void RecycledList::Layout() {
    if (laying_) return;  // a provider that scrolls the list waits for this pass
    laying_ = true;
    std::map<int, Held> keep, got;
    for (auto& s : shown_) keep[s.index] = Held{s.object, s.height};
    const float view = ViewHeight();
    lastViewHeight_ = view;
    if (count_ >= 0) first_ = std::min(first_, std::max(count_ - 1, 0));
    std::vector<ShownItem> now;
    // Another pass is needed when the end of the list has moved offset_; the limit of four ends
    // the loop even if the position does not settle.
    for (int pass = 0; pass < 4; ++pass) {
        // Back up over rows above the first while the view starts above it.
        while (offset_ < 0) {
            Held* h = first_ > 0 ? Acquire(first_ - 1, keep, got) : nullptr;
            if (!h) {
                offset_ = 0;
                break;
            }
            --first_;
            offset_ += h->height + spacing;
        }
        // Skip rows that lie wholly above the view.
        for (;;) {
            Held* h = Acquire(first_, keep, got);
            if (!h) {
                // Past the end: walk back to the last row; the clamp below settles the rest.
                if (first_ > 0) {
                    --first_;
                    offset_ = 0;
                    continue;
                }
                break;
            }
            // A row that takes no space could never use up offset_, so it ends the skipping. With
            // rows of 50 and spacing 10, an offset_ of 130 skips two rows and leaves 10.
            if (offset_ < h->height + spacing || h->height + spacing <= 0) break;
            offset_ -= h->height + spacing;
            // Wholly above the view: back to the pool at once, so the rows below can reuse it.
            Release(h->object.get());
            h->object = nullptr;
            ++first_;
        }
        now.clear();
        float y = -offset_;
        bool ended = false;
        for (int i = first_; y < view; ++i) {
            Held* h = Acquire(i, keep, got);
            if (!h) {
                ended = true;
                break;
            }
            // A row with only its spacing left in the view is not shown: at offset_ 55 a row of 50
            // ends at -5.
            if (y + h->height > 0) now.push_back({i, h->object, y, h->height});
            y += h->height + spacing;
        }
        const float bottom = now.empty() ? 0 : now.back().top + now.back().height;
        // At the end of the list the last row rests on the view's bottom edge.
        if (ended && bottom < view && (first_ > 0 || offset_ > 0)) {
            // With a view of 300 and the last row ending at 260, offset_ drops by 40; if that
            // makes it negative, the next pass brings in rows from above.
            offset_ -= view - bottom;
            continue;
        }
        break;
    }
    for (auto& [i, h] : keep) Release(h.object.get());
    for (auto& [index, h] : got) {
        const int i = index;  // clang 14 cannot capture a structured binding
        const bool inView =
            std::any_of(now.begin(), now.end(), [&](const ShownItem& s) { return s.index == i; });
        if (!inView) Release(h.object.get());
    }
    for (const ShownItem& s : now)
        if (GameObject* g = s.object.get()) Place(g, s.top, s.height);
    shown_ = std::move(now);
    laying_ = false;
}

void RecycledList::MovePanelToItemIndex(int index, float offset) {
    scrolling_ = false;
    index = std::max(index, 0);
    if (count_ >= 0) index = std::min(index, std::max(count_ - 1, 0));
    // A jump away from the rows in view frees them before the new ones are asked for.
    if (!shown_.empty() && (index + 1 < shown_.front().index || index > shown_.back().index + 1)) {
        for (auto& s : shown_) Release(s.object.get());
        shown_.clear();
    }
    first_ = index;
    // Layout walks a negative value back over earlier rows: offset 20 with rows taking 60 each
    // makes the row before the first one, with offset_ 40, so this row's top sits at 20. At either
    // end of the list Layout's limits win.
    offset_ = -offset;
    Layout();
}

void RecycledList::ScrollToItemIndex(int index, SpeedCurve speed) {
    index = std::max(index, 0);
    if (count_ >= 0) index = std::min(index, std::max(count_ - 1, 0));
    scrollTarget_ = index;
    scrollElapsed_ = 0;
    speed_ = std::move(speed);
    scrolling_ = true;
}

void RecycledList::ScrollBy(float units) {
    // Rows this move takes out of view go back to the pool first, so the rows
    // coming in can reuse them. Rows leaving at the top move the first index on.
    offset_ += units;
    while (!shown_.empty() && shown_.front().index == first_ && offset_ >= shown_.front().height + spacing &&
           shown_.front().height + spacing > 0) {
        offset_ -= shown_.front().height + spacing;
        ++first_;
        Release(shown_.front().object.get());
        shown_.erase(shown_.begin());
    }
    const float view = ViewHeight();
    // The stored tops date from before the move, so units is taken off first: with a view of 300,
    // a scroll of -100 takes a row from 250 to 350, out of view.
    std::erase_if(shown_, [&](const ShownItem& s) {
        if (s.top - units < view) return false;
        Release(s.object.get());
        return true;
    });
    Layout();
}

void RecycledList::RefreshAllShownItem() {
    for (auto& s : shown_) Release(s.object.get());
    shown_.clear();
    Layout();
}

GameObject* RecycledList::GetShownItemByIndex(int index) const {
    for (const auto& s : shown_)
        if (s.index == index) return s.object.get();
    return nullptr;
}

void RecycledList::OnLateUpdate() {
    if (scrolling_) {
        const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        scrollElapsed_ += dt;
        const float factor = speed_ ? speed_(scrollElapsed_) : 1.0f;
        // At speed 1500, factor 1 and a frame of 0.02 seconds the step is 30. A negative factor
        // counts as 0, so a curve cannot turn the scroll round.
        const float step = std::max(0.0f, maxScrollSpeed * factor * dt);
        const int startFirst = first_;
        const float startOffset = offset_;
        const bool down = first_ < scrollTarget_;
        if (first_ == scrollTarget_ && offset_ == 0) {
            scrolling_ = false;
        } else {
            ScrollBy(down ? step : -step);
            const bool reached = down ? first_ >= scrollTarget_
                                      : (first_ < scrollTarget_ || (first_ == scrollTarget_ && offset_ <= 0));
            if (reached) {
                first_ = scrollTarget_;
                offset_ = 0;
                Layout();
                scrolling_ = false;
            } else if (step > 0 && first_ == startFirst && offset_ == startOffset) {
                scrolling_ = false;  // held by an end of the list
            }
        }
    } else if (ViewHeight() != lastViewHeight_) {
        Layout();
    }
}

void RecycledList::OnBeginDrag(PointerEventData& e) {
    if (!supportDrag) return;
    scrolling_ = false;
    // Starts from the press, not the current point, so the first OnDrag also covers the way the
    // pointer went before the drag began.
    RectLayout::ScreenPointToLocalPoint(Content(), e.pressPosition, dragLast_);
}

void RecycledList::OnDrag(PointerEventData& e) {
    if (!supportDrag) return;
    Vec2 local;
    if (!RectLayout::ScreenPointToLocalPoint(Content(), e.position, local)) return;
    // Dragging upwards pulls later rows into view.
    ScrollBy(local.y - dragLast_.y);
    // The content stays put while its rows move, so points from successive events can be compared
    // in its space.
    dragLast_ = local;
}

void RecycledList::OnEndDrag(PointerEventData&) {}

void RecycledList::Fields(FieldList<RecycledList>& f) {
    EW_FIELDS(f, RecycledList, content, spacing, supportDrag, maxScrollSpeed, unscaledTime);
}

EW_COMPONENT(RecycledList);

}  // namespace eng
