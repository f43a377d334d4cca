#pragma once

#include "engine/base/Math.h"
#include "utils/Framework.h"
#include "utils/collections/Item.h"

#include <iterator>

namespace VantorelTools {

/// A lazy, single-pass walk over a node's items, all of them or those within a circle: a node's own first,
/// then its children's in order. The tree must not change meanwhile.
template <class Node, class TItem>
class QuadTreeItems {
public:
    /// `root` may be null.
    explicit QuadTreeItems(const Node* root) { Queue(root, true); }

    QuadTreeItems(const Node* root, Vector2 pos, float r) : _pos(pos), _r(r) {
        _pending.reserve(16);
        Queue(root, false);
    }

    struct Iterator {
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;

        QuadTreeItems* walk;

        const TItem& operator*() const { return *walk->_item; }
        Iterator& operator++() {
            walk->Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !walk->_item; }
    };

    Iterator begin() {
        Advance();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    struct Visit {
        const Node* node = nullptr;
        /// The node lies inside the circle, so nothing under it needs testing.
        bool whole = false;
    };

    float DistanceSqrTo(Vector2 point) const { return glm::dot(point - _pos, point - _pos); }

    void Queue(const Node* node, bool whole) {
        if (!node)
            return;
        const float distanceSqr = DistanceSqrTo(node->center);
        const float outer = _r + node->boundingRadius();
        const float inner = std::max(0.0f, _r - node->boundingRadius());
        if (whole || distanceSqr <= outer * outer)
            _pending.push_back({node, whole || distanceSqr < inner * inner});
    }

    bool Wanted(const TItem& item) const {
        if (_current.whole)
            return !Utils::IsNull(item);
        return DistanceSqrTo(_current.node->quadTree.GetPos(item)) < _r * _r;
    }

    void Advance() {
        do {
            while (_current.node && _nextIndex < _current.node->items.size()) {
                _item = &_current.node->items[_nextIndex++];
                if (Wanted(*_item))
                    return;
            }
        } while (OpenNextNode());
        _item = nullptr;
    }

    /// Told from the parent alone, which spares fetching most children from memory.
    bool ReachesQuarter(int slot) const {
        const Vector2 offset = _pos - _current.node->center;
        return (slot < 2 ? offset.x : -offset.x) >= -_r && (slot % 2 == 0 ? offset.y : -offset.y) >= -_r;
    }

    bool OpenNextNode() {
        if (_pending.empty())
            return false;
        _current = _pending.back();
        _pending.pop_back();
        _nextIndex = 0;
        for (int slot = 3; slot >= 0; --slot) {
            if (_current.whole || ReachesQuarter(slot))
                Queue(_current.node->children[slot].get(), _current.whole);
        }
        return true;
    }

    Vector2 _pos;
    float _r = 0;
    std::vector<Visit> _pending;
    Visit _current;
    std::size_t _nextIndex = 0;
    const TItem* _item = nullptr;
};

} // namespace VantorelTools
