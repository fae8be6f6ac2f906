#pragma once
#include "engine/core/Behaviour.h"

// An empty component some scenes carry.
class NewBehaviourScript : public eng::Behaviour {};
