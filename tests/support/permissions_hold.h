#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// File permissions hold for this thread while this lives, also for the
// super-user: the two capabilities that let it read and write past them
// are left out of the thread's effective set and given back at the end. So
// a file or folder of mode 000 cannot be read, as for any other user; the
// console runs on the thread that made this. active() is false where the
// capabilities cannot be changed (and permissions then hold anyway unless
// the tests run as the super-user).
class PermissionsHold {
public:
    PermissionsHold()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            held[cap / 32].effective &= ~(1u << (cap % 32));
        active_ = ::syscall(SYS_capset, &header_, held) == 0;
    }
    ~PermissionsHold()
    {
        if (active_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsHold(const PermissionsHold &) = delete;
    PermissionsHold &operator=(const PermissionsHold &) = delete;

    bool active() const { return active_ || ::geteuid() != 0; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
