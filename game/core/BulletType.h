#pragma once

namespace ClassEnum {

// The projectiles the pool keeps.
enum class BulletType : int { Bullet = 0, HuoJian = 1 };

}  // namespace ClassEnum
