// The plug-in library is made of the subsystem libraries; this file only
// gives the target a C++ source so that it links with the C++ runtime.
