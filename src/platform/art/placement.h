#pragma once

#include "platform/art/command.h"
#include "platform/art/paths.h"

namespace quillan::art {

/// Where a layer and its copies lie in the box around them.
class Placement {
public:
    /// Takes the command's places, sizes and the options that move things. A layer that `isPath` lies where its points
    /// are; any other leaves `margin` points free when it has no size of its own.
    Placement(Command& command, Size box, bool isPath, float margin);

    Size size() const { return rect_.size; }
    bool fillsBox() const { return fillsBox_; }
    /// In the layer's own space.
    const Path& points() const { return points_; }
    /// From each copy's own space to the box.
    std::vector<Affine> copies() const;
    /// Scales something of this size into the layer's own space.
    Affine fit(Size content) const;

private:
    void readPlace(Command& command, bool isPath, float margin);
    void readCopies(Command& command);
    Vec2 readPoint(const Command& command, std::string_view text) const;
    Size readSize(const Command& command, std::string_view text) const;

    Size box_;
    Rect rect_;
    Path points_;
    bool fillsBox_ = false;
    bool standsOnFoot_;
    bool stretches_;
    Vec2 mirror_;
    float rotation_;

    int repeats_ = 1;
    Vec2 step_;
    float turn_ = 0;
    int scattered_ = 0;
    Size scatterArea_;
    int seed_ = 1;
};

/// Whether the word is a place or a size, such as "30,60p" or "80x40".
bool isMeasure(const Word& word);

} // namespace quillan::art
