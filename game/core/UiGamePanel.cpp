/*
 * Registers UiGamePanel as a component; the class adds no behaviour.
 */
#include "game/core/UiGamePanel.h"

EW_COMPONENT(UiGamePanel);
