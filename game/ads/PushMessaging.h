#pragma once
#include "engine/core/Behaviour.h"

// The push-messaging component the game manager carries. Pushes are not used
// on the desktop, so it holds nothing.
class PushMessaging : public eng::Behaviour {};
