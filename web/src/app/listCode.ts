import { whenIdle } from "../foundation/async/whenIdle";

/**
 * Fetches, once the main thread is first idle, the code nearly every page of records draws
 * with: the shared table with its paging, search, filters and export, the list's request, the
 * row menu, the selection bar and the links of its cells. They are some twenty small files,
 * which the browser fetches a few at a time; a list's first visit then waits only for its own.
 */
export function loadListCodeWhenIdle(): void {
  whenIdle(() => {
    void Promise.all([
      import("../foundation/table/DataTable"),
      import("../foundation/table/useListPage"),
      import("../foundation/ui/useSharedRowMenu"),
      import("../foundation/ui/BulkSelectionBar"),
      import("../foundation/navigation/PlainLink"),
    ]).catch(() => {
      // The first list asks again.
    });
  });
}
