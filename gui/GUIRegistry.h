// Registers the toolkit's own widget classes (type numbers 0 to 10) with a
// GUI manager; the engine does this once through the manager it makes.
#pragma once

class GUIManager;

void GUIRegisterEngineClasses(GUIManager& manager);
