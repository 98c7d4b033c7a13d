#pragma once

#include "support/OwnMountNamespace.h"

#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// A /dev of this process's own: a tmpfs over /dev in a private mount
// namespace holding null, zero and full, made as the kernel's own, and
// stdout as a link to /proc/self/fd/1. A program that replaces a device
// with a regular file damages only this copy. Making device nodes needs
// root: elsewhere ready() is false and whyNot() says so.
class PrivateDev {
public:
    PrivateDev()
    {
        if (::geteuid() != 0) {
            whyNot_ = "making device nodes in a private /dev needs root";
            return;
        }
        if (!enterOwnMountNamespace() || ::mount("koramund-dev", "/dev", "tmpfs", 0, "mode=0755") != 0) {
            whyNot_ = "no private mount namespace with a tmpfs over /dev";
            return;
        }
        mounted_ = true;
        struct Node {
            const char* path;
            unsigned minor;
        };
        for (const Node& node : {Node{"/dev/null", 3}, Node{"/dev/zero", 5}, Node{"/dev/full", 7}})
            if (::mknod(node.path, S_IFCHR | 0666, makedev(1, node.minor)) != 0)
                whyNot_ = std::string("cannot make ") + node.path;
        if (::symlink("/proc/self/fd/1", "/dev/stdout") != 0)
            whyNot_ = "cannot make /dev/stdout";
    }
    ~PrivateDev()
    {
        if (mounted_)
            ::umount2("/dev", MNT_DETACH);
    }
    PrivateDev(const PrivateDev&) = delete;
    PrivateDev& operator=(const PrivateDev&) = delete;

    bool ready() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }

private:
    bool mounted_ = false;
    std::string whyNot_;
};
