// Registers the toolkit's widget classes with a GUI manager: the engine's
// (type numbers 0 to 10) once through the manager it makes, the HUD's
// (11 to 29) by the HUD manager when it starts.
#pragma once

class GUIManager;

void GUIRegisterEngineClasses(GUIManager& manager);
void GUIRegisterHudClasses(GUIManager& manager);
