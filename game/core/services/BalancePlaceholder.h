#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"

// The result screen of "BalanceScene" until the settlement is built: it reads
// the last battle's result, pays nothing, and returns to the hub after a
// short pause so a run can carry on.
class BalancePlaceholder : public eng::Behaviour {
public:
    float returnAfter = 2;  // real seconds

    static void Fields(eng::FieldList<BalancePlaceholder>& f) {
        f.Add("returnAfter", &BalancePlaceholder::returnAfter);
    }

    void OnStart() override;
    // The last battle as the screen found it: true when it was won.
    bool won() const { return won_; }

private:
    eng::Routine BackToHub(float seconds);
    bool won_ = false;
};
