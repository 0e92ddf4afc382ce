/* Preloaded into the tests of the sanitizer stage (scripts/test-sanitizers).
 *
 * SANE unloads its backends in sane_exit(). A leak inside a backend (the
 * test backend loses its reader thread's buffer when a scan is cancelled)
 * is then reported from an "<unknown module>" that no suppression can
 * name. Keeping SANE's backends loaded until the process ends lets
 * LeakSanitizer name them, so lsan.supp can let exactly those leaks
 * through. Every other library is unloaded as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stddef.h>
#include <string.h>

int dlclose(void* handle) {
  static int (*real_dlclose)(void*) = NULL;
  if (!real_dlclose) real_dlclose = (int (*)(void*))dlsym(RTLD_NEXT, "dlclose");
  struct link_map* map = NULL;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name &&
      strstr(map->l_name, "/sane/libsane-") != NULL) {
    return 0;
  }
  return real_dlclose(handle);
}
