#pragma once
// Accessible interfaces of the stages and their view elements, so that a screen reader finds
// the named elements of a stage (with role, value, place and press action) among the stage's
// widgets; and of combo boxes, named by their name with their entry as the value. Installed
// once by the first stage.
void InstallViewAccessibility();
