/*
 * Takes a receiver out of the register as it dies, which does nothing if it has already
 * unregistered.
 */
#include "shell/AdRewardReceiver.hpp"

#include "shell/AdsZun.hpp"

namespace shell {

AdRewardReceiver::~AdRewardReceiver() {
    AdsZun::UnregisterReceiver(*this);
}

}  // namespace shell
