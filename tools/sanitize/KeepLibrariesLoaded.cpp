// Linked into every program of the sanitizer build only. The graphics drivers are loaded and unloaded at
// run time; once a driver is gone, the leak checker can no longer tell what its allocations were for, and
// reports memory that the driver keeps on purpose. Keeping every library loaded to the end lets it see them.
extern "C" int dlclose(void* /*library*/) { return 0; }
