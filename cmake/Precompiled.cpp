// Gives the precompiled header that every module shares a target to be built with.
