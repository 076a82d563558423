#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <vector>

/// Runs `work` in a child process, which ends when it returns, and gives the child's id.
template<typename Work>
pid_t inAnotherProcess(Work work)
{
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

/// Waits for the child, and says whether it exited with 0.
inline bool endedWell(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool isRunning(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == 0;
}

/// In a child process that runs as root: goes on as `user`, whose own group has its id, in these
/// groups besides. False where the system refuses.
inline bool becomeUser(uid_t user, std::initializer_list<gid_t> otherGroups)
{
    std::vector<gid_t> groups{gid_t(user)};
    groups.insert(groups.end(), otherGroups);
    return setgroups(groups.size(), groups.data()) == 0 && setgid(gid_t(user)) == 0
           && setuid(user) == 0;
}
