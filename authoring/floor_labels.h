#pragma once
// Floor numbers on the debug overlay: each floor collider is labelled with its
// number and who lands on it ("12", "13 props", "7 characters"), so a pack
// author sees at a glance which floor a drop will take.

namespace authoring {

/// Installs the labels on the engine's debug overlay (once is enough).
void showFloorNumbersOnOverlay();

} // namespace authoring
