#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

#include <optional>
#include <vector>

namespace VantorelTools {

/// The order in which the frames of a sprite list are shown: ranges, each possibly repeated.
class AnimationStoryboard {
public:
    struct Item {
        /// Both included; the range may run backwards.
        int startFrame = 0;
        int endFrame = 0;
        int _repeats = 1;

        int repeats() const { return std::max(1, _repeats); }
        int frames() const { return repeats() * (std::abs(endFrame - startFrame) + 1); }

        BOOST_DESCRIBE_CLASS(Item, (), (startFrame, endFrame, _repeats), (), ())
    };

    /// Read once, on first use.
    std::vector<Item> items;

    void InitIfNeeded() const;
    const std::vector<int>& frames() const;
    int framesCount() const { return static_cast<int>(frames().size()); }

    int GetFrame(int ind, bool reverse = false) const;
    int GetFrame(float progress, bool reverse = false) const;

private:
    mutable std::optional<std::vector<int>> _frames;

    BOOST_DESCRIBE_CLASS(AnimationStoryboard, (), (items), (), ())
};

} // namespace VantorelTools
