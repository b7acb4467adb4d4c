#pragma once

namespace quillan {

class Node;

// How popups come and go. `layer` holds the panel and `background` is the dimmer; a null one is left out.

/// The layer wobbles in for 0.6 s while the dimmer fades in.
void PopupEntry1(Node* layer, Node* background, Node* popup);
/// The same, with a sound.
void PopupEntryStart(Node* layer, Node* background, Node* popup);

/// The layer shrinks away, and after 0.3 s the popup is removed. A menu bar that hosts it is told.
void PopupExit1(Node* layer, Node* background, Node* popup);
/// The same, but the layer slides out to the left and it takes 0.7 s.
void PopupExit(Node* layer, Node* background, Node* popup);

} // namespace quillan
