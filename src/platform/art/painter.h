#pragma once

#include "platform/art/command.h"
#include "platform/art/fonts.h"

namespace quillan::art {

/// A picture that has not been drawn yet. Its size is the scope's box.
struct Drawing {
    Passage layers;
    Scope scope;

    /// Works out the row's size, which may be that of its first layer.
    static Drawing of(const ArtTables& tables, ArtTables::Match match, int depth = 0);
    /// Draws its layers on a surface; `toPixels` maps its points.
    void paint(Surface& surface, const Affine& toPixels, Fonts& fonts) const;
};

/// Whether the word names a picture rather than a template or a caption.
bool isPictureName(std::string_view word);

} // namespace quillan::art
