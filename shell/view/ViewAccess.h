#pragma once
// Accessible interfaces of the stages and their view elements, so that a screen reader finds
// the named elements of a stage (with role, value, place and press action) among the stage's
// widgets. Installed once by the first stage.
void InstallViewAccessibility();
